// The area summaries by one attribute of the plan.
#include "forest_unit/LesVypocPlochy.h"

#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"

#include <cmath>
#include <cstring>

namespace {

using lhp::FieldType;

// Number of age-degree slots in a bark-peeling row. Pripocti clamps higher degrees into the last
// slot, and Zaznamy writes slots 1 through this value. VEK_ST is indexed with slot minus one, so
// this value must not exceed its length.
constexpr int kTridLoupani = 17;

// Unchecked downcast of element i. The caller must know which element type the set holds, because
// a wrong T is not detected here.
template <typename T>
T* Prvek(TLesniMnozina* mn, int32_t i)
{
    return static_cast<T*>(mn->Get(i));
}

// Walks every TDilec of the compartment in index order and, inside each, every TPorost, passing
// each stand by reference so callers can add into rows while reading it.
template <typename F>
void ProKazdyPorost(TOddeleni& odd, F&& f)
{
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        TPorostMN* porosty = Prvek<TDilec>(dilce, d)->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p)
            f(*Prvek<TPorost>(porosty, p));
    }
}

// Visits the TEtaz of each TPorostniSkupina of one stand, group by group, in index order.
template <typename F>
void ProKazdouEtazPorostu(TPorost& porost, F&& f)
{
    TPorostniSkupinaMN* skupiny = porost.GetPorostniSkupinaMN();
    for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
        TEtazMN* etaze = Prvek<TPorostniSkupina>(skupiny, s)->GetEtazMN();
        for (int32_t e = 0; e < etaze->GetCount(); ++e)
            f(*Prvek<TEtaz>(etaze, e));
    }
}

// Every storey of the compartment with its stand.
template <typename F>
void ProKazdouEtaz(TOddeleni& odd, F&& f)
{
    // Nests the two walks so the callback gets both the stand and the storey; the pollution
    // summary needs this to read the stand's GetPAS_OHR beside storey data.
    ProKazdyPorost(odd, [&](TPorost& porost) {
        ProKazdouEtazPorostu(porost, [&](TEtaz& etaz) { f(porost, etaz); });
    });
}

// ORP part of a row key, from the number passed through DoplnZleva with '-' and width 10. The
// phenotype and parcel-category summaries use it, while the land-kind summary keys by
// QString::number alone.
QString KlicORP(int32_t orp)
{
    return DoplnZleva(QString::number(orp), QLatin1Char('-'), 10);
}

// Whole cubic metres, halves to the even number.
int32_t NaCeleSude(double x)
{
    // std::nearbyint rounds in the current floating-point mode, which is round-to-nearest-even
    // unless changed. For example 2.5 gives 2, 3.5 gives 4 and 32.5 gives 32.
    return int32_t(std::nearbyint(x));
}

}  // namespace

// ---- rows ----

void TPlochyOLH::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyOLH;
    // Property names registered here differ from the table columns TPlochyOLHMN writes.
    // PlochaPUPFL and PorostniPuda go out as PUPFL and PorPuda, so a rename must be made in both
    // places.
    p.Add("Kod", TypeInfos::String).Field<&M::Kod>();
    p.Add("POPIS", TypeInfos::String).Field<&M::POPIS>();
    p.Add("OLH_LIC", TypeInfos::String).Field<&M::OLH_LIC>();
    p.Add("OLH", TypeInfos::String).Field<&M::OLH>();
    p.Add("OLH_ID", TypeInfos::String).Field<&M::OLH_ID>();
    p.Add("OLH_PRAV_TIT", TypeInfos::String).Field<&M::OLH_PRAV_TIT>();
    p.Add("PorostniPuda", TypeInfos::Double).Field<&M::PorostniPuda>();
    p.Add("PlochaPUPFL", TypeInfos::Double).Field<&M::PlochaPUPFL>();
}
LHP_IMPLEMENT_CLASS(TPlochyOLH, TOwnerEntity, "LesVypoc", &TPlochyOLH::DeclareProperties)

void TPlochyDR_Loupani::DeclareProperties(PropertyTableBuilder& p)
{
    // Only the species code is a property; the per-slot area and stock in VEK_ST reach the table
    // solely through TPlochyDR_LoupaniMN::Zaznamy.
    p.Add("nDR_ZKR", TypeInfos::String).Field<&TPlochyDR_Loupani::nDR_ZKR>();
}
LHP_IMPLEMENT_CLASS(TPlochyDR_Loupani, TOwnerEntity, "LesVypoc", &TPlochyDR_Loupani::DeclareProperties)

