// The exchange-standard import tool: the table of the fields it maps with
// their targets and conversions, the conversions, and the rules of the
// designation, the multi-valued fields, the afforestation and the damage.
#include "sources/I_lhcstd.h"

#include "forest_base/ELesObec.h"
#include "framework/ForestCodes.h"
#include "framework/KruvoUtils.h"
#include "framework/LetterRoutines.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "framework/TypedValues.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"

#include <QHash>

namespace {

// What is stored of a field's text.
enum class Prevod {
    JakJe,       // the text unchanged
    BezMezer,    // without blanks, "0" when nothing is left
    // An unparsable text throws EConvertError out of Process. Empty or blank text first becomes
    // "0" and is stored as "0".
    Cele,        // without blanks, then strictly a whole number
    CeleNebo0,   // without blanks, then its digits as a number, 0 on failure
    Cislice,     // the digits of the text only, strictly a whole number
    Desetinne,   // without blanks, a decimal number, 0 on failure
    Z852,        // the text with its code-page-852 letters repaired
    MezeryPryc,  // without blanks, empty stays empty
};

// The element a rule writes into.
enum class Cil {
    Jednotka,      // the plan root (set pass)
    Porost,        // the current stand
    // Process resolves this target from the upper-cased file name. JP.FST gives the other-land
    // row, PP.FST and PSK.FST give the stand group, and BZL.FST gives the non-stocked row. Any
    // other file leaves no target, so the value is dropped.
    PlochaSouboru, // the row the file describes
    Skupina,       // the current stand group
    Etaz,          // the current storey
    // AktualniDrevina supplies this target. When the storey has no current species row, the value
    // is dropped.
    Drevina,       // the storey's current species row, never created
    Bezlesi,       // the current non-stocked row
    JinyPozemek,   // the current other-land row
};

// Rules beyond writing one property.
enum class Zvlastni {
    // The plain path: the converted text is written to the target's property.
    Zadne,
    // Takes the plain path too. Afterwards PUVOD_DAT on the same element is set to FPUVOD_DAT_PP.
    LhcKod,       // LHC_KOD with the origin of the data
    Odd,          // the designation, one level each
    Dil,
    Por,
    Psk,
    Etaz,
    DrZkr,
    Jp,
    Bzl,
    Majitel,      // MAJ_KOD, MAJ_DRUH: not from "JP.FST" past version 98
    JenJp,        // only from "JP.FST"
    Kategorie,    // multi-valued rows of the stand
    OrgUroven,
    PorText,      // the first description line wins
    EtazText,     // appended to the stand group's text
    ZalDr,        // afforestation rows of the storey
    ZalDruh,
    ZalP,
    ZalDrP,
    PoskozD,      // damage rows of the species row
    PoskozR,
};

// One row of the mapping table. Process finds it by the upper-cased element name. LhcKod, Majitel
// and JenJp then fall through to the plain write. Every other special rule returns after its own
// handling.
struct Pravidlo {
    // The key of the lookup map. A second row with the same name would replace the first there.
    const char* pole;
    // Process applies the row only when this equals FNastavuj, so each field acts in exactly one
    // of the two passes.
    bool nastavovani;  // the set pass; otherwise the read pass
    Cil cil;
    // The property written on the target. PopisPoli reports it empty for PorText, which fills the
    // stand's description list instead.
    const char* vlastnost;
    // Only the plain write uses this. The special rules convert, or don't, on their own.
    Prevod prevod;
    Zvlastni zvlastni;
};

using P = Prevod;
using C = Cil;
using Z = Zvlastni;

// clang-format off
constexpr Pravidlo kPravidla[] = {
    // the unit header (set pass)
    {"LHC_KOD",    true,  C::Jednotka, "LHC_KOD",    P::CeleNebo0, Z::LhcKod},
    {"LHC_NAZ",    true,  C::Jednotka, "LHC_NAZ",    P::Z852,      Z::Zadne},
    {"LHP_OD",     true,  C::Jednotka, "LHP_OD",     P::JakJe,     Z::Zadne},
    {"LHP_DO",     true,  C::Jednotka, "LHP_DO",     P::JakJe,     Z::Zadne},
    {"ETAT_TV",    true,  C::Jednotka, "ETAT_TV",    P::CeleNebo0, Z::Zadne},
    {"ETAT_TO",    true,  C::Jednotka, "ETAT_TO",    P::CeleNebo0, Z::Zadne},
    {"ETAT_TVYB",  true,  C::Jednotka, "ETAT_TVYB",  P::CeleNebo0, Z::Zadne},
    {"LHP_Z_OD",   true,  C::Jednotka, "LHP_Z_OD",   P::JakJe,     Z::Zadne},
    {"LHP_Z_DO",   true,  C::Jednotka, "LHP_Z_DO",   P::JakJe,     Z::Zadne},
    {"LHP_Z_DEZ",  true,  C::Jednotka, "LHP_Z_DEZ",  P::JakJe,     Z::Zadne},
    {"LHP_DEZ",    true,  C::Jednotka, "LHP_DEZ",    P::JakJe,     Z::Zadne},
    {"TEZ_PROC",   true,  C::Jednotka, "TEZ_PROC",   P::Cele,      Z::Zadne},
    {"NOR_PAS",    true,  C::Jednotka, "NOR_PAS",    P::Cele,      Z::Zadne},
    {"LHC_PN_PRO", true,  C::Jednotka, "LHC_PN_PRO", P::Cele,      Z::Zadne},
    {"LHC_IND",    true,  C::Jednotka, "LHC_IND",    P::Cele,      Z::Zadne},
    {"LHC_MAX",    true,  C::Jednotka, "LHC_MAX",    P::Cele,      Z::Zadne},
    {"LHP_LIC",    true,  C::Jednotka, "LHP_LIC",    P::JakJe,     Z::Zadne},
    {"LHP_Z_LIC",  true,  C::Jednotka, "LHP_Z_LIC",  P::JakJe,     Z::Zadne},
    {"MVYCH_DO40", true,  C::Jednotka, "MVYCH_DO40", P::Desetinne, Z::Zadne},
    // the designation (set pass)
    {"ODD",        true,  C::Jednotka, "ODD",        P::Cele,      Z::Odd},
    {"DIL",        true,  C::Jednotka, "DIL",        P::JakJe,     Z::Dil},
    {"POR",        true,  C::Jednotka, "POR",        P::JakJe,     Z::Por},
    {"PSK",        true,  C::Jednotka, "PSK",        P::JakJe,     Z::Psk},
    {"ETAZ",       true,  C::Jednotka, "ETAZ",       P::JakJe,     Z::Etaz},
    {"DR_ZKR",     true,  C::Jednotka, "DR_ZKR",     P::JakJe,     Z::DrZkr},
    {"JP",         true,  C::Jednotka, "JP",         P::Cele,      Z::Jp},
    {"BZL",        true,  C::Jednotka, "BZL",        P::Cele,      Z::Bzl},
    // the stand
    {"SDR_POR",    false, C::Porost,   "SDR_POR",    P::JakJe,     Z::Zadne},
    {"MAJ_KOD",    false, C::Porost,   "MAJ_KOD",    P::BezMezer,  Z::Majitel},
    {"MAJ_DRUH",   false, C::Porost,   "MAJ_DRUH",   P::Cele,      Z::Majitel},
    {"KATEGORIE",  false, C::Porost,   "KATEGORIE",  P::JakJe,     Z::Kategorie},
    {"ORG_UROVEN", false, C::Porost,   "ORG_UROVEN", P::JakJe,     Z::OrgUroven},
    {"KAT_SPEC",   false, C::Porost,   "KAT_SPEC",   P::Cele,      Z::Zadne},
    {"PAS_OHR",    false, C::Porost,   "PAS_OHR",    P::JakJe,     Z::Zadne},
    {"LES_OBL",    false, C::Porost,   "LES_OBL",    P::JakJe,     Z::Zadne},
    {"ZVL_STATUT", false, C::Porost,   "ZVL_STATUT", P::JakJe,     Z::Zadne},
    {"OLH",        false, C::Porost,   "OLH_98",     P::JakJe,     Z::Zadne},
    {"POR_TEXT",   false, C::Porost,   "POR_TEXT",   P::Z852,      Z::PorText},
    // the row the file describes
    {"KVAL_P",     false, C::PlochaSouboru, "KVAL_P",      P::Cislice, Z::Zadne},
    {"KAT_PAR_KOD",false, C::PlochaSouboru, "KAT_PAR_KOD", P::Cele,    Z::Zadne},
    {"KU_KOD",     false, C::PlochaSouboru, "KU_KOD",      P::Cele,    Z::Zadne},
    {"LES_URAD",   false, C::PlochaSouboru, "LES_URAD",    P::Cele,    Z::Zadne},
    // the stand group
    {"PSK_P0",     false, C::Skupina,  "Plocha0",    P::Desetinne, Z::Zadne},
    // The stand group's PSK_P is its area, read only under that name.
    {"PSK_P",      false, C::Skupina,  "Plocha",     P::Desetinne, Z::Zadne},
    {"PSK_V",      false, C::Skupina,  "Vymera",     P::Desetinne, Z::Zadne},
    {"SLT",        false, C::Skupina,  "SLT",        P::JakJe,     Z::Zadne},
    {"LT",         false, C::Skupina,  "LT",         P::JakJe,     Z::Zadne},
    {"TER_TYP",    false, C::Skupina,  "TER_TYP",    P::JakJe,     Z::Zadne},
    {"PRIB_VZD",   false, C::Skupina,  "PRIB_VZD",   P::Cele,      Z::Zadne},
    {"HOSP_ZP",    false, C::Skupina,  "HOSP_ZP",    P::Cele,      Z::Zadne},
    {"DAN",        false, C::Skupina,  "DAN",        P::JakJe,     Z::Zadne},
    {"PSK_TEXT",   false, C::Skupina,  "PSK_TEXT",   P::Z852,      Z::Zadne},
    {"ETAZ_TEXT",  false, C::Skupina,  "PSK_TEXT",   P::Z852,      Z::EtazText},
    // non-stocked and other-land rows
    {"BZL_P0",     false, C::Bezlesi,  "Plocha0",    P::Desetinne, Z::Zadne},
    {"BZL_P",      false, C::Bezlesi,  "Plocha",     P::Desetinne, Z::Zadne},
    {"BZL_V",      false, C::Bezlesi,  "Vymera",     P::Desetinne, Z::Zadne},
    {"BZL_VYUZ",   false, C::Bezlesi,  "BZL_VYUZ",   P::Z852,      Z::Zadne},
    {"BZL_DRUH",   false, C::Bezlesi,  "VYUZITI",    P::Z852,      Z::Zadne},
    {"JP_PUPFL",   false, C::JinyPozemek, "JP_PUPFL", P::JakJe,    Z::Zadne},
    {"JP_P0",      false, C::JinyPozemek, "Plocha0",  P::Desetinne, Z::Zadne},
    {"JP_P",       false, C::JinyPozemek, "Plocha",   P::Desetinne, Z::Zadne},
    {"JP_V",       false, C::JinyPozemek, "Vymera",   P::Desetinne, Z::Zadne},
    {"DRUH_POZ",   false, C::JinyPozemek, "DRUH_POZ", P::JakJe,    Z::JenJp},
    {"JP_VYUZ",    false, C::JinyPozemek, "JP_VYUZ",  P::Z852,     Z::Zadne},
    {"JP_DRUH",    false, C::JinyPozemek, "VYUZITI",  P::Z852,     Z::Zadne},
    // the storey
    {"ETAZ_PS",    false, C::Etaz,     "ETAZ_PS",    P::Desetinne, Z::Zadne},
    {"ETAZ_PP",    false, C::Etaz,     "ETAZ_PP",    P::Desetinne, Z::Zadne},
    {"HS",         false, C::Etaz,     "HS",         P::BezMezer,  Z::Zadne},
    {"OBMYTI",     false, C::Etaz,     "OBMYTI",     P::Cele,      Z::Zadne},
    {"OBN_DOBA",   false, C::Etaz,     "OBN_DOBA",   P::Cele,      Z::Zadne},
    {"POC_OBNOVY", false, C::Etaz,     "POC_OBNOVY", P::Cele,      Z::Zadne},
    {"MZD",        false, C::Etaz,     "MZDs",       P::MezeryPryc, Z::Zadne},
    {"VEK",        false, C::Etaz,     "VEK",        P::Cele,      Z::Zadne},
    {"ZAKM",       false, C::Etaz,     "ZAKM",       P::Cele,      Z::Zadne},
    {"M_Z_ZASOBY", false, C::Etaz,     "M_Z_ZASOBY", P::Cele,      Z::Zadne},
    {"M_TEZ_PROC", false, C::Etaz,     "M_TEZ_PROC", P::Cele,      Z::Zadne},
    {"ODVOZ_TEZ",  false, C::Etaz,     "ODVOZ_TEZ",  P::JakJe,     Z::Zadne},
    {"HOSP_TV",    false, C::Etaz,     "HOSP_TV",    P::JakJe,     Z::Zadne},
    {"PRO_P",      false, C::Etaz,     "PRO_P",      P::Desetinne, Z::Zadne},
    {"PRO_NAL",    false, C::Etaz,     "PRO_NAL",    P::JakJe,     Z::Zadne},
    {"PRO_POC",    false, C::Etaz,     "PRO_POC",    P::Cislice,   Z::Zadne},
    {"TV_P",       false, C::Etaz,     "TV_P",       P::Desetinne, Z::Zadne},
    {"TV_NAL",     false, C::Etaz,     "TV_NAL",     P::JakJe,     Z::Zadne},
    {"TV_POC",     false, C::Etaz,     "TV_POC",     P::Cislice,   Z::Zadne},
    {"TO_P",       false, C::Etaz,     "TO_P",       P::Desetinne, Z::Zadne},
    {"TO_NAL",     false, C::Etaz,     "TO_NAL",     P::JakJe,     Z::Zadne},
    {"TO_DUVOD",   false, C::Etaz,     "TO_DUVOD",   P::JakJe,     Z::Zadne},
    {"TO_ZPUSOB",  false, C::Etaz,     "TO_ZPUSOB",  P::JakJe,     Z::Zadne},
    {"TVYB_P",     false, C::Etaz,     "TVYB_P",     P::Desetinne, Z::Zadne},
    {"TVYB_NAL",   false, C::Etaz,     "TVYB_NAL",   P::JakJe,     Z::Zadne},
    {"ZAL_DR",     false, C::Etaz,     "ZAL_DR",     P::JakJe,     Z::ZalDr},
    {"ZAL_DRUH",   false, C::Etaz,     "ZAL_DRUH",   P::JakJe,     Z::ZalDruh},
    {"ZAL_P",      false, C::Etaz,     "ZAL_P",      P::JakJe,     Z::ZalP},
    {"ZAL_DR_P",   false, C::Etaz,     "ZAL_DR_P",   P::JakJe,     Z::ZalDrP},
    // the species row
    {"DR_PUVOD",   false, C::Drevina,  "DR_PUVOD",   P::JakJe,     Z::Zadne},
    {"ZAST",       false, C::Drevina,  "ZAST",       P::Cislice,   Z::Zadne},
    {"VYSKA",      false, C::Drevina,  "VYSKA",      P::Cislice,   Z::Zadne},
    {"TLOUSTKA",   false, C::Drevina,  "TLOUSTKA",   P::Cislice,   Z::Zadne},
    {"BON_A",      false, C::Drevina,  "BON_A",      P::Cele,      Z::Zadne},
    {"BON_R",      false, C::Drevina,  "BON_R",      P::Cele,      Z::Zadne},
    {"PROC_SOUS",  false, C::Drevina,  "PROC_SOUS",  P::Cislice,   Z::Zadne},
    {"GEN_KLAS",   false, C::Drevina,  "GEN_KLAS",   P::JakJe,     Z::Zadne},
    {"VYB_STR",    false, C::Drevina,  "VYB_STR",    P::JakJe,     Z::Zadne},
    {"DR_ZAS_TAB", false, C::Drevina,  "ZAS_TAB_HA", P::Cele,      Z::Zadne},
    {"DR_ZAS_HA",  false, C::Drevina,  "DR_ZAS_HA",  P::Cele,      Z::Zadne},
    {"DR_ZAS_CEL", false, C::Drevina,  "DR_ZAS_CEL", P::Cele,      Z::Zadne},
    {"IMISE",      false, C::Drevina,  "IMISE",      P::JakJe,     Z::Zadne},
    {"DR_KVAL",    false, C::Drevina,  "DR_KVAL",    P::JakJe,     Z::Zadne},
    {"DR_TV",      false, C::Drevina,  "DR_TV",      P::Cislice,   Z::Zadne},
    {"DR_TO",      false, C::Drevina,  "DR_TO",      P::Cislice,   Z::Zadne},
    {"DR_TVYB",    false, C::Drevina,  "DR_TVYB",    P::Cele,      Z::Zadne},
    {"POSKOZ_D",   false, C::Drevina,  "POSKOZ_D",   P::JakJe,     Z::PoskozD},
    {"POSKOZ_R",   false, C::Drevina,  "POSKOZ_R10", P::JakJe,     Z::PoskozR},
};
// clang-format on

const QHash<QString, const Pravidlo*>& PravidlaDlePole()
{
    // Built once on the first call. The stored pointers point into kPravidla, which has static
    // storage, so they stay valid for the program's life.
    static const QHash<QString, const Pravidlo*> mapa = [] {
        QHash<QString, const Pravidlo*> m;
        for (const Pravidlo& p : kPravidla)
            m.insert(QString::fromLatin1(p.pole), &p);
        return m;
    }();
    return mapa;
}

// A whole number in the strict form: an optional sign and decimal digits.
int32_t CeleStriktne(const QString& text)
{
    bool ok = false;
    // Base-10 parsing fails on an empty text, on a decimal point or any other non-digit, and on a
    // value outside the int32 range. "+12" and "-3" pass, "12a" and "1.5" throw.
    const int32_t n = text.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(text));
    return n;
}

