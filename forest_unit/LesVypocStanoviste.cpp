// The site summaries: area by forest type within the management set, by
// forest type with its ecological series, by trophic series, by target
// management set (as recorded and as derived from the storeys), by target
// set with its target species, by vegetation zone and by natural region.
#include "forest_unit/LesVypocPlochy.h"

#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "forest_base/SiteTypeTables.h"
#include "forest_base/SiteTypes.h"
#include "framework/NumberRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using lhp::FieldType;

// The forest types and complexes of the site classification by ecological
// series, in the order of the preset rows.
struct TRadaTypu {
    // Series name, copied into the nEkologickaRada of every preset row made from this entry's
    // codes.
    const char* rada;
    // Codes separated by single blanks; the constructor splits on the blank and makes one preset
    // row keyed by each code, two-character codes being complexes and three-character ones forest
    // types.
    const char* kody;
};
// The constructor walks these entries in order, so the preset rows of the LT_LT set follow this
// order of series and, within one, the order of the codes.
constexpr TRadaTypu kLesniTypy[] = {
    {"EXTRÉMNÍ", "0X 1X 2X 3X 4X 0Z 1Z 2Z 3Z 4Z 5Z 6Z 7Z 8Z 9Z 0Y 2Y 3Y 4Y 5Y 6Y 7Y 8Y 1J 3J 5J 6J"},
    {"EXPONOVANÁ",
     "0N 1N 2N 3N 4N 5N 6N 7N 8N 3F 4F 5F 6F 7F 8F 1A 2A 3A 4A 5A 6A 8A 0C 1C 2C 3C 4C 5C 0K9 1K9 2K9 3K9 4K9 "
     "5K9 6K9 7K9 8K9 9K9 2S9 3S9 4S9 5S9 6S9 7S9 8S9 0M9 1M9 2M9 3M9 4M9 5M9 6M9 7M9 8M9 1B9 2B9 3B9 4B9 5B9 "
     "6B9 7B9 1D9 2D9 3D9 4D9 5D9 6D9 5U"},
    {"KYSELÁ", "0M 1M 2M 3M 4M 5M 6M 7M 8M 0K 1K 2K 3K 4K 5K 6K 7K 8K 9K 1I 2I 3I 4I 5I 6I"},
    {"ŽIVNÁ", "1S 2S 3S 4S 5S 6S 7S 8S 1B 2B 3B 4B 5B 6B 7B 1H 2H 3H 4H 5H 6H 1D 2D 3D 4D 5D 6D 1W 2W 3W 4W 5W"},
    {"OGLEJENÁ",
     "1V 2V 3V 4V 5V 6V 7V 8V 0O 1O 2O 3O 4O 5O 6O 7O 8O 0P 1P 2P 3P 4P 5P 6P 7P 8P 0Q 1Q 2Q 3Q 4Q 5Q 6Q 7Q 8Q"},
    {"PODMÁČENÁ", "0T 1T 2T 3T 5T 6T 7T 8T 0G 1G 2G 3G 4G 5G 6G 7G 8G 1V9 2V9 3V9 4V9 5V9 6V9 7V9 8V9"},
    {"RAŠELINNÁ", "0R 3R 4R 5R 6R 7R 8R 9R"},
    {"LUŽNÍ", "1L 2L 3L 5L 6L 1U 3U"},
};

// The trophic series by the second letter of the forest type.
struct TTrofickaRada {
    // Letters compared with the second character of the group's forest type; each letter occurs in
    // only one entry, so the order of entries never changes which series a group falls into.
    const char* pismena;
    // Key of the series row; inicializace presets a row under it and Pripocti finds the same row
    // again by it.
    const char* klic;
    // Text stored into nTrofickaRada and written to the TROF_RAD field, 45 characters wide.
    const char* text;
};
// inicializace presets one row per entry here, so every series appears in TROF.db, with area 0
// when no group belongs to it.
constexpr TTrofickaRada kTrofickeRady[] = {
    {"XZY", "Extremni", "Extrémní řada  (X,Z,Y)"},
    {"MKNI", "Kysela", "Kyselá řada  (M,K,N,I)"},
    {"SFCBWH", "Zivna", "Živná řada  (S,F,C,B,W,H)"},
    {"DAJ", "ObohHumus", "Řada obohacená humusem /javorová/(D,A,J)"},
    {"LUV", "ObohVodou", "Řada obohacená vodou /jasanová/(L,U,V)"},
    {"OPQ", "Oglejena", "Oglejená řada  (O,P,Q)"},
    {"TG", "Podmacena", "Podmáčená řada  (T,G)"},
    {"R", "Raselina", "Rašelinná řada  (R)"},
};