void TPlochyDR_IMISE::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyDR_IMISE;
    // The zone-0 pair and PlochaZaPasmo are registered as properties, but the table written by
    // TPlochyDR_ImiseMN carries only zones 0/1 through 4b. PlochaZaPasmo is reached through
    // SumPlochaZaPasmo.
    p.Add("nDR_ZKR", TypeInfos::String).Field<&M::nDR_ZKR>();
    p.Add("nPAS_OHR", TypeInfos::String).Field<&M::nPAS_OHR>();
    p.Add("nPlocha0", TypeInfos::Double).Field<&M::nPlocha0>();
    p.Add("nZasoba0", TypeInfos::Integer).Field<&M::nZasoba0>();
    p.Add("nPlocha01", TypeInfos::Double).Field<&M::nPlocha01>();
    p.Add("nZasoba01", TypeInfos::Integer).Field<&M::nZasoba01>();
    p.Add("nPlocha1", TypeInfos::Double).Field<&M::nPlocha1>();
    p.Add("nZasoba1", TypeInfos::Integer).Field<&M::nZasoba1>();
    p.Add("nPlocha2", TypeInfos::Double).Field<&M::nPlocha2>();
    p.Add("nZasoba2", TypeInfos::Integer).Field<&M::nZasoba2>();
    p.Add("nPlocha3a", TypeInfos::Double).Field<&M::nPlocha3a>();
    p.Add("nZasoba3a", TypeInfos::Integer).Field<&M::nZasoba3a>();
    p.Add("nPlocha3b", TypeInfos::Double).Field<&M::nPlocha3b>();
    p.Add("nZasoba3b", TypeInfos::Integer).Field<&M::nZasoba3b>();
    p.Add("nPlocha4a", TypeInfos::Double).Field<&M::nPlocha4a>();
    p.Add("nZasoba4a", TypeInfos::Integer).Field<&M::nZasoba4a>();
    p.Add("nPlocha4b", TypeInfos::Double).Field<&M::nPlocha4b>();
    p.Add("nZasoba4b", TypeInfos::Integer).Field<&M::nZasoba4b>();
    p.Add("PlochaZaPasmo", TypeInfos::Double).Field<&M::PlochaZaPasmo>();
}
LHP_IMPLEMENT_CLASS(TPlochyDR_IMISE, TOwnerEntity, "LesVypoc", &TPlochyDR_IMISE::DeclareProperties)

QString TPlochyORP_FenKlas::GetORP_LES_OBL()
{
    // Concatenates nORP and nLES_OBL, each passed through DoplnZleva with '0', at widths 8 and 4.
    return DoplnZleva(QString::number(nORP), QLatin1Char('0'), 8) + DoplnZleva(nLES_OBL, QLatin1Char('0'), 4);
}

void TPlochyORP_FenKlas::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyORP_FenKlas;
    p.Add("nORP", TypeInfos::Integer).Field<&M::nORP>();
    p.Add("nORP_Nazev", TypeInfos::String).Field<&M::nORP_Nazev>();
    p.Add("nLES_OBL", TypeInfos::String).Field<&M::nLES_OBL>();
    p.Add("nLES_OBL_Nazev", TypeInfos::String).Field<&M::nLES_OBL_Nazev>();
    p.Add("nDR_ZKR", TypeInfos::String).Field<&M::nDR_ZKR>();
    p.Add("nPlochaA", TypeInfos::Double).Field<&M::nPlochaA>();
    p.Add("nPlochaB", TypeInfos::Double).Field<&M::nPlochaB>();
    // Computed on every read from the getter above and marked NotStored, so it never holds its own
    // value.
    p.Add("ORP_LES_OBL", TypeInfos::String).Read<&M::GetORP_LES_OBL>().NotStored();
}
LHP_IMPLEMENT_CLASS(TPlochyORP_FenKlas, TOwnerEntity, "LesVypoc", &TPlochyORP_FenKlas::DeclareProperties)

void TPlochyORP_KatParKod::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyORP_KatParKod;
    p.Add("nORP", TypeInfos::Integer).Field<&M::nORP>();
    p.Add("nORP_Nazev", TypeInfos::String).Field<&M::nORP_Nazev>();
    p.Add("nPlocha11", TypeInfos::Double).Field<&M::nPlocha11>();
    p.Add("nPlocha12", TypeInfos::Double).Field<&M::nPlocha12>();
    p.Add("nPlocha13", TypeInfos::Double).Field<&M::nPlocha13>();
    p.Add("nPlocha14", TypeInfos::Double).Field<&M::nPlocha14>();
    p.Add("nPlochaJC", TypeInfos::Double).Field<&M::nPlochaJC>();
}
LHP_IMPLEMENT_CLASS(TPlochyORP_KatParKod, TOwnerEntity, "LesVypoc", &TPlochyORP_KatParKod::DeclareProperties)

void TPlochyORP_SK_BzlJpOst::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyORP_SK_BzlJpOst;
    p.Add("nORP", TypeInfos::Integer).Field<&M::nORP>();
    p.Add("nORP_Nazev", TypeInfos::String).Field<&M::nORP_Nazev>();
    p.Add("nPlochaSkup", TypeInfos::Double).Field<&M::nPlochaSkup>();
    p.Add("nPlochaBzl", TypeInfos::Double).Field<&M::nPlochaBzl>();
    p.Add("nPlochaJP", TypeInfos::Double).Field<&M::nPlochaJP>();
    p.Add("nPlochaOst", TypeInfos::Double).Field<&M::nPlochaOst>();
}
LHP_IMPLEMENT_CLASS(TPlochyORP_SK_BzlJpOst, TOwnerEntity, "LesVypoc", &TPlochyORP_SK_BzlJpOst::DeclareProperties)

void TPlochyVychZasah::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyVychZasah;
    p.Add("nVychZasah", TypeInfos::String).Field<&M::nVychZasah>();
    p.Add("nPlocha", TypeInfos::Double).Field<&M::nPlocha>();
    p.Add("nPlochaNaleh", TypeInfos::Double).Field<&M::nPlochaNaleh>();
}
LHP_IMPLEMENT_CLASS(TPlochyVychZasah, TOwnerEntity, "LesVypoc", &TPlochyVychZasah::DeclareProperties)

