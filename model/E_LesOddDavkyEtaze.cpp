// Whole-compartment completions of storeys, species rows and afforestation
// rows: the entry methods of the stock and their colour marks, coppice-oak
// stocks, pollution-damage zones, stored increments, the share of
// soil-improving species, the unit's MZD rows, thinning values taken from a
// table, and afforestation, thinning and tending areas.
#include "model/E_LesOdd.h"
#include "model/PruchodOddeleni.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/MZDHospSoub.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "forest_base/YieldTables.h"
#include "framework/ForestCodes.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <QVariant>

#include <cmath>
#include <limits>
#include <span>

namespace {

// Rounds through lhp::RoundHalfEven and narrows to int32_t; a NaN or infinite value throws instead
// of giving a number.
int32_t Zaokrouhli(long double x)
{
    // The test runs on the value cast to double, so a long double too large for a double becomes
    // infinite there and also throws.
    if (!std::isfinite(static_cast<double>(x)))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

// True when the element's colour mark for the named field satisfies JeModraBarva; the batches
// below treat such a field as the one that was entered.
bool JeModre(TObecnyLesniPrvek* e, const char* pole)
{
    return JeModraBarva(e->GetBarva(QLatin1String(pole)));
}

// ---- how the stock was determined ----

constexpr const char* kPoleZasoby[] = {"ZAST", "DR_ZAS_HA", "DR_ZAS_CEL", "VYCETNI_ZAKLADNA", "POCET_KMENU"};

// By the storey's M_Z_ZASOBY: the entry method and the stock field that was
// entered (blue); the other stock fields are derived.
struct TZjisteniZasoby {
    // The storey's FM_Z_ZASOBY value this row answers to.
    int32_t mZZasoby;
    // Code written to the species' FZPZADZAS.
    const char* zpZadZas;
    // The one field of kPoleZasoby that is marked blue; the other four get the info background.
    const char* zadanePole;
};
// Each M_Z_ZASOBY value appears in one row only, so at most one row applies; a value with no row,
// such as 4, leaves the species as it was.
constexpr TZjisteniZasoby kZjisteniZasob[] = {
    {1, "2", "DR_ZAS_CEL"},
    {2, "1", "DR_ZAS_HA"},
    {3, "4", "VYCETNI_ZAKLADNA"},
    {5, "3", "POCET_KMENU"},
};

// The blue stock and thinning fields and the entry methods they stand for,
// in the order in which a later blue field wins.
struct TModraZasoba {
    const char* pole;
    TZpZadZas zpusob;
};
// The caller keeps the last blue field it meets, so if DR_ZAS_HA and ZAST are both blue the method
// becomes dleZast.
constexpr TModraZasoba kModreZasoby[] = {
    {"DR_ZAS_HA", dleVsHA}, {"DR_ZAS_CEL", dleVsCel}, {"POCET_KMENU", DleKmenu},
    {"VYCETNI_ZAKLADNA", DleKrZak}, {"ZAST", dleZast},
};
struct TModraProbirka {
    const char* pole;
    TZpZadTV zpusob;
};
// Same rule for thinning: a blue DR_TV wins over a blue N_ProcentoTV or N_ObjemHaTV.
constexpr TModraProbirka kModreProbirky[] = {
    {"N_ProcentoTV", TVDleProc}, {"N_ObjemHaTV", TVDleHA}, {"DR_TV", TVDleCEL},
};

// ---- pollution-damage zones ----

enum class TDruhImise : uint8_t { jakakoli, smrk, borovice, dubySDBP, jehlicnanyA, listnanyA, jehlicnanyB, duby, kosodrevina };

// As the upper end of a band it means no upper age limit.
constexpr int32_t kBezMeze = std::numeric_limits<int32_t>::max();
// As the lower end of a band it means no lower age limit.
constexpr int32_t kOdNuly = std::numeric_limits<int32_t>::min();

// A band of ages (both ends included) of a species group in threat zones
// (empty: any zone) that gives a zone code. The bands of an operation are
// applied in order; a later matching band overwrites an earlier one.
struct TPasmoImise {
    // Letters of the threat zones the band covers; a band matches only a one-letter PAS_OHR found
    // among them, so "AB" covers zone A and zone B.
    const char* zony;
    TDruhImise druh;
    int32_t od;
    int32_t az;
    const char* kod;
};

// Within one zone and species group these bands do not overlap, so one band at most matches;
// spruce aged 70 gets "0/1" in zone C but "1" in zone B.
constexpr TPasmoImise kImisVelan[] = {
    {"C", TDruhImise::smrk, kOdNuly, 20, "0"},      {"C", TDruhImise::smrk, 21, 80, "0/1"},
    {"C", TDruhImise::smrk, 81, 120, "1"},          {"C", TDruhImise::smrk, 121, kBezMeze, "2"},
    {"C", TDruhImise::borovice, kOdNuly, 20, "0"},  {"C", TDruhImise::borovice, 21, 70, "0/1"},
    {"C", TDruhImise::borovice, 71, 120, "1"},      {"C", TDruhImise::borovice, 121, kBezMeze, "2"},
    {"C", TDruhImise::dubySDBP, kOdNuly, 40, "0"},  {"C", TDruhImise::dubySDBP, 41, 100, "0/1"},
    {"C", TDruhImise::dubySDBP, 101, 130, "1"},     {"C", TDruhImise::dubySDBP, 131, kBezMeze, "2"},
    {"B", TDruhImise::smrk, kOdNuly, 20, "0"},      {"B", TDruhImise::smrk, 21, 60, "0/1"},
    {"B", TDruhImise::smrk, 61, 120, "1"},          {"B", TDruhImise::smrk, 121, kBezMeze, "2"},
    {"B", TDruhImise::borovice, kOdNuly, 20, "0"},  {"B", TDruhImise::borovice, 21, 60, "0/1"},
    {"B", TDruhImise::borovice, 61, 110, "1"},      {"B", TDruhImise::borovice, 111, kBezMeze, "2"},
    {"B", TDruhImise::dubySDBP, kOdNuly, 40, "0"},  {"B", TDruhImise::dubySDBP, 41, 90, "0/1"},
    {"B", TDruhImise::dubySDBP, 91, 120, "1"},      {"B", TDruhImise::dubySDBP, 121, kBezMeze, "2"},
};

// These bands overlap and the later one wins: spruce aged 90 in zone C first gets "0/1" from the
// any-species band and then "1"; in zone A, spruce aged 130 ends at "3a"; dwarf pine matches in
// any zone, even when the stand has none.
constexpr TPasmoImise kImisVelan1[] = {
    {"D", TDruhImise::jehlicnanyA, 61, 100, "0/1"},
    {"D", TDruhImise::jehlicnanyA, 101, kBezMeze, "1"},
    {"D", TDruhImise::listnanyA, 101, kBezMeze, "0/1"},
    {"C", TDruhImise::jakakoli, 51, kBezMeze, "0/1"},
    {"C", TDruhImise::jehlicnanyA, 21, 70, "0/1"},
    {"C", TDruhImise::jehlicnanyA, 71, 120, "1"},
    {"C", TDruhImise::jehlicnanyA, 121, kBezMeze, "2"},
    {"C", TDruhImise::listnanyA, 41, 100, "0/1"},
    {"C", TDruhImise::listnanyA, 101, 130, "1"},
    {"C", TDruhImise::listnanyA, 131, kBezMeze, "2"},
    {"AB", TDruhImise::jakakoli, kOdNuly, kBezMeze, "0/1"},
    {"AB", TDruhImise::jehlicnanyA, 51, 80, "1"},
    {"AB", TDruhImise::jehlicnanyA, 81, 120, "2"},
    {"AB", TDruhImise::jehlicnanyA, 121, 140, "3a"},
    {"AB", TDruhImise::jehlicnanyA, 141, kBezMeze, "3b"},
    {"AB", TDruhImise::listnanyA, 61, 100, "1"},
    {"AB", TDruhImise::listnanyA, 101, kBezMeze, "2"},
    {"", TDruhImise::kosodrevina, kOdNuly, 30, "0/1"},
    {"", TDruhImise::kosodrevina, 31, kBezMeze, "1"},
};

// Bands start at age 40 or 50, so younger rows get an empty code.
constexpr TPasmoImise kImisVelan2[] = {
    {"C", TDruhImise::jehlicnanyB, 40, 60, "0/1"}, {"C", TDruhImise::jehlicnanyB, 61, kBezMeze, "1"},
    {"C", TDruhImise::duby, 50, 70, "0/1"},        {"C", TDruhImise::duby, 71, 120, "1"},
    {"C", TDruhImise::duby, 121, kBezMeze, "2"},   {"D", TDruhImise::jehlicnanyB, 61, kBezMeze, "0/1"},
    {"D", TDruhImise::duby, 71, kBezMeze, "0/1"},
};

// Bands start at age 60, so younger rows get an empty code.
constexpr TPasmoImise kImisVelan3[] = {
    {"C", TDruhImise::jehlicnanyB, 60, 90, "0/1"}, {"C", TDruhImise::jehlicnanyB, 91, kBezMeze, "1"},
    {"C", TDruhImise::duby, 60, 90, "0/1"},        {"C", TDruhImise::duby, 91, 140, "1"},
    {"C", TDruhImise::duby, 141, kBezMeze, "2"},   {"D", TDruhImise::jehlicnanyB, 61, kBezMeze, "0/1"},
    {"D", TDruhImise::duby, 71, kBezMeze, "0/1"},
};

// Exact, case-sensitive comparison with each listed code in turn.
template <size_t N>
bool JeZ(const QString& kod, const char* const (&seznam)[N])
{
    for (const char* k : seznam)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

// A code can sit in several lists (SM, BO, JD, DB), so which group decides depends on the band
// being tested.
constexpr const char* kJehlicnanyA[] = {"JD", "BO", "SM"};
constexpr const char* kListnanyA[] = {"DB", "BK", "JV", "OL", "BR"};
constexpr const char* kJehlicnanyB[] = {"BO", "BKS", "BOC", "SM", "VJ", "JD"};
constexpr const char* kDuby[] = {"DB", "DBZ"};
constexpr const char* kDubySDBP[] = {"DB", "DBZ", "DBP"};

// Every enumerator has its case; the final false is reached only for a value outside the
// enumeration.
bool PatriDoDruhu(const QString& kod, TDruhImise druh)
{
    switch (druh) {
    case TDruhImise::jakakoli: return true;
    case TDruhImise::smrk: return kod == QLatin1String("SM");
    case TDruhImise::borovice: return kod == QLatin1String("BO");
    case TDruhImise::dubySDBP: return JeZ(kod, kDubySDBP);
    case TDruhImise::jehlicnanyA: return JeZ(kod, kJehlicnanyA);
    case TDruhImise::listnanyA: return JeZ(kod, kListnanyA);
    case TDruhImise::jehlicnanyB: return JeZ(kod, kJehlicnanyB);
    case TDruhImise::duby: return JeZ(kod, kDuby);
    case TDruhImise::kosodrevina: return kod == QLatin1String("KOS");
    }
    return false;
}

// The zone code the bands give the species row; empty when none matches.
QString NovaImise(TDrevina* d, std::span<const TPasmoImise> pasma)
{
    TEtaz* etaz = d->OwnerEtaz();
    const int32_t vek = etaz->FVEK;
    // The zone is taken from the stand that owns the storey's group, and the age from the storey,
    // so all species of a storey share both.
    const QString pasmo = etaz->OwnerPorostniSkupina()->OwnerPorost()->GetPAS_OHR();
    // Spaces are removed so that padded species codes still match the lists.
    const QString kod = OdstranMezery(d->FDR_ZKR);
    QString novy;
    for (const TPasmoImise& p : pasma) {
        const QLatin1String zony(p.zony);
        // A band with no zones matches any zone, even an empty one; a zone code of two or more
        // characters matches no band that lists zones.
        const bool vPasmu = zony.isEmpty() || (pasmo.size() == 1 && zony.contains(pasmo[0]));
        if (vPasmu && PatriDoDruhu(kod, p.druh) && vek >= p.od && vek <= p.az)
            novy = QLatin1String(p.kod);
    }
    return novy;
}

// ---- share of soil-improving species ----

// By the remainder of the target management set: the share and, above the
// limit of the afforestation area, the afforestation rows that replace the
// storey's rows (none: the rows stay).
struct TZalesneniMZD {
    // Species code of the new afforestation row.
    const char* drevina;
    // Its share in percent; each of the row sets below sums to 100.
    int32_t podil;
};
struct TMZDSpecialne {
    int32_t cil1;
    int32_t cil2;
    int32_t mzd;
    // Afforestation area the storey's ZAL_P must exceed (strictly) before its rows are replaced.
    double mezZalesneni;
    // Exactly three rows, as NahradZalesneni reads three, or nullptr when rows are never replaced.
    const TZalesneniMZD* zalesneni;
};
constexpr TZalesneniMZD kZalesneni10[] = {{"BO", 90}, {"DB", 5}, {"BR", 5}};
constexpr TZalesneniMZD kZalesneni20[] = {{"BO", 80}, {"DB", 10}, {"BR", 10}};
// Matched on CIL_HSzHS % 100: a value of 1213 gives remainder 13 and so MZD 10.
constexpr TMZDSpecialne kMZDSpecialne[] = {
    {12, 13, 10, 0.15, kZalesneni10},
    {26, 27, 20, 0.095, kZalesneni20},
    {40, 41, 30, 0, nullptr},
};

void NahradZalesneni(TEtaz* etaz, const TZalesneniMZD* radky)
{
    // ZAL_P is saved before the rows are cleared and written back after the new rows exist, so the
    // storey ends with the area it had.
    const double plocha = etaz->GetZAL_P();
    TZalesneniMN* mn = etaz->GetZalesneniMN();
    // The predicate accepts every row, so all existing afforestation rows go.
    ProKazdyNeboZnic<TElement>(mn, [](TElement*) { return true; });
    // The caller must pass an array of at least three rows.
    for (int i = 0; i < 3; ++i) {
        mn->SetNovyPrvekVzdy(QString());
        auto* z = static_cast<TZalesneni*>(mn->GetAktualniPrvek());
        z->SetZAL_DR(QLatin1String(radky[i].drevina));
        z->FZAL_DR_P = radky[i].podil;
    }
    etaz->SetZAL_P(plocha);
}

// ---- thinning values from a table ----

QString NalezenyRadek(TMujTFDQueryTTable tabulka, std::initializer_list<const char*> pole)
{
    // Each field value is preceded by a quote and one closing quote is added, so values 12, A and
    // 1 give "12"A"1".
    QString text;
    for (const char* p : pole)
        text += QLatin1Char('"') + tabulka->FieldByName(QLatin1String(p)).AsString();
    return text + QLatin1Char('"');
}

QString PoleTabulky(TMujTFDQueryTTable tabulka, const char* pole)
{
    return tabulka->FieldByName(QLatin1String(pole)).AsString();
}

// The tending or thinning area of the group after the felling area; a
// negative area is held at 0 and the storey reported.
double PlochaPoTezbe(TEtaz* e, double plochaSkupiny, bool& nahlaseno)
{
    // A group of 2.0 ha with a felling area of 0.5 ha gives 1.5; a felling area of 2.5 ha gives
    // -0.5, which is returned as 0.
    const double plocha = plochaSkupiny - e->FTO_P;
    if (plocha >= 0)
        return plocha;
    // The flag is shared by both calls for a storey, so a storey that has both thinning and
    // tending is reported once.
    if (!nahlaseno)
        lhp::UI().ShowMessage(QStringLiteral("Plocha těžby je větší než plocha skupiny, plochy probírky "
                                             "a prořezávky zůstávají 0: ")
                              + e->GetCeleOznaceni());
    nahlaseno = true;
    return 0;
}

}  // namespace

// ---- stock entry methods ----

void TOddeleni::DoplnPodleZjistZasob()
{
    ProKazdouDrevinu(this, [](TDrevina* d) {
        // The method is read from the owning storey, so every species of a storey gets the same
        // marks.
        const int32_t m = d->OwnerEtaz()->FM_Z_ZASOBY;
        for (const TZjisteniZasoby& z : kZjisteniZasob) {
            if (z.mZZasoby != m)
                continue;
            d->FZPZADZAS = QLatin1String(z.zpZadZas);
            // With M_Z_ZASOBY 2 the species gets code "1", a blue DR_ZAS_HA and the info
            // background on the other four fields; ZAST is never the blue one here.
            for (const char* pole : kPoleZasoby)
                d->SetBarva(QLatin1String(pole),
                            qstrcmp(pole, z.zadanePole) == 0 ? BarvaModra : BarvaInfoPozadi);
        }
    });
}

void TOddeleni::DoplnVymlDub()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // Only storeys whose FHOSP_TV is "N" are handled, and within them only DB and DBZ rows.
        if (e->FHOSP_TV != QLatin1String("N"))
            return;
        ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [&](TDrevina* d) {
            const QString kod = OdstranMezery(d->FDR_ZKR);
            if (kod != QLatin1String("DB") && kod != QLatin1String("DBZ"))
                return;
            d->SetZAS_TAB_HA(HodnotaVymladkovehoDubu(e->FVEK, d->FVYSKA));
            // The per-hectare stock is taken back from the getter after it was set; with 200 from
            // the table, ZAST 30 and ZAKM 8 it is 200 × 30 / 100 × 8 / 10 = 48, and with ETAZ_PS
            // 2.5 the total is 120.
            const long double naHa = static_cast<long double>(d->GetZAS_TAB_HA()) * d->FZAST / 100 * e->FZAKM / 10;
            d->SetDR_ZAS_HA(Zaokrouhli(naHa));
            // The total uses the unrounded per-hectare value, not the rounded one stored.
            d->SetDR_ZAS_CEL(Zaokrouhli(naHa * e->FETAZ_PS));
        });
    });
}

