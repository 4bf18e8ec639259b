// The age-structure summaries: stocked area per age class with its normal
// area, growing stock per species and age class, area per rotation and
// regeneration period, and afforestation area per kind.
#include "forest_unit/LesVypoc.h"
#include "forest_unit/NormalniPodilVeku.h"

#include "model/E_LesOdd.h"
#include "platform/Dataset.h"

#include <algorithm>

namespace {

using lhp::FieldType;

// Every storey of a compartment, in the order of the plan's sets.
template <typename F>
void ProKazdouEtaz(TOddeleni& odd, F&& f)
{
    // Visits districts, stands, groups and storeys depth first and calls f once per storey. All
    // four summaries walk this way, so rows created by RadekProKlic appear in the order their keys
    // are first met.
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        TPorostMN* porosty = static_cast<TDilec*>(dilce->Get(d))->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            TPorostniSkupinaMN* skupiny = static_cast<TPorost*>(porosty->Get(p))->GetPorostniSkupinaMN();
            for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
                TEtazMN* etaze = static_cast<TPorostniSkupina*>(skupiny->Get(s))->GetEtazMN();
                for (int32_t e = 0; e < etaze->GetCount(); ++e)
                    f(*static_cast<TEtaz*>(etaze->Get(e)));
            }
        }
    }
}

// Storeys of a higher age class are counted in class 30, and the normal-area weights cover exactly
// these 30 classes.
constexpr int kTridSNormalou = 30;  // age classes of the normal areas
// Classes above 17 go into the 17th slot of the stock array. DoplnNormalituDoPlochyVEK_ST also
// folds area rows 18 to 30 into row 17.
constexpr int kTridVeTabulce = 17;  // the last written class stands for 17 and above

// The preset afforestation kinds and their names.
struct TDruhZalesneni {
    const char* kod;
    const char* nazev;
};
// The constructor of TPlochyZAl_DRUHMN creates these five rows in this order, so they appear with
// their names even when no storey has that kind.
constexpr TDruhZalesneni kDruhyZalesneni[] = {
    {"1", "Zalesnění na holině z těžby"},
    {"2", "Opakované zalesnění (vylepšení)"},
    {"3", "Zalesňovací úkol z umístěné těžby v LHP"},
    {"4", "Zalesnění na holině z nesouladu kultur (0z)"},
    {"5", "Zalesnění z podsadeb pod porostem"},
};

}  // namespace

// ---- rows ----

void TPlochyVEK_ST::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyVEK_ST;
    p.Add("nVEK_ST", TypeInfos::Integer).Field<&M::nVEK_ST>();
    p.Add("nPlocha", TypeInfos::Double).Field<&M::nPlocha>();
    p.Add("NormalniPlocha", TypeInfos::Double).Field<&M::NormalniPlocha>();
    p.Add("PodilKNormalite", TypeInfos::Double).Field<&M::PodilKNormalite>();
}
LHP_IMPLEMENT_CLASS(TPlochyVEK_ST, TOwnerEntity, "LesVypoc", &TPlochyVEK_ST::DeclareProperties)

int32_t TKubikyVEK_STdrev::nCelkem()
{
    // Adds every slot of the per-class stock in int32_t. For example, slots holding 100 and 250,
    // with the rest 0, give 350.
    int32_t s = 0;
    for (int32_t k : nVEK_ST_kubiky)
        s += k;
    return s;
}

void TKubikyVEK_STdrev::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TKubikyVEK_STdrev;
    // Only the total is published as a property; the per-class amounts leave through Zaznamy.
    p.Add("celkem", TypeInfos::Integer).Read<&M::Getcelkem>().NotStored();
}
LHP_IMPLEMENT_CLASS(TKubikyVEK_STdrev, TOwnerEntity, "LesVypoc", &TKubikyVEK_STdrev::DeclareProperties)

void TPlochyObmytObnDoba::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyObmytObnDoba;
    p.Add("nObmyti", TypeInfos::Integer).Field<&M::nObmyti>();
    p.Add("nObnDoba", TypeInfos::Integer).Field<&M::nObnDoba>();
    p.Add("nPlocha", TypeInfos::Double).Field<&M::nPlocha>();
    // ObmytObnDoba is read-only and not stored.
    p.Add("ObmytObnDoba", TypeInfos::Integer).Read<&M::GetObmytObnDoba>().NotStored();
}
LHP_IMPLEMENT_CLASS(TPlochyObmytObnDoba, TOwnerEntity, "LesVypoc", &TPlochyObmytObnDoba::DeclareProperties)

