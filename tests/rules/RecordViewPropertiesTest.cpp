// The record view's published properties: exactly the listed names with
// their kinds, each forwarded one naming a property of its plan level with
// the same kind, every one readable on a whole plan, and a view bound to no
// unit that touches no plan.
#include <gtest/gtest.h>

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/Majetky.h"
#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "rules/LHCPrezCeleKatalog.h"
#include "tests/fixtures/PlanFixture.h"

#include <map>

using lhp::fixtures::PlanFixture;
using namespace lhp::pohled;

namespace {

// Every test here runs between two resets of the model session, so switches or elements left by
// one test cannot change what the next one reads.
class RecordViewProperties : public ::testing::Test {
protected:
    // Resetting before as well as after covers a preceding test that stopped on a failed ASSERT.
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }
};

// The names of the view's own properties by kind, as the catalogue of the
// plan levels lists them.
constexpr const char* JmenaInteger =
    "LHC_KOD LHC_KOD_ID ETAT_TO ETAT_TV ETAT_TO_XML ETAT_TV_XML ETAT TEZ_PROC NOR_PAS LHC_PN_PRO "
    "LHC_IND LHC_IND_TV LHC_IND_TO LHC_MAX ODD ODDEL ODD_ID KAT_SPEC MAJ_DRUH HIST_LHC "
    "DRUH_UZIV_ST MAJ_KOD_BAR Vyberny_LES TEZB_VYP_C TEZB_MAX_C PSC_C KOD_C DOPLKOD_C TEZB_VYCH_C "
    "ZAS_CEL_C PRIB_VZD CIL_HS Uzivatel HOSP_ZP LVS KVAL_P KAT_PAR_KOD LES_URAD KU_KOD PO_KOD "
    "CHKO_KOD CHKO_Z_KOD NP_KOD NP_Z_KOD PP_KOD PR_KOD SCHU_KOD HOSP_ZP_BAR SLTnaPORBorovina "
    "PO_KODBzl CHKO_KODBzl CHKO_Z_KODBzl NP_KODBzl NP_Z_KODBzl PP_KODBzl PR_KODBzl SCHU_KODBzl "
    "PO_KODJP CHKO_KODJP CHKO_Z_KODJP NP_KODJP NP_Z_KODJP PP_KODJP PR_KODJP SCHU_KODJP OBMYTI "
    "OBN_DOBA POC_OBNOVY VEK ZAKM M_Z_ZASOBY KVAL_HS Rok_zjisteni_zasoby MZDi PRO_POC TV_POC "
    "ZP_TEZ_ST TER_TYP_ST NALEH_ST PROC_HS ProcentoTODleObmObn MZD PRO_NALi TV_NALi MZDDleHS "
    "MZDzeZales ZastoupeniDrevin ZastoupeniDrevinZal Etaz_ZAS_CELK Etaz_ZAS_HA Etaz_OBJ_SOUS "
    "EtazN_ObjemHaTV Etaz_TV Etaz_TO PocitaneZakmeneniInt VekovyStupen NejmensiTabulkovaZasoba "
    "DruhVykonu IEtaze ETAZ_PS_BAR MZDs_BAR MusiBytMZDi MusiBytDTOi AlesponJednoZAL_P_st_BAR "
    "JeToHolina PosledniDrevina SediBarvaZasob_a_M_Z_ZASOBY POSKOZ_R26ZaEtaz POSKOZ_R26_17ZaEtaz "
    "ZAST TLOUSTKA VYSKA BON_A ZAS_TAB_HA DR_ZAS_HA DR_ZAS_CEL POCET_KMENU VYB_STRInt PROC_SOUS "
    "OBJ_SOUS BON_R BON_RVyhl METODA_ZJISTENI_PRIRUSTU DR_CBP POC_JEHL N_ProcentoTV N_ObjemHaTV "
    "DR_TV DR_TO DR_TVYB DR_KOD POCET_KMENUVypocteny KontrolniN_ObjemHaTV "
    "VypoctenaTabulkovaZasoba VypoctenaDR_ZAS_HAzTabulek KontrolniDR_ZAS_CEL KontrolniDR_ZAS_HA "
    "VypoctenaDR_ZAS_CELzTabulek ZAST_BAR DR_ZAS_HA_BAR DR_ZAS_CEL_BAR POCET_KMENU_BAR "
    "VYCETNI_ZAKLADNA_BAR BON_A_BAR VyskaAVekVPoradku PredchZadZasob KonfliktBarevVZasobach "
    "POSKOZ_R26 POSKOZ_D POSKOZ_R POSKOZ_ST POSKOZ_R10 POSKOZ_RZaEtaz ZAL_DR_P ZAL_P_st_BAR JP "
    "MAJ_DRUH_JP LES_URAD_JP KU_KOD_JP KVAL_P_JP KAT_PAR_KOD_JP LVS_JP BZL LES_URAD_BZL "
    "KU_KOD_BZL KVAL_P_BZL KAT_PAR_KOD_BZL LVS_BZL OST OP LES_URAD_OST KU_KOD_OST KVAL_P_OST "
    "POT_VLAST_OST CisloDokladu DruhPohybu Vykon PodVykon PrirustekHoliny Rok_EV Mesic_EV Kod_EV "
    "ProvadetDrevinaExit ZobrazovatPoskozeni DR_ZKRvPoradku CisIMISEvPoradku CisPOSKOZ_DvPoradku "
    "ZAL_DRvPoradku CisBZL_DRUHvPoradku CisJP_DRUHvPoradku CisOP_DRUHvPoradku CisMAJ_KODvPoradku "
    "CisMAJ_DRUHvPoradku CisZVL_STATUTvPoradku CisLES_URADvPoradku CisHSvPoradku "
    "CisKU_KODvPoradku CisKVAL_PvPoradku CisPAS_OHRvPoradku CisOLHvPoradku CisLES_OBLvPoradku "
    "CisSDR_PORvPoradku CisDRUH_POZvPoradku CisTER_TYPvPoradku CisPLT_PSKvPoradku "
    "CisPLT_BZLvPoradku CisHOSP_ZPvPoradku CisDANvPoradku CisM_Z_ZASOBYvPoradku "
    "CisPRO_NALvPoradku CisTV_NALvPoradku CisTO_NALvPoradku CisZAL_DRUHvPoradku "
    "CisTO_ZPUSOBvPoradku CisTO_DUVOD_nazevvPoradku CisHOSP_TVvPoradku CisORG_UROVEN1vPoradku "
    "CisORG_UROVEN2vPoradku CisPOT_VLASTvPoradku OznSkupinyvPoradku OznEtazevPoradku LTvPoradku "
    "HolinaAVek0vPoradku Vek0aZakmvPoradku BON_AvPoradku KonStavKurovce0 PrirustekKurovce1 "
    "PrirustekKurovce2 PrirustekKurovce3 PrirustekKurovce4 PrirustekKurovce5 PrirustekKurovce6 "
    "PrirustekKurovce7 PrirustekKurovce8 PrirustekKurovce9 PrirustekKurovce10 PrirustekKurovce11 "
    "PrirustekKurovce12 UbytekKurovce1 UbytekKurovce2 UbytekKurovce3 UbytekKurovce4 "
    "UbytekKurovce5 UbytekKurovce6 UbytekKurovce7 UbytekKurovce8 UbytekKurovce9 UbytekKurovce10 "
    "UbytekKurovce11 UbytekKurovce12 KonStavKurovce1 KonStavKurovce2 KonStavKurovce3 "
    "KonStavKurovce4 KonStavKurovce5 KonStavKurovce6 KonStavKurovce7 KonStavKurovce8 "
    "KonStavKurovce9 KonStavKurovce10 KonStavKurovce11 KonStavKurovce12";