// ---- pollution-damage zones ----

void TOddeleni::DoplnImisVelan()
{
    ProKazdouDrevinu(this, [](TDrevina* d) {
        const QString novy = NovaImise(d, kImisVelan);
        // The code is written only when KodJeVyssi holds for the new code against the current one;
        // an empty result from the bands is passed to it as well.
        if (KodJeVyssi(novy, d->GetIMISE()))
            d->SetIMISE(novy);
    });
}

void TOddeleni::DoplnImisVelan1()
{
    ProKazdouDrevinu(this, [](TDrevina* d) {
        const QString novy = NovaImise(d, kImisVelan1);
        if (KodJeVyssi(novy, d->GetIMISE()))
            d->SetIMISE(novy);
    });
}

void TOddeleni::DoplnImisVelan2()
{
    ProKazdouDrevinu(this, [](TDrevina* d) {
        const QString stary = OdstranMezery(d->GetIMISE());
        // Only rows whose code is empty or "0" (spaces ignored) are changed, and they take the
        // result even when it is empty, as for an oak aged 30.
        if (stary.isEmpty() || stary == QLatin1String("0"))
            d->SetIMISE(NovaImise(d, kImisVelan2));
    });
}

void TOddeleni::DoplnImisVelan3()
{
    ProKazdouDrevinu(this, [](TDrevina* d) {
        const QString stary = OdstranMezery(d->GetIMISE());
        if (stary.isEmpty() || stary == QLatin1String("0"))
            d->SetIMISE(NovaImise(d, kImisVelan3));
    });
}