void TPlochyZAl_DRUH::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyZAl_DRUH;
    p.Add("nZAl_DRUH", TypeInfos::String).Field<&M::nZAl_DRUH>();
    p.Add("nZAl_DRUH_nazev", TypeInfos::String).Field<&M::nZAl_DRUH_nazev>();
    p.Add("nPlocha", TypeInfos::Double).Field<&M::nPlocha>();
}
LHP_IMPLEMENT_CLASS(TPlochyZAl_DRUH, TOwnerEntity, "LesVypoc", &TPlochyZAl_DRUH::DeclareProperties)

// ---- age classes ----

LHP_IMPLEMENT_CLASS(TPlochyVEK_STMN, TSouhrnnaMnozina, "LesVypoc", nullptr)

TPlochyVEK_STMN::TPlochyVEK_STMN() : TSouhrnnaMnozina(TPlochyVEK_ST::StaticClass(), QStringLiteral("VEK_ST"))
{
    // Creates rows for classes 1 to 30 up front, in ascending order, so every class has a row even
    // with no area and its normal area can be set later.
    DoplnChybejiciTridy();
}

void TPlochyVEK_STMN::DoplnChybejiciTridy()
{
    // RadekProKlic finds or creates the row for the key "1" to "30". The class number is written
    // into the row because a new row starts empty.
    for (int32_t c = 1; c <= kTridSNormalou; ++c)
        static_cast<TPlochyVEK_ST*>(RadekProKlic(QString::number(c)))->nVEK_ST = c;
}

void TPlochyVEK_STMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouEtaz(odd, [&](TEtaz& etaz) {
        // A storey of class 34 counts in class 30. Class 0 or below is skipped and never shown as
        // progress.
        const int32_t c = std::min(etaz.GetVekovyStupen(), kTridSNormalou);
        if (c <= 0)
            return;
        ZobrazPostupSouhrnu(infoedit, etaz.GetCeleOznaceni());
        auto* r = static_cast<TPlochyVEK_ST*>(RadekProKlic(QString::number(c)));
        r->nVEK_ST = c;
        r->nPlocha += etaz.FETAZ_PP;
    });
}

std::vector<TPoleSouhrnu> TPlochyVEK_STMN::PoleTabulky() const
{
    return {{"VEK_ST", FieldType::Integer, 0},
            {"PLOCHA", FieldType::Float, 0},
            {"NORPLOCH", FieldType::Float, 0},
            {"PODKNOR", FieldType::Float, 0}};
}

// Each row gives one record in the column order of PoleTabulky.
std::vector<std::vector<QVariant>> TPlochyVEK_STMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyVEK_ST*>(radek);
    return {{r->nVEK_ST, r->nPlocha, r->NormalniPlocha, r->PodilKNormalite}};
}

// ---- stock per species and age class ----

LHP_IMPLEMENT_CLASS(TKubikyVEK_STdrevMN, TSouhrnnaMnozina, "LesVypoc", nullptr)

TKubikyVEK_STdrevMN::TKubikyVEK_STdrevMN()
    : TSouhrnnaMnozina(TKubikyVEK_STdrev::StaticClass(), QStringLiteral("VEK_ST_Dr"))
{
}

void TKubikyVEK_STdrevMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouEtaz(odd, [&](TEtaz& etaz) {
        // The class is not clamped here; only the array index is clamped below.
        const int32_t c = etaz.GetVekovyStupen();
        if (c <= 0)
            return;
        ZobrazPostupSouhrnu(infoedit, etaz.GetCeleOznaceni());
        TDrevinaMN* dreviny = etaz.GetDrevinaMN();
        for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
            auto* dr = static_cast<TDrevina*>(dreviny->Get(i));
            // One row per species abbreviation, created on first sight, with the key and nDrev
            // taking the same text.
            auto* r = static_cast<TKubikyVEK_STdrev*>(RadekProKlic(dr->GetDR_ZKR()));
            r->nDrev = dr->GetDR_ZKR();
            // For example, class 20 goes to index 16, the slot of VEK_ST17, and class 3 to index
            // 2.
            r->nVEK_ST_kubiky[std::min(c, kTridVeTabulce) - 1] += dr->GetDR_ZAS_CEL();
        }
    });
}