// The default target compositions of "cilHSDrev.db".
struct TCilovaDrevina {
    // Management-set code as text; dopocitejDreviny compares it with a row's nCilHS through
    // TextNaCislo, not as a string.
    const char* cilHS;
    const char* drev;
    // Share in percent, rounded to a whole number when read back; the entries of each set add up
    // to 100, e.g. set 13 gives 80 + 10 + 3 + 3 + 4.
    double procento;
};
// Written to a new cilHSDrev.db only when the management-set folder has no such file, so an
// existing file's compositions take precedence over these.
constexpr TCilovaDrevina kCiloveDreviny[] = {
    {"1", "BO", 25},  {"1", "DB", 30},  {"1", "SM", 15},  {"1", "BK", 30},
    {"13", "BO", 80}, {"13", "DB", 10}, {"13", "SM", 3},  {"13", "BR", 3},  {"13", "BK", 4},
    {"19", "DB", 70}, {"19", "JS", 20}, {"19", "LP", 4},  {"19", "JV", 3},  {"19", "OL", 3},
    {"21", "BO", 60}, {"21", "DB", 20}, {"21", "LP", 8},  {"21", "JV", 2},  {"21", "BK", 10},
    {"23", "BO", 70}, {"23", "DB", 20}, {"23", "BR", 2},  {"23", "LP", 4},  {"23", "BK", 4},
    {"25", "DB", 80}, {"25", "JS", 4},  {"25", "LP", 4},  {"25", "JV", 4},  {"25", "BK", 4},  {"25", "JD", 4},
    {"27", "BO", 70}, {"27", "DB", 8},  {"27", "SM", 3},  {"27", "BR", 3},  {"27", "BK", 8},  {"27", "JD", 8},
    {"29", "SM", 5},  {"29", "BR", 5},  {"29", "JS", 30}, {"29", "OL", 60},
    {"43", "BO", 30}, {"43", "DB", 15}, {"43", "SM", 30}, {"43", "LP", 5},  {"43", "BK", 15}, {"43", "JD", 5},
    {"45", "DB", 10}, {"45", "SM", 70}, {"45", "JS", 2},  {"45", "LP", 3},  {"45", "JV", 3},  {"45", "BK", 10},
    {"45", "JD", 2},
};

// Unchecked downcast of the i-th element; the caller must know the set holds elements of T.
template <typename T>
T* Prvek(TLesniMnozina* mn, int32_t i)
{
    return static_cast<T*>(mn->Get(i));
}

// Every stand group of the compartment with its stand.
template <typename F>
void ProKazdouSkupinu(TOddeleni& odd, F&& f)
{
    // Visits parts, stands and stand groups in their stored order; the callback gets the stand as
    // well, which the natural-region summary needs for GetLES_OBL.
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        TPorostMN* porosty = Prvek<TDilec>(dilce, d)->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            auto* porost = Prvek<TPorost>(porosty, p);
            TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            for (int32_t s = 0; s < skupiny->GetCount(); ++s)
                f(*porost, *Prvek<TPorostniSkupina>(skupiny, s));
        }
    }
}

// The name of a forest type (three characters) or complex (two) in the
// program-wide code lists; the lookup's marker text when there is none.
QString NazevTypu(const QString& kod)
{
    // Length alone picks the list: "0X" is looked up as a complex in TB_SLT, while "0K9" or any
    // other length goes to TB_LT.
    const TSeznamFasady seznam = kod.size() == 2 ? TSeznamFasady::TB_SLT : TSeznamFasady::TB_LT;
    // With no program-wide code list an empty table is searched, so every name falls back to the
    // lookup's marker text.
    const TMujTFDQueryTTable tabulka = GlobCiselnik ? GlobCiselnik->Seznam(seznam) : TMujTFDQueryTTable();
    return DejNazevZCiselniku(tabulka, QStringLiteral("Kod"), kod, QStringLiteral("POPIS"), false,
                              TPorovnaniKodu::Presne);
}

// Row key of a target management set: 1 becomes "01" and 13 stays "13", while nCilHS keeps the
// unpadded number.
QString KlicCilHS(int32_t cilHS)
{
    return DoplnZleva(QString::number(cilHS), QLatin1Char('0'), 2);
}

}  // namespace

// ---- rows ----