// A converted number as text that the property writers read back exactly.
QString CisloJakoText(double x)
{
    // Seventeen significant digits let any double be read back unchanged. For example, 0.1 is
    // written as "0.10000000000000001".
    return QString::number(x, 'g', 17);
}

double Desetinne(const QString& text)
{
    // Blanks are removed first, and an empty text becomes "0", so "" and "  " both yield 0.
    return TextNaFloat(BezMezerNeboNula(text));
}

// Turns a field's text into the text stored under the row's Prevod. The Cele and Cislice cases may
// throw EConvertError.
QString Preved(Prevod prevod, const QString& text)
{
    switch (prevod) {
    case Prevod::JakJe:
        return text;
    case Prevod::BezMezer:
        return BezMezerNeboNula(text);
    case Prevod::Cele:
        // Round-tripping through an int normalizes the text. " 007" becomes "007", then 7, and is
        // stored as "7"; an empty field is stored as "0".
        return QString::number(CeleStriktne(BezMezerNeboNula(text)));
    case Prevod::CeleNebo0:
        return QString::number(TextNaCislo(BezMezerNeboNula(text)));
    case Prevod::Cislice:
        // Unlike Cele, nothing replaces an empty result with "0". A text without any digit
        // therefore throws.
        return QString::number(CeleStriktne(DejCisliceBezOrezani(text)));
    case Prevod::Desetinne:
        return CisloJakoText(Desetinne(text));
    case Prevod::Z852:
        return PrevedZ852(text);
    case Prevod::MezeryPryc:
        return OdstranMezery(text);
    }
    // Reached only by a value outside the listed enumerators.
    return text;
}

