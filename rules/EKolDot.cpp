// The query columns and the standard column list.
#include "rules/EKolDot.h"

#include "framework/E_Class.h"
#include "rules/LHCPrezCele.h"

#include <iterator>

namespace {

// Names of the type kinds as a column reads them, by ordinal; the Unicode
// string kind (18) reads as the string kind.
constexpr const char* NazvyDruhu[] = {
    "Unknown", "Integer", "Char",    "Enumeration", "Float",  "String", "Set",
    "Class",   "Method",  "WChar",   "LString",     "WString", "Variant", "Array",
    "Record",  "Interface", "Int64", "DynArray",    "String",
};
// The writer knows kinds 0 to 17 by name.
constexpr int32_t PocetZapisovanychDruhu = 18;

// One column of the standard list.
struct TStandardniKolonka {
    // The column name; NovyDotaz also looks it up as a property name of TLHCPrezCele to get the
    // column's type kind.
    const char* Kolonka;
    // The object the column belongs to. Several names recur under different objects, e.g.
    // KAT_PAR_KOD under PorostniSkupina, Bezlesi and JinyPozemek.
    const char* Objekt;
    // Stored as the column's DelkaFtString, e.g. 4 for ODD or 255 for POR_TEXT_string.
    int32_t Delka;
    // Off by default, which NovyDotaz passes as "NE"; in the standard list only ODD, DIL, POR and
    // PSK set it, so only their columns start with Exportovat "ANO".
    bool Exportovat = false;
};

// The standard list, in order.
constexpr TStandardniKolonka StandardniKolonky[] = {
    {"ODD", "Oddeleni", 4, true},
    {"DIL", "Dilec", 1, true},
    {"POR", "Porost", 1, true},
    {"POR_P", "Porost", 10},
    {"POR_V", "Porost", 10},
    {"PAS_OHR", "Porost", 1},
    {"LES_OBL", "Porost", 2},
    {"LES_PODOBL", "Porost", 2},
    {"KAT_SPEC", "Porost", 3},
    {"ZVL_STATUT", "Porost", 3},
    {"ZVL_STATUT_XML", "Porost", 20},
    {"MAJ_KOD", "Porost", 10},
    {"MAJ_DRUH", "Porost", 2},
    {"MAJ_NAZ", "Porost", 200},
    {"SDR_POR", "Porost", 1},
    {"DRUH_POZ", "Porost", 2},
    {"OLH", "Porost", 10},
    {"POR_TEXT_string", "Porost", 255},
    {"HIST_ROZD", "Porost", 10},
    {"HIST_LHC", "Porost", 10},
    {"HIST_LHPOD", "Porost", 12},
    {"KATEG_ST", "Porost", 4},
    {"HlavniKATEGORIE", "Porost", 4},
    {"DRUH_UZIV_ST", "Porost", 2},
    {"TER_SK_POR_ST", "Porost", 2},
    {"ORG_UR1", "Porost", 3},
    {"ORG_UR2", "Porost", 3},
    {"ORG_UR3", "Porost", 3},
    {"ORG_UROVEN1_nazev", "Porost", 80},
    {"ORG_UROVEN2_nazev", "Porost", 80},
    {"ORG_UROVEN3_nazev", "Porost", 80},
    {"OLH_nazev", "Porost", 80},
    {"DRUH_POZ_nazev", "Porost", 80},
    {"LES_OBL_nazev", "Porost", 80},
    {"LES_PODOBL_nazev", "Porost", 80},
    {"ZVL_STATUT_nazev", "Porost", 80},
    {"LV_C", "Porost", 40},
    {"PARCIS_C", "Porost", 40},
    {"PARPOD_C", "Porost", 40},
    {"PARDIL_C", "Porost", 40},
    {"PARVYM_C", "Porost", 40},
    {"DRUH_POZ_C", "Porost", 40},
    {"PUPFL_C", "Porost", 40},
    {"TEZB_VYP_C", "Porost", 40},
    {"TEZB_MAX_C", "Porost", 40},
    {"LesniPoz_C", "Porost", 40},
    {"JinePoz_C", "Porost", 40},
    {"RodneCis_C", "Porost", 40},
    {"JmePrijm_C", "Porost", 200},
    {"ICO_C", "Porost", 40},
    {"ObchodJm_C", "Porost", 40},
    {"Zastupce_C", "Porost", 40},
    {"PSC_C", "Porost", 40},
    {"AdrObec_C", "Porost", 40},
    {"AdrUlice_C", "Porost", 40},
    {"AdrCDomu_C", "Porost", 40},
    {"Obec_C", "Porost", 40},
    {"OSTATNI_C", "Porost", 40},
    {"KOD_C", "Porost", 40},
    {"DOPLKOD_C", "Porost", 40},
    {"CISJEDN_C", "Porost", 40},
    {"DATVYDANI_C", "Porost", 40},
    {"UZIVATEL_C", "Porost", 200},
    {"ZADATEL_C", "Porost", 200},
    {"CISORG_C", "Porost", 40},
    {"ODB_SPR_C", "Porost", 40},
    {"NAJDATE_C", "Porost", 40},
    {"NAJPLAT_C", "Porost", 40},
    {"CJ_ROZHOD_C", "Porost", 40},
    {"NAHRADA_C", "Porost", 40},
    {"POZN_C", "Porost", 40},
    {"UZIV_C", "Porost", 40},
    {"DOHODA_C", "Porost", 40},
    {"CjOU_C", "Porost", 40},
    {"LES_URAD_nazev_C", "Porost", 40},
    {"KATEGORIE", "KATEGORIE", 4},
    {"KAT_SPEC", "KATEGORIE", 4},
    {"ZVL_STAT", "ZVLASTNISTATUT", 10},
    {"ZVL_ST_naz", "ZVLASTNISTATUT", 40},
    {"ZVL_ST_Zkr", "ZVLASTNISTATUT", 20},
    {"JmePrijmZpln_C", "Porost", 200},
    {"PSCZpln_C", "Porost", 40},
    {"EMailZpln_C", "Porost", 40},
    {"ObecZpln_C", "Porost", 40},
    {"TelefonZpln_C", "Porost", 40},
    {"UliceZpln_C", "Porost", 40},
    {"CDomuZpln_C", "Porost", 40},
    {"FaxZpln_C", "Porost", 40},
    {"VPred_C", "Porost", 40},
    {"DnePred_C", "Porost", 40},
    {"PrilohyPred_C", "Porost", 40},
    {"ZastOU_C", "Porost", 40},
    {"TEZB_VYCH_C", "Porost", 40},
    {"ZAS_CEL_C", "Porost", 40},
    {"PSC_txt_C", "Porost", 40},
    {"PSK", "PorostniSkupina", 15, true},
    {"PSK_XML", "PorostniSkupina", 15},
    {"LT", "PorostniSkupina", 5},
    {"SLT", "PorostniSkupina", 2},
    {"PLT", "PorostniSkupina", 3},
    {"LVS", "PorostniSkupina", 2},
    {"PRIB_VZD", "PorostniSkupina", 4},
    {"CIL_HS", "PorostniSkupina", 4},
    {"CHS", "PorostniSkupina", 4},
    {"HOSP_TVAR", "PorostniSkupina", 1},
    {"TER_TYP", "PorostniSkupina", 2},
    {"TER_TYP_Nazev", "PorostniSkupina", 80},
    {"Terenni_skupina", "PorostniSkupina", 3},
    {"HOSP_ZP", "PorostniSkupina", 2},
    {"HOSP_ZP_Nazev", "PorostniSkupina", 80},
    {"PSK_P", "PorostniSkupina", 10},
    {"PSK_P0", "PorostniSkupina", 10},
    {"PSK_V", "PorostniSkupina", 10},
    {"DAN", "PorostniSkupina", 1},
    {"DAN_Nazev", "PorostniSkupina", 20},
    {"PSK_TEXT", "PorostniSkupina", 250},
    {"TxtNepis", "PorostniSkupina", 250},
    {"TypManag", "PorostniSkupina", 10},
    {"StareOzn", "PorostniSkupina", 250},
    {"KAT_PAR_KOD", "PorostniSkupina", 3},
    {"SKUPPARC", "PorostniSkupina", 5},
    {"LES_URAD", "PorostniSkupina", 4},
    {"KU_KOD", "PorostniSkupina", 10},
    {"LES_URAD_Nazev", "PorostniSkupina", 80},
    {"KU_NAZ", "PorostniSkupina", 80},
    {"EVL_KOD", "PorostniSkupina", 15},
    {"PO_KOD", "PorostniSkupina", 15},
    {"CHKO_KOD", "PorostniSkupina", 15},
    {"CHKO_Z_KOD", "PorostniSkupina", 15},
    {"NP_KOD", "PorostniSkupina", 15},
    {"NP_Z_KOD", "PorostniSkupina", 15},
    {"NPP_KOD", "PorostniSkupina", 15},
    {"NPR_KOD", "PorostniSkupina", 15},
    {"PP_KOD", "PorostniSkupina", 15},
    {"PR_KOD", "PorostniSkupina", 15},
    {"SCHU_KOD", "PorostniSkupina", 15},
    {"ETAZ", "Etaz", 4},
    {"HS", "Etaz", 5},
    {"ETAZ_PP", "Etaz", 10},
    {"ETAZ_PS", "Etaz", 10},
    {"OBMYTI", "Etaz", 3},
    {"OBN_DOBA", "Etaz", 3},
    {"POC_OBNOVY", "Etaz", 3},
    {"PROC_HS", "Etaz", 3},
    {"VEK", "Etaz", 3},
    {"ZAKM", "Etaz", 2},
    {"M_Z_ZASOBY", "Etaz", 2},
    {"KVAL_HS", "Etaz", 2},
    {"Rok_zjisteni_zasoby", "Etaz", 4},
    {"MZD", "Etaz", 3},
    {"MZD_XML", "Etaz", 3},
    {"HOSP_TV", "Etaz", 2},
    {"PRO_P", "Etaz", 10},
    {"PRO_NAL", "Etaz", 2},
    {"PRO_POC", "Etaz", 2},
    {"TV_P", "Etaz", 10},
    {"TV_NAL", "Etaz", 2},
    {"TV_POC", "Etaz", 2},
    {"TO_P", "Etaz", 10},
    {"TO_NAL", "Etaz", 2},
    {"TO_DUVOD", "Etaz", 2},
    {"TO_ZPUSOB", "Etaz", 2},
    {"EKOL_HOD", "Etaz", 3},
    {"ODVOZ_TEZ", "Etaz", 1},
    {"TVYB_P", "Etaz", 10},
    {"TVYB_NAL", "Etaz", 2},
    {"ProcentoTODleObmObn", "Etaz", 3},
    {"MZDDleHS", "Etaz", 3},
    {"ZP_TEZ_ST", "Etaz", 2},
    {"TER_TYP_ST", "Etaz", 3},
    {"NALEH_ST", "Etaz", 2},
    {"ZAL_DRUH", "Etaz", 2},
    {"ZAL_P", "Etaz", 10},
    {"ZastoupeniDrevin", "Etaz", 3},
    {"ZastoupeniDrevinZal", "Etaz", 3},
    {"Etaz_ZAS_CELK", "Etaz", 6},
    {"Etaz_ZAS_HA", "Etaz", 5},
    {"Etaz_OBJ_SOUS", "Etaz", 5},
    {"EtazN_ObjemHaTV", "Etaz", 5},
    {"Etaz_TV", "Etaz", 5},
    {"Etaz_TO", "Etaz", 5},
    {"VekovyStupen", "Etaz", 3},
    {"DruhVykonu", "Etaz", 3},
    {"CisloDokladu", "Evidence", 5},
    {"DruhUkonu", "Evidence", 3},
    {"DruhPohybu", "Evidence", 3},
    {"Vykon", "Evidence", 3},
    {"PodVykon", "Evidence", 2},
    {"Rok_EV", "Evidence", 3},
    {"Mesic_EV", "Evidence", 2},
    {"Drevina_EV", "Evidence", 3},
    {"Plocha_EV", "Evidence", 10},
    {"Mnozstvi_EV", "Evidence", 10},
    {"Poznamka_EV", "Evidence", 80},
    {"PrirustekHoliny", "Evidence", 2},
    {"Kod_EV", "Evidence", 10},
    {"NazevCinnosti", "Evidence", 80},
    {"Srafa_EV", "Evidence", 12},
    {"JeMZD_EV", "Evidence", 4},
    {"DR_ZKR", "Drevina", 3},
    {"DR_KOD", "Drevina", 3},
    {"ZAST", "Drevina", 3},
    {"TLOUSTKA", "Drevina", 2},
    {"VYSKA", "Drevina", 2},
    {"BON_A", "Drevina", 2},
    {"ZAS_TAB_HA", "Drevina", 4},
    {"DR_ZAS_HA", "Drevina", 4},
    {"DR_ZAS_CEL", "Drevina", 6},
    {"POCET_KMENU", "Drevina", 7},
    {"VYCETNI_ZAKLADNA", "Drevina", 5},
    {"GEN_KLAS", "Drevina", 3},
    {"VYB_STRInt", "Drevina", 4},
    {"DR_PUVOD", "Drevina", 2},
    {"DR_PUVOD_nazev", "Drevina", 80},
    {"HMOT", "Drevina", 5},
    {"IMISE", "Drevina", 4},
    {"PROC_SOUS", "Drevina", 3},
    {"OBJ_SOUS", "Drevina", 5},
    {"DR_KVAL", "Drevina", 3},
    {"BON_R", "Drevina", 2},
    {"BON_RVyhl", "Drevina", 2},
    {"DR_CBP", "Drevina", 5},
    {"PLOCHA_DREVINY", "Drevina", 10},
    {"POC_JEHL", "Drevina", 5},
    {"N_ProcentoTV", "Drevina", 3},
    {"N_ObjemHaTV", "Drevina", 4},
    {"DR_TV", "Drevina", 5},
    {"DR_TO", "Drevina", 5},
    {"DR_TVYB", "Drevina", 5},
    {"Jehlicnaty", "Drevina", 2},
    {"RedukovanaPlochaDrDleZasoby", "Drevina", 10},
    {"Jehlicnaty_ZAL", "Zalesneni", 2},
    {"ZAL_DRUH", "Zalesneni", 1},
    {"ZAL_P", "Zalesneni", 10},
    {"ZAL_DR", "Zalesneni", 3},
    {"ZAL_DR_P", "Zalesneni", 3},
    {"POSKOZ_D", "Poskozeni", 3},
    {"POSKOZ_R", "Poskozeni", 3},
    {"POSKOZ_ST", "Poskozeni", 3},
    {"POSKOZ_R10", "Poskozeni", 3},
    {"BZL", "Bezlesi", 4},
    {"BZL_P0", "Bezlesi", 10},
    {"BZL_P", "Bezlesi", 10},
    {"BZL_V", "Bezlesi", 10},
    {"BZL_VYUZ", "Bezlesi", 100},
    {"BZL_DRUH", "Bezlesi", 3},
    {"KAT_PAR_KOD", "Bezlesi", 3},
    {"SKUPPARC", "Bezlesi", 3},
    {"LES_URAD", "Bezlesi", 4},
    {"KU_KOD", "Bezlesi", 10},
    {"LES_URAD_Nazev", "Bezlesi", 80},
    {"KU_NAZ", "Bezlesi", 80},
    {"LT_BZL", "Bezlesi", 3},
    {"SLT_BZL", "Bezlesi", 2},
    {"PLT_BZL", "Bezlesi", 2},
    {"LVS_BZL", "Bezlesi", 2},
    {"EVL_KODBzl", "Bezlesi", 15},
    {"PO_KODBzl", "Bezlesi", 15},
    {"CHKO_KODBzl", "Bezlesi", 15},
    {"CHKO_Z_KODBzl", "Bezlesi", 15},
    {"NP_KODBzl", "Bezlesi", 15},
    {"NP_Z_KODBzl", "Bezlesi", 15},
    {"NPP_KODBzl", "Bezlesi", 15},
    {"NPR_KODBzl", "Bezlesi", 15},
    {"PP_KODBzl", "Bezlesi", 15},
    {"PR_KODBzl", "Bezlesi", 15},
    {"SCHU_KODBzl", "Bezlesi", 15},
    {"JP", "JinyPozemek", 4},
    {"JP_PUPFL", "JinyPozemek", 2},
    {"JP_P0", "JinyPozemek", 10},
    {"JP_P", "JinyPozemek", 10},
    {"JP_V", "JinyPozemek", 10},
    {"DRUH_POZ", "JinyPozemek", 3},
    {"JP_VYUZ", "JinyPozemek", 100},
    {"JP_DRUH", "JinyPozemek", 3},
    {"KAT_PAR_KOD", "JinyPozemek", 3},
    {"SKUPPARC", "JinyPozemek", 3},
    {"LES_URAD", "JinyPozemek", 4},
    {"KU_KOD", "JinyPozemek", 10},
    {"LES_URAD_Nazev", "JinyPozemek", 80},
    {"KU_NAZ", "JinyPozemek", 80},
    {"EVL_KODJP", "JinyPozemek", 15},
    {"PO_KODJP", "JinyPozemek", 15},
    {"CHKO_KODJP", "JinyPozemek", 15},
    {"CHKO_Z_KODJP", "JinyPozemek", 15},
    {"NP_KODJP", "JinyPozemek", 15},
    {"NP_Z_KODJP", "JinyPozemek", 15},
    {"NPP_KODJP", "JinyPozemek", 15},
    {"NPR_KODJP", "JinyPozemek", 15},
    {"PP_KODJP", "JinyPozemek", 15},
    {"PR_KODJP", "JinyPozemek", 15},
    {"SCHU_KODJP", "JinyPozemek", 15},
    {"LVS_JP", "JinyPozemek", 2},
    {"LT_JP", "JinyPozemek", 3},
    {"SLT_JP", "JinyPozemek", 2},
    {"PLT_JP", "JinyPozemek", 3},
    {"LHC_KOD", "Oddeleni", 10},
    {"LHC_NAZ", "Oddeleni", 30},
    {"LHP_OD", "Oddeleni", 15},
    {"LHP_DO", "Oddeleni", 15},
    {"LHO_OD", "Oddeleni", 15},
    {"LHO_DO", "Oddeleni", 15},
};

}  // namespace