// Expected as kind tkUString with the type name "string". Like the other lists, the names are
// separated by single spaces because the first test splits on exactly one space; a doubled space
// would give an empty name whose lookup fails.
constexpr const char* JmenaText =
    "LHC_NAZ LHP_OD LHP_DO LHO_OD LHO_DO HVOZD_KOD PUVOD_DAT LHP_Z_OD LHP_Z_DO LHP_Z_DEZ LHP_DEZ "
    "LHP_LIC LHP_Z_LIC LHO_Z_OD LHO_Z_DO LHO_Z_DEZ LHO_DEZ LHO_LIC LHO_Z_LIC MVYCH_DO40_XML "
    "VYCH_DO40_XML DIL POR PAS_OHR LES_OBL LES_PODOBL ZVL_STATUT ZVL_STATUT_XML MAJ_KOD SDR_POR "
    "DRUH_POZ HIST_ROZD HIST_LHPOD KATEG_ST TER_SK_POR_ST ORG_UROVEN1 ORG_UROVEN2 ORG_UROVEN3 "
    "MAJ_NAZ HlavniKATEGORIE ORG_UROVEN1_nazev ORG_UROVEN2_nazev ORG_UROVEN3_nazev OLH_nazev "
    "DRUH_POZ_nazev LES_OBL_nazev LES_PODOBL_nazev ZVL_STATUT_nazev OLH POR_TEXT_string ORG_UR1 "
    "ORG_UR2 ORG_UR3 KategorieVcetnePrekryvu MAJ_NAZ1 MAJ_NAZ2 MAJ_NAZ3 LV_C PARCIS_C PARPOD_C "
    "PARDIL_C PARVYM_C DRUH_POZ_C PUPFL_C RodneCis_C JmePrijm_C ICO_C ObchodJm_C Zastupce_C "
    "AdrObec_C AdrUlice_C AdrCDomu_C Obec_C OSTATNI_C CISJEDN_C DATVYDANI_C UZIVATEL_C ZADATEL_C "
    "CISORG_C ODB_SPR_C NAJDATE_C NAJPLAT_C CJ_ROZHOD_C NAHRADA_C POZN_C UZIV_C DOHODA_C CjOU_C "
    "LES_URAD_nazev_C JmePrijmZpln_C PSCZpln_C EMailZpln_C ObecZpln_C TelefonZpln_C UliceZpln_C "
    "CDomuZpln_C FaxZpln_C VPred_C DnePred_C PrilohyPred_C ZastOU_C PSC_txt_C KATEGORIE ZVL_STAT "
    "ZVL_ST_naz ZVL_ST_zkr PSK PSK_XML LT SLT PLT CHS HOSP_TVAR TER_TYP Terenni_skupina DAN "
    "PSK_TEXT TxtNepis TypManag StareOzn SKUPPARC EVL_KOD NPP_KOD NPR_KOD STAN_RADA TER_TYP_Nazev "
    "HOSP_ZP_Nazev DAN_Nazev LES_URAD_Nazev KU_NAZ KVAL_P_nazev NMD_Text DTO_Text Kraj "
    "LES_URAD_NazevBezCis PSK_CELEOZNACENI EVL_KODBzl NPP_KODBzl NPR_KODBzl EVL_KODJP NPP_KODJP "
    "NPR_KODJP ETAZ HS MZDs HOSP_TV PRO_NAL TV_NAL TO_NAL TO_DUVOD TO_ZPUSOB EKOL_HOD TVYB_NAL "
    "ODVOZ_TEZ ZAL_DRUH_ETAZ zasahDlePHS VsechnyMZDr1 MZD_XML ZAL_DRUH OddDilPorPskEtMinus DR_ZKR "
    "GEN_KLAS VYB_STR DR_PUVOD IMISE DR_KVAL ZPZADZAS DR_STAV_ZPRAC ZpZadTV TV_STAV_ZPRAC ZpZadTO "
    "TO_STAV_ZPRAC DR_PUVOD_nazev ZAL_DR ZAL_P_st JP_PUPFL JP_P_st JP_V_st DRUH_POZ_JP JP_VYUZ "
    "JP_DRUH MAJ_KOD_JP MAJ_NAZ_JP KU_NAZ_JP SKUPPARC_JP LT_JP PLT_JP LES_URAD_JP_Nazev SLT_JP "
    "BZL_P_st BZL_V_st BZL_VYUZ BZL_DRUH LES_URAD_BZL_nazev KU_NAZ_BZL SKUPPARC_BZL PLT_BZL "
    "LT_BZL SLT_BZL OST_P_st OST_V_st OST_VYUZ OP_VYUZ OP_DRUH DRUH_POZ_OST SKUPPARC_OST OP_P_XML "
    "OP_P0_XML OP_V_XML DruhUkonu NazevCinnosti Drevina_EV Poznamka_EV Srafa_EV JeMZD_EV ZkrUznDr";
