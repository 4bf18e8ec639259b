// The age decade, the validity year, the regeneration share and the
// thinning percentage.
#include "app/ObnovaAProbirky.h"

#include "app/TabulkyObnovyAProbirek.h"

#include <algorithm>
#include <array>

// Ages 1 to 10 give decade 1 and 11 to 20 give decade 2; for example, age 25 gives (25 + 9) / 10 =
// 3.
int32_t VekovyStupen(int32_t vek)
{
    return vek <= 0 ? 0 : (vek + 9) / 10;
}

QString RokZTextu(const QString& text)
{
    const QString t = text.trimmed();
    return t.size() < 4 ? t : t.right(4);
}

double PodilObnovy(int32_t obmyti, int32_t obnovniDoba, int32_t vekovyStupen)
{
    // Integer division truncates toward zero, as the decade of a real
    // quotient does.
    const int32_t stupenObmyti = (obmyti + 9) / 10;
    // Rotation 100 with period 99 gives 2 x 100 - 20 = 180, which the next line cuts to 140,
    // landing in column (140 + 9) / 10 = 14.
    int32_t doba = obnovniDoba == 99 ? 2 * obmyti - 20 : obnovniDoba;
    doba = std::min(doba, 140);
    const int32_t sloupec = (doba + 9) / 10;
    // The row is how many decades the storey stands past the rotation's decade: rotation 100
    // (decade 10) with storey decade 11 gives row 1.
    const int32_t radek = vekovyStupen - stupenObmyti;
    if (radek >= kPrvniRadekPodiluObnovy && radek <= kPosledniRadekPodiluObnovy && sloupec >= 1
        && sloupec <= kPocetSloupcuPodiluObnovy)
        return TabulkaPodiluObnovy[radek - kPrvniRadekPodiluObnovy][sloupec - 1];
    // Off the table, a storey older than the rotation's decade counts as wholly regenerated, and
    // any other as not regenerated at all.
    return vekovyStupen > stupenObmyti ? 100 : 0;
}

double ProbirkoveProcento(int32_t kodDreviny, int32_t vek, int32_t zakmeneni, int32_t absolutniBonita,
                          QString& skupina)
{
    vek = std::clamp(vek, 20, 100);
    zakmeneni = std::min(zakmeneni, kNejvetsiZakmeneniProbirek);
    if (zakmeneni < kNejmensiZakmeneniProbirek)
        return 0;
    const int32_t trida = kodDreviny >= 0 && kodDreviny <= 99 ? SkupinaDrevinPodleKodu[kodDreviny] : 0;
    int32_t g = SkupinaProbirkyPodleTridy[trida];
    // Group 1 on an absolute site index above 26 is read as group 2.
    if (g == 1 && absolutniBonita > 26)
        g = 2;
    const int32_t c = VekovyStupen(vek);  // 2 to 10
    const auto& radek = TabulkaProbirek[g][zakmeneni - kNejmensiZakmeneniProbirek];
    const long double lo = radek[c - 2];
    const long double hi = radek[c - 1];
    // The names are shared, not made anew at each of the many look-ups.
    static const std::array<QString, kPocetSkupinProbirek> nazvy = [] {
        std::array<QString, kPocetSkupinProbirek> n;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = QString::fromLatin1(kNazvySkupinProbirek[i]);
        return n;
    }();
    skupina = nazvy[size_t(g)];
    // Linear interpolation from radek[c - 2] to radek[c - 1]: age 35 gives c = 4 and a fraction of
    // (35 - 30) / 10 = 0.5, halfway from radek[2] to radek[3].
    return static_cast<double>(lo + static_cast<long double>(vek - 10 * (c - 1)) / 10 * (hi - lo));
}