// ---- a column ----

LHP_IMPLEMENT_CLASS(TKolonkaDotazu, TObecnyLesniPrvek, "EKolDot", &TKolonkaDotazu::DeclareProperties)

void TKolonkaDotazu::DeclareProperties(PropertyTableBuilder& p)
{
    using K = TKolonkaDotazu;
    // Kolonka, Objekt, Podminka and DelkaFtString are plain fields. Exportovat is read raw but
    // written through SetExportovat. TypeKind_nazev exposes FTypeKind by name, so the kind is read
    // and written as text.
    p.Add("Kolonka", TypeInfos::String).Field<&K::FKolonka>();
    p.Add("Objekt", TypeInfos::String).Field<&K::FObjekt>();
    // Kept as given; the standard list leaves it empty.
    p.Add("Podminka", TypeInfos::String).Field<&K::FPodminka>();
    p.Add("Exportovat", TypeInfos::String).Read<&K::FExportovat>().Write<&K::SetExportovat>();
    // Writing a name the setter does not know leaves FTypeKind as it was, so reading back can
    // differ from what was written.
    p.Add("TypeKind_nazev", TypeInfos::String).Read<&K::GetTypeKind_nazev>().Write<&K::SetTypeKind_nazev>();
    p.Add("DelkaFtString", TypeInfos::Integer).Field<&K::FDelkaFtString>();
}