// Expected as enumerations whose type name is "Boolean". The list holds the checks and also action
// triggers such as DoplnKategorii, which the access test expects to have a writer but no reader.
constexpr const char* JmenaBoolean =
    "ExistujeZVL_ST_1 ExistujeZVL_ST_2 ExistujeZVL_ST_3 ExistujeZVL_ST_4 ExistujeZVL_ST_5 "
    "ExistujeZVL_ST_6 ExistujeZVL_ST_7 ExistujeZVL_ST_8 ExistujeZVL_ST_9 ExistujeZVL_ST_10 "
    "ExistujeZVL_ST_11 ExistujeZVL_ST_12 ExistujeZVL_ST_13 ExistujeZVL_ST_14 ExistujeZVL_ST_15 "
    "ExistujeZVL_ST_16 ExistujeZVL_ST_17 ExistujeZVL_ST_18 ExistujeZVL_ST_19 ExistujeZVL_ST_20 "
    "ExistujeZVL_ST_21 ExistujeZVL_ST_22 ExistujeZVL_ST_23 ExistujeZVL_ST_24 ExistujeZVL_ST_25 "
    "ExistujeZVL_ST_26 ExistujeZVL_ST_27 ExistujeZVL_ST_28 ExistujeZVL_ST_29 ExistujeZVL_ST_30 "
    "ExistujeZVL_ST_31 ExistujeZVL_ST_32 ExistujeZVL_ST_33 ExistujeZVL_ST_34 ExistujeZVL_ST_35 "
    "ExistujeZVL_ST_36 ExistujeZVL_ST_37 ExistujeZVL_ST_38 ExistujeZVL_ST_39 ExistujeZVL_ST_40 "
    "ExistujeZVL_ST_41 ExistujeZVL_ST_42 ExistujeZVL_ST_43 ExistujeZVL_ST_44 ExistujeZVL_ST_45 "
    "ExistujeZVL_ST_46 ExistujeZVL_ST_47 ExistujeZVL_ST_48 ExistujeZVL_ST_49 ExistujeZVL_ST_50 "
    "ExistujeZVL_ST_51 ExistujeZVL_ST_52 ExistujeZVL_ST_53 ExistujeZVL_ST_54 ExistujeZVL_ST_55 "
    "ExistujeZVL_ST_56 ExistujeZVL_ST_57 ExistujeZVL_ST_58 ExistujeZVL_ST_59 ExistujeZVL_ST_60 "
    "ExistujeZVL_ST_61 ExistujeZVL_ST_62 ETAZ_PSMenit PRO_PMenit TV_PMenit TO_PMenit MusiBytMZD "
    "JeIndex_vxyz Jehlicnaty Jehlicnaty_ZAL DoplnKategorii DoplnZvlSt UpravDIL DuplicitaDIL "
    "UpravPOR UpravDAN DuplicitaPOR UpravPSK UpravETAZ UpravLT DoplnSLT DoplnSLT1 "
    "DoplnTerenniSkupinu DoplnOznPSKdleEtazi DoplnEtazZPSK DoplnEtaz_PS DoplnEtaz_PSDlePODIL_ET "
    "DoplnPODIL_ETdleETAZ_PS PrvniMistoPSKDleVelanDoPozn PridejDrevinu NastavNaPrvniDrevinu "
    "NastavNaDalsiDrevinu ZeptejSeAPridejDrevinu PridejZalesneni PridejZalesneniPL "
    "PridejPoskozeni SmazPoskozeni0 SpoctiZAL_P ZeptejZrusZasahy ZrusZalesneni "
    "UpravPlochyZalesneni UpravProcentaZalesneni DopoctiPoDR_ZAS_CEL DopoctiPoDR_ZAS_HA "
    "DopoctiPoPOCET_KMENU DopoctiPoVYCETNI_ZAKLADNA DopoctiTV DopoctiTVHa_Proc DopoctiDRTV_Proc "
    "VypoctiBonA ZeptejSeAVypoctiBonA ZeptejSeAVypoctiVsechnyBonAvEtazi UpravDR_ZKR "
    "OzviSeNaStejnouDR_ZKR OzviSeNaMZDzeZales UpravGEN_KLAS UpravZAL_DR DopoctiZAL_DR_P "
    "VypoctiZasoby Zasoba_z_TL_ST VypoctiVsechnyZasobyvEtazi VypoctiZastoupeni "
    "VypoctiParcialniPlochy M_Z_ZASOBYVypln4 HOSP_TVnaV VypoctiZakmeneni VypoctiHospSoub "
    "vypoctiDR_TOPoTBH VypoctiObmytiObnDobu DoplnMZD DoplnRok_zjisteni_zasoby VypoctiHOSP_ZP "
    "NavrhniPror NavrhniTVPuv NavrhniTVDleVyhlPuv NavrhniTVDleVyhl NavrhniTVJenPlochu "
    "NavrhniJenKubikyTVTabul NavrhniJenKubikyTVTabulVyhledy NavrhniKubikyTVTabulVynechModre "
    "NavrhniTO NavrhniZalesneni NastavVedleDoEtaze NavrhniZasahDlePHS ObnovObrazovku "
    "SpoctiPLT_PSK SpoctiPLT_BZL SpoctiCIL_HS_PSK DoplnOchrPrirDleKategPor_PSK "
    "DoplnOchrPrirDleKategPor_BZL DoplnOchrPrirDleKategPor_JP DoplnOchrPrirDleKategPor_OST "
    "DoplnOchrPrirDleKategPor_DoPorostu DoplnPoznamkuDleKategPor_PSK DoplnPoznamkuDleKategPor_BZL "
    "DoplnPoznamkuDleKategPor_JP DoplnPoznamkuDleKategPor_OST OzviSeNaCiselnik OzviSeNaOznSkupiny "
    "OzviSeNaLT OzviSeNaSLTnaPOR OzviSeNaOznEtaze OzviSeHolinaAVek0 OzviSeZakmAVek0 "
    "OzviSeZakmVetsi OzviSeNaDR_ZKR OzviSeNaProcentaZalesneni OzviSeNaZnovuDR_ZKR "
    "OzviSeNaStihlKoef OzviSeNaVyskaAVek OzviSeNaKonfliktBarev OzviSeEtazVyplnena "
    "OzviSeMZDNesmiByt OzviSeNaBON_AvPoradku NastavProvadetExitDreviny "
    "NastavNeProvadetExitDreviny NastavNabizetZast100 NastavZobrazovatPoskozeni "
    "NastavNeZobrazovatPoskozeni NastavNezobrazovatNMD_DTO";