void TPlochyLesnichTypu::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyLesnichTypu;
    // Stored fields of a CHS_LT row; the last two properties are only computed for reading and are
    // never stored.
    p.Add("nLT", TypeInfos::String).Field<&M::nLT>();
    p.Add("nCHS", TypeInfos::String).Field<&M::nCHS>();
    p.Add("nPlocha", TypeInfos::Double).Field<&M::nPlocha>();
    p.Add("nSLT", TypeInfos::String).Read<&M::GetnSLT>().NotStored();
    p.Add("CHS_LT", TypeInfos::String).Read<&M::GetCHS_LT>().NotStored();
}
LHP_IMPLEMENT_CLASS(TPlochyLesnichTypu, TOwnerEntity, "LesVypoc", &TPlochyLesnichTypu::DeclareProperties)

void TPlochyLesnichTypuGobrisek::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyLesnichTypuGobrisek;
    p.Add("nLT", TypeInfos::String).Field<&M::nLT>();
    p.Add("nNazevLT", TypeInfos::String).Field<&M::nNazevLT>();
    p.Add("nEkologickaRada", TypeInfos::String).Field<&M::nEkologickaRada>();
    p.Add("nPlocha", TypeInfos::Double).Field<&M::nPlocha>();
}
LHP_IMPLEMENT_CLASS(TPlochyLesnichTypuGobrisek, TOwnerEntity, "LesVypoc",
                    &TPlochyLesnichTypuGobrisek::DeclareProperties)

void TPlochyTrofickychRad::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("nTrofickaRada", TypeInfos::String).Field<&TPlochyTrofickychRad::nTrofickaRada>();
    p.Add("nPlocha", TypeInfos::Double).Field<&TPlochyTrofickychRad::nPlocha>();
}
LHP_IMPLEMENT_CLASS(TPlochyTrofickychRad, TOwnerEntity, "LesVypoc", &TPlochyTrofickychRad::DeclareProperties)

void TPlochyCilHS::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("nCilHS", TypeInfos::String).Field<&TPlochyCilHS::nCilHS>();
    p.Add("nNazevCilHS", TypeInfos::String).Field<&TPlochyCilHS::nNazevCilHS>();
    p.Add("nPlocha", TypeInfos::Double).Field<&TPlochyCilHS::nPlocha>();
}
LHP_IMPLEMENT_CLASS(TPlochyCilHS, TOwnerEntity, "LesVypoc", &TPlochyCilHS::DeclareProperties)

void TPlochyCilHSDrev::DeclareProperties(PropertyTableBuilder& p)
{
    // Number of filled FPdrev slots; slots are used from index 1, so slot 0 stays unused.
    p.Add("MaxDrev", TypeInfos::Integer).Field<&TPlochyCilHSDrev::MaxDrev>();
}
LHP_IMPLEMENT_CLASS(TPlochyCilHSDrev, TPlochyCilHS, "LesVypoc", &TPlochyCilHSDrev::DeclareProperties)

void TPlochyLvs::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("nLvs", TypeInfos::String).Field<&TPlochyLvs::nLvs>();
    p.Add("nPlocha", TypeInfos::Double).Field<&TPlochyLvs::nPlocha>();
}
LHP_IMPLEMENT_CLASS(TPlochyLvs, TOwnerEntity, "LesVypoc", &TPlochyLvs::DeclareProperties)

void TPlochyPLO::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("nPLO", TypeInfos::String).Field<&TPlochyPLO::nPLO>();
    p.Add("nPLO_nazev", TypeInfos::String).Field<&TPlochyPLO::nPLO_nazev>();
    p.Add("nPlocha", TypeInfos::Double).Field<&TPlochyPLO::nPlocha>();
}
LHP_IMPLEMENT_CLASS(TPlochyPLO, TOwnerEntity, "LesVypoc", &TPlochyPLO::DeclareProperties)

// ---- management set and forest type ----