void TKolonkaDotazu::SetExportovat(const QString& value)
{
    // Trimmed and upper-cased before the test, so " ano " and "a" give "ANO", while "", "Yes" and
    // anything else not starting with A give "NE".
    const QString text = value.trimmed().toUpper();
    FExportovat = text.startsWith(QLatin1Char('A')) ? QStringLiteral("ANO") : QStringLiteral("NE");
}

QString TKolonkaDotazu::GetTypeKind_nazev()
{
    // The kind's ordinal indexes the name table, e.g. 0 gives "Unknown" and 16 "Int64"; any
    // ordinal of 19 or more gives "DivnyTyp".
    const auto druh = static_cast<size_t>(FTypeKind);
    return druh < std::size(NazvyDruhu) ? QString::fromLatin1(NazvyDruhu[druh]) : QStringLiteral("DivnyTyp");
}

void TKolonkaDotazu::SetTypeKind_nazev(const QString& value)
{
    // Searches kinds 0 to 17 only, and the first match wins. "String" therefore always sets kind
    // 5, while "DivnyTyp" or a misspelt name matches nothing and leaves FTypeKind unchanged.
    for (int32_t druh = 0; druh < PocetZapisovanychDruhu; ++druh)
        if (value == QLatin1String(NazvyDruhu[druh])) {
            FTypeKind = static_cast<TTypeKind>(druh);
            // Returning at the first match means the later "String" entry, kind 18, is never
            // reached.
            return;
        }
}

