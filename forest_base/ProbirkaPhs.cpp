// The thinning table rows and their interpolation by age.
#include "forest_base/ProbirkaPhs.h"

#include "forest_base/HospSoubPhs.h"

#include <algorithm>
#include <cmath>

void TProbirkaPhs::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TProbirkaPhs;
    p.Add("Drevina", TypeInfos::String).Field<&P::FDrevina>();
    p.Add("Podminka", TypeInfos::String).Field<&P::FPodminka>();
    // Adds 19 integer properties, ProcTV1 to ProcTV19. Each is bound to its class index i, so
    // index 0 of FProcTV never gets a property. These accessors do not clamp the index the way
    // GetProcTV does.
    for (int i = 1; i <= kPocetTridProbirky; ++i)
        p.Add((QByteArray("ProcTV") + QByteArray::number(i)).constData(), TypeInfos::Integer)
            .Read<&P::GetProcTVIndex>()
            .Write<&P::SetProcTVIndex>()
            .Index(i);
}

LHP_IMPLEMENT_CLASS(TProbirkaPhs, TObecnyLesniPrvek, "ProbirkaPhs", &TProbirkaPhs::DeclareProperties)

namespace {

// (a * wa + b * wb) / 5 to the nearest whole number; the weights are small,
// the products are taken wide so that no percentage can overflow them.
int32_t VazenyPrumer(int32_t a, int64_t wa, int32_t b, int64_t wb)
{
    const int64_t soucet = int64_t(a) * wa + int64_t(b) * wb;
    // The sum divided by 5 can only end in .0, .2, .4, .6 or .8. It is never a tie, so rounding to
    // nearest needs no tie rule.
    return static_cast<int32_t>(std::nearbyint(static_cast<long double>(soucet) / 5));
}

}  // namespace

int32_t TProbirkaPhs::GetProcTV(int32_t index) const
{
    // The index is clamped, so 0, a negative value or anything above 19 reads class 1 or class 19
    // and never goes past the array.
    return FProcTV[std::clamp(index, 1, kPocetTridProbirky)];
}

int32_t TProbirkaPhs::ProcTVPodleVeku(int32_t vVEK) const
{
    // Ages are shifted so that class i stands at its upper end 5i + 5. For example, age 23 gives v
    // 18, i 3, w1 = 20 − 18 = 2 and w2 = 3, which yields (2·P3 + 3·P4) / 5. Age 10 gives w2 0 and
    // returns P1 exactly. Ages above 100 clamp both classes to 19.
    const int64_t v = int64_t(vVEK) - 5;
    const int64_t i = v / 5;
    const int64_t w1 = (i + 1) * 5 - v;
    const int64_t w2 = 5 - w1;
    const auto trida = [](int64_t k) { return int32_t(std::clamp<int64_t>(k, 1, kPocetTridProbirky)); };
    return VazenyPrumer(GetProcTV(trida(i)), w1, GetProcTV(trida(i + 1)), w2);
}

int32_t TProbirkaPhs::ProcTVPodleVekuPostaru(int32_t vVEK) const
{
    const int64_t v = int64_t(vVEK) - 5;
    // This extrapolates from the class below. For example, age 23 gives v 18 and j 2, with weights
    // 18 − 10 = 8 for P3 and 15 − 18 = −3 for P2, which yields (8·P3 − 3·P2) / 5. That continues
    // the slope from class 2 to class 3 past age 20.
    const int64_t j = v / 5 - 1;
    const auto trida = [](int64_t k) { return int32_t(std::clamp<int64_t>(k, 1, kPocetTridProbirky)); };
    return VazenyPrumer(GetProcTV(trida(j + 1)), v - 5 * j, GetProcTV(trida(j)), (j + 1) * 5 - v);
}

bool TProbirkaPhs::obsahujeDrevinu(const QString& StDrev) const
{
    return JeVCarkovemSeznamu(FDrevina, StDrev);
}

// Hands the base set the row class TProbirkaPhs and the name "ProbirkaPhs".
TProbirkaPhsMN::TProbirkaPhsMN() : TLesniMnozina(TProbirkaPhs::StaticClass(), QStringLiteral("ProbirkaPhs")) {}

LHP_IMPLEMENT_CLASS(TProbirkaPhsMN, TLesniMnozina, "ProbirkaPhs", nullptr)