void TPlochyAPocetJPRL::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyAPocetJPRL;
    p.Add("nJPRL", TypeInfos::String).Field<&M::nJPRL>();
    p.Add("nPocet", TypeInfos::Integer).Field<&M::nPocet>();
    p.Add("nPlocha", TypeInfos::Double).Field<&M::nPlocha>();
}
LHP_IMPLEMENT_CLASS(TPlochyAPocetJPRL, TOwnerEntity, "LesVypoc", &TPlochyAPocetJPRL::DeclareProperties)

// ---- forest managers ----

LHP_IMPLEMENT_CLASS(TPlochyOLHMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyOLHMN::TPlochyOLHMN() : TSouhrnnaMnozina(TPlochyOLH::StaticClass(), QStringLiteral("plOLH")) {}

// One row per OLH code of the stands, found through the code passed through DoplnZleva with ' '
// and width 5. The descriptive fields are rewritten by every stand with that code, and the two
// areas are added with += so all such stands accumulate in one row.
void TPlochyOLHMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    ProKazdyPorost(odd, [&](TPorost& porost) {
        const QString kod = porost.FOLH_98;
        auto* r = static_cast<TPlochyOLH*>(RadekProKlic(DoplnZleva(kod, QLatin1Char(' '), 5)));
        // The row keeps the raw code; only the lookup key carries the padding.
        r->Kod = kod;
        r->OLH_LIC = porost.GetPropertyStringByName(QStringLiteral("OLH_LIC"));
        r->OLH_PRAV_TIT = porost.GetPropertyStringByName(QStringLiteral("OLH_PRAV_TIT"));
        r->OLH_ID = porost.GetPropertyStringByName(QStringLiteral("OLH_ID"));
        // GetCiselnik can yield null; then an empty query table is passed, so the OLH and POPIS
        // lookups run against no entries.
        tciselnik* c = porost.GetCiselnik();
        const TMujTFDQueryTTable seznam = c ? c->Seznam(TSeznamFasady::TB_OLH) : TMujTFDQueryTTable();
        // Both lookups ask for an exact code match (TPorovnaniKodu::Presne) in column Kod of the
        // same list.
        r->OLH = DejNazevZCiselniku(seznam, QStringLiteral("Kod"), kod, QStringLiteral("OLH"), false,
                                    TPorovnaniKodu::Presne);
        r->POPIS = DejNazevZCiselniku(seznam, QStringLiteral("Kod"), kod, QStringLiteral("POPIS"), false,
                                      TPorovnaniKodu::Presne);
        r->PorostniPuda += porost.GetPorostniPuda();
        r->PlochaPUPFL += porost.GetPlochaPUPFL();
    });
}

QString TPlochyOLHMN::JmenoZapisovace() const { return QStringLiteral("PlochyOLH.db"); }
// Kod is the single index column, matching one row per code.
QString TPlochyOLHMN::PoleIndexu() const { return QStringLiteral("Kod"); }
bool TPlochyOLHMN::IndexujeBezIndexu() const { return false; }