std::vector<TPoleSouhrnu> TKubikyVEK_STdrevMN::PoleTabulky() const
{
    static const char* const kSloupce[kTridVeTabulce] = {
        "VEK_ST1",  "VEK_ST2",  "VEK_ST3",  "VEK_ST4",  "VEK_ST5",  "VEK_ST6",  "VEK_ST7",  "VEK_ST8", "VEK_ST9",
        "VEK_ST10", "VEK_ST11", "VEK_ST12", "VEK_ST13", "VEK_ST14", "VEK_ST15", "VEK_ST16", "VEK_ST17"};
    // 1 species column, 17 class columns and 1 total column make 19, which must match the order of
    // values built in Zaznamy.
    std::vector<TPoleSouhrnu> pole{{"Drevina", FieldType::String, 5}};
    for (const char* s : kSloupce)
        pole.push_back({s, FieldType::Float, 0});
    pole.push_back({"Celkem", FieldType::Float, 0});
    return pole;
}

std::vector<std::vector<QVariant>> TKubikyVEK_STdrevMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TKubikyVEK_STdrev*>(radek);
    std::vector<QVariant> z{r->nDrev};
    // The int32_t amounts are turned into double for the Float columns.
    for (int32_t k : r->nVEK_ST_kubiky)
        z.push_back(double(k));
    z.push_back(double(r->nCelkem()));
    return {z};
}

// ---- rotation and regeneration period ----

LHP_IMPLEMENT_CLASS(TPlochyObmytObnDobaMN, TSouhrnnaMnozina, "LesVypoc", nullptr)

TPlochyObmytObnDobaMN::TPlochyObmytObnDobaMN()
    : TSouhrnnaMnozina(TPlochyObmytObnDoba::StaticClass(), QStringLiteral("ObmytObnD"))
{
}

void TPlochyObmytObnDobaMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouEtaz(odd, [&](TEtaz& etaz) {
        ZobrazPostupSouhrnu(infoedit, etaz.GetCeleOznaceni());
        // The key joins rotation and regeneration period with "_", so 110 and 20 give "110_20".
        // Every storey is counted, with no age test, and storeys of the same pair add their areas.
        auto* r = static_cast<TPlochyObmytObnDoba*>(
            RadekProKlic(QString::number(etaz.FOBMYTI) + QLatin1Char('_') + QString::number(etaz.FOBN_DOBA)));
        r->nObmyti = etaz.FOBMYTI;
        r->nObnDoba = etaz.FOBN_DOBA;
        r->nPlocha += etaz.FETAZ_PP;
    });
}