LHP_IMPLEMENT_CLASS(TPlochyLesnichTypuMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyLesnichTypuMN::TPlochyLesnichTypuMN()
    : TSouhrnnaMnozina(TPlochyLesnichTypu::StaticClass(), QStringLiteral("CHS_LT"))
{
}

// One row per pair of management set and forest type. The set comes from the FHS of the group's
// first storey only, and a group without storeys is reported and adds nothing.
void TPlochyLesnichTypuMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    ProKazdouSkupinu(odd, [&](TPorost&, TPorostniSkupina& skupina) {
        TEtazMN* etaze = skupina.GetEtazMN();
        if (etaze->GetCount() == 0) {
            lhp::UI().ShowMessage(skupina.GetCeleOznaceni() + QString::fromUtf8("neobsahuje žádnou etáž"));
            return;
        }
        const QString hs = Prvek<TEtaz>(etaze, 0)->FHS;
        // Second-to-last character of a longer code, the whole code otherwise: "245" gives "4",
        // while "7" stays "7".
        const QString chs = hs.size() < 2 ? hs : hs.mid(hs.size() - 2, 1);
        // Padding the set to 8 with '-' keeps set and type apart in one key, e.g. set "4" gives
        // "-------4" followed by the type.
        auto* r = static_cast<TPlochyLesnichTypu*>(RadekProKlic(DoplnZleva(chs, QLatin1Char('-'), 8) + skupina.FLT));
        r->nLT = skupina.FLT;
        r->nCHS = chs;
        r->nPlocha += skupina.GetPlocha();
    });
}

// Same rows and keys as Pripocti, but the set is the group's recorded FCIL_HS on the input
// compartment. Nothing happens when the calculation is switched off or no compartment is given,
// and equal set text adds into the same row.
void TPlochyLesnichTypuMN::PripoctiOddeleniCIL_HS()
{
    if (!GetProvadetVypocet() || !inputOddeleni)
        return;
    ProKazdouSkupinu(*inputOddeleni, [&](TPorost&, TPorostniSkupina& skupina) {
        if (skupina.GetEtazMN()->GetCount() == 0) {
            lhp::UI().ShowMessage(skupina.GetCeleOznaceni() + QString::fromUtf8("neobsahuje žádnou etáž"));
            return;
        }
        const QString chs = QString::number(skupina.FCIL_HS);
        auto* r = static_cast<TPlochyLesnichTypu*>(RadekProKlic(DoplnZleva(chs, QLatin1Char('-'), 8) + skupina.FLT));
        r->nLT = skupina.FLT;
        r->nCHS = chs;
        r->nPlocha += skupina.GetPlocha();
    });
}

QString TPlochyLesnichTypuMN::JmenoZapisovace() const { return QStringLiteral("CHS_LT.db"); }
QString TPlochyLesnichTypuMN::PoleIndexu() const { return QStringLiteral("CHS;LT"); }
std::vector<TPoleSouhrnu> TPlochyLesnichTypuMN::PoleTabulky() const
{
    // A PLOCHA width of 0 is used for every Float field here.
    return {{"CHS", FieldType::String, 10}, {"LT", FieldType::String, 10}, {"PLOCHA", FieldType::Float, 0}};
}
std::vector<std::vector<QVariant>> TPlochyLesnichTypuMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyLesnichTypu*>(radek);
    return {{r->nCHS, r->nLT, r->nPlocha}};
}

// ---- forest types with their series ----

LHP_IMPLEMENT_CLASS(TPlochyLesnichTypuGobrisekMN, TSouhrnnaMnozina, "LesVypoc",
                    &TPlochyLesnichTypuGobrisekMN::DeclareProperties)

void TPlochyLesnichTypuGobrisekMN::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("SumaPlochy", TypeInfos::Double).Field<&TPlochyLesnichTypuGobrisekMN::SumaPlochy>();
}

// Presets a row for every listed code, named from the code lists, so PlochaEkolRady can sum series
// that no group touched.
TPlochyLesnichTypuGobrisekMN::TPlochyLesnichTypuGobrisekMN()
    : TSouhrnnaMnozina(TPlochyLesnichTypuGobrisek::StaticClass(), QStringLiteral("LT"))
{
    for (const TRadaTypu& rada : kLesniTypy) {
        const QString nazevRady = QString::fromUtf8(rada.rada);
        for (const QString& kod : QString::fromLatin1(rada.kody).split(QLatin1Char(' '))) {
            auto* r = static_cast<TPlochyLesnichTypuGobrisek*>(RadekProKlic(kod));
            r->nLT = kod;
            r->nEkologickaRada = nazevRady;
            r->nNazevLT = NazevTypu(kod);
        }
    }
}

// Sums the area of all rows whose series name equals the argument exactly, including rows added
// for complexes in Pripocti; returns 0 for an unknown name.
double TPlochyLesnichTypuGobrisekMN::PlochaEkolRady(const QString& HlEkolRada)
{
    double s = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* r = static_cast<TPlochyLesnichTypuGobrisek*>(Get(i));
        if (r->nEkologickaRada == HlEkolRada)
            s += r->nPlocha;
    }
    return s;
}