std::vector<TPoleSouhrnu> TPlochyOLHMN::PoleTabulky() const
{
    // Column order must match the value order in Zaznamy. String entries carry a width, while the
    // 0 of numeric columns carries none.
    return {{"Kod", FieldType::String, 10},   {"POPIS", FieldType::String, 20},
            {"OLH_LIC", FieldType::String, 30}, {"OLH", FieldType::String, 80},
            {"OLH_ID", FieldType::String, 10},  {"OLH_PRAV_TIT", FieldType::String, 10},
            {"PUPFL", FieldType::Float, 0},     {"PorPuda", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyOLHMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyOLH*>(radek);
    // One record per row, with the two areas swapped relative to the property order: PUPFL first,
    // then PorPuda.
    return {{r->Kod, r->POPIS, r->OLH_LIC, r->OLH, r->OLH_ID, r->OLH_PRAV_TIT, r->PlochaPUPFL, r->PorostniPuda}};
}

// ---- bark peeling ----

LHP_IMPLEMENT_CLASS(TPlochyDR_LoupaniMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyDR_LoupaniMN::TPlochyDR_LoupaniMN() : TSouhrnnaMnozina(TPlochyDR_Loupani::StaticClass(), QStringLiteral("loup"))
{
}

// Counts every damage entry of code kLoupani on every species of every storey into the species
// row, at the storey's age-degree slot. With reduced area 0.8 ha, FPOSKOZ_R 25 and total stock
// 130, the slot gains 0.2 ha and NaCeleSude(32.5) = 32. Stock is rounded per damage entry before
// summing.
void TPlochyDR_LoupaniMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    constexpr int32_t kLoupani = 26;
    ProKazdouEtaz(odd, [&](TPorost&, TEtaz& etaz) {
        TDrevinaMN* dreviny = etaz.GetDrevinaMN();
        for (int32_t d = 0; d < dreviny->GetCount(); ++d) {
            TDrevina* dr = Prvek<TDrevina>(dreviny, d);
            TPoskozeniMN* poskozeni = dr->GetPoskozeniMN();
            for (int32_t k = 0; k < poskozeni->GetCount(); ++k) {
                TPoskozeni* pos = Prvek<TPoskozeni>(poskozeni, k);
                if (pos->FPOSKOZ_D != kLoupani)
                    continue;
                // Storeys whose age degree is zero or negative are left out entirely, not counted
                // in any slot.
                int32_t c = etaz.GetVekovyStupen();
                if (c <= 0)
                    continue;
                // Degrees above the slot count fall into the last slot, e.g. 20 lands in slot 17.
                c = std::min(c, kTridLoupani);
                // Rows are keyed by the species code passed through DoplnZprava with ' ' and width
                // 3, so each species gets one row holding all its age slots.
                auto* r = static_cast<TPlochyDR_Loupani*>(RadekProKlic(DoplnZprava(dr->GetDR_ZKR(), QLatin1Char(' '), 3)));
                r->nDR_ZKR = dr->GetDR_ZKR();
                r->VEK_ST[c - 1].plocha += dr->GetRedukovanaPlochaDrDleZasoby() * pos->FPOSKOZ_R / 100.0;
                r->VEK_ST[c - 1].zasoba += NaCeleSude(double(dr->GetDR_ZAS_CEL()) * pos->FPOSKOZ_R / 100.0);
            }
        }
    });
}

QString TPlochyDR_LoupaniMN::JmenoZapisovace() const { return QStringLiteral("Loupani.db"); }
// Two index columns, because one row yields a record per age slot.
QString TPlochyDR_LoupaniMN::PoleIndexu() const { return QStringLiteral("DR_ZKR;VEK_ST"); }
bool TPlochyDR_LoupaniMN::IndexujeBezIndexu() const { return false; }

std::vector<TPoleSouhrnu> TPlochyDR_LoupaniMN::PoleTabulky() const
{
    return {{"DR_ZKR", FieldType::String, 3},
            {"VEK_ST", FieldType::Integer, 0},
            {"ZASOBA", FieldType::Integer, 0},
            {"PLOCHA", FieldType::Float, 0}};
}

// Emits one record per non-empty slot, in ascending slot order. A slot with stock 0 and area up to
// 0.001 is skipped, e.g. 0.0005 ha is dropped and 0.002 ha is written. A species row with all
// slots empty writes nothing.
std::vector<std::vector<QVariant>> TPlochyDR_LoupaniMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyDR_Loupani*>(radek);
    std::vector<std::vector<QVariant>> zaznamy;
    for (int c = 1; c <= kTridLoupani; ++c) {
        const auto& t = r->VEK_ST[c - 1];
        if (t.zasoba > 0 || t.plocha > 0.001)
            zaznamy.push_back({r->nDR_ZKR, c, t.zasoba, t.plocha});
    }
    return zaznamy;
}

// ---- pollution zones ----

LHP_IMPLEMENT_CLASS(TPlochyDR_ImiseMN, TSouhrnnaMnozina, "LesVypoc", &TPlochyDR_ImiseMN::DeclareProperties)
TPlochyDR_ImiseMN::TPlochyDR_ImiseMN() : TSouhrnnaMnozina(TPlochyDR_IMISE::StaticClass(), QStringLiteral("DR_Imise"))
{
}

void TPlochyDR_ImiseMN::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("NascitPlochaZaPasmo", TypeInfos::Double).Field<&TPlochyDR_ImiseMN::NascitPlochaZaPasmo>();
}

// Sum of PlochaZaPasmo over all rows, including the "-+-" rows of storeys without species; 0 for
// an empty set.
double TPlochyDR_ImiseMN::SumPlochaZaPasmo()
{
    double s = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        s += static_cast<TPlochyDR_IMISE*>(Get(i))->PlochaZaPasmo;
    return s;
}

// Rows are keyed by the stand's zone passed through DoplnZprava with '-' and width 2, followed by
// the species code (same function, width 3). PlochaZaPasmo takes each species' share of the storey
// area. Area and stock go to the column of the species' IMISE code.
void TPlochyDR_ImiseMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    ProKazdouEtaz(odd, [&](TPorost& porost, TEtaz& etaz) {
        const QString pasmo = porost.GetPAS_OHR();
        const QString predKlic = DoplnZprava(pasmo, QLatin1Char('-'), 2);
        TDrevinaMN* dreviny = etaz.GetDrevinaMN();
        // A storey with no species gets a row with species "-+-" per zone. That row adds the whole
        // storey area to PlochaZaPasmo and nothing to the zone columns.
        if (dreviny->GetCount() == 0) {
            auto* r = static_cast<TPlochyDR_IMISE*>(RadekProKlic(predKlic + QStringLiteral("-+-")));
            r->nDR_ZKR = QStringLiteral("-+-");
            r->nPAS_OHR = pasmo;
            r->PlochaZaPasmo += etaz.FETAZ_PP;
            return;
        }
        for (int32_t d = 0; d < dreviny->GetCount(); ++d) {
            TDrevina* dr = Prvek<TDrevina>(dreviny, d);
            const QString zkr = dr->GetDR_ZKR();
            auto* r = static_cast<TPlochyDR_IMISE*>(RadekProKlic(predKlic + DoplnZprava(zkr, QLatin1Char('-'), 3)));
            r->nDR_ZKR = zkr;
            r->nPAS_OHR = pasmo;
            // Share of storey area by species proportion, e.g. FZAST 40 of FETAZ_PP 2.5 gives 1.0.
            r->PlochaZaPasmo += dr->FZAST * etaz.FETAZ_PP / 100.0;
            const double plocha = dr->GetRedukovanaPlochaDrDleZasoby();
            const int32_t zasoba = dr->GetDR_ZAS_CEL();
            QString imise = dr->GetIMISE();
            // Removing spaces lets a code written as "3 a" match "3a".
            imise.remove(QLatin1Char(' '));
            struct TPar {
                const char* zona;
                double* plocha;
                int32_t* zasoba;
            };
            // The table points at fields of this iteration's row r, so it is rebuilt for each
            // species.
            const TPar pary[] = {{"0/1", &r->nPlocha01, &r->nZasoba01}, {"1", &r->nPlocha1, &r->nZasoba1},
                                 {"2", &r->nPlocha2, &r->nZasoba2},     {"3a", &r->nPlocha3a, &r->nZasoba3a},
                                 {"3b", &r->nPlocha3b, &r->nZasoba3b},  {"4a", &r->nPlocha4a, &r->nZasoba4a},
                                 {"4b", &r->nPlocha4b, &r->nZasoba4b}};
            // An empty code or "0" counts as zone 0, which is kept on the row but not written to
            // the table.
            if (imise.isEmpty() || imise == QLatin1String("0")) {
                r->nPlocha0 += plocha;
                r->nZasoba0 += zasoba;
                continue;
            }
            // Exact match, first hit wins. An unlisted code, such as "5", adds no area or stock
            // anywhere, though PlochaZaPasmo was already increased above.
            for (const TPar& par : pary)
                if (imise == QLatin1String(par.zona)) {
                    *par.plocha += plocha;
                    *par.zasoba += zasoba;
                    break;
                }
        }
    });
}