// Expected as kind tkFloat with the type name "Double".
constexpr const char* JmenaDouble =
    "MVYCH_DO40 VYCH_DO40 POR_P POR_V LesniPoz_C JinePoz_C PSK_P PSK_P0 PSK_V ETAZ_PP ETAZ_PS "
    "PRO_P TV_P TO_P TVYB_P ZAL_P_DEZ RedukovanaPlochaEtDleZasoby PocitaneZakmeneniFlo ZAL_P_ETAZ "
    "VYCETNI_ZAKLADNA Vi VYCETNI_ZAKLADNATabul HMOT PLOCHA_DREVINY RedukovanaPlochaDrDleZasoby "
    "StihlKoef ZAL_P JP_P0 JP_P JP_V BZL_P0 BZL_P BZL_V OST_P0 OST_P OST_V Plocha_EV Mnozstvi_EV";
// The one property that shares the kind tkEnumeration with the Boolean list; only its type name,
// TZpusobVyplneniPovinnehoMZD, tells the two apart in the first test.
constexpr const char* JmenaEnum =
    "ZpusobVyplneniPovinnehoMZD";

// One entry for each of ODD, DIL, POR, PSK, ETAZ, DR, POSK, ZAL, BZL, JP and OST, so that
// whichever level a forwarded property reads from, the forwarding test can demand a non-null
// element there.
constexpr const char* kCelyPlan = "ODD 7; DIL a; POR 1; PSK 1a; ETAZ 1; DR SM; POSK 26; ZAL JD; BZL 1; JP 1; OST 1";

}  // namespace