void TOddeleni::DoplnCBPdoFDR_CBP()
{
    // Copies the getter's value into the stored field.
    ProKazdouDrevinu(this, [](TDrevina* d) { d->FDR_CBP = d->GetDR_CBP(); });
}

// ---- share of soil-improving species ----

void TOddeleni::DoplnMZDDleHS()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // Only storeys for which GetMusiBytMZD holds are touched, here and in the MZD batches
        // below.
        if (e->GetMusiBytMZD())
            e->FMZDi = e->GetMZDDleHS();
    });
}

void TOddeleni::DoplnMZDDleHSkde999aNeniModre()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // A blue MZDs field counts as entered and is kept.
        if (e->GetMusiBytMZD() && !JeModre(e, "MZDs"))
            e->FMZDi = e->GetMZDDleHS();
    });
}

void TOddeleni::DoplnMZDKdeNeni()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // Only storeys whose MZDs text is still empty are filled.
        if (e->GetMusiBytMZD() && e->GetMZDs().isEmpty())
            e->FMZDi = e->GetMZDDleHS();
    });
}

void TOddeleni::DoplnMZDvOchrAtypech()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (!e->GetMusiBytMZD())
            return;
        TPorostniSkupina* s = e->OwnerPorostniSkupina();
        // LT must have at least three characters and a second one among R, Q, G and T: "5R1" gives
        // 15, while "5R" is too short and stays.
        if (s->FPO_KOD > 0 && s->FLT.size() > 2 && QStringView(u"RQGT").contains(s->FLT[1]))
            e->FMZDi = 15;
    });
}

