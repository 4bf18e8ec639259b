// The stored fields of the plan classes as the plan's field tables give
// them: class, published name, the first name of the same field when the
// name is a further one, type kind, whether object files carry the name, the
// start value as its text (none: that of the field's first name, else 0, the
// empty text or False by the kind) and whether the name can be written. Rows go class by class from the bases
// down, each class's rows in table order; a class's row for a name that a
// base already lists restates that name's start value on the class.
//
// Only the derived properties that the field tables name as streamed are
// allowed beyond the rows among a class's streamed properties.
#pragma once

#include "model/E_LesOdd.h"

namespace plan_pole {

using Trida = const TClass* (*)();

struct TabulkovePole {
    Trida trida;
    const char* jmeno;
    const char* pole;  // the field's first name when `jmeno` is another
    TTypeKind druh;
    bool ukladane;
    const char* start;  // none: the zero of the kind
    bool zapis;
    bool zahazuje = false;  // the name has a writer that keeps nothing
};

inline constexpr TTypeKind I = tkInteger;
inline constexpr TTypeKind D = tkFloat;
inline constexpr TTypeKind S = tkUString;
inline constexpr TTypeKind B = tkEnumeration;
inline constexpr bool ne = false;

// A field under its first name.
constexpr TabulkovePole P(Trida t, const char* jmeno, TTypeKind druh, bool ukladane = true,
                          const char* start = nullptr)
{
    return {t, jmeno, nullptr, druh, ukladane, start, true};
}
// A further name of the field first named `pole`.
constexpr TabulkovePole A(Trida t, const char* jmeno, const char* pole, TTypeKind druh,
                          bool ukladane = true, bool zapis = true)
{
    return {t, jmeno, pole, druh, ukladane, nullptr, zapis};
}

// A further name whose writer takes a value and keeps nothing.
constexpr TabulkovePole Z(Trida t, const char* jmeno, const char* pole, TTypeKind druh, bool ukladane = true)
{
    return {t, jmeno, pole, druh, ukladane, nullptr, false, true};
}

inline constexpr Trida LP = &TLesniPrvek::StaticClass;
inline constexpr Trida LHC = &TLHC::StaticClass;
inline constexpr Trida MAJ = &TMajitel::StaticClass;
inline constexpr Trida ODD = &TOddeleni::StaticClass;
inline constexpr Trida DIL = &TDilec::StaticClass;
inline constexpr Trida POR = &TPorost::StaticClass;
inline constexpr Trida PL = &TLesniPlosnyPrvek::StaticClass;
inline constexpr Trida PSK = &TPorostniSkupina::StaticClass;
inline constexpr Trida CP = &TCastParcely::StaticClass;
inline constexpr Trida NP = &TLesniPlosnyNeporostniPrvek::StaticClass;
inline constexpr Trida BZL = &TBezlesi::StaticClass;
inline constexpr Trida JP = &TJinyPozemek::StaticClass;
inline constexpr Trida OST = &TOstatni::StaticClass;
inline constexpr Trida KTG = &TKategorie1::StaticClass;
inline constexpr Trida ZVL = &TZvlSt::StaticClass;
inline constexpr Trida ORG = &TOrg_Uroven::StaticClass;
inline constexpr Trida NLI = &TNasobny_LongInt::StaticClass;
inline constexpr Trida NVL = &TNasobny_Vlastnik::StaticClass;
inline constexpr Trida ET = &TEtaz::StaticClass;
inline constexpr Trida DR = &TDrevina::StaticClass;
inline constexpr Trida ZAL = &TZalesneni::StaticClass;
inline constexpr Trida POSK = &TPoskozeni::StaticClass;
inline constexpr Trida RP = &TRadekPole::StaticClass;

inline constexpr TabulkovePole kPole[] = {
    // every plan element
    P(LP, "KontrolaP0110", I),
    P(LP, "JeNactenCely", B, ne, "True"),

    // the unit
    P(LHC, "LHC_KOD", I),
    P(LHC, "LHC_KOD_ID", I),
    P(LHC, "LHC_NAZ", S),
    P(LHC, "LHP_OD", S),
    A(LHC, "LHO_OD", "LHP_OD", S),
    P(LHC, "LHP_DO", S),
    A(LHC, "LHO_DO", "LHP_DO", S),
    P(LHC, "PUVOD_DAT", S),
    P(LHC, "HVOZD_KOD", S, true, "0"),  // an empty code reads "0"
    P(LHC, "ETAT_TO", I),
    P(LHC, "ETAT_TV", I),
    P(LHC, "ETAT", I),
    P(LHC, "LHP_DEZ", S),
    A(LHC, "LHO_DEZ", "LHP_DEZ", S, ne),
    P(LHC, "ETAT_TVYB", I),
    P(LHC, "LHP_Z_OD", S),
    A(LHC, "LHO_Z_OD", "LHP_Z_OD", S, ne),
    P(LHC, "LHP_Z_DO", S),
    A(LHC, "LHO_Z_DO", "LHP_Z_DO", S, ne),
    P(LHC, "LHP_Z_DEZ", S),
    A(LHC, "LHO_Z_DEZ", "LHP_Z_DEZ", S, ne),
    P(LHC, "TEZ_PROC", I),
    P(LHC, "NOR_PAS", I),
    P(LHC, "LHC_PN_PRO", I),
    P(LHC, "LHC_IND", I),
    P(LHC, "LHC_IND_TV", I),
    P(LHC, "LHC_IND_TO", I),
    P(LHC, "LHC_MAX", I),
    P(LHC, "LHP_LIC", S),
    A(LHC, "LHO_LIC", "LHP_LIC", S, ne),
    P(LHC, "LHP_Z_LIC", S),
    A(LHC, "LHO_Z_LIC", "LHP_Z_LIC", S, ne),
    P(LHC, "MVYCH_DO40", D),
    P(LHC, "VYCH_DO40", D),
    P(LHC, "LHP_NEZDAR", I),
    A(LHC, "LHO_NEZDAR", "LHP_NEZDAR", I),
    P(LHC, "KU_DATUM", S),
    P(LHC, "VerzeProPark1", B),
    P(LHC, "VerzeProSLPSmrkovin", B),
    P(LHC, "VerzeProVelan", B),
    P(LHC, "VerzeProSkalovec", B),
    P(LHC, "LHO", S),
    P(LHC, "ExportProQRD", B),

    // an owner
    P(MAJ, "MAJ_DRUH", I),
    P(MAJ, "MAJ_KOD", S),
    P(MAJ, "bLV", S),
    P(MAJ, "bTEZB_MAX", I),
    P(MAJ, "bRodneCis", S),
    P(MAJ, "bJmePrijm", S),
    P(MAJ, "bICO", S),
    P(MAJ, "bObchodJm", S),
    P(MAJ, "bZastupce", S),
    P(MAJ, "bAdrPSC", I),
    P(MAJ, "bAdrObec", S),
    P(MAJ, "bAdrUlice", S),
    P(MAJ, "bAdrCDomu", S),
    P(MAJ, "bObec", S),
    P(MAJ, "bOstatni", S),
    P(MAJ, "bbKOD", I),
    P(MAJ, "bDOPLKOD", I),
    P(MAJ, "bCISJEDN", S),
    P(MAJ, "bDATVYDANI", S),
    P(MAJ, "bUZIVATEL", S),
    P(MAJ, "bZADATEL", S),
    P(MAJ, "bCISORG", S),
    P(MAJ, "bODB_SPR", S),
    P(MAJ, "bNAJDATE", S),
    P(MAJ, "bNAJPLAT", S),
    P(MAJ, "bCJ_ROZHOD", S),
    P(MAJ, "bNAHRADA", S),
    P(MAJ, "bPOZN", S),
    P(MAJ, "bUZIV", S),
    P(MAJ, "bDOHODA", S),

    // a compartment; ODD_ID is the record id
    P(ODD, "Ulozeno", B, ne),
    P(ODD, "ODD", I),
    {ODD, "ODD_ID", "RId", I, ne, "-1", true},

    // a sub-compartment
    P(DIL, "DIL", S),

    // a stand
    P(POR, "POR", S),
    A(POR, "TVL", "POR", S),
    P(POR, "PAS_OHR", S),
    P(POR, "LES_OBL", S),
    P(POR, "LES_PODOBL", S),
    P(POR, "KAT_SPEC", I),
    P(POR, "MAJ_KOD", S),
    P(POR, "MAJ_DRUH", I),
    P(POR, "SDR_POR", S),
    P(POR, "DRUH_POZ", S),
    P(POR, "OLH_98", S),
    A(POR, "OLH_98n", "OLH_98", S),
    P(POR, "POR_TEXT_Vse", S),
    P(POR, "HIST_ROZD", S),
    P(POR, "HIST_LHC", I),
    P(POR, "HIST_LHPOD", S),
    P(POR, "KATEG_ST", S),
    P(POR, "DRUH_UZIV_ST", I),
    P(POR, "TER_SK_POR_ST", S),
    P(POR, "ZONACE", S),
    P(POR, "CISLO_ZONY", I),
    P(POR, "Vyb_Les", S),
    P(POR, "BezPrir", I),
    P(POR, "PoradiAktualnihoKatastruZeSkupin", I, ne),

    // every area element
    P(PL, "StaraPlocha", D),
    P(PL, "Plocha0", D),
    P(PL, "Vymera", D),
    P(PL, "Plocha", D),
    P(PL, "PlochaDleP0110", D),
    P(PL, "VymeraDleP0110", D),
    P(PL, "KVAL_P", I),
    P(PL, "KAT_PAR_KOD", I),
    A(PL, "POT_VLAST", "KAT_PAR_KOD", I, ne),
    P(PL, "SKUPPARC", S),
    P(PL, "LLES_URAD", I),
    P(PL, "KU_KOD", I),
    P(PL, "PouzivatPlochuJakoVymeru", B),
    P(PL, "Zona1", S),
    P(PL, "PLT", S),
    P(PL, "LT", S),
    P(PL, "SLT", S),
    P(PL, "CIL_HS", I),
    P(PL, "PO_KOD", I),
    P(PL, "CHKO_KOD", I),
    P(PL, "CHKO_Z_KOD", I),
    P(PL, "NP_KOD", I),
    P(PL, "NP_Z_KOD", I),
    P(PL, "PP_KOD", I),
    P(PL, "PR_KOD", I),
    P(PL, "SCHU_KOD", I),
    P(PL, "LVS", I),
    P(PL, "MAJ_KODtransf", S),
    P(PL, "MAJ_DRUHtransf", I),
    P(PL, "MNG_REZIM", S),
    A(PL, "MNG_REZ", "MNG_REZIM", S),
    A(PL, "NPS_KOD_1", "MNG_REZIM", S),

    // a stand group
    P(PSK, "Plocha", D, true, "1"),
    A(PSK, "PSK_P0", "Plocha0", D),
    A(PSK, "PSK_V", "Vymera", D),
    A(PSK, "PLT_PSK", "PLT", S),
    P(PSK, "PSK", S),
    A(PSK, "PSKnatvrdo", "PSK", S, ne),
    P(PSK, "PRIB_VZD", I),
    P(PSK, "HOSP_TVAR", S),
    P(PSK, "TER_TYP", S),
    P(PSK, "Terenni_skupina", S),
    P(PSK, "Uzivatel", I),
    P(PSK, "HOSP_ZP", I),
    P(PSK, "DAN", S),
    P(PSK, "PSK_TEXT", S),
    P(PSK, "SRAFA", I),
    P(PSK, "ZPUSOB_P0135", I),
    P(PSK, "TO_P_P0135", D, ne),
    P(PSK, "Proc_P0135", D),
    P(PSK, "ProcTO_P0135", D),
    P(PSK, "PSK_Nactene", S),
    P(PSK, "StareOzn", S),
    P(PSK, "Face", S),
    P(PSK, "BotanLok", S),
    P(PSK, "ZoolLok", S),
    P(PSK, "StupPrir", S),
    P(PSK, "TypManag", S),
    P(PSK, "TxtNepis", S),
    P(PSK, "STR_VRS", S),
    P(PSK, "DIL_PLO", S),
    P(PSK, "ST_PR", S),
    P(PSK, "SP_MNG", S),
    P(PSK, "NPS_Z_CIS", S),
    P(PSK, "PocetCasti", I),

    // a part of a parcel
    A(CP, "PAR_P0r", "Plocha0", D),
    A(CP, "PAR_Vr", "Vymera", D),
    P(CP, "PAR_SKU_KN", S),
    P(CP, "PAR_CIS", S),
    P(CP, "PAR_POD", S),
    P(CP, "PAR_DIL", S),
    P(CP, "CP_P0r", D),
    P(CP, "CP_CAST", S),
    P(CP, "DRUH_POZ", S),

    // the three kinds of non-stocked rows
    P(NP, "VYUZITI", S),
    P(NP, "INV_CIS", S),

    // a non-stocked forest land row
    A(BZL, "BZL_P0", "Plocha0", D),
    A(BZL, "BZL_V", "Vymera", D),
    A(BZL, "BZL_P", "Plocha", D),
    A(BZL, "KVAL_P_BZL", "KVAL_P", I, ne),
    A(BZL, "KAT_PAR_KOD_BZL", "KAT_PAR_KOD", I, ne),
    A(BZL, "POT_VLAST_BZL", "KAT_PAR_KOD", I, ne),
    A(BZL, "SKUPPARC_BZL", "SKUPPARC", S, ne),
    A(BZL, "PLT_BZL", "PLT", S),
    A(BZL, "LT_BZL", "LT", S),
    A(BZL, "SLT_BZL", "SLT", S),
    A(BZL, "SLT_XML", "SLT", S),
    A(BZL, "CIL_HS_BZL", "CIL_HS", I),
    A(BZL, "LVS_BZL", "LVS", I),
    A(BZL, "MAJ_KODtransfBZL", "MAJ_KODtransf", S),
    A(BZL, "BZL_MNG_REZIM", "MNG_REZIM", S),
    A(BZL, "BZL_DRUH", "VYUZITI", S),
    A(BZL, "INV_CIS_BZL", "INV_CIS", S),
    P(BZL, "BZL", I),
    P(BZL, "BZL_VYUZ", S),
    Z(BZL, "BZL_VYUZ1", "BZL_VYUZ", S, ne),

    // an other-land row
    A(JP, "JP_P0", "Plocha0", D),
    A(JP, "JP_V", "Vymera", D),
    A(JP, "JP_P", "Plocha", D),
    A(JP, "KVAL_P_JP", "KVAL_P", I, ne),
    A(JP, "KAT_PAR_KOD_JP", "KAT_PAR_KOD", I, ne),
    A(JP, "POT_VLAST_JP", "KAT_PAR_KOD", I, ne),
    A(JP, "SKUPPARC_JP", "SKUPPARC", S, ne),
    A(JP, "PLT_JP", "PLT", S),
    A(JP, "LT_JP", "LT", S),
    A(JP, "SLT_JP", "SLT", S),
    A(JP, "SLT_XML", "SLT", S),
    A(JP, "CIL_HS_JP", "CIL_HS", I),
    A(JP, "LVS_JP", "LVS", I),
    A(JP, "MAJ_KODtransfJP", "MAJ_KODtransf", S),
    A(JP, "JP_MNG_REZIM", "MNG_REZIM", S),
    A(JP, "JP_DRUH", "VYUZITI", S),
    A(JP, "INV_CIS_JP", "INV_CIS", S),
    P(JP, "JP", I),
    P(JP, "JP_PUPFL", S),
    P(JP, "DRUH_POZ", S, ne),
    A(JP, "DRUH_POZ_JP", "DRUH_POZ", S, ne),
    P(JP, "JP_VYUZ", S),

    // an other-area row
    A(OST, "OP_P0", "Plocha0", D),
    A(OST, "OST_P0", "Plocha0", D, ne),
    A(OST, "OP_V", "Vymera", D),
    A(OST, "OST_V", "Vymera", D, ne),
    A(OST, "OP_P", "Plocha", D),
    A(OST, "OST_P", "Plocha", D, ne),
    A(OST, "KVAL_P_OST", "KVAL_P", I, ne),
    A(OST, "KAT_PAR_KOD_OST", "KAT_PAR_KOD", I, ne),
    A(OST, "POT_VLAST_OST", "KAT_PAR_KOD", I, ne),
    A(OST, "SKUPPARC_OST", "SKUPPARC", S, ne),
    A(OST, "OP_DRUH", "VYUZITI", S),
    A(OST, "INV_CIS_OST", "INV_CIS", S),
    P(OST, "OP", I),
    A(OST, "OST", "OP", I, ne),
    P(OST, "DRUH_POZ", S),
    A(OST, "DRUH_POZ_OST", "DRUH_POZ", S, ne),
    P(OST, "OP_VYUZ", S),
    A(OST, "OST_VYUZ", "OP_VYUZ", S, ne),

    // stand rows
    P(KTG, "KATEGORIE", S),
    P(ZVL, "ZVL_STATUT", S),
    P(ZVL, "Z_Porostu", B),
    P(ORG, "ORG_UROVEN", I),

    // multi-valued rows
    P(NLI, "CISLO_LongInt", I),
    P(NVL, "CISLO_TEL", I),

    // a storey
    P(ET, "ETAZ", S),
    P(ET, "ETAZ_nactene", S),
    P(ET, "HS", S),
    P(ET, "ETAZ_PP", D),
    P(ET, "ETAZ_PS", D),
    P(ET, "ETAZ_PSMenit", B),
    P(ET, "PODIL_ET", I, true, "100"),
    P(ET, "OBMYTI", I),
    P(ET, "OBN_DOBA", I),
    P(ET, "POC_OBNOVY", I),
    P(ET, "VEK", I),
    P(ET, "ZAKM", I),
    P(ET, "KVAL_HS", I),
    P(ET, "M_Z_ZASOBY", I),
    // Read derived: a new storey's -1 (not filled) reads as its management
    // set's percentage, 0; the removal class of a storey without a stand "D".
    P(ET, "M_TEZ_PROC", I, true, "0"),
    P(ET, "ODVOZ_TEZ", S, ne, "D"),
    P(ET, "Rok_zjisteni_zasoby", I),
    P(ET, "MZDi", I),
    A(ET, "MZD", "MZDi", I, ne, false),
    P(ET, "HOSP_TV", S),
    P(ET, "EtVedle", S),
    P(ET, "EKOL_HOD", S),
    P(ET, "PRO_P", D),
    P(ET, "PRO_PMenit", B),
    P(ET, "PRO_NAL", S),
    P(ET, "PRO_POC", I),
    P(ET, "TV_P", D),
    A(ET, "TV_P_DEZ", "TV_P", D, ne),
    P(ET, "TV_PMenit", B),
    P(ET, "TV_NAL", S),
    P(ET, "TV_POC", I),
    P(ET, "TO_P", D),
    A(ET, "TO_P_DEZ", "TO_P", D, ne),
    P(ET, "TO_PMenit", B),
    P(ET, "TO_NAL", S),
    P(ET, "TO_DUVOD", S),
    P(ET, "TO_ZPUSOB", S),
    P(ET, "TBH_P", D),
    A(ET, "TBH_P_DEZ", "TBH_P", D),
    P(ET, "ProcentoTBH", I),
    P(ET, "TVYB_P", D),
    P(ET, "TVYB_NAL", S),
    P(ET, "ZP_TEZ_ST", I),
    P(ET, "TER_TYP_ST", I),
    P(ET, "NALEH_ST", I),
    P(ET, "ZAL_P_DEZ", D, ne),
    P(ET, "ZAL_DRUH", S, ne, "-"),
    P(ET, "ChybaHSDlePhs", S, ne),
    P(ET, "PlochaZalesneniMenit", B),
    P(ET, "Podil_TO_P", D),

    // a tree-species row
    P(DR, "DR_ZKR", S),
    P(DR, "ZAST", I),
    P(DR, "TLOUSTKA", I),
    P(DR, "VYSKA", I),
    P(DR, "BON_A", I),
    P(DR, "ZAS_TAB_HA", I),
    A(DR, "DR_ZAS_TAB", "ZAS_TAB_HA", I),
    P(DR, "DR_ZAS_HA", I),
    P(DR, "DR_ZAS_CEL", I),
    P(DR, "POCET_KMENU", I),
    P(DR, "VYCETNI_ZAKLADNA", D),
    P(DR, "GEN_KLAS", S),
    P(DR, "VYB_STR", S),
    P(DR, "DR_PUVOD", S),
    P(DR, "IMISE", S, true, "0"),  // an empty zone reads "0"
    P(DR, "PROC_SOUS", I),
    P(DR, "DR_KVAL", S),
    P(DR, "BON_R", I, ne),
    P(DR, "Vi", D),
    P(DR, "METODA_ZJISTENI_PRIRUSTU", I),
    P(DR, "DR_CBP", I),
    // DR_CBP reads the current increment from the growth table; the
    // stored value is read under ffDR_CBP only.
    P(DR, "ffDR_CBP", I),
    P(DR, "PLOCHA_DREVINY", D),
    A(DR, "FFPLOCHA_DREVINY", "PLOCHA_DREVINY", D),
    P(DR, "POC_JEHL", I),
    A(DR, "ROCNIKY_JEHLIC", "POC_JEHL", I),
    P(DR, "ZPZADZAS", S),
    P(DR, "DR_STAV_ZPRAC", S),
    P(DR, "DR_TV", I),
    P(DR, "N_ProcentoTV", I),
    P(DR, "N_ObjemHaTV", I),
    P(DR, "ZpZadTV", S),
    P(DR, "TV_STAV_ZPRAC", S),
    P(DR, "DR_TO", I),
    P(DR, "ZpZadTO", S),
    P(DR, "TO_STAV_ZPRAC", S),
    P(DR, "DR_TVYB", I),
    P(DR, "ZDR_REP", S),
    P(DR, "TVyb", I),
    P(DR, "TL8_16", I),
    P(DR, "TL16_24", I),
    P(DR, "TL24_36", I),
    P(DR, "TL36_52", I),
    P(DR, "TL52_72", I),
    P(DR, "TL72_plus", I),
    P(DR, "GEN_PUVOD", I),
    P(DR, "GEN_PUVOD_OBLAST", S),
    P(DR, "RS_KLON", I),
    P(DR, "HK", I),
    P(DR, "Volny", I),
    P(DR, "JedinaProTO_P", B),
    P(DR, "JedinaProTV_P", B),
    P(DR, "Id_TV", I),
    P(DR, "Id_TO", I),

    // an afforestation row
    P(ZAL, "ZAL_P", D),
    P(ZAL, "ZAL_DR", S),
    P(ZAL, "ZAL_DR_P", I),
    P(ZAL, "ZpZadZal", I),

    // a damage row
    P(POSK, "POSKOZ_D", I),
    P(POSK, "POSKOZ_R", I),
    P(POSK, "POSKOZ_ST", I),

    // a row of the row table
    P(RP, "Klasifikator", tkLString),
    P(RP, "ProPlocha", D),
    P(RP, "Soucet", I),
};

// Derived properties that the field tables name as streamed.
inline constexpr const char* kOdvozeneUkladane[] = {
    "ORG_UROVEN1", "ORG_UROVEN2", "ORG_UROVEN3", "CHKO_Z_POR", "CP_P0", "PAR_P0", "PAR_V",
    // the joined forms of the multi-valued protection codes
    "EVL_KOD", "EVL_KODLom", "EVL_KOD_XML", "NPP_KOD", "NPP_KODLom", "NPP_KOD_XML",
    "NPR_KOD", "NPR_KODLom", "NPR_KOD_XML",
};

}  // namespace plan_pole
