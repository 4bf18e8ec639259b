// The layout of the DB98 plan tables as data: columns of every table in the
// current layout, colour companions and their marks, and the data module's
// plan components. Widths given as `Tz` are chosen here; `T` widths are the
// declared ones.
#include "storage/Db98Katalog.h"

#include <array>

namespace lhp::db98 {

namespace {

// Column builders. `v` is the edition mask (0 means all editions). Only Tz sets `zvolena`, and the
// non-text builders leave the width at 0.
constexpr Sloupec I(const char* n, unsigned v = 0) { return {n, TypSloupce::Integer, 0, v, false}; }
constexpr Sloupec N(const char* n, unsigned v = 0) { return {n, TypSloupce::Number, 0, v, false}; }
constexpr Sloupec D(const char* n) { return {n, TypSloupce::Date, 0, 0, false}; }
constexpr Sloupec T(const char* n, int w, unsigned v = 0) { return {n, TypSloupce::Text, w, v, false}; }
// A colour companion entry: the `_br` column, the mark it carries and, for proposal rows only, the
// kinds it applies to.
constexpr Barva B(const char* s, const char* z, const char* d = nullptr) { return {s, z, d}; }
constexpr Sloupec Tz(const char* n, int w, unsigned v = 0) { return {n, TypSloupce::Text, w, v, true}; }

// One-letter edition masks for the builders' `v` argument. They combine with |, as V | K on
// TYPMANAG shows.
constexpr unsigned P = VydaniPark;
constexpr unsigned S = VydaniSLP;
constexpr unsigned V = VydaniVelan;
constexpr unsigned K = VydaniSkalovec;

// The unit header table. LHO is its only column with a declared text width, and KU_DATUM is the
// only date column in the whole catalogue.
constexpr std::array kLhc{
    I("ID"), I("LHC_KOD"), Tz("LHC_NAZ", 40), Tz("LHP_OD", 4), Tz("LHP_DO", 4), I("ETAT_TO"), I("ETAT_TV"),
    I("ETAT"), I("ETAT_TVYB"), Tz("LHP_Z_OD", 4), Tz("LHP_Z_DO", 4), Tz("LHP_Z_DEZ", 10), Tz("LHP_DEZ", 10),
    I("TEZ_PROC"), I("NOR_PAS"), I("LHC_PN_PRO"), I("LHC_IND"), I("LHC_MAX"), T("LHO", 1), Tz("LHP_LIC", 20),
    Tz("LHP_Z_LIC", 20), I("LHP_NEZDAR"), N("MVYCH_DO40"), Tz("Puv_Dat", 10), I("LHC_KOD_ID"), D("KU_DATUM"),
    I("LHC_IND_TV"), I("LHC_IND_TO"),
};

constexpr std::array kOdd{I("ID"), I("VAZBA"), I("ODD"), I("ODD_br")};
// A companion appears once for each mark it carries, and ZnackyBarvy collects all of that column's
// entries.
constexpr std::array kOddBarvy{B("ODD_br", "ODD")};

// In the tables below, VAZBA is the column a detail component is indexed on and linked by to its
// master's ID, as kKomponenty lists them.
constexpr std::array kDil{I("ID"), I("VAZBA"), Tz("DIL", 2), I("DIL_br")};
constexpr std::array kDilBarvy{B("DIL_br", "DIL")};

// Stand columns: data first, then the `_br` companions. Vyb_Les and BezPrir exist only in the SLP
// edition, ZONACE and CISLO_ZONY only in Park.
constexpr std::array kPor{
    I("ID"), I("VAZBA"), Tz("POR", 2), Tz("MAJ_KOD", 10), I("MAJ_DRUH"), I("KATEGORIE"), Tz("PAS_OHR", 1),
    Tz("LES_OBL", 3), T("LES_PODOBL", 4), I("KAT_SPEC"), Tz("ZVL_STATUS", 4), I("ORG_UROVEN1"), I("ORG_UROVEN2"),
    I("ORG_UROVEN3"), Tz("SDR_POR", 1), Tz("DRUH_POZ", 2), I("OLH"), T("Vyb_Les", 1, S), I("BezPrir", S),
    T("ZONACE", 3, P), I("CISLO_ZONY", P),
    I("POR_br"), I("KATEGORIE_br"), I("PAS_OHR_br"), I("LES_OBL_br"), I("KAT_SPEC_br"), I("ZVL_STATUT_br"),
    I("MAJ_KOD_br"), I("OLH_br"), I("MAJ_DRUH_br"), I("KTG_STR_br"), I("ORG_UROVEN1_br"), I("ORG_UROVEN2_br"),
    I("ORG_UROVEN3_br"), I("SDR_POR_br"), I("DRUH_POZ_br"), I("LES_PODOBL_br"),
};
// KTG_STR_br sits in POROST.DB but marks KTG_STR, whose column is in PREKRYV.DB. ZVL_STATUT_br
// marks ZVL_STATUT, although the stand's own column is spelled ZVL_STATUS.
constexpr std::array kPorBarvy{
    B("POR_br", "POR"), B("KATEGORIE_br", "KATEGORIE"), B("PAS_OHR_br", "PAS_OHR"), B("LES_OBL_br", "LES_OBL"),
    B("LES_PODOBL_br", "LES_PODOBL"), B("KAT_SPEC_br", "KAT_SPEC"), B("MAJ_KOD_br", "MAJ_KOD"),
    B("MAJ_DRUH_br", "MAJ_DRUH"), B("OLH_br", "OLH"), B("SDR_POR_br", "SDR_POR"), B("DRUH_POZ_br", "DRUH_POZ"),
    B("ORG_UROVEN1_br", "ORG_UROVEN1"), B("ORG_UROVEN2_br", "ORG_UROVEN2"), B("ORG_UROVEN3_br", "ORG_UROVEN3"),
    B("ZVL_STATUT_br", "ZVL_STATUT"), B("KTG_STR_br", "KTG_STR"),
};

constexpr std::array kPorPozn{I("ID"), I("VAZBA"), T("POZNAMKA", 255), I("Poznamka_br")};
// The stand notes' companion carries the mark POR_TEXT_Vse, a name unlike its column.
constexpr std::array kPorPoznBarvy{B("Poznamka_br", "POR_TEXT_Vse")};

// PREKRYV's companion carries the mark KATEGORIE, the same mark as POROST's KATEGORIE_br.
constexpr std::array kPrekryv{I("ID"), I("VAZBA"), Tz("KTG_STR", 3), I("KTG_STR_br")};
constexpr std::array kPrekryvBarvy{B("KTG_STR_br", "KATEGORIE")};

// As the module creates it when missing.
constexpr std::array kZvlSt{N("VAZBA"), N("ID"), T("ZVL_STATUT", 4), I("ZVL_STATUT_br"), I("IZVL_STAT")};
// Above, ZvlSt.DB lists VAZBA before ID, both as numbers, unlike the integer ID, VAZBA pair that
// opens most other tables. Its one companion marks ZVL_STATUT.
constexpr std::array kZvlStBarvy{B("ZVL_STATUT_br", "ZVL_STATUT")};

// The protection columns and their companions, in the upgrade's order.
#define LHP_OCHRANA_BEZ_PLT(v)                                                                                \
    T("EVL_KOD", 25, v), I("PO_KOD", v), I("CHKO_KOD", v), I("CHKO_Z_KOD", v), I("NP_KOD", v),               \
        I("NP_Z_KOD", v), T("NPP_KOD", 25, v), T("NPR_KOD", 25, v), I("PP_KOD", v), I("PR_KOD", v),          \
        I("SCHU_KOD", v)
// These three macros are spliced into kBezlesi, kJine, kOstatni and kPs and undefined after the
// last table. The column macro is passed 0 every time, so the protection columns exist in every
// edition.
#define LHP_OCHRANA_BEZ_PLT_BR                                                                                \
    I("EVL_KOD_BR"), I("PO_KOD_BR"), I("CHKO_KOD_BR"), I("CHKO_Z_KOD_BR"), I("NP_KOD_BR"), I("NP_Z_KOD_BR"),   \
        I("NPP_KOD_BR"), I("NPR_KOD_BR"), I("PP_KOD_BR"), I("PR_KOD_BR"), I("SCHU_KOD_BR")
// Each protection companion marks the column of the same name without `_BR`.
#define LHP_OCHRANA_BARVY                                                                                     \
    B("EVL_KOD_BR", "EVL_KOD"), B("PO_KOD_BR", "PO_KOD"), B("CHKO_KOD_BR", "CHKO_KOD"),                    \
        B("CHKO_Z_KOD_BR", "CHKO_Z_KOD"), B("NP_KOD_BR", "NP_KOD"), B("NP_Z_KOD_BR", "NP_Z_KOD"),               \
        B("NPP_KOD_BR", "NPP_KOD"), B("NPR_KOD_BR", "NPR_KOD"), B("PP_KOD_BR", "PP_KOD"), B("PR_KOD_BR", "PR_KOD"), \
        B("SCHU_KOD_BR", "SCHU_KOD")

// PLT follows LVS and LVS_BR here with width 5, and PLT_BR opens the companion block. kJine places
// PLT after SLT with width 4.
constexpr std::array kBezlesi{
    I("ID"), I("VAZBA"), I("BZL"), Tz("MAJ_KOD", 10), I("MAJ_DRUH"), I("KU_KOD"), I("LES_URAD"), N("BZL_P0"),
    N("BZL_P"), N("BZL_V"), I("KVAL_P"), Tz("DRUH_POZ", 2), T("BZL_VYUZ", 70), I("POT_VLAST"), Tz("SKUPPARC", 10),
    Tz("BZL_DRUH", 2), T("Vyuziti", 2), T("INV_CIS", 6), I("INV_CIS_br"), T("CISLO_TEL", 80),
    I("BZL_br"), I("MAJ_KOD_br"), I("MAJ_DRUH_br"), I("KU_KOD_br"), I("LES_URAD_br"), I("BZL_P0_br"),
    I("BZL_P_br"), I("BZL_V_br"), I("KVAL_P_br"), I("DRUH_POZ_br"), I("BZL_VYUZ_br"), I("POT_VLAST_br"),
    I("SKUPPARC_br"), I("BZL_DRUH_br"), I("VYUZITI_br"),
    I("LVS"), I("LVS_BR"), T("PLT", 5), LHP_OCHRANA_BEZ_PLT(0), I("PLT_BR"), LHP_OCHRANA_BEZ_PLT_BR,
    T("LT", 5), I("LT_BR"), T("SLT", 3), I("SLT_BR"), I("CIL_HS"), I("CIL_HS_BR"),
    T("MNG_REZIM", 4, P), I("MNG_REZIM_br", P),
};
// LVS_BR, LT_BR and PLT_BR each carry two marks, a plain one and one suffixed _BZL. ZnackyBarvy
// returns both, plain first. BZL_P_br and BZL_V_br mark the `_st` names.
constexpr std::array kBezlesiBarvy{
    B("BZL_br", "BZL"), B("MAJ_KOD_br", "MAJ_KOD_BZL"), B("MAJ_DRUH_br", "MAJ_DRUH_BZL"),
    B("KU_KOD_br", "KU_KOD_BZL"), B("LES_URAD_br", "LES_URAD_BZL"), B("KVAL_P_br", "KVAL_P_BZL"),
    B("POT_VLAST_br", "POT_VLAST_BZL"), B("SKUPPARC_br", "SKUPPARC_BZL"), B("INV_CIS_br", "INV_CIS_BZL"),
    B("BZL_P0_br", "BZL_P0"), B("BZL_P_br", "BZL_P_st"), B("BZL_V_br", "BZL_V_st"), B("BZL_VYUZ_br", "BZL_VYUZ"),
    B("BZL_DRUH_br", "BZL_DRUH"), B("LVS_BR", "LVS"), B("LVS_BR", "LVS_BZL"), B("LT_BR", "LT"), B("LT_BR", "LT_BZL"),
    B("PLT_BR", "PLT"), B("PLT_BR", "PLT_BZL"), B("SLT_BR", "SLT_BZL"), B("CIL_HS_BR", "CIL_HS_BZL"),
    LHP_OCHRANA_BARVY, B("MNG_REZIM_br", "MNG_REZIM"),
};

// JP_PUPFL exists only in this table. Apart from that and Kategorie, the columns follow kBezlesi
// with JP in place of BZL.
constexpr std::array kJine{
    I("ID"), I("VAZBA"), I("JP"), Tz("JP_PUPFL", 1), Tz("MAJ_KOD", 10), I("MAJ_DRUH"), I("KU_KOD"),
    I("LES_URAD"), N("JP_P0"), N("JP_P"), N("JP_V"), I("KVAL_P"), Tz("DRUH_POZ", 2), T("JP_VYUZ", 70),
    I("POT_VLAST"), Tz("SKUPPARC", 10), Tz("JP_DRUH", 2), T("Vyuziti", 2), T("Kategorie", 14), T("INV_CIS", 6),
    I("INV_CIS_br"), T("CISLO_TEL", 80),
    I("JP_br"), I("JP_PUPFL_br"), I("MAJ_KOD_br"), I("MAJ_DRUH_br"), I("KU_KOD_br"), I("LES_URAD_br"),
    I("JP_P0_br"), I("JP_P_br"), I("JP_V_br"), I("KVAL_P_br"), I("DRUH_POZ_br"), I("JP_VYUZ_br"),
    I("POT_VLAST_br"), I("SKUPPARC_br"), I("JP_DRUH_br"), I("VYUZITI_br"),
    I("LVS"), I("LVS_BR"), LHP_OCHRANA_BEZ_PLT(0), LHP_OCHRANA_BEZ_PLT_BR, T("LT", 5), I("LT_BR"), T("SLT", 3),
    I("SLT_BR"), T("PLT", 4), I("PLT_BR"), I("CIL_HS"), I("CIL_HS_BR"),
    T("MNG_REZIM", 4, P), I("MNG_REZIM_br", P),
};
// Marks take the _JP suffix where kBezlesiBarvy uses _BZL, and again LVS_BR, LT_BR and PLT_BR
// carry both a plain and a suffixed mark.
constexpr std::array kJineBarvy{
    B("JP_br", "JP"), B("JP_PUPFL_br", "JP_PUPFL"), B("MAJ_KOD_br", "MAJ_KOD_JP"), B("MAJ_DRUH_br", "MAJ_DRUH_JP"),
    B("KU_KOD_br", "KU_KOD_JP"), B("LES_URAD_br", "LES_URAD_JP"), B("KVAL_P_br", "KVAL_P_JP"),
    B("POT_VLAST_br", "POT_VLAST_JP"), B("SKUPPARC_br", "SKUPPARC_JP"), B("INV_CIS_br", "INV_CIS_JP"),
    B("DRUH_POZ_br", "DRUH_POZ_JP"), B("JP_P0_br", "JP_P0"), B("JP_P_br", "JP_P_st"), B("JP_V_br", "JP_V_st"),
    B("JP_VYUZ_br", "JP_VYUZ"), B("JP_DRUH_br", "JP_DRUH"), B("LVS_BR", "LVS"), B("LVS_BR", "LVS_JP"),
    B("LT_BR", "LT"), B("LT_BR", "LT_JP"), B("PLT_BR", "PLT"), B("PLT_BR", "PLT_JP"), B("SLT_BR", "SLT_JP"),
    B("CIL_HS_BR", "CIL_HS_JP"), LHP_OCHRANA_BARVY, B("MNG_REZIM_br", "MNG_REZIM"),
};

// kOstatni has no LVS, LT, SLT, PLT, CIL_HS or MNG_REZIM columns, only the protection block after
// its companions.
constexpr std::array kOstatni{
    I("ID"), I("VAZBA"), I("OST"), Tz("MAJ_KOD", 10), I("MAJ_DRUH"), I("KU_KOD"), I("LES_URAD"), N("OST_P0"),
    N("OST_P"), N("OST_V"), I("KVAL_P"), Tz("DRUH_POZ", 2), T("OST_VYUZ", 70), I("POT_VLAST"),
    Tz("SKUPPARC", 10), T("Vyuziti", 2), T("INV_CIS", 6), I("INV_CIS_br"), T("CISLO_TEL", 80),
    I("OST_br"), I("MAJ_KOD_br"), I("MAJ_DRUH_br"), I("KU_KOD_br"), I("LES_URAD_br"), I("OST_P0_br"),
    I("OST_P_br"), I("OST_V_br"), I("KVAL_P_br"), I("DRUH_POZ_br"), I("OST_VYUZ_br"), I("POT_VLAST_br"),
    I("SKUPPARC_br"), I("VYUZITI_br"),
    LHP_OCHRANA_BEZ_PLT(0), LHP_OCHRANA_BEZ_PLT_BR,
};
// VYUZITI_br marks OP_DRUH here. kBezlesiBarvy and kJineBarvy have no entry for VYUZITI_br, so
// ZnackyBarvy gives an empty list for it in those tables.
constexpr std::array kOstatniBarvy{
    B("OST_br", "OST"), B("MAJ_KOD_br", "MAJ_KOD_OST"), B("MAJ_DRUH_br", "MAJ_DRUH_OST"),
    B("KU_KOD_br", "KU_KOD_OST"), B("LES_URAD_br", "LES_URAD_OST"), B("KVAL_P_br", "KVAL_P_OST"),
    B("POT_VLAST_br", "POT_VLAST_OST"), B("SKUPPARC_br", "SKUPPARC_OST"), B("INV_CIS_br", "INV_CIS_OST"),
    B("DRUH_POZ_br", "DRUH_POZ_OST"), B("OST_P0_br", "OST_P0"), B("OST_P_br", "OST_P_st"), B("OST_V_br", "OST_V_st"),
    B("OST_VYUZ_br", "OST_VYUZ"), B("VYUZITI_br", "OP_DRUH"), LHP_OCHRANA_BARVY,
};

// Stand-group columns, with the edition-only columns last. FACE, BOTANLOK, ZOOLLOK and StupPrir
// exist only in Velan, TYPMANAG in Velan or Skalovec, and MNG_REZIM with everything after it only
// in Park.
constexpr std::array kPs{
    I("ID"), I("VAZBA"), Tz("PSK", 6), I("LES_URAD"), I("KU_KOD"), I("PRIB_VZD"), Tz("HOSP_TVAR", 1),
    Tz("TER_TYP", 2), Tz("Terenni_skupina", 3), I("Uzivatel"), I("HOSP_ZP"), N("PSK_P"), N("PSK_P0"), N("PSK_V"),
    I("KVAL_P"), I("POT_VLAST"), Tz("SKUPPARC", 10), Tz("DAN", 1), T("CISLO_TEL", 80), T("TXTNEPIS", 255),
    I("TXTNEPIS_br"), I("PocCasti"), T("StareOzn", 25), I("StareOzn_br"), I("CIL_HS"), I("CIL_HS_br"),
    I("PSK_br"), I("PSK_P_br"), I("MAJ_KOD_br"), I("KU_KOD_br"), I("LES_URAD_br"), I("LT_br"), I("SLT_br"),
    I("PRIB_VZD_br"), I("HOSP_TVAR_br"), I("HOSP_ZP_br"), I("TER_TYP_br"), I("Terenni_skupina_br"),
    I("Uzivatel_br"), I("OLH_br"), I("PSK_P0_br"), I("PSK_V_br"), I("KVAL_P_br"), I("POT_VLAST_br"),
    I("SKUPPARC_br"), I("DAN_br"),
    I("LVS"), I("LVS_BR"), T("PLT", 5), LHP_OCHRANA_BEZ_PLT(0), I("PLT_BR"), LHP_OCHRANA_BEZ_PLT_BR,
    T("LT", 5), T("SLT", 3),
    T("PrirStan", 10), T("Biotop", 10), T("RSO", 6), T("Revize", 10), T("Prioritni", 4), I("Rok_Sum"),
    T("StupPriroz", 3), T("KodLokDruh", 10),
    T("FACE", 1, V), T("BOTANLOK", 10, V), T("ZOOLLOK", 10, V), T("StupPrir", 3, V), T("TYPMANAG", 12, V | K),
    T("MNG_REZIM", 4, P), I("MNG_REZIM_br", P), I("TYP_POR", P), T("STP", 3, P), T("DIL_PLO", 3, P),
    T("ST_PR", 4, P), T("SP_MNG", 4, P), T("NPS_Z_CIS", 5, P),
};
// PSK_P_br carries two marks, PSK_P and PSK_P_DEZ. TXTNEPIS_br marks TxtNepis: the lookup ignores
// case on the column, but the mark is returned as spelled here.
constexpr std::array kPsBarvy{
    B("PSK_br", "PSK"), B("PSK_P_br", "PSK_P"), B("PSK_P_br", "PSK_P_DEZ"), B("StareOzn_br", "StareOzn"),
    B("LES_URAD_br", "LES_URAD"), B("KU_KOD_br", "KU_KOD"), B("PRIB_VZD_br", "PRIB_VZD"), B("CIL_HS_br", "CIL_HS"),
    B("HOSP_TVAR_br", "HOSP_TVAR"), B("TER_TYP_br", "TER_TYP"), B("Terenni_skupina_br", "Terenni_skupina"),
    B("Uzivatel_br", "Uzivatel"), B("HOSP_ZP_br", "HOSP_ZP"), B("PSK_P0_br", "PSK_P0"), B("PSK_V_br", "PSK_V"),
    B("KVAL_P_br", "KVAL_P"), B("POT_VLAST_br", "POT_VLAST"), B("SKUPPARC_br", "SKUPPARC"), B("DAN_br", "DAN"),
    B("TXTNEPIS_br", "TxtNepis"), B("LT_br", "LT"), B("SLT_br", "SLT"), B("LVS_BR", "LVS"), B("PLT_BR", "PLT"),
    LHP_OCHRANA_BARVY, B("MNG_REZIM_br", "MNG_REZIM"),
};

constexpr std::array kPsPozn{I("ID"), I("VAZBA"), T("POZNAMKA", 255), I("POZNAMKA_br")};
// The group notes' companion is spelled POZNAMKA_br, the stand notes' one Poznamka_br. ZnackyBarvy
// finds either regardless of case.
constexpr std::array kPsPoznBarvy{B("POZNAMKA_br", "PSK_TEXT")};

// The 2011 layout; PoleTabulky turns it into the older one.
constexpr std::array kEtaz{
    I("ID"), I("VAZBA"), Tz("ETAZ", 2), Tz("HS", 3), N("ETAZ_PP"), N("ETAZ_PS"), I("PODIL_ET"), I("OBMYTI"),
    I("OBN_DOBA"), I("POC_OBNOVY"), I("PROC_HS"), I("VEK"), I("ZAKM_ET"), I("Metoda_zjisteni_zasoby"),
    I("KVAL_HS"), I("Rok_zjisteni_zasoby"), Tz("MZD", 20), Tz("HOSP_TV", 1), T("EtVedle", 1), Tz("TO_ZPUSOB", 2),
    N("TBH_P"), I("TBH_P_br"), I("ProcentoTBH"), I("ProcentoTBH_br"), I("KVAL_HS_BR"), I("EtVedle_BR"),
    I("ETAZ_br"), I("HS_br"), I("ETAZ_PP_br"), I("ETAZ_PS_br"), I("PODIL_ET_br"), I("OBMYTI_br"), I("OBN_DOBA_br"),
    I("POC_OBNOVY_br"), I("HOSP_ZP_br"), I("VEK_br"), I("ZAKM_ET_br"), I("Metoda_zjisteni_zasoby_br"),
    I("Rok_zjisteni_zasoby_br"), I("MZD_br"), I("TO_ZPUSOB_br"), I("HOSP_TV_br"), I("EKOL_HOD_br"),
    I("PROC_HS_br"), I("ZAL_P_DEZ_br"),
    T("STR_VRS", 3, P), T("TL_TR", 5, P), I("ZAP", P),
};
// For etaz2010, PoleTabulky drops PODIL_ET and PODIL_ET_br and renames ZAKM_ET_br to ZAKM_br, so
// both names are listed here as marking ZAKM, and either layout finds its own. HOSP_ZP_br has no
// entry, and MZD_br marks MZDs.
constexpr std::array kEtazBarvy{
    B("ETAZ_br", "ETAZ"), B("HS_br", "HS"), B("ETAZ_PP_br", "ETAZ_PP"), B("ETAZ_PS_br", "ETAZ_PS"),
    B("PODIL_ET_br", "PODIL_ET"), B("OBMYTI_br", "OBMYTI"), B("OBN_DOBA_br", "OBN_DOBA"),
    B("POC_OBNOVY_br", "POC_OBNOVY"), B("VEK_br", "VEK"), B("KVAL_HS_BR", "KVAL_HS"),
    B("Rok_zjisteni_zasoby_br", "Rok_zjisteni_zasoby"), B("HOSP_TV_br", "HOSP_TV"), B("EtVedle_BR", "EtVedle"),
    B("TO_ZPUSOB_br", "TO_ZPUSOB"), B("EKOL_HOD_br", "EKOL_HOD"), B("ZAL_P_DEZ_br", "ZAL_P_DEZ"),
    B("ProcentoTBH_br", "ProcentoTBH"), B("ZAKM_ET_br", "ZAKM"), B("ZAKM_br", "ZAKM"),
    B("Metoda_zjisteni_zasoby_br", "M_Z_ZASOBY"), B("MZD_br", "MZDs"), B("TBH_P_br", "TBH_P_DEZ"),
};

// One proposal row per action. N_Druh_Vykonu is its kind, which selects the keyed view that shows
// it (kKomponenty) and the mark its companions stand for.
constexpr std::array kNavrh{
    I("ID"), I("VAZBA"), I("N_Druh_Vykonu"), T("N_Zkratka_Dreviny", 3), N("N_Plocha"), Tz("N_Nalehavost", 3),
    I("Pocet_Zasahu"), Tz("Duvod", 2), I("N_Objem"), I("N_Procento"), I("N_ObjemHa"), Tz("ZpZadTV", 1),
    Tz("STAV_ZPRAC", 3),
    I("N_Druh_vykonu_br"), I("N_Zkratka_dreviny_br"), I("N_Nalehavost_br"), I("N_Objem_br"), I("N_Plocha_br"),
    I("N_Procento_br"), I("N_ObjemHa_br"), I("Pocet_Zasahu_br"), I("Duvod_br"), I("Druh_br"),
};
// The kind decides the mark: N_Plocha_br means ZAL_P for kinds 0-7, TO_P_DEZ for 10, TV_P_DEZ for
// 11 and PRO_P for 12. ZnackyBarvy ignores `druhy` and returns all four. Druh_br has no entry.
constexpr std::array kNavrhBarvy{
    B("N_Druh_vykonu_br", "ZAL_DRUH", "0-7"), B("N_Zkratka_dreviny_br", "ZAL_DR", "0-7"),
    B("N_Plocha_br", "ZAL_P", "0-7"), B("N_Plocha_br", "TO_P_DEZ", "10"), B("N_Plocha_br", "TV_P_DEZ", "11"),
    B("N_Plocha_br", "PRO_P", "12"), B("N_Nalehavost_br", "TO_NAL", "10"), B("N_Nalehavost_br", "TV_NAL", "11"),
    B("N_Nalehavost_br", "PRO_NAL", "12"), B("Pocet_Zasahu_br", "TO_POC", "10"), B("Pocet_Zasahu_br", "TV_POC", "11"),
    B("Pocet_Zasahu_br", "PRO_POC", "12"), B("N_Objem_br", "DR_TO", "10"), B("N_Objem_br", "DR_TV", "11"),
    B("N_Procento_br", "ZAL_DR_P", "0-7"), B("N_Procento_br", "N_ProcentoTV", "11"),
    B("N_ObjemHa_br", "N_ObjemHaTV", "11"),
};

// Species columns. TVyb and the seven TL columns exist only in the SLP edition.
constexpr std::array kDrevina{
    I("ID"), I("VAZBA"), T("DR_ZKR", 3), I("ZAST"), I("TLOUSTKA"), I("VYSKA"), I("BON_A"), I("ZAS_TAB_HA"),
    I("DR_ZAS_HA"), I("DR_ZAS_CELK"), I("POCET_KMENU"), N("VYCETNI_ZAKLADNA"), Tz("GEN_KLAS", 1),
    Tz("VYB_STR", 1), Tz("PUVOD_DR", 2), Tz("IMISE", 2), I("PROC_SOUS"), Tz("DR_KVAL", 1), I("BON_R"), N("Vi"),
    I("METODA_ZJISTENI_PRIRUSTU"), I("DR_CBP"), N("PLOCHA_DREVINY"), Tz("ZPZADZAS", 1), Tz("STAV_ZPRAC", 3),
    I("GEN_PUVOD"), T("GEN_PUVOD_OBLAST", 10), I("RS_KLON"), I("POC_JEHL"), N("HMOT"),
    I("DR_ZKR_br"), I("ZAST_br"), I("VYSKA_br"), I("TLOUSTKA_br"), I("Vi_br"), I("ZAS_TAB_HA_br"),
    I("DR_ZAS_HA_br"), I("DR_ZAS_CELK_br"), I("POCET_KMENU_br"), I("VYCETNI_ZAKLADNA_br"), I("BON_A_br"),
    I("BON_R_br"), I("GEN_KLAS_br"), I("PLOCHA_DREVINY_br"), I("IMISE_br"), I("DR_KVAL_br"), I("PROC_SOUS_br"),
    I("VYB_STR_br"), I("PUVOD_DR_br"), I("POC_JEHL_br"), I("STAV_ZPRAC_br"), I("GEN_PUVOD_br"),
    I("GEN_PUVOD_OBLAST_br"), I("RS_KLON_br"),
    I("TVyb", S), I("TL8_16", S), I("TL16_24", S), I("TL24_36", S), I("TL36_52", S), I("TL52_72", S),
    I("TL72_plus", S),
};
// DR_ZAS_CELK_br marks DR_ZAS_CEL and PUVOD_DR_br marks DR_PUVOD, names unlike their columns.
// STAV_ZPRAC_br has no entry.
constexpr std::array kDrevinaBarvy{
    B("DR_ZKR_br", "DR_ZKR"), B("ZAST_br", "ZAST"), B("TLOUSTKA_br", "TLOUSTKA"), B("VYSKA_br", "VYSKA"),
    B("BON_A_br", "BON_A"), B("ZAS_TAB_HA_br", "ZAS_TAB_HA"), B("DR_ZAS_HA_br", "DR_ZAS_HA"),
    B("POCET_KMENU_br", "POCET_KMENU"), B("VYCETNI_ZAKLADNA_br", "VYCETNI_ZAKLADNA"), B("GEN_KLAS_br", "GEN_KLAS"),
    B("VYB_STR_br", "VYB_STR"), B("IMISE_br", "IMISE"), B("PROC_SOUS_br", "PROC_SOUS"), B("DR_KVAL_br", "DR_KVAL"),
    B("BON_R_br", "BON_R"), B("Vi_br", "Vi"), B("PLOCHA_DREVINY_br", "PLOCHA_DREVINY"), B("POC_JEHL_br", "POC_JEHL"),
    B("GEN_PUVOD_br", "GEN_PUVOD"), B("GEN_PUVOD_OBLAST_br", "GEN_PUVOD_OBLAST"), B("RS_KLON_br", "RS_KLON"),
    B("DR_ZAS_CELK_br", "DR_ZAS_CEL"), B("PUVOD_DR_br", "DR_PUVOD"),
};

// POSKOZ.DB has no ID column, so its rows are reached only through VAZBA, the species they belong
// to (Tb_Poskoz's master is TB_DR).
constexpr std::array kPoskoz{I("VAZBA"), I("Druh_poskozeni"), I("Stupen_poskozeni"), I("Druh_poskozeni_br"),
                             I("Stupen_poskozeni_br")};
constexpr std::array kPoskozBarvy{B("Druh_poskozeni_br", "POSKOZ_D"), B("Stupen_poskozeni_br", "POSKOZ_R")};

// ID.DB holds one counter per name, in an 8-character text column. That width is what JmenoCitace
// cuts names to.
constexpr std::array kId{T("Tabulka", 8), N("ID")};

#undef LHP_OCHRANA_BEZ_PLT
#undef LHP_OCHRANA_BEZ_PLT_BR
#undef LHP_OCHRANA_BARVY

// The empty companion list, shared by LHC.DB and ID.DB.
constexpr std::array<Barva, 0> kBezBarev{};

// A null counter marks the five tables without an ID.DB counter: LHC, both note tables, POSKOZ and
// ID.DB itself. ZvlSt.DB's counter name ZVL_STATUT is longer than 8 characters, so JmenoCitace
// shortens it.
constexpr std::array kTabulky{
    Tabulka{"LHC.DB", nullptr, kLhc, kBezBarev},
    Tabulka{"ODDELENI.DB", "ODDELENI", kOdd, kOddBarvy},
    Tabulka{"DILEC.DB", "DILEC", kDil, kDilBarvy},
    Tabulka{"POROST.DB", "POROST", kPor, kPorBarvy},
    Tabulka{"POR_POZN.DB", nullptr, kPorPozn, kPorPoznBarvy},
    Tabulka{"PREKRYV.DB", "PREKRYV", kPrekryv, kPrekryvBarvy},
    Tabulka{"ZvlSt.DB", "ZVL_STATUT", kZvlSt, kZvlStBarvy},
    Tabulka{"BEZLESI.DB", "BEZLESI", kBezlesi, kBezlesiBarvy},
    Tabulka{"JINE_POZ.DB", "JINE_POZ", kJine, kJineBarvy},
    Tabulka{"OST_POZ.DB", "OST_POZ", kOstatni, kOstatniBarvy},
    Tabulka{"PS.DB", "PS", kPs, kPsBarvy},
    Tabulka{"PS_POZN.DB", nullptr, kPsPozn, kPsPoznBarvy},
    Tabulka{"ETAZ.DB", "ETAZ", kEtaz, kEtazBarvy},
    Tabulka{"NAVRH.DB", "NAVRH", kNavrh, kNavrhBarvy},
    Tabulka{"DREVINA.DB", "DREVINA", kDrevina, kDrevinaBarvy},
    Tabulka{"POSKOZ.DB", nullptr, kPoskoz, kPoskozBarvy},
    Tabulka{"ID.DB", nullptr, kId, kBezBarev},
};

// Index of the keyed proposal views: by parent, then kind, then ID, so the rows group by storey
// and kind.
constexpr const char* kNavrhKlic = "Vazba;N_Druh_vykonu;ID";

// Four components are keyed views of NAVRH.DB that differ only by kind range (11, 10, 0-7, 12).
// Tb_navrh1 reads navrh.db by VAZBA alone, with no range. TB_LHC, TB_ODD and TB_ID have no master
// and an empty index, so they run in file order.
constexpr std::array kKomponenty{
    Komponenta{"TB_SK", "PS.DB", "VAZBA", "TB_Porost"},
    Komponenta{"TB_ETAZ", "ETAZ.DB", "VAZBA", "TB_SK"},
    Komponenta{"TB_DR", "DREVINA.DB", "VAZBA", "TB_ETAZ"},
    Komponenta{"TB_NAVRH", "NAVRH.DB", kNavrhKlic, "TB_ETAZ", 11, 11},
    Komponenta{"Tb_navrh1", "navrh.db", "VAZBA", "TB_ETAZ"},
    Komponenta{"TB_TEZOB", "NAVRH.DB", kNavrhKlic, "TB_ETAZ", 10, 10},
    Komponenta{"TB_ZAL", "NAVRH.DB", kNavrhKlic, "TB_ETAZ", 0, 7},
    Komponenta{"TB_Pror", "NAVRH.DB", kNavrhKlic, "TB_ETAZ", 12, 12},
    Komponenta{"Tb_Poskoz", "POSKOZ.DB", "vazba", "TB_DR"},
    Komponenta{"TB_LHC", "LHC.DB", "", nullptr},
    Komponenta{"TB_ODD", "ODDELENI.DB", "", nullptr},
    Komponenta{"TB_DL", "DILEC.DB", "VAZBA", "TB_ODD"},
    Komponenta{"TB_Porost", "POROST.DB", "VAZBA", "TB_DL"},
    Komponenta{"TB_POR_POZN", "POR_POZN.DB", "VAZBA", "TB_Porost"},
    Komponenta{"TB_PS_POZN", "PS_POZN.DB", "VAZBA", "TB_SK"},
    Komponenta{"TB_PREKRYV1", "PREKRYV.DB", "VAZBA", "TB_Porost"},
    Komponenta{"Tb_ZvlSt", "ZvlSt.DB", "VAZBA", "TB_Porost"},
    Komponenta{"Tb_BZL", "BEZLESI.DB", "vazba", "TB_Porost"},
    Komponenta{"Tb_jine", "JINE_POZ.DB", "VAZBA", "TB_Porost"},
    Komponenta{"Tb_OST", "OST_POZ.DB", "VAZBA", "TB_Porost"},
    Komponenta{"TB_ID", "ID.DB", "", nullptr},
};

}  // namespace

// The entry whose name member equals the name, letter case ignored.
template <class T>
const T* Najdi(std::span<const T> seznam, const QString& jmeno, const char* T::*clen)
{
    // A linear scan where the first match wins. Null comes back when no entry's name matches.
    for (const T& x : seznam)
        if (jmeno.compare(QLatin1String(x.*clen), Qt::CaseInsensitive) == 0)
            return &x;
    return nullptr;
}

namespace {

// Text maps to String, and so does any value the switch does not name.
FieldType TypPole(TypSloupce t)
{
    switch (t) {
    case TypSloupce::Integer: return FieldType::Integer;
    case TypSloupce::Number: return FieldType::Float;
    case TypSloupce::Date: return FieldType::Date;
    case TypSloupce::Text: break;
    }
    return FieldType::String;
}

}  // namespace

// Views onto static arrays, valid for the whole run of the program.
std::span<const Tabulka> Tabulky()
{
    return kTabulky;
}

const Tabulka* NajdiTabulku(const QString& soubor)
{
    return Najdi(std::span<const Tabulka>(kTabulky), soubor, &Tabulka::soubor);
}

std::span<const Komponenta> Komponenty()
{
    return kKomponenty;
}

const Komponenta* NajdiKomponentu(const QString& jmeno)
{
    return Najdi(std::span<const Komponenta>(kKomponenty), jmeno, &Komponenta::jmeno);
}

std::vector<FieldDef> PoleTabulky(const Tabulka& tabulka, unsigned vydani, bool etaz2010)
{
    // The storey table is recognised by its exact file name, letter case included, unlike the
    // lookups.
    const bool etaz = QLatin1String(tabulka.soubor) == QLatin1String("ETAZ.DB");
    std::vector<FieldDef> out;
    for (const Sloupec& s : tabulka.sloupce) {
        // A tagged column stays when any of its editions is in force. With VydaniPark|VydaniSLP,
        // Vyb_Les (S) and ZONACE (P) stay and TYPMANAG (V|K) is dropped. With 0, only untagged
        // columns stay.
        if (s.vydani != 0 && (s.vydani & vydani) == 0)
            continue;
        QString jmeno = QLatin1String(s.jmeno);
        // The older storey layout, applied only to ETAZ.DB. Removing three characters at index 4
        // turns ZAKM_ET into ZAKM and ZAKM_ET_br into ZAKM_br.
        if (etaz && etaz2010) {
            if (jmeno == QLatin1String("PODIL_ET") || jmeno == QLatin1String("PODIL_ET_br"))
                continue;
            if (jmeno.startsWith(QLatin1String("ZAKM_ET")))
                jmeno.remove(4, 3);  // ZAKM, ZAKM_br
        }
        FieldDef d;
        d.Name = jmeno;
        d.DataType = TypPole(s.typ);
        // Only text columns get a size. T and Tz give their width alike, because `zvolena` is not
        // used here.
        d.Size = s.typ == TypSloupce::Text ? s.sirka : 0;
        out.push_back(d);
    }
    return out;
}

// Matches the companion column ignoring case and returns every matching entry's mark in catalogue
// order, ignoring `druhy`. A column that is not a companion gives an empty list.
QStringList ZnackyBarvy(const Tabulka& tabulka, const QString& sloupec)
{
    QStringList out;
    for (const Barva& b : tabulka.barvy)
        if (sloupec.compare(QLatin1String(b.sloupec), Qt::CaseInsensitive) == 0)
            out << QLatin1String(b.znacka);
    return out;
}

QString JmenoCitace(const QString& jmeno)
{
    // Names of 8 characters or fewer pass unchanged. ZVL_STATUT becomes ZVL_STAT.
    return jmeno.left(8);
}

}  // namespace lhp::db98