void TOddeleni::DoplnMZDSpecialne()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (!e->GetMusiBytMZD() || JeModre(e, "MZDs"))
            return;
        // The loop does not stop at a match; the rows carry distinct remainders, so at most one
        // applies.
        const int32_t zbytek = e->GetCIL_HSzHS() % 100;
        for (const TMZDSpecialne& r : kMZDSpecialne) {
            if (zbytek != r.cil1 && zbytek != r.cil2)
                continue;
            e->FMZDi = r.mzd;
            // The rows are replaced only when the storey already has afforestation rows and ZAL_P
            // is above the limit: remainder 12 with ZAL_P 0.2 gives BO 90, DB 5, BR 5, while 0.15
            // keeps the rows; MZD is set in both cases.
            if (r.zalesneni && e->GetZalesneniMN()->GetCount() > 0 && e->GetZAL_P() > r.mezZalesneni)
                NahradZalesneni(e, r.zalesneni);
        }
    });
}

void TOddeleni::VyberMzdHsLTADoplndoMZDHospSoubMN()
{
    TCiselKruvo* kontejner = GetciselKruvo();
    TMZDHospSoubMN* mn = kontejner ? kontejner->MZDHospSoubMN() : nullptr;
    // Without the code-list container or its set, nothing is added.
    if (!mn)
        return;
    const QString vlastnost = QStringLiteral("CISLOHS_LTSLT");
    ProKazdouEtaz(this, [&](TEtaz* e) {
        const QString lt = e->OwnerPorostniSkupina()->FLT;
        // The key is built the way the set's CISLOHS_LTSLT property is compared: HS through
        // DoplnZleva with 8 and '0', LT through DoplnZprava with 5 and a space.
        const QString klic = DoplnZleva(e->FHS, 8, QLatin1Char('0')) + DoplnZprava(lt, 5, QLatin1Char(' '));
        auto novyRadek = [&] {
            auto* radek = new TMZDHospSoub;
            radek->FCISLO_HS = e->FHS;
            radek->FLT_SLT = lt;
            return radek;
        };
        // An empty set gets the row appended without a search.
        if (mn->GetCount() == 0) {
            mn->AddElement(novyRadek());
            return;
        }
        // The search assumes the set is sorted by CISLOHS_LTSLT, and the insertion below keeps
        // that order.
        const int32_t p = mn->GetNejblizsiPoradiIPodleSetridenePropertyString(vlastnost, klic);
        // An exact match means the pair is already listed, so storeys with the same HS and LT add
        // one row only.
        if (mn->Get(p)->GetPropertyStringByName(vlastnost) == klic)
            return;
        // The new row goes before the nearest row only when the key sorts before the set's first
        // row; otherwise after it.
        const bool predPrvnim = TrimText(klic).compare(TrimText(mn->Get(0)->GetPropertyStringByName(vlastnost))) < 0;
        mn->InsertElement(predPrvnim ? p : p + 1, novyRadek());
    });
}