// Returns the storey's current species row without creating one. A null storey, or a current
// element that is not in the set, gives null.
TDrevina* AktualniDrevina(TEtaz* etaz)
{
    if (!etaz)
        return nullptr;
    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
    return dreviny->AktualniPrvekJeVMnozine() ? static_cast<TDrevina*>(dreviny->GetAktualniPrvek()) : nullptr;
}

// Any part of a value joined by the separator read as a decimal above
// 0.001.
bool NejakaCastNad(const QString& hodnota, const QString& oddelovac, double mez)
{
    // Each part is parsed with its blanks removed, so an empty part counts as 0. With ";" as
    // separator, "0;1.5" gives true against 0.001 and "0;0" gives false.
    for (const QString& cast : hodnota.split(oddelovac))
        if (Desetinne(cast) > mez)
            return true;
    return false;
}

}  // namespace

// Publishes five settings that steer Process: the list separator, the source file name, the data
// origin written with LHC_KOD, which pass runs, and whether the ODD rule may create or switch
// compartments.
void TImportStandardPP_FST::DeclareProperties(PropertyTableBuilder& p)
{
    using T = TImportStandardPP_FST;
    p.Add("Oddelovac", TypeInfos::String).Field<&T::FOddelovac>();
    p.Add("JmenoTextFile", TypeInfos::String).Field<&T::FJmenoTextFile>();
    p.Add("PUVOD_DAT_PP", TypeInfos::String).Field<&T::FPUVOD_DAT_PP>();
    p.Add("Nastavuj", TypeInfos::Boolean).Field<&T::FNastavuj>();
    p.Add("NevytvaretNoveOddeleni", TypeInfos::Boolean).Field<&T::FNevytvaretNoveOddeleni>();
}