// Ties the five lists to the class: each listed name must exist as an own property with the stated
// kind and type name, the counts must add up to the number of own properties, and no name may be
// declared twice.
TEST_F(RecordViewProperties, TheViewPublishesExactlyTheListedNamesWithTheirKinds)
{
    // One row per list: the names, the expected kind and type name, and how many names the list
    // must hold.
    struct Case {
        const char* jmena;
        TTypeKind druh;
        const char* typ;
        // Guards the list strings themselves: a name lost, or merged with its neighbour while
        // editing, shows up here as a wrong count before any lookup runs.
        int pocet;
    } cases[] = {
        {JmenaInteger, tkInteger, "Integer", 262},
        {JmenaText, tkUString, "string", 216},
        {JmenaBoolean, tkEnumeration, "Boolean", 180},
        {JmenaDouble, tkFloat, "Double", 38},
        {JmenaEnum, tkEnumeration, "TZpusobVyplneniPovinnehoMZD", 1},
    };
    // Own properties: those after the ones inherited from the forest element.
    const auto& vse = TLHCPrezCele::StaticClass()->Properties();
    // Own properties are taken as everything after the inherited count, which holds only while the
    // inherited properties come first in the class's table.
    const auto zdedene = TObecnyLesniPrvek::StaticClass()->Properties().size();
    // 697 is the sum of the five counts: 262 + 216 + 180 + 38 + 1.
    ASSERT_EQ(vse.size(), zdedene + 697);
    // Keyed by name, so two own properties with the same name collapse into one entry; the size
    // check just below turns that into a failure.
    std::map<QString, const PropertyDescriptor*> vlastni;
    for (size_t i = zdedene; i < vse.size(); ++i)
        vlastni[vse[i]->Name] = vse[i];
    // With 697 own properties and 697 distinct keys, every own name is unique.
    ASSERT_EQ(vlastni.size(), 697u) << "a name declared twice";

    // Number of names over all five lists, compared at the end with the number of own properties.
    size_t celkem = 0;
    for (const Case& c : cases) {
        // The count is checked before any lookup, so a miscounted list is reported under its type
        // name.
        const QStringList jmena = QString::fromLatin1(c.jmena).split(QLatin1Char(' '));
        EXPECT_EQ(jmena.size(), c.pocet) << c.typ;
        for (const QString& jmeno : jmena) {
            auto it = vlastni.find(jmeno);
            // Stops at the first unknown name, since the next lines dereference the iterator.
            ASSERT_NE(it, vlastni.end()) << jmeno.toStdString();
            // Kind and type name are both checked because the Boolean list and the single
            // enumeration share tkEnumeration and differ only in type name.
            EXPECT_EQ(it->second->Kind(), c.druh) << jmeno.toStdString();
            EXPECT_EQ(it->second->Type->TypeName(), QString::fromLatin1(c.typ)) << jmeno.toStdString();
        }
        celkem += static_cast<size_t>(jmena.size());
    }
    // Every listed name was found, and the total matches the number of own properties.
    EXPECT_EQ(celkem, vlastni.size());
}