// ---- entry methods and colour marks ----

void TOddeleni::DoplnZpZdPodleBarev()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        TDrevinaMN* dreviny = e->GetDrevinaMN();
        // A blue TO_P_DEZ is recorded on the storey's first species only.
        if (dreviny->GetCount() > 0 && JeModre(e, "TO_P_DEZ"))
            static_cast<TDrevina*>(dreviny->Get(0))->FZpZadTO = QStringLiteral("2");
        ProKazdyPrvek<TZalesneni>(e->GetZalesneniMN(), [](TZalesneni* z) {
            if (JeModre(z, "ZAL_DR_P"))
                z->FZpZadZal = 1;
            // When both fields are blue, ZAL_P_st is checked last and method 2 wins.
            if (JeModre(z, "ZAL_P_st"))
                z->FZpZadZal = 2;
        });
        ProKazdyPrvek<TDrevina>(dreviny, [](TDrevina* d) {
            const TModraZasoba* zasoba = nullptr;
            for (const TModraZasoba& m : kModreZasoby)
                if (JeModre(d, m.pole))
                    zasoba = &m;
            // With no blue stock field the species keeps its method; the same holds for thinning.
            if (zasoba)
                d->SetZpZadZasT(zasoba->zpusob);
            const TModraProbirka* probirka = nullptr;
            for (const TModraProbirka& m : kModreProbirky)
                if (JeModre(d, m.pole))
                    probirka = &m;
            if (probirka)
                d->SetZpZadTVT(probirka->zpusob);
        });
    });
}