// A group is counted under its forest type when a row of that name exists, else under its complex;
// only when neither exists is a new row made and given its name and its series from
// EkologickaRadaDleSLT. SumaPlochy takes every group's area, whichever row received it.
void TPlochyLesnichTypuGobrisekMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouSkupinu(odd, [&](TPorost&, TPorostniSkupina& skupina) {
        ZobrazPostupSouhrnu(infoedit, skupina.GetCeleOznaceni());
        SetJmenoAktualnihoPrvku(skupina.FLT);
        auto* r = static_cast<TPlochyLesnichTypuGobrisek*>(GetAktualniPrvek());
        if (!r) {
            const QString slt = skupina.GetSLT();
            SetJmenoAktualnihoPrvku(slt);
            r = static_cast<TPlochyLesnichTypuGobrisek*>(GetAktualniPrvek());
            if (!r) {
                r = static_cast<TPlochyLesnichTypuGobrisek*>(RadekProKlic(slt));
                r->nLT = slt;
                r->nNazevLT = NazevTypu(slt);
                r->nEkologickaRada = EkologickaRadaDleSLT(slt);
            }
        }
        const double plocha = skupina.GetPlocha();
        r->nPlocha += plocha;
        SumaPlochy += plocha;
    });
}

QString TPlochyLesnichTypuGobrisekMN::JmenoZapisovace() const { return QStringLiteral("LT_LT.db"); }
// An empty text: the LT_LT table gets no index fields.
QString TPlochyLesnichTypuGobrisekMN::PoleIndexu() const { return QString(); }
std::vector<TPoleSouhrnu> TPlochyLesnichTypuGobrisekMN::PoleTabulky() const
{
    return {{"LT", FieldType::String, 5},
            {"NazevLT", FieldType::String, 60},
            {"EkolRada", FieldType::String, 20},
            {"PLOCHA", FieldType::Float, 0}};
}
std::vector<std::vector<QVariant>> TPlochyLesnichTypuGobrisekMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyLesnichTypuGobrisek*>(radek);
    // Preset types with no area (up to 0.0001) give no record, so the table lists only types that
    // occur.
    if (r->nPlocha <= 0.0001)
        return {};
    return {{r->nLT, r->nNazevLT, r->nEkologickaRada, r->nPlocha}};
}

// ---- trophic series ----

LHP_IMPLEMENT_CLASS(TPlochyTrofickychRadMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyTrofickychRadMN::TPlochyTrofickychRadMN()
    : TSouhrnnaMnozina(TPlochyTrofickychRad::StaticClass(), QStringLiteral("Trof"))
{
}

// Must run before Pripocti for the empty series to appear; Pripocti sets the text again, so
// counted rows have it either way.
void TPlochyTrofickychRadMN::inicializace()
{
    for (const TTrofickaRada& t : kTrofickeRady)
        static_cast<TPlochyTrofickychRad*>(RadekProKlic(QLatin1String(t.klic)))->nTrofickaRada =
            QString::fromUtf8(t.text);
}

// A group whose type has fewer than two characters adds nothing.
void TPlochyTrofickychRadMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouSkupinu(odd, [&](TPorost&, TPorostniSkupina& skupina) {
        const QString lt = skupina.FLT;
        if (lt.size() < 2)
            return;
        // A letter outside the series adds nothing, as a too short type.
        for (const TTrofickaRada& t : kTrofickeRady) {
            // strchr also finds the terminating zero, so a zero character would match every entry;
            // characters outside ASCII are skipped before the cast to char could turn them into an
            // ASCII letter.
            if (lt[1].unicode() == 0 || lt[1].unicode() > 0x7f || !std::strchr(t.pismena, char(lt[1].unicode())))
                continue;
            ZobrazPostupSouhrnu(infoedit, skupina.GetCeleOznaceni());
            auto* r = static_cast<TPlochyTrofickychRad*>(RadekProKlic(QLatin1String(t.klic)));
            r->nPlocha += skupina.GetPlocha();
            r->nTrofickaRada = QString::fromUtf8(t.text);
            return;
        }
    });
}

QString TPlochyTrofickychRadMN::JmenoZapisovace() const { return QStringLiteral("TROF.db"); }
QString TPlochyTrofickychRadMN::PoleIndexu() const { return QString(); }
std::vector<TPoleSouhrnu> TPlochyTrofickychRadMN::PoleTabulky() const
{
    return {{"TROF_RAD", FieldType::String, 45}, {"PLOCHA", FieldType::Float, 0}};
}
std::vector<std::vector<QVariant>> TPlochyTrofickychRadMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyTrofickychRad*>(radek);
    return {{r->nTrofickaRada, r->nPlocha}};
}