// ---- the column set ----

LHP_IMPLEMENT_CLASS(TKolonkaDotazuMN, TLesniMnozina, "EKolDot", &TKolonkaDotazuMN::DeclareProperties)

TKolonkaDotazuMN::TKolonkaDotazuMN() : TLesniMnozina(TKolonkaDotazu::StaticClass(), QStringLiteral("KOL_DOT")) {}

void TKolonkaDotazuMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TKolonkaDotazuMN;
    // Both set properties are marked NotStored, unlike any property of the columns.
    p.Add("Nazev", TypeInfos::String).Field<&M::FNazev>().NotStored();
    p.Add("OdkudPochazi", TypeInfos::String).Field<&M::FOdkudPochazi>().NotStored();
}

// Adds one column built from the given values; nothing is checked for duplicates, so the same name
// and object added again stay separate elements.
void TKolonkaDotazuMN::pridej(const QString& VKolonka, const QString& VObjekt, const QString& VPodminka,
                              TTypeKind VTypeKind, int32_t VDelkaFtString, const QString& VExportovat)
{
    // The column gets all its fields before AddElement hands it to the set, so the set never holds
    // a half-filled column.
    auto* kolonka = new TKolonkaDotazu();
    kolonka->FKolonka = VKolonka;
    kolonka->FObjekt = VObjekt;
    kolonka->FPodminka = VPodminka;
    // Through the setter, so any text is stored as "ANO" or "NE".
    kolonka->SetExportovat(VExportovat);
    // The kind and length are taken as given, with no check against the kind names or any limit.
    kolonka->FTypeKind = VTypeKind;
    kolonka->FDelkaFtString = VDelkaFtString;
    // A column has no designation: its name is the set's prefix and the
    // separating blank (an unnamed element would read its class name).
    kolonka->SetName(FPredponaName + QLatin1Char(' '));
    // Once added, the column is among the elements that NovyDotaz frees on its next run.
    AddElement(kolonka);
}