void TOddeleni::DoplnBarvy(bool& konfliktVBarvach)
{
    // Every element that carries a blue mark already is left alone, so no
    // two blue marks can meet and the flag stays down.
    konfliktVBarvach = false;
    // Storey areas are coloured only for storeys without any blue mark, while afforestation rows
    // and species are checked on their own below.
    ProKazdouEtaz(this, [](TEtaz* e) {
        if (!e->MaModrouBarvu()) {
            const double plocha = e->OwnerPorostniSkupina()->GetPlocha();
            TDrevinaMN* dreviny = e->GetDrevinaMN();
            if (dreviny->GetCount() > 0 && static_cast<TDrevina*>(dreviny->Get(0))->FZpZadTO == QLatin1String("2"))
                e->SetBarva(QStringLiteral("TO_P_DEZ"), BarvaModra);
            // This runs after the blue mark above, so a felling area equal to the storey's or
            // group's area ends with the info background.
            if (e->FTO_P == e->FETAZ_PS || e->FTO_P == plocha)
                e->SetBarva(QStringLiteral("TO_P_DEZ"), BarvaInfoPozadi);
            // An area is taken as derived when it equals the storey or group area or is below
            // 0.001: TV_P 0.0005 gets the info background, TV_P 1.2 in a 2.0 ha group with a 1.5
            // ha storey turns blue.
            auto odvozena = [&](double v) { return v == e->FETAZ_PS || v == plocha || v < 0.001; };
            e->SetBarva(QStringLiteral("TV_P"), odvozena(e->FTV_P) ? BarvaInfoPozadi : BarvaModra);
            e->SetBarva(QStringLiteral("PRO_P"), odvozena(e->FPRO_P) ? BarvaInfoPozadi : BarvaModra);
            e->SetBarva(QStringLiteral("ETAZ_PS"), e->FETAZ_PS == plocha ? BarvaInfoPozadi : BarvaModra);
            // The storey is flagged as edited only when at least one of its fields ended blue.
            if (e->MaModrouBarvu())
                e->SetBylEditovan(true);
        }
        ProKazdyPrvek<TZalesneni>(e->GetZalesneniMN(), [](TZalesneni* z) {
            if (z->MaModrouBarvu())
                return;
            if (z->FZpZadZal == 1)
                z->SetBarva(QStringLiteral("ZAL_DR_P"), BarvaModra);
            else if (z->FZpZadZal == 2)
                z->SetBarva(QStringLiteral("ZAL_P_st"), BarvaModra);
            if (z->MaModrouBarvu())
                z->SetBylEditovan(true);
        });
        ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [](TDrevina* d) {
            // A species that has any blue stock field keeps its marks.
            if (d->GetMamodrouBarvuVZasobach())
                return;
            // ZAST is blue for dleZast and for any method not listed.
            const char* pole = "ZAST";
            switch (d->GetZpZadZasT()) {
            case dleVsHA: pole = "DR_ZAS_HA"; break;
            case dleVsCel: pole = "DR_ZAS_CEL"; break;
            case DleKmenu: pole = "POCET_KMENU"; break;
            case DleKrZak: pole = "VYCETNI_ZAKLADNA"; break;
            default: break;
            }
            d->SetBarva(QLatin1String(pole), BarvaModra);
        });
    });
}