// Samples readers and writers: action triggers and the rule setting have only a writer, computed
// checks, codes and colours only a reader, and plain fields such as ODD and DR_ZKR both.
TEST_F(RecordViewProperties, ActionsAreWriteOnlyAndChecksReadOnly)
{
    // No unit is bound; only the class's descriptors are inspected, found through this instance.
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    struct Case {
        const char* jmeno;
        bool cteni;
        bool zapis;
    } cases[] = {
        {"DoplnKategorii", false, true},       {"NastavNezobrazovatNMD_DTO", false, true},
        {"ZpusobVyplneniPovinnehoMZD", false, true}, {"DR_ZKRvPoradku", true, false},
        {"BON_AvPoradku", true, false},         {"ODD", true, true},
        {"LHC_KOD", true, false},               {"ZAST_BAR", true, false},
        {"DR_ZKR", true, true},                 {"POSKOZ_D", true, false},
    };
    for (const Case& c : cases) {
        // The index found on the instance is used directly in the static class table, so both must
        // describe the same class; a negative index means the name was not found.
        const int32_t i = PropertyIndexOf(pohled.get(), QString::fromLatin1(c.jmeno));
        ASSERT_GE(i, 0) << c.jmeno;
        const PropertyDescriptor* d = TLHCPrezCele::StaticClass()->Properties()[static_cast<size_t>(i)];
        EXPECT_EQ(d->HasReader(), c.cteni) << c.jmeno;
        EXPECT_EQ(d->HasWriter(), c.zapis) << c.jmeno;
    }
}