// Replaces whatever columns the set held with the standard list; calling it twice gives the same
// list again, not a doubled one.
void TKolonkaDotazuMN::NovyDotaz()
{
    // A view bound to no unit: only its property table is asked.
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele());
    // The current element is reset before any element is freed.
    NastavPoleAktualniho(nullptr);
    // Frees from the last index down, so each pass removes the current last element and the loop
    // ends on an empty set.
    while (GetCount() > 0)
        FreeElementIndex(GetCount() - 1);
    // One column per entry in table order, duplicates included: KAT_SPEC, for instance, yields two
    // columns, one under Porost and one under KATEGORIE, both looked up by the same name.
    for (const TStandardniKolonka& k : StandardniKolonky) {
        // The table's names are plain ASCII, read as Latin-1.
        const QString kolonka = QString::fromLatin1(k.Kolonka);
        // The special-status column of the status row bears the stand's kind.
        const QString vzor = kolonka == QLatin1String("ZVL_STAT") ? QStringLiteral("ZVL_STATUT") : kolonka;
        const int32_t i = PropertyIndexOf(pohled.get(), vzor);
        // A name the view has no property for comes back as a negative index and gets tkUnknown,
        // so no kind is read at an invalid index.
        const TTypeKind druh = i >= 0 ? PropertyTypeKindAt(pohled.get(), i) : tkUnknown;
        // Every standard column starts with an empty condition; the length comes from the table,
        // and export is "ANO" only for entries marked true.
        pridej(kolonka, QString::fromLatin1(k.Objekt), QString(), druh, k.Delka,
               QLatin1String(k.Exportovat ? "ANO" : "NE"));
    }
}

void RegisterKolonkaDotazuClasses()
{
    // The column class is registered before the set class through RegisterKruvoClass.
    RegisterKruvoClass(TKolonkaDotazu::StaticClass());
    RegisterKruvoClass(TKolonkaDotazuMN::StaticClass());
}