// ---- target management sets ----

LHP_IMPLEMENT_CLASS(TPlochyCilHSpMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyCilHSpMN::TPlochyCilHSpMN() : TSouhrnnaMnozina(TPlochyCilHS::StaticClass(), QStringLiteral("CilHS"))
{
    // Presets one row per target set of the site tables under its code as text, with its name.
    for (const auto& c : lhp::sitetables::kCiloveHS) {
        const QString kod = QString::fromUtf16(c.kCilHS);
        auto* r = static_cast<TPlochyCilHS*>(RadekProKlic(kod));
        r->nCilHS = kod;
        r->nNazevCilHS = QString::fromUtf16(c.kNazevCilHS);
    }
}

// Adds area to the row of the padded key: set 1 goes to row "01" with nCilHS "1".
void TPlochyCilHSpMN::PridejCilHS(int32_t cilHS, double plocha)
{
    auto* r = static_cast<TPlochyCilHS*>(RadekProKlic(KlicCilHS(cilHS)));
    r->nCilHS = QString::number(cilHS);
    r->nPlocha += plocha;
}

QString TPlochyCilHSpMN::JmenoZapisovace() const { return QStringLiteral("CilHS.db"); }
QString TPlochyCilHSpMN::PoleIndexu() const { return QStringLiteral("CilHS"); }
std::vector<TPoleSouhrnu> TPlochyCilHSpMN::PoleTabulky() const
{
    return {{"CilHS", FieldType::String, 3}, {"PLOCHA", FieldType::Float, 0}};
}
std::vector<std::vector<QVariant>> TPlochyCilHSpMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyCilHS*>(radek);
    return {{r->nCilHS, r->nPlocha}};
}

LHP_IMPLEMENT_CLASS(TPlochyCilHSzLTMN, TPlochyCilHSpMN, "LesVypoc", nullptr)
void TPlochyCilHSzLTMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    // Counts each group's whole area under its recorded target set; the set built from storeys
    // below uses each storey's derived set and its own area, so the two totals can differ.
    ProKazdouSkupinu(odd, [&](TPorost&, TPorostniSkupina& skupina) {
        ZobrazPostupSouhrnu(infoedit, skupina.GetCeleOznaceni());
        PridejCilHS(skupina.FCIL_HS, skupina.GetPlocha());
    });
}

LHP_IMPLEMENT_CLASS(TPlochyCilHSzHSMN, TPlochyCilHSpMN, "LesVypoc", nullptr)
void TPlochyCilHSzHSMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouSkupinu(odd, [&](TPorost&, TPorostniSkupina& skupina) {
        // A group without storeys adds nothing to this summary.
        TEtazMN* etaze = skupina.GetEtazMN();
        for (int32_t e = 0; e < etaze->GetCount(); ++e) {
            auto* etaz = Prvek<TEtaz>(etaze, e);
            ZobrazPostupSouhrnu(infoedit, etaz->GetCeleOznaceni());
            PridejCilHS(etaz->GetCIL_HSzHS(), etaz->FETAZ_PP);
        }
    });
}

// ---- target species ----

LHP_IMPLEMENT_CLASS(TPlochyCilHSDrevMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyCilHSDrevMN::TPlochyCilHSDrevMN()
    : TSouhrnnaMnozina(TPlochyCilHSDrev::StaticClass(), QStringLiteral("cHSDr"))
{
}

void TPlochyCilHSDrevMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouSkupinu(odd, [&](TPorost&, TPorostniSkupina& skupina) {
        ZobrazPostupSouhrnu(infoedit, skupina.GetCeleOznaceni());
        // Same padded key as PridejCilHS, so set 1 always lands in row "01"; the name is set again
        // for each group.
        auto* r = static_cast<TPlochyCilHSDrev*>(RadekProKlic(KlicCilHS(skupina.FCIL_HS)));
        r->nCilHS = QString::number(skupina.FCIL_HS);
        r->nPlocha += skupina.GetPlocha();
        r->nNazevCilHS = NazevCilovehoHS(skupina.FCIL_HS);
    });
}