// ---- thinning values from a table ----

void TOddeleni::DoplnTVdleUlmar(TMujTFDQueryTTable tbUlmar)
{
    // Without a table the batch does nothing.
    if (!tbUlmar)
        return;
    ProKazdouEtaz(this, [&](TEtaz* e) {
        // Only storeys whose GetODVOZ_TEZ is "I" take values from the table.
        if (e->GetODVOZ_TEZ() != QLatin1String("I"))
            return;
        TPorostniSkupina* s = e->OwnerPorostniSkupina();
        TDilec* dil = s->OwnerPorost()->OwnerDilec();
        ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [&](TDrevina* d) {
            tbUlmar.FindNearest({FODD, dil->FDIL, s->FPSK, e->FETAZ, d->GetDR_ZKR()});
            // FindNearest may land on another row, so all five key parts are compared again, those
            // other than ODD and DIL with spaces removed.
            const bool shoda = tbUlmar->FieldByName(QStringLiteral("ODD")).AsInteger() == FODD
                               && PoleTabulky(tbUlmar, "DIL") == dil->FDIL
                               && OdstranMezery(PoleTabulky(tbUlmar, "PSK")) == OdstranMezery(s->FPSK)
                               && OdstranMezery(PoleTabulky(tbUlmar, "ETAZ")) == OdstranMezery(e->FETAZ)
                               && OdstranMezery(PoleTabulky(tbUlmar, "DR_ZKR")) == OdstranMezery(d->FDR_ZKR);
            // The species is reported with the row actually found and left unchanged; the walk
            // goes on with the next species.
            if (!shoda) {
                lhp::UI().ShowMessage(QStringLiteral("nenašel jsem drevinu ") + d->GetCeleOznaceni()
                                      + NalezenyRadek(tbUlmar, {"ODD", "DIL", "PSK", "ETAZ", "DR_ZKR"}));
                return;
            }
            d->FN_ProcentoTV = tbUlmar->FieldByName(QStringLiteral("N_ProcentoTV")).AsInteger();
            d->SetN_ObjemHaTV(tbUlmar->FieldByName(QStringLiteral("N_ObjemHaTV")).AsInteger());
            d->SetDR_TV(tbUlmar->FieldByName(QStringLiteral("DR_TV")).AsInteger());
        });
    });
}