// Spreads each rotation row's area over the age classes by its normal shares, then sets the ratio
// of actual to normal area per class and folds classes above 17 into class 17. A null set leaves
// everything as it is.
void TPlochyObmytObnDobaMN::DoplnNormalituDoPlochyVEK_ST(TPlochyVEK_STMN* VPlochyVEK_STmn)
{
    if (!VPlochyVEK_STmn)
        return;
    TPlochyVEK_STMN& vek = *VPlochyVEK_STmn;
    // A set completed before holds classes 1 to 17 only: its classes 18 to
    // 30 come back empty, so that a second completion gives the first's
    // table.
    vek.DoplnChybejiciTridy();
    // The normal areas are reset first so that a second call does not add onto the first.
    for (int32_t i = 0; i < std::min<int32_t>(kTridSNormalou, vek.GetCount()); ++i)
        vek.Radek(i)->NormalniPlocha = 0;
    for (int32_t j = 0; j < GetCount(); ++j) {
        auto* r = static_cast<TPlochyObmytObnDoba*>(Get(j));
        // The weights are taken at class midpoints 10q−5, that is age 5 for class 1 and 295 for
        // class 30. Each class gets weight over weight sum times the row's area. For example, a 12
        // ha row with a class weight a quarter of the sum adds 3 ha to that class.
        double vahy[kTridSNormalou];
        double soucet = 0;
        for (int q = 1; q <= kTridSNormalou; ++q) {
            vahy[q - 1] = NormalniPodilVeku(10 * q - 5, r->nObmyti, r->nObnDoba);
            soucet += vahy[q - 1];
        }
        // Stops at the set's row count, so no class beyond the existing rows is written.
        for (int q = 1; q <= kTridSNormalou && q <= vek.GetCount(); ++q) {
            const double podil = vahy[q - 1] / soucet * 100;
            vek.Radek(q - 1)->NormalniPlocha += podil * r->nPlocha / 100;
        }
    }
    for (int32_t i = 0; i < vek.GetCount(); ++i) {
        TPlochyVEK_ST* r = vek.Radek(i);
        // For example, 4 ha actual against 5 ha normal gives 0.8. A normal area of 0.0001 or less
        // gives 0 instead of a division.
        r->PodilKNormalite = r->NormalniPlocha > 0.0001 ? r->nPlocha / r->NormalniPlocha : 0;
    }
    // A set of 17 rows or fewer has nothing to fold.
    if (vek.GetCount() <= kTridVeTabulce)
        return;
    TPlochyVEK_ST* posledni = vek.Radek(kTridVeTabulce - 1);
    // Removes rows from the end one by one, adding each row's actual and normal area into row 17
    // (index 16) before freeing it.
    while (vek.GetCount() > kTridVeTabulce) {
        const int32_t i = vek.GetCount() - 1;
        TPlochyVEK_ST* r = vek.Radek(i);
        posledni->nPlocha += r->nPlocha;
        posledni->NormalniPlocha += r->NormalniPlocha;
        vek.FreeElementIndex(i);
    }
    // The folded class is the ratio of its folded areas, not a sum of
    // ratios of the classes it took in.
    posledni->PodilKNormalite =
        posledni->NormalniPlocha > 0.0001 ? posledni->nPlocha / posledni->NormalniPlocha : 0;
    // Cleared after rows were freed, so that the set's current element does not refer to a removed
    // row.
    vek.SetAktualniPrvek(nullptr);
}

std::vector<TPoleSouhrnu> TPlochyObmytObnDobaMN::PoleTabulky() const
{
    return {{"OBMYTI", FieldType::Integer, 0}, {"OBN_DOBA", FieldType::Integer, 0}, {"PLOCHA", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyObmytObnDobaMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyObmytObnDoba*>(radek);
    return {{r->nObmyti, r->nObnDoba, r->nPlocha}};
}

// ---- afforestation ----

LHP_IMPLEMENT_CLASS(TPlochyZAl_DRUHMN, TSouhrnnaMnozina, "LesVypoc", nullptr)

TPlochyZAl_DRUHMN::TPlochyZAl_DRUHMN()
    : TSouhrnnaMnozina(TPlochyZAl_DRUH::StaticClass(), QStringLiteral("ZAl_DRUH"))
{
    // The key and the code are the same text, so storeys of kinds "1" to "5" add to these preset
    // rows.
    for (const TDruhZalesneni& d : kDruhyZalesneni) {
        auto* r = static_cast<TPlochyZAl_DRUH*>(RadekProKlic(QString::fromUtf8(d.kod)));
        r->nZAl_DRUH = QString::fromUtf8(d.kod);
        r->nZAl_DRUH_nazev = QString::fromUtf8(d.nazev);
    }
}

void TPlochyZAl_DRUHMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouEtaz(odd, [&](TEtaz& etaz) {
        const double plocha = etaz.GetZAL_P();
        // Storeys with 0.001 or less afforestation area are skipped; the negated comparison also
        // skips a NaN area.
        if (!(plocha > 0.001))
            return;
        ZobrazPostupSouhrnu(infoedit, etaz.GetCeleOznaceni());
        // A kind outside the presets gets a new row at the end with an empty name, because only
        // the presets carry one.
        auto* r = static_cast<TPlochyZAl_DRUH*>(RadekProKlic(etaz.GetZAL_DRUH()));
        r->nZAl_DRUH = etaz.GetZAL_DRUH();
        r->nPlocha += plocha;
    });
}

std::vector<TPoleSouhrnu> TPlochyZAl_DRUHMN::PoleTabulky() const
{
    // The name is not written to the table; only the kind of up to 3 characters and the area are.
    return {{"ZAl_DRUH", FieldType::String, 3}, {"PLOCHA", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyZAl_DRUHMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyZAl_DRUH*>(radek);
    return {{r->nZAl_DRUH, r->nPlocha}};
}