// Registers the class under the name "I_lhcstd" with TRecursor as its base, using
// DeclareProperties for its property table.
LHP_IMPLEMENT_CLASS(TImportStandardPP_FST, TRecursor, "I_lhcstd", &TImportStandardPP_FST::DeclareProperties)

std::vector<TImportStandardPP_FST::PopisPole> TImportStandardPP_FST::PopisPoli()
{
    // Yields one entry per table row, in table order. Each entry holds the field name, the class
    // of the element the value lands in, and the property name.
    std::vector<PopisPole> popis;
    for (const Pravidlo& p : kPravidla) {
        const char* trida = "";
        switch (p.zvlastni) {
        case Zvlastni::Kategorie:
            trida = "TKategorie1";
            break;
        case Zvlastni::OrgUroven:
            trida = "TOrg_Uroven";
            break;
        case Zvlastni::ZalDr:
        case Zvlastni::ZalP:
        case Zvlastni::ZalDrP:
            trida = "TZalesneni";
            break;
        case Zvlastni::PoskozD:
        case Zvlastni::PoskozR:
            trida = "TPoskozeni";
            break;
        case Zvlastni::Dil:
            trida = "TDilec";
            break;
        case Zvlastni::Por:
            trida = "TPorost";
            break;
        case Zvlastni::Psk:
            trida = "TPorostniSkupina";
            break;
        case Zvlastni::Etaz:
            trida = "TEtaz";
            break;
        case Zvlastni::DrZkr:
            trida = "TDrevina";
            break;
        case Zvlastni::Jp:
            trida = "TJinyPozemek";
            break;
        case Zvlastni::Bzl:
            trida = "TBezlesi";
            break;
        case Zvlastni::Odd:
            trida = "TOddeleni";
            break;
        // Rows with no designation or multi-valued rule are reported under their target.
        // PlochaSouboru is always reported as the stand group, although Process may write it to an
        // other-land or non-stocked row, depending on the file.
        default:
            switch (p.cil) {
            case Cil::Jednotka:
                trida = "TLHC";
                break;
            case Cil::Porost:
                trida = "TPorost";
                break;
            case Cil::PlochaSouboru:
            case Cil::Skupina:
                trida = "TPorostniSkupina";
                break;
            case Cil::Etaz:
                trida = "TEtaz";
                break;
            case Cil::Drevina:
                trida = "TDrevina";
                break;
            case Cil::Bezlesi:
                trida = "TBezlesi";
                break;
            case Cil::JinyPozemek:
                trida = "TJinyPozemek";
                break;
            }
        }
        // POR_TEXT fills the stand's description list, not a property, so no property name is
        // given for it.
        popis.push_back({QString::fromLatin1(p.pole), QString::fromLatin1(trida),
                         p.zvlastni == Zvlastni::PorText ? QString() : QString::fromLatin1(p.vlastnost)});
    }
    return popis;
}