namespace lhp::db98 {

namespace {

// The header's constants index this array: entries 20 to 26 (Tb9_6Win to TbObce6) are the
// cadastral group, and entry 27 (TB_GenKL) starts the group opened after the management-set
// tables. KU.db and Obce.db each serve two components. Only Tb_RustTab overrides the default
// single key column, with 4.
constexpr std::array kCiselniky{
    TabulkaSeznamu{"Tb_Nal", "CIS_NALEKomb.DB", "KOD:S, POPIS:A30"},
    TabulkaSeznamu{"Tb_tvar", "TVAR.DB", "Kod:A1, POPIS:A15"},
    TabulkaSeznamu{"TB_HZ", "ZPUSOB.DB", "Kod:N, POPIS:A15"},
    TabulkaSeznamu{"TB_ZJZ", "CIS_ZJZ.DB", "Kod:S, POPIS:A30"},
    TabulkaSeznamu{"Tb_Zvl_Stat", "ZVL_STAT.DB", "Kod:S, POPIS:A40"},
    TabulkaSeznamu{"Tb_DRUH_VLA", "DRUH_VLA.DB", "Kod:S, POPIS:A40"},
    TabulkaSeznamu{"Tb_paoh", "CIS_PAOH.DB", "Kod:A1, POPIS:A30"},
    TabulkaSeznamu{"Tb_leob98", "CIS_LEOB.DB", "Kod:A3, POPIS:A40"},
    TabulkaSeznamu{"Tb_leob99", "CISLOB99.DB", "Kod:A3, POPIS:A40"},  // columns chosen
    TabulkaSeznamu{"Tb_sdr_por", "SDR_POR.DB", "Kod:A1, POPIS:A28"},
    TabulkaSeznamu{"Tb_druh_poz", "DRUH_POZ.DB", "Kod:S, POPIS:A30"},
    TabulkaSeznamu{"Tb_pot_vla", "POT_VLA.DB", "Kod:S, POPIS:A30"},
    TabulkaSeznamu{"Tb_LT", "CisLT.DB", "Kod:A3, POPIS:A30"},
    TabulkaSeznamu{"Tb_SLT", "Cis_SLT.DB", "KOD:A2, POPIS:A30"},
    TabulkaSeznamu{"Tb_tety1", "CIS_TETY.DB", "Kod:S, POPIS:A30"},
    TabulkaSeznamu{"TB_LDU", "CIS_LDU.DB", "Kod:S, POPIS:A30"},
    TabulkaSeznamu{"Tb_kval_p", "KVAL_P.DB", "Kod:S, POPIS:A40"},
    TabulkaSeznamu{"Tb_duv_tezb", "DUV_TEZB.DB", "Kod:S, POPIS:A40"},
    TabulkaSeznamu{"Tb_druh_zal", "DRUH_ZAL.DB", "Kod:S, POPIS:A40"},
    TabulkaSeznamu{"Tb_dan", "CIS_DAN.DB", "Kod:A1, POPIS:A40"},  // POPIS width chosen
    // The cadastral group (failures ignored); columns chosen.
    TabulkaSeznamu{"Tb9_6Win", "9_6_WIN.db", "identcis:I, NAZEV:A40"},
    TabulkaSeznamu{"TbKU", "KU.db", "KODKU6:I, KODOB:A6, NAZEV:A40"},
    TabulkaSeznamu{"TbObce", "Obce.db", "KODOB:A6, CISORP:I, NAZEV:A40"},
    TabulkaSeznamu{"TbORP", "Orp.db", "KODORP:I, NAZEV:A40"},
    TabulkaSeznamu{"Tb_KU6", "KU6.DB", "Kod:I, POPIS:A40"},
    TabulkaSeznamu{"TbKU6", "KU.db", "KODKU6:I, KODOB:A6, NAZEV:A40"},
    TabulkaSeznamu{"TbObce6", "Obce.db", "KODOB:A6, CISORP:I, NAZEV:A40"},
    // Opened after the management-set tables.
    TabulkaSeznamu{"TB_GenKL", "GEN_KLAS.DB", "Kod:A1, POPIS:A40"},
    TabulkaSeznamu{"tb_imise98", "IMISE.DB", "Kod:A2, POPIS:A40"},
    TabulkaSeznamu{"TB_Imise99", "IMISE99.DB", "Kod:A2, POPIS:A40"},  // columns chosen
    TabulkaSeznamu{"Tb_kategorie", "KATEGORI.DB", "Kod:A3, POPIS:A45, KATEGOR:A19"},
    TabulkaSeznamu{"Tb_Puvod", "PUVOD_DR.DB", "Kod:S, POPIS:A40"},
    TabulkaSeznamu{"TB_POSK", "CISPOSK1.DB", "KOD:S, POPIS:A30"},
    TabulkaSeznamu{"tb_DrevCis", "CIS_DREV.DB",
                   "CKOD:A3, POPIS_CS:A30, NKOD:S, POPIS_INT:A30, CISLO_SLHP:S, POP_NEMEC:A30, KOD_NEM:A4"},
    TabulkaSeznamu{"Tb_CIS_BEZL", "CIS_BEZL.DB", "KOD:A3, POPIS:A40"},
    TabulkaSeznamu{"TB_Cis_Jine", "Cis_jine.db", "KOD:A3, POPIS:A40"},
    TabulkaSeznamu{"Tb_ZP_TEZBY", "ZP_TEZBY.DB", "Kod:A1, POPIS:A40"},   // columns chosen
    TabulkaSeznamu{"Tb_ODVOZ_TEZ", "ODV_TEZ.DB", "Kod:A1, POPIS:A40"},  // columns chosen
    TabulkaSeznamu{"Tb_RustTab", "RustTab.db", "DR:A3, BON:S, VEK:S, VEK2:S, BEZNPRIR:I, Z_HR_H:I, CELKPROD:I", 4},
};

// The shared prefix of the stand-linked tables. Its five columns (four location columns and ID)
// are the five key columns those entries declare. PorZvl and PorKtg lack PSKBzlJP and declare 4,
// and Tb_MelDrVyhl declares none.
#define LHP_POR_KLIC "ODDELENI:I, DILEC:A1, POROST:A1, PSKBzlJP:A12, ID:I, "
constexpr std::array kTabulkyPHS{
    TabulkaSeznamu{"TB_OrgUr1", "ORGUR1.DB", "KOD:I, POPIS:A20"},
    TabulkaSeznamu{"TB_OrgUr2", "ORGUR2.DB", "KOD:I, POPIS:A20"},
    TabulkaSeznamu{"Tb_OrgUr3", "ORGUR3.DB", "KOD:I, POPIS:A20"},
    // Columns of these five chosen (the module reads the listed ones).
    TabulkaSeznamu{"TB_Majetky", "MAJETKY.DB", "MAJ_KOD:A10, MAJ_DRUH:I, MAJ_NAZ:A40"},
    TabulkaSeznamu{"TB_KATAStry", "KATASTRY.DB", "KU_KOD:I, NAZEV:A40, ORP:I"},
    TabulkaSeznamu{"TB_OLH", "OLH.DB", "KOD:I, POPIS:A40"},
    TabulkaSeznamu{"TB_HS", "TAB_HS.DB", "HS:A3, POPIS:A40, ODVOZ_TEZ:A1, SEST_DTO:A2"},
    TabulkaSeznamu{"Tb_probir", "Probir.DB", "HS:A3, PROC:I"},
    TabulkaSeznamu{"Tb_cisSchu", "CisSCHU.db", "SCHU_KOD:N, SCHU_NAZEV:A50, SCHU_SML:A50, SCHU_POPIS:A255"},
    TabulkaSeznamu{"Tb_PorPO", "PorPO.DB", LHP_POR_KLIC "PO_KOD:N, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorPP", "PorPP.DB", LHP_POR_KLIC "PP_KOD:N, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorPR", "PorPR.DB", LHP_POR_KLIC "PR_KOD:N, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorNPR", "PorNPR.DB", LHP_POR_KLIC "NPR_KOD:N, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorNPP", "PorNPP.DB", LHP_POR_KLIC "NPP_KOD:N, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorEVL", "PorEVL.DB", LHP_POR_KLIC "EVL_KOD:N, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorSCHU", "PorSCHU.DB", LHP_POR_KLIC "SCHU_KOD:N, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorCHKO", "PorCHKO.DB", LHP_POR_KLIC "CHKO_KOD:N, CHKO_Z_KOD:I, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorNP", "PorNP.DB", LHP_POR_KLIC "NP_KOD:N, NP_Z_KOD:I, NAZEV:A30, TEXT:A50", 5},
    TabulkaSeznamu{"Tb_PorZvl", "PorZvl.DB", "ODDELENI:I, DILEC:A1, POROST:A1, ID:I, ZVL_KOD:N, TEXT:A50", 4},
    TabulkaSeznamu{"TB_PorKtg", "PorKtg.DB", "ODDELENI:I, DILEC:A1, POROST:A1, ID:I, KTG:A4, TEXT:A50", 4},
    // Columns chosen.
    TabulkaSeznamu{"Tb_MelDrVyhl", "MelDrVyhl.DB", "oHS:I, LT:A80, hDR:A3, p:I, DR:A80", 0},
};
#undef LHP_POR_KLIC

}  // namespace

// These take the place of the catalogue entry of the same component when the settings choose them.
// Each keeps that entry's component name and columns and changes only the file.
const TabulkaSeznamu kZvlStBezOchrany{"Tb_Zvl_Stat", "ZVL_STBzOchr.DB", "Kod:S, POPIS:A40"};
const TabulkaSeznamu kTechnTyp{"Tb_tety1", "TechnTyp.db", "Kod:S, POPIS:A30"};

std::span<const TabulkaSeznamu> Ciselniky()
{
    return kCiselniky;
}

std::span<const TabulkaSeznamu> TabulkyPHS()
{
    return kTabulkyPHS;
}

const TabulkaSeznamu* NajdiTabulkuPHS(const QString& komponenta)
{
    return Najdi(std::span<const TabulkaSeznamu>(kTabulkyPHS), komponenta, &TabulkaSeznamu::komponenta);
}

// Example: "Kod:A3, POPIS:A40" gives Kod as String of size 3 and POPIS as String of size 40, while
// "KOD:S" gives SmallInt. Blanks around each part are trimmed and empty parts between commas are
// skipped.
std::vector<FieldDef> PoleZPopisu(const QString& popis)
{
    std::vector<FieldDef> out;
    for (const QString& cast : popis.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList nt = cast.trimmed().split(QLatin1Char(':'));
        const QString t = nt.value(1).trimmed().toUpper();
        FieldDef d;
        d.Name = nt.value(0).trimmed();
        // The type letter is read upper-cased, so "s" means S. A part with no type, such as "Kod",
        // falls to the text branch with size 0.
        switch (t.isEmpty() ? u'A' : t.at(0).unicode()) {
        case u'S': d.DataType = FieldType::SmallInt; break;
        case u'I': d.DataType = FieldType::Integer; break;
        case u'N': d.DataType = FieldType::Float; break;
        case u'D': d.DataType = FieldType::Date; break;
        case u'L': d.DataType = FieldType::Boolean; break;
        default:
            d.DataType = FieldType::String;
            // The digits after the letter give the size: A30 gives 30. Any other letter also
            // becomes a String sized by its tail, and a non-numeric tail gives 0.
            d.Size = t.mid(1).toInt();
        }
        out.push_back(d);
    }
    return out;
}

}  // namespace lhp::db98