// Every forwarded property names a property of the element of its level,
// readable (and writable where the view writes it) and of the view's kind;
// and every property of the view can be read on a whole plan.
TEST_F(RecordViewProperties, ForwardedPropertiesNameTheirPlanPropertiesWithTheSameKind)
{
    // A recording user interface is held for the whole test while every property of the view is
    // read on the full plan.
    lhp::ScopedRecordingUI ui;
    // The plan built from kCelyPlan has one element at every level listed there.
    PlanFixture plan(QString::fromLatin1(kCelyPlan));
    // The register row is attached to the unit and owned by the test, so it lives as long as the
    // view and the plan.
    Owned<TRadekLHEvidenceMN> registr(new TRadekLHEvidenceMN);
    plan.Lhc()->SetRadekLHEvidenceMN(registr.get());
    // A code-list container named "CiselKruvo", the name the proposal tests' Kruvo helper also
    // gives it, placed under the plan's Drzitel element.
    auto* kontejner = new TCiselKruvo;
    kontejner->SetName(QStringLiteral("CiselKruvo"));
    plan.Drzitel()->AddElement(kontejner);
    // One property record with MAJ_KOD_C "5" and MAJ_DRUH_C "1"; the stand below gets the same
    // code and kind, so a lookup from the stand's codes finds this record.
    auto* majetek = new Tmajetky;
    majetek->SetText(TMajetekText::MAJ_KOD_C, QStringLiteral("5"));
    majetek->SetText(TMajetekText::MAJ_DRUH_C, QStringLiteral("1"));
    kontejner->majetkyMN()->AddElement(majetek);
    // Must match the record above: MAJ_KOD "5" and MAJ_DRUH 1.
    plan.Porost()->FMAJ_KOD = QStringLiteral("5");
    plan.Porost()->FMAJ_DRUH = 1;

    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    // Binding the view to the unit lets it resolve plan elements; the last test shows an unbound
    // view reads only defaults.
    pohled->FLHCpc = plan.Lhc();
    const auto& tabulka = TLHCPrezCele::StaticClass()->Properties();
    // Walks the catalogue row by row; each row names one published property.
    for (int32_t radek = 0; radek < PocetPolozek; ++radek) {
        const TPolozka& p = KatalogPohledu[radek];
        const std::string jmeno = p.Jmeno;
        // The property is found by name on the view, and its descriptor comes from the class table
        // at that index.
        const PropertyDescriptor* vlastni = tabulka[static_cast<size_t>(PropertyIndexOf(pohled.get(), QString::fromLatin1(p.Jmeno)))];
        // The descriptor's Index must equal the catalogue row, so the published table keeps the
        // catalogue's order.
        EXPECT_EQ(vlastni->Index, radek) << jmeno;
        // Only forwarded (Predat) rows name a plan property; computed rows are covered by the read
        // check at the end of the loop.
        if (p.Vypocet == TVypocet::Predat && p.LzeCist()) {
            // The element the view reads this row from on the bound plan; with every level present
            // in kCelyPlan, none may be null.
            TObecnyLesniPrvek* prvek = pohled->PrvekProCteni(p);
            ASSERT_NE(prvek, nullptr) << jmeno;
            const int32_t i = PropertyIndexOf(prvek, QString::fromLatin1(p.PlanCteni()));
            ASSERT_GE(i, 0) << jmeno << " on " << prvek->ClassName().toStdString();
            const PropertyDescriptor* d = prvek->ClassType()->Properties()[static_cast<size_t>(i)];
            EXPECT_TRUE(d->HasReader()) << jmeno;
            // A plan element may publish text as tkString while the view publishes all text as
            // tkUString, so the two count as equal, for reading only.
            const TTypeKind druh = d->Kind() == tkString ? tkUString : d->Kind();
            EXPECT_EQ(druh, vlastni->Kind()) << jmeno;
        }
        // Writable forwarded rows are checked against the element the view writes to, which may be
        // another than the one it reads.
        if (p.Vypocet == TVypocet::Predat && p.LzePsat()) {
            TObecnyLesniPrvek* prvek = pohled->PrvekProZapis(p);
            ASSERT_NE(prvek, nullptr) << jmeno;
            const int32_t i = PropertyIndexOf(prvek, QString::fromLatin1(p.PlanZapis()));
            ASSERT_GE(i, 0) << jmeno;
            const PropertyDescriptor* d = prvek->ClassType()->Properties()[static_cast<size_t>(i)];
            EXPECT_TRUE(d->HasWriter()) << jmeno;
            // No text mapping here: a written property must have exactly the view's kind.
            EXPECT_EQ(d->Kind(), vlastni->Kind()) << jmeno;
        }
        // Every readable property, forwarded or computed, must be readable as a string on the full
        // plan without throwing.
        if (p.LzeCist()) {
            EXPECT_NO_THROW(PropertyStringOf(pohled.get(), QString::fromLatin1(p.Jmeno))) << jmeno;
        }
    }
}