// ---- afforestation, thinning and tending areas ----

void TOddeleni::PlHolinyDoZalesneni()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // A storey aged 0 with no species rows takes its ETAZ_PP as the afforestation area.
        if (e->FVEK == 0 && e->GetDrevinaMN()->GetCount() == 0)
            e->SetZAL_P(e->FETAZ_PP);
    });
}

void TOddeleni::PlTezbyDoZalesneni()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // Afforestation kinds "3" and "4" take the felling area as the afforestation area.
        if (e->FZAL_DRUH == QLatin1String("3") || e->FZAL_DRUH == QLatin1String("4"))
            e->SetZAL_P(e->FTO_P);
    });
}

void TOddeleni::doplnPlochyProbirek()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        const double plocha = e->OwnerPorostniSkupina()->GetPlocha();
        // A storey area below 0.0001 is treated as unset and takes the group's area.
        if (e->FETAZ_PS < 0.0001)
            e->FETAZ_PS = plocha;
        // A felling area larger than the group's would leave negative
        // thinning and tending areas and volumes: they are held at 0.
        bool nahlaseno = false;
        // The thinning area and volumes change only when the storey has a per-hectare thinning
        // volume; otherwise TV_P stays as it was.
        if (e->GetEtazN_ObjemHaTV() > 0) {
            e->FTV_P = PlochaPoTezbe(e, plocha, nahlaseno);
            ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [&](TDrevina* d) {
                // Each species' total is its per-hectare volume times the new area: 30 per ha on
                // 1.5 ha gives 45, and a 0 area gives 0.
                d->SetDR_TV(Zaokrouhli(static_cast<long double>(d->GetN_ObjemHaTV()) * e->FTV_P));
            });
        }
        // The tending area is set only when FPRO_POC is positive, from the same group area minus
        // the felling area.
        if (e->FPRO_POC > 0)
            e->FPRO_P = PlochaPoTezbe(e, plocha, nahlaseno);
    });
}