// Needs the areas from Pripocti first, since each species' area is a share of the row's nPlocha.
// Adds a "Celkem" row summing area per species over all sets; it is added only after the loop, so
// it never spreads itself.
void TPlochyCilHSDrevMN::dopocitejDreviny(const QString& VPhsZdroj)
{
    Owned<TPlochyCilHSDrev> celkem(new TPlochyCilHSDrev);
    celkem->nCilHS = QStringLiteral("Celkem");
    // Without a management-set folder there are no compositions: the total
    // row stays empty and no table is made in the working folder.
    if (VPhsZdroj.isEmpty()) {
        celkem->SetName(FPredponaName + QStringLiteral(" Celkem"));
        AddElement(celkem.release());
        return;
    }
    const QString soubor = QDir(VPhsZdroj).filePath(QStringLiteral("cilHSDrev.db"));
    // The dataset object is made before the existence check because both branches use it.
    std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(soubor);
    // The table is made only when no file of its name exists in any letter
    // case: making it would replace the compositions of one that does.
    if (!QFileInfo::exists(lhp::ResolveCase(soubor))) {
        lhp::FieldDefs& definice = tb->GetFieldDefs();
        definice.Clear();
        definice.Add(QStringLiteral("CilHS"), FieldType::String, 3);
        definice.Add(QStringLiteral("DREV"), FieldType::String, 3);
        definice.Add(QStringLiteral("Procento"), FieldType::Float, 0);
        tb->CreateTable();
        tb->Open();
        for (const TCilovaDrevina& d : kCiloveDreviny) {
            tb->Append();
            tb->SetFieldValue(0, QString::fromLatin1(d.cilHS));
            tb->SetFieldValue(1, QString::fromLatin1(d.drev));
            tb->SetFieldValue(2, d.procento);
            tb->Post();
        }
    } else {
        tb->Open();
    }
    // Each row reads the whole table from the start, so a set's species follow the file's order.
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* p = static_cast<TPlochyCilHSDrev*>(Get(i));
        const int32_t cil = TextNaCislo(p->nCilHS);
        for (tb->First(); !tb->Eof(); tb->Next()) {
            // Sets are matched by number after trimming the table value, not by text.
            if (TextNaCislo(tb->GetFieldValue(0).toString().trimmed()) != cil)
                continue;
            // After kMaxDrev species the remaining table rows of this set are skipped for this
            // row.
            if (p->MaxDrev >= TPlochyCilHSDrev::kMaxDrev)
                break;
            // Pre-increment fills slots 1 to MaxDrev, the range Zaznamy reads.
            TPdrev& z = p->FPdrev[++p->MaxDrev];
            z.dr = tb->GetFieldValue(1).toString();
            z.proc = std::nearbyint(tb->GetFieldValue(2).toDouble());
            // E.g. set 13 with 10 ha and pine at 80 % gives 8 ha.
            z.plocha = p->nPlocha * z.proc / 100;
            int32_t k = 1;
            // Linear search of the total's filled slots; k ends at MaxDrev + 1 when the species is
            // new.
            while (k <= celkem->MaxDrev && celkem->FPdrev[k].dr != z.dr)
                ++k;
            if (k <= celkem->MaxDrev) {
                celkem->FPdrev[k].plocha += z.plocha;
            } else if (celkem->MaxDrev < TPlochyCilHSDrev::kMaxDrev) {
                ++celkem->MaxDrev;
                celkem->FPdrev[k].dr = z.dr;
                celkem->FPdrev[k].plocha = z.plocha;
            }
            celkem->nPlocha += z.plocha;
        }
    }
    tb->Close();
    // Total's percentages come from actual areas rather than table shares; 0 when no area was
    // spread.
    for (int32_t k = 1; k <= celkem->MaxDrev; ++k)
        celkem->FPdrev[k].proc = celkem->nPlocha == 0 ? 0 : celkem->FPdrev[k].plocha / celkem->nPlocha * 100;
    // Named after filling, with the set's prefix, like the other rows.
    celkem->SetName(FPredponaName + QStringLiteral(" Celkem"));
    AddElement(celkem.release());
}

QString TPlochyCilHSDrevMN::JmenoZapisovace() const { return QStringLiteral("CilHSDr.db"); }
QString TPlochyCilHSDrevMN::PoleIndexu() const { return QStringLiteral("CilHS;DREV"); }
std::vector<TPoleSouhrnu> TPlochyCilHSDrevMN::PoleTabulky() const
{
    return {{"CilHS", FieldType::String, 3},
            {"DREV", FieldType::String, 3},
            {"PlochaCHS", FieldType::Float, 0},
            {"ProcDr", FieldType::Float, 0},
            {"PlochaDr", FieldType::Float, 0}};
}
std::vector<std::vector<QVariant>> TPlochyCilHSDrevMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyCilHSDrev*>(radek);
    std::vector<std::vector<QVariant>> zaznamy;
    // One record per species; a row with no species writes nothing, and left(3) fits the 3-wide
    // field, so the total row is written as "Cel".
    for (int32_t k = 1; k <= r->MaxDrev; ++k)
        zaznamy.push_back({r->nCilHS.left(3), r->FPdrev[k].dr, r->nPlocha, r->FPdrev[k].proc, r->FPdrev[k].plocha});
    return zaznamy;
}

