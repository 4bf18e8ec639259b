// The upgrade steps of the DB98 plan tables as data, and the declared types
// of their columns read from the table catalogue.
#include "storage/Db98Upravy.h"

#include <array>

namespace lhp::db98 {

namespace {

// Short aliases keep each row of kKroky on one line. P, S and K are the edition switches a step
// may require in its vydani field.
constexpr Cesta Pr = Cesta::Primo;
constexpr Cesta PK = Cesta::PrimoPakKopie;
constexpr Cesta Ko = Cesta::Kopie;
constexpr Cesta Ro = Cesta::Rozsireni;
constexpr Cesta Zv = Cesta::Zvlastni;
constexpr Selhani Vy = Selhani::Vyjimka;
constexpr Selhani Ig = Selhani::Ignorovat;
constexpr Selhani Zs = Selhani::Zvlastni;
constexpr unsigned P = VydaniPark;
constexpr unsigned S = VydaniSLP;
constexpr unsigned K = VydaniSkalovec;

// The eleven protection-code columns are written once and spliced in by string-literal
// concatenation into steps 37, 39, 44 and 49. Both macros are undefined after the table, so they
// go no further than these rows.
#define LHP_OCHRANA                                                                                           \
    "EVL_KOD,PO_KOD,CHKO_KOD,CHKO_Z_KOD,NP_KOD,NP_Z_KOD,NPP_KOD,NPR_KOD,PP_KOD,PR_KOD,SCHU_KOD"
// The companion columns of LHP_OCHRANA, in the same order. The first literal ends with a comma so
// that the two parts join into a single list. Step 44 thus yields 22 names: the eleven codes
// followed by their eleven companions.
#define LHP_OCHRANA_BR                                                                                        \
    "EVL_KOD_BR,PO_KOD_BR,CHKO_KOD_BR,CHKO_Z_KOD_BR,NP_KOD_BR,NP_Z_KOD_BR,NPP_KOD_BR,NPR_KOD_BR,PP_KOD_BR,"  \
    "PR_KOD_BR,SCHU_KOD_BR"

// Steps are listed in ascending number, and NajdiKrok returns the first match, so each number
// appears once. Only steps 1–4, 19 and 20 carry a written statement. The rest have their statement
// built from their columns, with types from TypSloupceSql. Within groups 14, 63 and 68, only the
// opening step names a trigger column; its members have a null trigger. Steps 6 and 26 also have a
// null trigger, so their caller decides. Steps 1 and 20 are the same statement on PS. Step 73
// ignores a failure even though its group raises one.
constexpr std::array kKroky{
    // Opening the plan tables.
    KrokUpravy{1, "PS.DB", "CISLO_TEL", 0, "CISLO_TEL", Pr, Ig, 0, "ALTER TABLE PS ADD CISLO_TEL CHAR(80)"},
    KrokUpravy{2, "PS.DB", "TXTNEPIS", 0, "TXTNEPIS", PK, Vy, 0, "ALTER TABLE PS ADD TXTNEPIS CHAR(255) "},
    KrokUpravy{3, "PS.DB", "TXTNEPIS_br", 0, "TXTNEPIS_br", PK, Vy, 0, "ALTER TABLE PS ADD TXTNEPIS_br INTEGER"},
    KrokUpravy{4, "PS.DB", "PocCasti", 0, "PocCasti", PK, Vy, 0, "ALTER TABLE PS ADD PocCasti INTEGER"},
    KrokUpravy{5, "PS.DB", "MNG_REZIM", P, "MNG_REZIM,MNG_REZIM_br", Ko, Vy},
    KrokUpravy{6, "ETAZ.DB", nullptr, 0, "PROC_HS", Zv, Zs},
    KrokUpravy{7, "ETAZ.DB", "TBH_P", 0, "TBH_P", Ko, Vy},
    KrokUpravy{8, "ETAZ.DB", "TBH_P_br", 0, "TBH_P_br", Ko, Vy},
    KrokUpravy{9, "ETAZ.DB", "ProcentoTBH", 0, "ProcentoTBH", Ko, Vy},
    KrokUpravy{10, "ETAZ.DB", "ProcentoTBH_br", 0, "ProcentoTBH_br", Ko, Vy},
    KrokUpravy{11, "ETAZ.DB", "KVAL_HS", 0, "KVAL_HS,KVAL_HS_BR", Zv, Zs},
    KrokUpravy{12, "ETAZ.DB", "EtVedle", 0, "EtVedle,EtVedle_BR", Zv, Zs},
    KrokUpravy{13, "PS.DB", "TYPMANAG", K, "TYPMANAG", Ko, Vy},
    KrokUpravy{14, "ETAZ.DB", "STR_VRS", P, "STR_VRS", Zv, Vy, 14},
    KrokUpravy{15, "POROST.DB", nullptr, P, "ZONACE,CISLO_ZONY", Ko, Vy, 14},
    KrokUpravy{16, "DREVINA.DB", "GEN_PUVOD", 0,
               "GEN_PUVOD,GEN_PUVOD_OBLAST,RS_KLON,GEN_PUVOD_br,GEN_PUVOD_OBLAST_br,RS_KLON_br", Ko, Vy},
    KrokUpravy{17, "LHC.DB", "KU_DATUM", 0, "LHC_KOD_ID,KU_DATUM,LHC_IND_TV,LHC_IND_TO", Ko, Vy},
    KrokUpravy{18, "POROST.DB", "LES_PODOBL", 0, "LES_PODOBL,LES_PODOBL_br", Ko, Vy},
    KrokUpravy{19, "ZvlSt.DB", "IZVL_STAT", 0, "IZVL_STAT", Pr, Ig, 0, "ALTER TABLE ZvlSt ADD IZVL_STAT integer"},
    KrokUpravy{20, "PS.DB", "CISLO_TEL", 0, "CISLO_TEL", Pr, Ig, 0, "ALTER TABLE PS ADD CISLO_TEL CHAR(80)"},
    KrokUpravy{21, "BEZLESI.DB", "CISLO_TEL", 0, "CISLO_TEL", Ko, Vy},
    KrokUpravy{22, "BEZLESI.DB", "Vyuziti", 0, "Vyuziti", Ko, Vy},
    KrokUpravy{23, "BEZLESI.DB", "INV_CIS", 0, "INV_CIS,INV_CIS_br", Ko, Vy},
    KrokUpravy{24, "BEZLESI.DB", "BZL_VYUZ", 0, "BZL_VYUZ", Ro, Ig},
    KrokUpravy{25, "BEZLESI.DB", "MNG_REZIM", P, "MNG_REZIM,MNG_REZIM_br", Ko, Vy},
    KrokUpravy{26, "JINE_POZ.DB", nullptr, 0, "Vyuziti,Kategorie", Zv, Zs},
    KrokUpravy{27, "JINE_POZ.DB", "CISLO_TEL", 0, "CISLO_TEL", Ko, Vy},
    KrokUpravy{28, "JINE_POZ.DB", "Vyuziti", 0, "Vyuziti", Ko, Vy},
    KrokUpravy{29, "JINE_POZ.DB", "INV_CIS", 0, "INV_CIS,INV_CIS_br", Ko, Vy},
    KrokUpravy{30, "JINE_POZ.DB", "JP_VYUZ", 0, "JP_VYUZ", Ro, Ig},
    KrokUpravy{31, "JINE_POZ.DB", "MNG_REZIM", P, "MNG_REZIM,MNG_REZIM_br", Ko, Vy},
    KrokUpravy{32, "OST_POZ.DB", "CISLO_TEL", 0, "CISLO_TEL", Ko, Vy},
    KrokUpravy{33, "OST_POZ.DB", "Vyuziti", 0, "Vyuziti", Ko, Vy},
    KrokUpravy{34, "OST_POZ.DB", "INV_CIS", 0, "INV_CIS,INV_CIS_br", Ko, Vy},
    KrokUpravy{35, "OST_POZ.DB", "OST_VYUZ", 0, "OST_VYUZ", Ro, Ig},
    KrokUpravy{36, "PS.DB", "LVS", 0, "LVS,LVS_BR", Ko, Vy},
    KrokUpravy{37, "PS.DB", "PLT", 0, "PLT," LHP_OCHRANA ",PLT_BR," LHP_OCHRANA_BR, Ko, Vy},
    KrokUpravy{38, "BEZLESI.DB", "LVS", 0, "LVS,LVS_BR", Ko, Vy},
    KrokUpravy{39, "BEZLESI.DB", "PLT", 0, "PLT," LHP_OCHRANA ",PLT_BR," LHP_OCHRANA_BR, Ko, Vy},
    KrokUpravy{40, "BEZLESI.DB", "LT", 0, "LT,LT_BR", Ko, Vy},
    KrokUpravy{41, "BEZLESI.DB", "SLT", 0, "SLT,SLT_BR", Ko, Vy},
    KrokUpravy{42, "BEZLESI.DB", "CIL_HS", 0, "CIL_HS,CIL_HS_BR", Ko, Vy},
    KrokUpravy{43, "JINE_POZ.DB", "LVS", 0, "LVS,LVS_BR", Ko, Vy},
    KrokUpravy{44, "JINE_POZ.DB", "EVL_KOD", 0, LHP_OCHRANA "," LHP_OCHRANA_BR, Ko, Vy},
    KrokUpravy{45, "JINE_POZ.DB", "LT", 0, "LT,LT_BR", Ko, Vy},
    KrokUpravy{46, "JINE_POZ.DB", "SLT", 0, "SLT,SLT_BR", Ko, Vy},
    KrokUpravy{47, "JINE_POZ.DB", "PLT", 0, "PLT,PLT_BR", Ko, Vy},
    KrokUpravy{48, "JINE_POZ.DB", "CIL_HS", 0, "CIL_HS,CIL_HS_BR", Ko, Vy},
    KrokUpravy{49, "OST_POZ.DB", "EVL_KOD", 0, LHP_OCHRANA "," LHP_OCHRANA_BR, Ko, Vy},
    // Writing storeys and stand groups.
    KrokUpravy{50, "ETAZ.DB", "PROC_HS", 0, "PROC_HS", Zv, Zs},
    KrokUpravy{51, "ETAZ.DB", "TL_TR", 0, "TL_TR", Ko, Vy},
    KrokUpravy{52, "ETAZ.DB", "ZAP", 0, "ZAP", Ko, Vy},
    KrokUpravy{53, "PS.DB", "TYP_POR", 0, "TYP_POR", Ko, Vy},
    KrokUpravy{54, "PS.DB", "STP", 0, "STP", Ko, Vy},
    KrokUpravy{55, "PS.DB", "DIL_PLO", 0, "DIL_PLO", Ko, Vy},
    KrokUpravy{56, "PS.DB", "ST_PR", 0, "ST_PR", Ko, Vy},
    KrokUpravy{57, "PS.DB", "SP_MNG", 0, "SP_MNG", Ko, Vy},
    KrokUpravy{58, "PS.DB", "NPS_Z_CIS", 0, "NPS_Z_CIS", Ko, Vy},
    // The colour companions, when an existing compartment is saved.
    KrokUpravy{59, "ODDELENI.DB", "ODD_br", 0, "ODD_br", Ko, Vy},
    KrokUpravy{60, "DILEC.DB", "DIL_br", 0, "DIL_br", Ko, Vy},
    KrokUpravy{61, "POROST.DB", "Vyb_Les", S, "Vyb_Les,BezPrir", Ko, Vy},
    KrokUpravy{62, "DREVINA.DB", "TVyb", S, "TVyb,TL8_16,TL16_24,TL24_36,TL36_52,TL52_72,TL72_plus", Ko, Vy},
    KrokUpravy{63, "POROST.DB", "POR_br", 0,
               "POR_br,KATEGORIE_br,PAS_OHR_br,LES_OBL_br,KAT_SPEC_br,ZVL_STATUT_br,MAJ_KOD_br,OLH_br,MAJ_DRUH_br,"
               "KTG_STR_br,ORG_UROVEN1_br,ORG_UROVEN2_br,ORG_UROVEN3_br,SDR_POR_br,DRUH_POZ_br",
               Ko, Vy, 63},
    KrokUpravy{64, "BEZLESI.DB", nullptr, 0,
               "BZL_br,MAJ_KOD_br,MAJ_DRUH_br,KU_KOD_br,LES_URAD_br,BZL_P0_br,BZL_P_br,BZL_V_br,KVAL_P_br,"
               "DRUH_POZ_br,BZL_VYUZ_br,POT_VLAST_br,SKUPPARC_br,BZL_DRUH_br,VYUZITI_br",
               Ko, Vy, 63},
    KrokUpravy{65, "OST_POZ.DB", nullptr, 0,
               "OST_br,MAJ_KOD_br,MAJ_DRUH_br,KU_KOD_br,LES_URAD_br,OST_P0_br,OST_P_br,OST_V_br,KVAL_P_br,"
               "DRUH_POZ_br,OST_VYUZ_br,POT_VLAST_br,SKUPPARC_br,VYUZITI_br",
               Ko, Vy, 63},
    KrokUpravy{66, "JINE_POZ.DB", nullptr, 0,
               "JP_br,JP_PUPFL_br,MAJ_KOD_br,MAJ_DRUH_br,KU_KOD_br,LES_URAD_br,JP_P0_br,JP_P_br,JP_V_br,KVAL_P_br,"
               "DRUH_POZ_br,JP_VYUZ_br,POT_VLAST_br,SKUPPARC_br,JP_DRUH_br,VYUZITI_br",
               Ko, Vy, 63},
    KrokUpravy{67, "PS.DB", "PSK_br", 0,
               "PSK_br,PSK_P_br,MAJ_KOD_br,KU_KOD_br,LES_URAD_br,LT_br,SLT_br,PRIB_VZD_br,HOSP_TVAR_br,HOSP_ZP_br,"
               "TER_TYP_br,Terenni_skupina_br,Uzivatel_br,OLH_br,PSK_P0_br,PSK_V_br,KVAL_P_br,POT_VLAST_br,"
               "SKUPPARC_br,DAN_br",
               Ko, Vy},
    KrokUpravy{68, "ETAZ.DB", "ETAZ_br", 0,
               "ETAZ_br,HS_br,ETAZ_PP_br,ETAZ_PS_br,OBMYTI_br,OBN_DOBA_br,POC_OBNOVY_br,HOSP_ZP_br,VEK_br,ZAKM_br,"
               "Metoda_zjisteni_zasoby_br,Rok_zjisteni_zasoby_br,MZD_br,TO_ZPUSOB_br,HOSP_TV_br,EKOL_HOD_br,"
               "PROC_HS_br,ZAL_P_DEZ_br",
               Ko, Vy, 68},
    KrokUpravy{69, "DREVINA.DB", nullptr, 0,
               "DR_ZKR_br,ZAST_br,VYSKA_br,TLOUSTKA_br,Vi_br,ZAS_TAB_HA_br,DR_ZAS_HA_br,DR_ZAS_CELK_br,"
               "POCET_KMENU_br,VYCETNI_ZAKLADNA_br,BON_A_br,BON_R_br,GEN_KLAS_br,PLOCHA_DREVINY_br,IMISE_br,"
               "DR_KVAL_br,PROC_SOUS_br,VYB_STR_br,PUVOD_DR_br,POC_JEHL_br,STAV_ZPRAC_br",
               Ko, Vy, 68},
    KrokUpravy{70, "NAVRH.DB", nullptr, 0,
               "N_Druh_vykonu_br,N_Zkratka_dreviny_br,N_Nalehavost_br,N_Objem_br,N_Plocha_br,N_Procento_br,"
               "N_ObjemHa_br,Pocet_Zasahu_br,Duvod_br,Druh_br",
               Ko, Vy, 68},
    KrokUpravy{71, "POSKOZ.DB", nullptr, 0, "Druh_poskozeni_br,Stupen_poskozeni_br", Ko, Vy, 68},
    KrokUpravy{72, "PREKRYV.DB", nullptr, 0, "Ktg_str_br", Ko, Vy, 68},
    KrokUpravy{73, "ZvlSt.DB", nullptr, 0, "ZVL_STATUT_br", Ko, Ig, 68},
    KrokUpravy{74, "POR_POZN.DB", "Poznamka_br", 0, "POZNAMKA_br", Ko, Vy},
    KrokUpravy{75, "PS_POZN.DB", "Poznamka_br", 0, "Poznamka_br", Ko, Vy},
    // Published upgrades that nothing runs.
    KrokUpravy{76, "PS.DB", "StareOzn", 0, "StareOzn,StareOzn_br", Ko, Vy},
    KrokUpravy{77, "PS.DB", "CIL_HS", 0, "CIL_HS,CIL_HS_br", Ko, Vy},
    KrokUpravy{78, "PS.DB", "FACE", 0, "FACE,BOTANLOK,ZOOLLOK,StupPrir,TYPMANAG", Ko, Vy},
    KrokUpravy{79, "PS.DB", "PrirStan", 0, "PrirStan,Biotop,RSO,Revize,Prioritni,Rok_Sum,StupPriroz", Ko, Vy},
    KrokUpravy{80, "PS.DB", "KodLokDruh", 0, "KodLokDruh", Ko, Vy},
};

#undef LHP_OCHRANA
#undef LHP_OCHRANA_BR

}  // namespace

// A view over the static step array, valid for the whole run, in step-number order.
std::span<const KrokUpravy> KrokyUprav()
{
    return kKroky;
}

// Linear search by number; returns null when no step has that number. The pointer stays valid
// because it refers into the static array.
const KrokUpravy* NajdiKrok(int krok)
{
    for (const KrokUpravy& k : kKroky)
        if (k.krok == krok)
            return &k;
    return nullptr;
}

// Splits on commas and skips empty parts, so a stray or doubled comma yields no empty name; spaces
// are not trimmed. For example, "LVS,LVS_BR" gives two names, and step 37 gives 24: PLT, the
// eleven codes, PLT_BR and the eleven companions.
QStringList SloupceKroku(const KrokUpravy& k)
{
    return QString::fromLatin1(k.sloupce).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Takes the type of the first catalogue column whose name matches ignoring case. A text column of
// width 80 becomes "CHAR(80)".
QString TypSloupceSql(const Tabulka& tabulka, const QString& sloupec)
{
    for (const Sloupec& s : tabulka.sloupce) {
        if (sloupec.compare(QLatin1String(s.jmeno), Qt::CaseInsensitive) != 0)
            continue;
        // Every enumerated type returns here. A type value outside the enumeration leaves the
        // switch, and the loop goes on to later columns.
        switch (s.typ) {
        case TypSloupce::Integer: return QStringLiteral("INTEGER");
        case TypSloupce::Number: return QStringLiteral("FLOAT");
        case TypSloupce::Date: return QStringLiteral("DATE");
        case TypSloupce::Text: return QStringLiteral("CHAR(%1)").arg(s.sirka);
        }
    }
    // Reached for any name the table's catalogue does not list, which covers the colour
    // companions, so such a column is declared INTEGER.
    return QStringLiteral("INTEGER");
}

}  // namespace lhp::db98