TLHC* TImportStandardPP_FST::Lhc()
{
    // Null when there is no LesniCelek or its own entity is not a TLHC. Process then does nothing.
    return LesniCelek ? dynamic_cast<TLHC*>(LesniCelek->GetLHCOwnEnt()) : nullptr;
}

void TImportStandardPP_FST::Process(TElement* Element)
{
    // Only typed elements carry a value. Any other element is ignored.
    auto* pole = dynamic_cast<TTypeElement*>(Element);
    if (!pole)
        return;
    const auto& pravidla = PravidlaDlePole();
    // The name is upper-cased before the lookup, so "dil" and "DIL" match the same row. Unknown
    // fields are ignored.
    const auto it = pravidla.constFind(Element->GetName().toUpper());
    if (it == pravidla.constEnd())
        return;
    const Pravidlo& p = **it;
    // Designation and unit-header rows run only in the set pass, the rest only in the read pass.
    if (p.nastavovani != FNastavuj)
        return;
    TLHC* lhc = Lhc();
    if (!lhc)
        return;
    const QString hodnota = pole->GetAsString();
    const QString vlastnost = QString::fromLatin1(p.vlastnost);
    // Upper-casing lets "pp.fst" and "PP.FST" be treated alike by the file checks below.
    const QString soubor = FJmenoTextFile.toUpper();

    // The rules of their own.
    switch (p.zvlastni) {
    case Zvlastni::Zadne:
    case Zvlastni::LhcKod:
        break;
    case Zvlastni::Odd: {
        // Strict conversion: an empty text gives 0, and a non-number throws even when compartments
        // are not to be created.
        const int32_t cislo = CeleStriktne(BezMezerNeboNula(hodnota));
        // With FNevytvaretNoveOddeleni set, the compartment set is left as it is. The number is
        // still written to the compartment GetOddeleniVzdy returns.
        if (!FNevytvaretNoveOddeleni) {
            // The normalized text is compared, so a field "007" matches a current compartment
            // named "7" and no switch happens.
            const QString text = QString::number(cislo);
            TOddeleniMN* oddeleni = lhc->GetOddeleniMN();
            // A compartment of that number that is not current becomes
            // current; a missing one is created.
            if (oddeleni->GetJmenoAktualnihoPrvku() != text)
                oddeleni->SetNovyNeboAktualniPrvek(text);
        }
        // Stores the normalized number, not the raw field text.
        lhc->GetOddeleniVzdy()->SetPropertyStringByName(QStringLiteral("ODD"), QString::number(cislo));
        return;
    }
    case Zvlastni::Dil: {
        // Each designation level is made current, or created, inside the current element of the
        // level above. The property is then written through the unit's getter for that level. The
        // text is stored unconverted.
        TOddeleni* odd = lhc->GetOddeleniVzdy();
        odd->GetDilecMN()->SetNovyNeboAktualniPrvek(hodnota);
        lhc->GetDilecVzdy()->SetPropertyStringByName(vlastnost, hodnota);
        return;
    }
    case Zvlastni::Por: {
        TDilec* dil = lhc->GetDilecVzdy();
        dil->GetPorostMN()->SetNovyNeboAktualniPrvek(hodnota);
        lhc->GetPorostVzdy()->SetPropertyStringByName(vlastnost, hodnota);
        return;
    }
    case Zvlastni::Psk: {
        // The normalized code serves both as the row's name and as its stored PSK, so the two
        // agree.
        const QString psk = NormalizujKodPSK(hodnota);
        TPorost* por = lhc->GetPorostVzdy();
        por->GetPorostniSkupinaMN()->SetNovyNeboAktualniPrvek(psk);
        lhc->GetPorostniSkupinaVzdy()->SetPropertyStringByName(vlastnost, psk);
        return;
    }
    case Zvlastni::Etaz: {
        TPorostniSkupina* skupina = lhc->GetPorostniSkupinaVzdy();
        // The storey is named by the raw text, like DIL and POR.
        skupina->GetEtazMN()->SetNovyNeboAktualniPrvek(hodnota);
        lhc->GetEtazVzdy()->SetPropertyStringByName(vlastnost, hodnota);
        return;
    }
    case Zvlastni::DrZkr: {
        TEtaz* etaz = lhc->GetEtazVzdy();
        TDrevinaMN* dreviny = etaz->GetDrevinaMN();
        // An empty abbreviation clears the current species row. Later species fields and damage
        // rows then find no row and are dropped.
        if (hodnota.isEmpty()) {
            dreviny->SetAktualniPrvek(nullptr);
            return;
        }
        // SetNovyPrvekVzdy is used here, not the SetNovyNeboAktualniPrvek of the levels above. The
        // check below writes DR_ZKR only when a current row exists afterwards.
        dreviny->SetNovyPrvekVzdy(hodnota);
        if (TDrevina* dr = AktualniDrevina(etaz))
            dr->SetPropertyStringByName(vlastnost, hodnota);
        return;
    }
    case Zvlastni::Jp: {
        // Converted before anything else is touched, so a non-number throws before any placeholder
        // or row is made. An empty field becomes "0".
        const QString cislo = Preved(Prevod::Cele, hodnota);
        TPorost* por = lhc->GetPorostVzdy();
        TDilec* dil = lhc->GetDilecVzdy();
        // An empty POR, and below an empty DIL, is filled with "-" before the other-land row is
        // added.
        if (por->GetPropertyStringByName(QStringLiteral("POR")).isEmpty())
            por->SetPropertyStringByName(QStringLiteral("POR"), QStringLiteral("-"));
        if (dil->GetPropertyStringByName(QStringLiteral("DIL")).isEmpty())
            dil->SetPropertyStringByName(QStringLiteral("DIL"), QStringLiteral("-"));
        TJinyPozemekMN* radky = por->GetJinyPozemekMN();
        // The row is named by the raw text, while its JP gets the converted number. " 3" names a
        // row " 3" that stores "3".
        radky->SetNovyPrvekVzdy(hodnota);
        if (TElement* jp = radky->GetAktualniPrvek())
            jp->SetPropertyStringByName(vlastnost, cislo);
        return;
    }
    case Zvlastni::Bzl: {
        // As with JP, the number is converted first, the raw text names the row, and the converted
        // number is stored.
        const QString cislo = Preved(Prevod::Cele, hodnota);
        TBezlesiMN* radky = lhc->GetPorostVzdy()->GetBezlesiMN();
        radky->SetNovyPrvekVzdy(hodnota);
        if (TElement* bzl = radky->GetAktualniPrvek())
            bzl->SetPropertyStringByName(vlastnost, cislo);
        return;
    }
    case Zvlastni::Majitel:
        // LesniCelek is non-null here, because Lhc() returned a unit. JP.FST supplies owner fields
        // only when the plan data type is IsHvozd98.
        if (soubor == QLatin1String("JP.FST") && LesniCelek->GetTypDatLHP() != IsHvozd98)
            return;
        // Besides that case, owner fields are taken only from these four files. From any other
        // file they are dropped. The break leads to the plain write on the stand.
        if (soubor != QLatin1String("PP.FST") && soubor != QLatin1String("PSK.FST")
            && soubor != QLatin1String("BZL.FST") && soubor != QLatin1String("JP.FST"))
            return;
        break;
    case Zvlastni::JenJp:
        // DRUH_POZ from any other file is dropped. From JP.FST it takes the plain path to the
        // other-land row.
        if (soubor != QLatin1String("JP.FST"))
            return;
        break;
    case Zvlastni::Kategorie: {
        TKategorie1MN* radky = lhc->GetPorostVzdy()->GetKategorie1MN();
        // Rows come first: the separated list sets the stand's category rows. Then each part goes
        // to its row as the property. Writing values before the rows exist would leave them
        // without a place.
        radky->SetStringNasobnychPrvku(hodnota, FOddelovac);
        radky->SetStringNasobnychHodnot(vlastnost, hodnota, FOddelovac);
        return;
    }
    case Zvlastni::OrgUroven: {
        TOrg_UrovenMN* radky = lhc->GetPorostVzdy()->GetOrg_UrovenMN();
        // The same two steps as KATEGORIE, on the stand's organisation-level rows.
        radky->SetStringNasobnychPrvku(hodnota, FOddelovac);
        radky->SetStringNasobnychHodnot(vlastnost, hodnota, FOddelovac);
        return;
    }
    case Zvlastni::PorText: {
        // A reference to the stand's own list. Only the first POR_TEXT is kept, and later ones are
        // ignored while the list is non-empty.
        QStringList& popis = lhc->GetPorostVzdy()->GetPOR_TEXT();
        if (popis.isEmpty())
            popis.append(PrevedZ852(hodnota));
        return;
    }
    case Zvlastni::EtazText: {
        TPorostniSkupina* skupina = lhc->GetPorostniSkupinaVzdy();
        // Each ETAZ_TEXT is appended to the group's PSK_TEXT, so several storeys accumulate. "A"
        // with a storey text "B" becomes "A ETÁŽ: B".
        skupina->SetPropertyStringByName(vlastnost, skupina->GetPropertyStringByName(vlastnost)
                                                        + QString::fromUtf8(" ETÁŽ: ") + PrevedZ852(hodnota));
        return;
    }
    case Zvlastni::ZalDr: {
        // An empty field leaves the storey's afforestation rows as they are.
        if (hodnota.isEmpty())
            return;
        TZalesneniMN* radky = lhc->GetEtazVzdy()->GetZalesneniMN();
        radky->SetStringNasobnychPrvku(hodnota, FOddelovac);
        radky->SetStringNasobnychHodnot(vlastnost, hodnota, FOddelovac);
        return;
    }
    case Zvlastni::ZalDruh: {
        if (hodnota.isEmpty())
            return;
        TEtaz* etaz = lhc->GetEtazVzdy();
        TZalesneniMN* radky = etaz->GetZalesneniMN();
        // With rows already made by ZAL_DR, each part goes to its row. Without them, the whole
        // text is stored on the storey itself, so the result depends on ZAL_DR coming first.
        if (radky->GetCount() > 0)
            radky->SetStringNasobnychHodnot(vlastnost, hodnota, FOddelovac);
        else
            etaz->SetPropertyStringByName(vlastnost, hodnota);
        return;
    }
    case Zvlastni::ZalP: {
        TZalesneniMN* radky = lhc->GetEtazVzdy()->GetZalesneniMN();
        // True only for a non-empty separator that occurs in the text. With an empty separator, a
        // value is always taken as one number.
        const bool vice = !FOddelovac.isEmpty() && hodnota.contains(FOddelovac);
        // Several areas joined by the separator are no decimal number as a
        // whole: each goes to its row when any of them counts.
        if (vice ? NejakaCastNad(hodnota, FOddelovac, 0.001) : Desetinne(hodnota) > 0.001)
            radky->SetStringNasobnychHodnot(vlastnost, hodnota, FOddelovac);
        // A single area with two or more rows is a total, spread over the rows by
        // SetPlochaZalesneni. For "2.5" with three rows, the text is written first, then 2.5 is
        // spread. An empty field gives 0, so nothing happens.
        if (!hodnota.isEmpty() && !vice && radky->GetCount() > 1)
            radky->SetPlochaZalesneni(Desetinne(hodnota));
        return;
    }
    case Zvlastni::ZalDrP: {
        const QString bezMezer = BezMezerNeboNula(hodnota);
        // An empty or blank field becomes "0" and is skipped. "0.0" is not skipped.
        if (bezMezer == QLatin1String("0"))
            return;
        // Shares are stored with their blanks removed.
        TZalesneniMN* radky = lhc->GetEtazVzdy()->GetZalesneniMN();
        radky->SetStringNasobnychHodnot(vlastnost, bezMezer, FOddelovac);
        // The total is spread anew by the new shares.
        radky->SetPlochaZalesneni(radky->GetPlochaZalesneni());
        return;
    }
    case Zvlastni::PoskozD: {
        if (hodnota.isEmpty())
            return;
        // Damage needs the storey's current species row. Without one, the value is dropped
        // silently.
        TDrevina* dr = AktualniDrevina(lhc->GetEtazVzdy());
        if (!dr)
            return;
        TPoskozeniMN* radky = dr->GetPoskozeniMN();
        // Rows first from the separated list, then each part as POSKOZ_D of its row.
        radky->SetStringNasobnychPrvku(hodnota, FOddelovac);
        radky->SetStringNasobnychHodnot(vlastnost, hodnota, FOddelovac);
        return;
    }
    case Zvlastni::PoskozR: {
        if (hodnota.isEmpty())
            return;
        TDrevina* dr = AktualniDrevina(lhc->GetEtazVzdy());
        if (!dr)
            return;
        // The extents are whole numbers; the rows' writer would take any
        // other text as 0, so such a value is refused here as a whole.
        bool cele = true;
        // With an empty separator, the whole value is one part. Parts are trimmed before parsing,
        // and only a truly empty part is allowed. "10;;20" passes, while "10;x" and "10; ;20" are
        // refused.
        for (const QString& cast : FOddelovac.isEmpty() ? QStringList{hodnota} : hodnota.split(FOddelovac)) {
            bool ok = false;
            cast.trimmed().toInt(&ok);
            cele = cele && (ok || cast.isEmpty());
        }
        if (cele)
            dr->GetPoskozeniMN()->SetStringNasobnychHodnot(vlastnost, hodnota, FOddelovac);
        else
            lhp::UI().ShowMessage(QString::fromUtf8("Chyba při načítání POSKOZ_R10.=") + QLatin1Char('"') + hodnota
                                  + QLatin1Char('"'));
        return;
    }
    }

    // One property of the target element.
    TElement* cil = nullptr;
    // The plain write: the target element is chosen by the row's Cil.
    switch (p.cil) {
    case Cil::Jednotka:
        cil = lhc;
        break;
    case Cil::Porost:
        cil = lhc->GetPorostVzdy();
        break;
    case Cil::PlochaSouboru:
        // A file other than these four leaves the target null, so the value is dropped.
        if (soubor == QLatin1String("JP.FST"))
            cil = lhc->GetJinyPozemekVzdy();
        else if (soubor == QLatin1String("PP.FST") || soubor == QLatin1String("PSK.FST"))
            cil = lhc->GetPorostniSkupinaVzdy();
        else if (soubor == QLatin1String("BZL.FST"))
            cil = lhc->GetBezlesiVzdy();
        break;
    case Cil::Skupina:
        cil = lhc->GetPorostniSkupinaVzdy();
        break;
    case Cil::Etaz:
        cil = lhc->GetEtazVzdy();
        break;
    case Cil::Drevina:
        // Not created here: without a current species row, the field is dropped.
        cil = AktualniDrevina(lhc->GetEtazVzdy());
        break;
    case Cil::Bezlesi:
        cil = lhc->GetBezlesiVzdy();
        break;
    case Cil::JinyPozemek:
        cil = lhc->GetJinyPozemekVzdy();
        break;
    }
    // A missing target drops the value silently.
    if (!cil)
        return;
    // Cele and Cislice conversions may throw EConvertError here, before anything is written.
    cil->SetPropertyStringByName(vlastnost, Preved(p.prevod, hodnota));
    // The origin goes onto the same element as LHC_KOD, the unit, and takes the configured
    // FPUVOD_DAT_PP, even when that is empty.
    if (p.zvlastni == Zvlastni::LhcKod)
        cil->SetPropertyStringByName(QStringLiteral("PUVOD_DAT"), FPUVOD_DAT_PP);
}

void RegisterImportStandardClasses()
{
    // Registers the import class through its StaticClass descriptor.
    RegisterKruvoClass(TImportStandardPP_FST::StaticClass());
}