// ---- vegetation zones and natural regions ----

LHP_IMPLEMENT_CLASS(TPlochyLvsMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyLvsMN::TPlochyLvsMN() : TSouhrnnaMnozina(TPlochyLvs::StaticClass(), QStringLiteral("LVS")) {}

void TPlochyLvsMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    ProKazdouSkupinu(odd, [&](TPorost&, TPorostniSkupina& skupina) {
        ZobrazPostupSouhrnu(infoedit, skupina.GetCeleOznaceni());
        // Key and stored code are the same number text, one row per vegetation zone.
        const QString lvs = QString::number(skupina.FLVS);
        auto* r = static_cast<TPlochyLvs*>(RadekProKlic(lvs));
        r->nLvs = lvs;
        r->nPlocha += skupina.GetPlocha();
    });
}

QString TPlochyLvsMN::JmenoZapisovace() const { return QStringLiteral("LVS.db"); }
QString TPlochyLvsMN::PoleIndexu() const { return QStringLiteral("LVS"); }
std::vector<TPoleSouhrnu> TPlochyLvsMN::PoleTabulky() const
{
    return {{"LVS", FieldType::String, 3}, {"PLOCHA", FieldType::Float, 0}};
}
std::vector<std::vector<QVariant>> TPlochyLvsMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyLvs*>(radek);
    return {{r->nLvs, r->nPlocha}};
}

LHP_IMPLEMENT_CLASS(TPlochyPLOMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TPlochyPLOMN::TPlochyPLOMN() : TSouhrnnaMnozina(TPlochyPLO::StaticClass(), QStringLiteral("PLO")) {}

void TPlochyPLOMN::Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit)
{
    // One row per natural region of the stand, with the region name read by property name and set
    // again for every group.
    ProKazdouSkupinu(odd, [&](TPorost& porost, TPorostniSkupina& skupina) {
        ZobrazPostupSouhrnu(infoedit, skupina.GetCeleOznaceni());
        const QString obl = porost.GetLES_OBL();
        auto* r = static_cast<TPlochyPLO*>(RadekProKlic(obl));
        r->nPLO = obl;
        r->nPLO_nazev = porost.GetPropertyStringByName(QStringLiteral("LES_OBL_nazev"));
        r->nPlocha += skupina.GetPlocha();
    });
}

QString TPlochyPLOMN::JmenoZapisovace() const { return QStringLiteral("PLO.db"); }
QString TPlochyPLOMN::PoleIndexu() const { return QStringLiteral("PLO"); }
std::vector<TPoleSouhrnu> TPlochyPLOMN::PoleTabulky() const
{
    return {{"PLO", FieldType::String, 3}, {"PLO_nazev", FieldType::String, 40}, {"PLOCHA", FieldType::Float, 0}};
}
std::vector<std::vector<QVariant>> TPlochyPLOMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyPLO*>(radek);
    return {{r->nPLO, r->nPLO_nazev, r->nPlocha}};
}

// ---- factory ----

TSouhrnnaMnozina* VytvorSouhrnStanoviste(const char* vlastnost)
{
    // Exact, case-sensitive match of the property name; any other name gives nullptr. The name for
    // the natural-region summary is "PlochyPloMN", not the class's spelling.
    auto je = [&](const char* jmeno) { return std::strcmp(vlastnost, jmeno) == 0; };
    if (je("PlochyLesnichTypuMN"))
        return new TPlochyLesnichTypuMN;
    if (je("PlochyLesnichTypuGobrisekMN"))
        return new TPlochyLesnichTypuGobrisekMN;
    if (je("PlochyTrofickychRadMN"))
        return new TPlochyTrofickychRadMN;
    if (je("PlochyCilHSzLTMN"))
        return new TPlochyCilHSzLTMN;
    if (je("PlochyCilHSzHSMN"))
        return new TPlochyCilHSzHSMN;
    if (je("PlochyCilHSDrevMN"))
        return new TPlochyCilHSDrevMN;
    if (je("PlochyLvsMN"))
        return new TPlochyLvsMN;
    if (je("PlochyPloMN"))
        return new TPlochyPLOMN;
    return nullptr;
}