QString TPlochyDR_ImiseMN::JmenoZapisovace() const { return QStringLiteral("imiseDr.db"); }
QString TPlochyDR_ImiseMN::PoleIndexu() const { return QStringLiteral("PAS_OHR;DR_ZKR"); }
bool TPlochyDR_ImiseMN::IndexujeBezIndexu() const { return false; }

std::vector<TPoleSouhrnu> TPlochyDR_ImiseMN::PoleTabulky() const
{
    // String widths 2 and 3 equal the widths used for the two parts of the row key.
    return {{"PAS_OHR", FieldType::String, 2}, {"DR_ZKR", FieldType::String, 3},
            {"ZASOBA01", FieldType::Integer, 0}, {"PLOCHA01", FieldType::Float, 0},
            {"ZASOBA1", FieldType::Integer, 0},  {"PLOCHA1", FieldType::Float, 0},
            {"ZASOBA2", FieldType::Integer, 0},  {"PLOCHA2", FieldType::Float, 0},
            {"ZASOBA3a", FieldType::Integer, 0}, {"PLOCHA3a", FieldType::Float, 0},
            {"ZASOBA3b", FieldType::Integer, 0}, {"PLOCHA3b", FieldType::Float, 0},
            {"ZASOBA4a", FieldType::Integer, 0}, {"PLOCHA4a", FieldType::Float, 0},
            {"ZASOBA4b", FieldType::Integer, 0}, {"PLOCHA4b", FieldType::Float, 0}};
}

// Value order mirrors PoleTabulky: zone, species, then stock before area for each zone from 0/1 to
// 4b.
std::vector<std::vector<QVariant>> TPlochyDR_ImiseMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyDR_IMISE*>(radek);
    return {{r->nPAS_OHR, r->nDR_ZKR, r->nZasoba01, r->nPlocha01, r->nZasoba1, r->nPlocha1, r->nZasoba2,
             r->nPlocha2, r->nZasoba3a, r->nPlocha3a, r->nZasoba3b, r->nPlocha3b, r->nZasoba4a, r->nPlocha4a,
             r->nZasoba4b, r->nPlocha4b}};
}

// ---- phenotype classes per ORP ----

LHP_IMPLEMENT_CLASS(TPlochyORP_FenKlasMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyORP_FenKlasMN::TPlochyORP_FenKlasMN()
    : TSouhrnnaMnozina(TPlochyORP_FenKlas::StaticClass(), QStringLiteral("ORP_FenKlas"))
{
}

// Walks groups explicitly rather than with ProKazdouEtazPorostu, because the ORP comes from the
// group's GetLES_URAD, while the region comes from the stand. Only species of class A or B are
// counted. The key joins KlicORP, the species code (DoplnZprava, ' ', 3) and the region
// (DoplnZleva, '-', 4).
void TPlochyORP_FenKlasMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    ProKazdyPorost(odd, [&](TPorost& porost) {
        TPorostniSkupinaMN* skupiny = porost.GetPorostniSkupinaMN();
        for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
            TPorostniSkupina* skupina = Prvek<TPorostniSkupina>(skupiny, s);
            TEtazMN* etaze = skupina->GetEtazMN();
            for (int32_t e = 0; e < etaze->GetCount(); ++e) {
                TDrevinaMN* dreviny = Prvek<TEtaz>(etaze, e)->GetDrevinaMN();
                // Called once per storey before any GetPLOCHA_DREVINY is read in the loop below.
                dreviny->VypocitejPlochyDrevin();
                for (int32_t d = 0; d < dreviny->GetCount(); ++d) {
                    TDrevina* dr = Prvek<TDrevina>(dreviny, d);
                    const QString gen = dr->GetGEN_KLAS();
                    if (gen != QLatin1String("A") && gen != QLatin1String("B"))
                        continue;
                    const int32_t orp = skupina->GetLES_URAD();
                    const QString obl = porost.GetLES_OBL();
                    auto* r = static_cast<TPlochyORP_FenKlas*>(
                        RadekProKlic(KlicORP(orp) + DoplnZprava(dr->GetDR_ZKR(), QLatin1Char(' '), 3) +
                                     DoplnZleva(obl, QLatin1Char('-'), 4)));
                    r->nORP = orp;
                    r->nORP_Nazev = skupina->GetLES_URAD_NazevBezCisla();
                    r->nDR_ZKR = dr->GetDR_ZKR();
                    r->nLES_OBL = obl;
                    r->nLES_OBL_Nazev = porost.GetPropertyStringByName(QStringLiteral("LES_OBL_nazev"));
                    (gen == QLatin1String("A") ? r->nPlochaA : r->nPlochaB) += dr->GetPLOCHA_DREVINY();
                }
            }
        }
    });
}