// Without FLHCpc, reads give the defaults of their kinds and writes change nothing; binding a unit
// later makes the same view read it.
TEST_F(RecordViewProperties, AViewBoundToNoUnitReadsAndWritesNothing)
{
    // FLHCpc stays unset until the binding at the end.
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    struct Case {
        const char* jmeno;
        const char* hodnota;
    } cases[] = {
        {"ODD", "0"}, {"DR_ZKR", ""}, {"POR_P", "0"}, {"Jehlicnaty", "False"}, {"ZkrUznDr", ""},
        {"ZAST_BAR", "0"}, {"DR_ZKRvPoradku", "0"},
    };
    // Integers and colour codes read "0", text reads empty and the Boolean check reads "False".
    for (const Case& c : cases)
        EXPECT_EQ(PropertyStringOf(pohled.get(), QString::fromLatin1(c.jmeno)), QString::fromUtf8(c.hodnota))
            << c.jmeno;
    // A plain field and an action are both set while unbound; neither may throw, and ODD still
    // reads "0" afterwards.
    SetPropertyStringOf(pohled.get(), QStringLiteral("ODD"), QStringLiteral("5"));
    pohled->SetPropertyBooleanByName(QStringLiteral("PridejDrevinu"), true);
    EXPECT_EQ(PropertyStringOf(pohled.get(), QStringLiteral("ODD")), QStringLiteral("0"));

    // Bound afterwards, it reads the unit.
    PlanFixture plan(QStringLiteral("ODD 12"));
    // The same view, now bound, reads ODD 12 from the unit, so the earlier write left no value of
    // its own behind.
    pohled->FLHCpc = plan.Lhc();
    EXPECT_EQ(pohled->GetPropertyIntByName(QStringLiteral("ODD")), 12);
}