QString TPlochyORP_FenKlasMN::JmenoZapisovace() const { return QStringLiteral("OrpGenKl.db"); }
QString TPlochyORP_FenKlasMN::PoleIndexu() const { return QStringLiteral("ORP;DR_ZKR;LES_OBL"); }
bool TPlochyORP_FenKlasMN::IndexujeBezIndexu() const { return false; }

std::vector<TPoleSouhrnu> TPlochyORP_FenKlasMN::PoleTabulky() const
{
    return {{"ORP", FieldType::Integer, 0},
            {"DR_ZKR", FieldType::String, 3},
            {"LES_OBL", FieldType::String, 3},
            {"PLOCHAA", FieldType::Float, 0},
            {"PLOCHAB", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyORP_FenKlasMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyORP_FenKlas*>(radek);
    return {{r->nORP, r->nDR_ZKR, r->nLES_OBL, r->nPlochaA, r->nPlochaB}};
}

// ---- parcel categories per ORP ----

LHP_IMPLEMENT_CLASS(TPlochyORP_KatParKodMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyORP_KatParKodMN::TPlochyORP_KatParKodMN()
    : TSouhrnnaMnozina(TPlochyORP_KatParKod::StaticClass(), QStringLiteral("ORP_KatParKod"))
{
}

// One row per ORP of the element, with the element's area placed by FKAT_PAR_KOD. Codes 11 to 14
// get their own column, and any other code goes to nPlochaJC, e.g. 15 or 0 adds to nPlochaJC.
void TPlochyORP_KatParKodMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    auto pridej = [&](TLesniPlosnyPrvek& prvek) {
        const int32_t orp = prvek.GetLES_URAD();
        auto* r = static_cast<TPlochyORP_KatParKod*>(RadekProKlic(KlicORP(orp)));
        r->nORP = orp;
        r->nORP_Nazev = prvek.GetLES_URAD_NazevBezCisla();
        const double plocha = prvek.GetPlocha();
        switch (prvek.FKAT_PAR_KOD) {
        case 11: r->nPlocha11 += plocha; break;
        case 12: r->nPlocha12 += plocha; break;
        case 13: r->nPlocha13 += plocha; break;
        case 14: r->nPlocha14 += plocha; break;
        default: r->nPlochaJC += plocha; break;
        }
    };
    ProKazdyPorost(odd, [&](TPorost& porost) {
        // Stand groups, non-stocked land and other land only; the GetOstatniMN elements are not
        // counted here, unlike in the land-kind summary.
        TLesniMnozina* mnoziny[] = {porost.GetPorostniSkupinaMN(), porost.GetBezlesiMN(), porost.GetJinyPozemekMN()};
        for (TLesniMnozina* mn : mnoziny)
            for (int32_t i = 0; i < mn->GetCount(); ++i)
                pridej(*Prvek<TLesniPlosnyPrvek>(mn, i));
    });
}

QString TPlochyORP_KatParKodMN::JmenoZapisovace() const { return QStringLiteral("ORPKatPar.db"); }
QString TPlochyORP_KatParKodMN::PoleIndexu() const { return QStringLiteral("ORP"); }
bool TPlochyORP_KatParKodMN::IndexujeBezIndexu() const { return false; }

std::vector<TPoleSouhrnu> TPlochyORP_KatParKodMN::PoleTabulky() const
{
    return {{"ORP", FieldType::Integer, 0},      {"PLOCHA11", FieldType::Float, 0}, {"PLOCHA12", FieldType::Float, 0},
            {"PLOCHA13", FieldType::Float, 0}, {"PLOCHA14", FieldType::Float, 0}, {"PLOCHAJC", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyORP_KatParKodMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyORP_KatParKod*>(radek);
    return {{r->nORP, r->nPlocha11, r->nPlocha12, r->nPlocha13, r->nPlocha14, r->nPlochaJC}};
}

// ---- kinds of land per ORP ----

LHP_IMPLEMENT_CLASS(TPlochyORP_SK_BzlJpOstMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyORP_SK_BzlJpOstMN::TPlochyORP_SK_BzlJpOstMN()
    : TSouhrnnaMnozina(TPlochyORP_SK_BzlJpOst::StaticClass(), QStringLiteral("ORP_SK_BzlJpOst"))
{
}

// The index of the set in the array decides the column. Position 0 is stand groups, 1 non-stocked,
// 2 other land and 3 other areas.
void TPlochyORP_SK_BzlJpOstMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    ProKazdyPorost(odd, [&](TPorost& porost) {
        // The order of this array must match the cases of the switch below.
        TLesniMnozina* mnoziny[] = {porost.GetPorostniSkupinaMN(), porost.GetBezlesiMN(), porost.GetJinyPozemekMN(),
                                    porost.GetOstatniMN()};
        for (int druh = 0; druh < 4; ++druh) {
            TLesniMnozina* mn = mnoziny[druh];
            for (int32_t i = 0; i < mn->GetCount(); ++i) {
                auto* prvek = Prvek<TLesniPlosnyPrvek>(mn, i);
                const int32_t orp = prvek->GetLES_URAD();
                auto* r = static_cast<TPlochyORP_SK_BzlJpOst*>(RadekProKlic(QString::number(orp)));
                r->nORP = orp;
                const double plocha = prvek->GetPlocha();
                switch (druh) {
                case 0:
                    r->nPlochaSkup += plocha;
                    // The ORP name is set only from stand-group elements; a row reached only
                    // through the other three sets never has it set here.
                    r->nORP_Nazev = prvek->GetLES_URAD_NazevBezCisla();
                    break;
                case 1: r->nPlochaBzl += plocha; break;
                case 2: r->nPlochaJP += plocha; break;
                default: r->nPlochaOst += plocha; break;
                }
            }
        }
    });
}

QString TPlochyORP_SK_BzlJpOstMN::JmenoZapisovace() const { return QStringLiteral("OrpPlo.db"); }
// Empty index field list, so the table carries no index columns.
QString TPlochyORP_SK_BzlJpOstMN::PoleIndexu() const { return QString(); }
bool TPlochyORP_SK_BzlJpOstMN::IndexujeBezIndexu() const { return false; }

std::vector<TPoleSouhrnu> TPlochyORP_SK_BzlJpOstMN::PoleTabulky() const
{
    return {{"ORP", FieldType::Integer, 0},
            {"PLOCHSKU", FieldType::Float, 0},
            {"PLOCHBZL", FieldType::Float, 0},
            {"PLOCHJP", FieldType::Float, 0},
            {"PLOCHOST", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyORP_SK_BzlJpOstMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyORP_SK_BzlJpOst*>(radek);
    return {{r->nORP, r->nPlochaSkup, r->nPlochaBzl, r->nPlochaJP, r->nPlochaOst}};
}

// ---- tending interventions ----

LHP_IMPLEMENT_CLASS(TPlochyVychZasahMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyVychZasahMN::TPlochyVychZasahMN()
    : TSouhrnnaMnozina(TPlochyVychZasah::StaticClass(), QStringLiteral("VychZasah"))
{
}

// Creates the four fixed rows first, so they exist and are written even when no storey adds to
// them. Then it zeroes both areas of every row in the set, including rows left from earlier
// counting.
void TPlochyVychZasahMN::Inicializace()
{
    for (const char* klic : {"PROREZAVKA", "PROBIRKAdo40", "PROBIRKAnad40", "CELKEM"})
        static_cast<TPlochyVychZasah*>(RadekProKlic(QLatin1String(klic)))->nVychZasah = QLatin1String(klic);
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* r = static_cast<TPlochyVychZasah*>(Get(i));
        r->nPlocha = 0;
        r->nPlochaNaleh = 0;
    }
}

// For each storey: a positive FPRO_P adds to PROREZAVKA and CELKEM, and a positive FTV_P adds to
// PROBIRKAdo40 when FVEK is at most 40, otherwise to PROBIRKAnad40, and also to CELKEM. With FVEK
// 40, FTV_P 1.2 and FTV_NAL "1", both PROBIRKAdo40 and CELKEM gain 1.2 in nPlocha and
// nPlochaNaleh. A storey with both areas adds their sum to CELKEM.
void TPlochyVychZasahMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    // The naleh flag copies the same area into nPlochaNaleh as well.
    auto pridej = [&](const char* klic, double plocha, bool naleh) {
        auto* r = static_cast<TPlochyVychZasah*>(RadekProKlic(QLatin1String(klic)));
        r->nPlocha += plocha;
        if (naleh)
            r->nPlochaNaleh += plocha;
    };
    ProKazdouEtaz(odd, [&](TPorost&, TEtaz& etaz) {
        // Passes the storey's full designation and infoedit to ZobrazPostupSouhrnu before that
        // storey is counted.
        ZobrazPostupSouhrnu(infoedit, etaz.GetCeleOznaceni());
        if (etaz.FPRO_P > 0) {
            const bool naleh = etaz.FPRO_NAL == QLatin1String("1");
            pridej("PROREZAVKA", etaz.FPRO_P, naleh);
            pridej("CELKEM", etaz.FPRO_P, naleh);
        }
        if (etaz.FTV_P > 0) {
            const bool naleh = etaz.FTV_NAL == QLatin1String("1");
            pridej(etaz.FVEK <= 40 ? "PROBIRKAdo40" : "PROBIRKAnad40", etaz.FTV_P, naleh);
            pridej("CELKEM", etaz.FTV_P, naleh);
        }
    });
}

QString TPlochyVychZasahMN::JmenoZapisovace() const { return QStringLiteral("VychZas.db"); }
QString TPlochyVychZasahMN::PoleIndexu() const { return QString(); }
// The only summary in this file returning true here.
bool TPlochyVychZasahMN::IndexujeBezIndexu() const { return true; }

std::vector<TPoleSouhrnu> TPlochyVychZasahMN::PoleTabulky() const
{
    return {{"VZasah", FieldType::String, 30}, {"PLOCHA", FieldType::Float, 0}, {"PLOCHANal", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyVychZasahMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyVychZasah*>(radek);
    return {{r->nVychZasah, r->nPlocha, r->nPlochaNaleh}};
}

// ---- units of the spatial division ----

LHP_IMPLEMENT_CLASS(TPlochyAPocetJPRLMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyAPocetJPRLMN::TPlochyAPocetJPRLMN()
    : TSouhrnnaMnozina(TPlochyAPocetJPRL::StaticClass(), QStringLiteral("PocetJPRL"))
{
}

// Same pattern as the tending summary: six fixed rows are created, then the count and area of
// every row are reset.
void TPlochyAPocetJPRLMN::Inicializace()
{
    for (const char* klic : {"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "DREVINA"})
        static_cast<TPlochyAPocetJPRL*>(RadekProKlic(QLatin1String(klic)))->nJPRL = QLatin1String(klic);
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* r = static_cast<TPlochyAPocetJPRL*>(Get(i));
        r->nPocet = 0;
        r->nPlocha = 0;
    }
}

// Each call counts one compartment with its PUPFL area, then every TDilec and TPorost (PUPFL
// area), every group (GetPlocha) and every storey (FETAZ_PP). DREVINA is counted at least once per
// storey with zero area: 3 species add 3, a storey with none adds 1.
void TPlochyAPocetJPRLMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    auto pridej = [&](const char* klic, double plocha) {
        auto* r = static_cast<TPlochyAPocetJPRL*>(RadekProKlic(QLatin1String(klic)));
        r->nPocet += 1;
        r->nPlocha += plocha;
    };
    pridej("ODDELENI", odd.GetPlochaPUPFL());
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        TDilec* dilec = Prvek<TDilec>(dilce, d);
        pridej("DILEC", dilec->GetPlochaPUPFL());
        TPorostMN* porosty = dilec->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            TPorost* porost = Prvek<TPorost>(porosty, p);
            pridej("POROST", porost->GetPlochaPUPFL());
            TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
                TPorostniSkupina* skupina = Prvek<TPorostniSkupina>(skupiny, s);
                pridej("SKUPINA", skupina->GetPlocha());
                TEtazMN* etaze = skupina->GetEtazMN();
                for (int32_t e = 0; e < etaze->GetCount(); ++e) {
                    TEtaz* etaz = Prvek<TEtaz>(etaze, e);
                    pridej("ETAZ", etaz->FETAZ_PP);
                    const int32_t dreviny = etaz->GetDrevinaMN()->GetCount();
                    for (int32_t i = 0; i < std::max(dreviny, 1); ++i)
                        pridej("DREVINA", 0);
                }
            }
        }
    }
}

QString TPlochyAPocetJPRLMN::JmenoZapisovace() const { return QStringLiteral("PocJPRL.db"); }
QString TPlochyAPocetJPRLMN::PoleIndexu() const { return QString(); }
bool TPlochyAPocetJPRLMN::IndexujeBezIndexu() const { return false; }

std::vector<TPoleSouhrnu> TPlochyAPocetJPRLMN::PoleTabulky() const
{
    return {{"JPRL", FieldType::String, 25}, {"POCET", FieldType::Integer, 0}, {"PLOCHA", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPlochyAPocetJPRLMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyAPocetJPRL*>(radek);
    return {{r->nJPRL, r->nPocet, r->nPlocha}};
}

// ---- factory ----

TSouhrnnaMnozina* VytvorSouhrnPloch(const char* vlastnost)
{
    // Exact, case-sensitive name match via strcmp, so vlastnost must not be null. The set is
    // created with new and handed to the caller. Names not listed go to VytvorSouhrnStanoviste,
    // and nullptr comes back when that also has no set for the name.
    auto je = [&](const char* jmeno) { return std::strcmp(vlastnost, jmeno) == 0; };
    if (je("PlochyOLHMN"))
        return new TPlochyOLHMN;
    if (je("PlochyDR_LoupaniMN"))
        return new TPlochyDR_LoupaniMN;
    if (je("PlochyDR_ImiseMN"))
        return new TPlochyDR_ImiseMN;
    if (je("PlochyORP_FenKlasMN"))
        return new TPlochyORP_FenKlasMN;
    if (je("PlochyORP_KatParKodMN"))
        return new TPlochyORP_KatParKodMN;
    if (je("PlochyORP_SK_BzlJpOstMN"))
        return new TPlochyORP_SK_BzlJpOstMN;
    if (je("PlochyVychZasahMN"))
        return new TPlochyVychZasahMN;
    if (je("PlochyAPocetJPRLMN"))
        return new TPlochyAPocetJPRLMN;
    if (je("VybLHPPlumekMN"))
        return new TVybLHPPlumekMN;
    if (TSouhrnnaMnozina* m = VytvorSouhrnStanoviste(vlastnost))
        return m;
    return nullptr;
}
