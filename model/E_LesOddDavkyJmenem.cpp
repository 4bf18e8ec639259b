// The compartment's batch operations as properties of the compartment, so
// that a script, a tool model or the assignment by name
// (SetPropertyStringByName, SetPropertyBooleanByName) runs them by name.
//
// Each is a write-only property named after its operation and never stored:
// an operation without parameters is a Boolean action that runs whatever
// the value assigned; one whose only parameter is a Boolean takes the value
// assigned; the ageing takes the number of years as an Integer. Operations
// that need tables, texts or several values, or that give results back,
// are reached by their methods only.
#include "model/E_LesOdd.h"

void TOddeleni::DeclareDavky(PropertyTableBuilder& p)
{
    using O = TOddeleni;
#define AKCE(davka) p.Add(#davka, TypeInfos::Boolean).Write<&O::SpustDavku<&O::davka>>().NotStored()
#define S_VOLBOU(davka) p.Add(#davka, TypeInfos::Boolean).Write<&O::davka>().NotStored()
    // Completions of stands and area elements.
    AKCE(VypCIL_HSzHS_TVL);
    AKCE(DoplnCIL_HSzHS);
    AKCE(DoplnTer_typDleLT);
    S_VOLBOU(DoplnTskZTerTyp);
    AKCE(DoplnDanDleKat);
    AKCE(DoplnStareOznDoPSK_text);
    S_VOLBOU(DoplnLVS);
    S_VOLBOU(DoplnSLTDoBZLJP);
    S_VOLBOU(DoplnLTDoBZLJP);
    AKCE(DoplnKateg);
    AKCE(DoplnZvlST);
    AKCE(DoplnZvlSTBezSmazaniModrych);
    AKCE(DoplnZvlSTBezSmazaniVsech);
    AKCE(Dopln10kdeNeniKategorie);
    AKCE(DoplnTxtPlanPeceDoCHKO);
    AKCE(DoplnOchranuProBorovinu);
    AKCE(DoplnPoznamkuDleKategPor);
    AKCE(DoplnOchrPrir);
    AKCE(DoplnOchrPrirJenBzlJineOst);
    AKCE(DoplnOchrPrirText);
    AKCE(DoplnPLTzLT);
    AKCE(DoplnPLTzLTAbyVyhovelPulcak);
    AKCE(DoplnCIL_HSzLT);
    AKCE(DoplnOlH_DleTb_Majetky);
    AKCE(DoplnCastParcely);
    AKCE(DoplnDrevineRadkyDoHolin);
    // Deletions and clean-ups.
    AKCE(SmazPrazdneTV);
    AKCE(SmazKubikyVProbirkachVcetnePtObl);
    AKCE(SmazKubikyVProbirkachMimoPtObl);
    AKCE(SmazKubikyVProbirkachMimoZvlST7azaroven56);
    AKCE(SmazKubProbKdyzProcTO);
    AKCE(SmazKubikyVProbirkachNad40);
    AKCE(SmazKubikyVTezbeObnovni);
    AKCE(SmazID_TOaID_TV);
    AKCE(SmazTO_NALiTV_NALKdeNeniPlocha);
    AKCE(Smaz0TO_NALi);
    AKCE(SmazTezbyDedukNad80);
    AKCE(SmazMZD);
    AKCE(SmazNulyVNasOchrPrir);
    AKCE(SmazZruseneStatutyOchPrir);
    AKCE(SmazXXXvv);
    AKCE(SmazEtazeKdeNejsouKubikyTezby);
    AKCE(smazprazdneZalesneni);
    AKCE(smazDilceaPorostzKdeJsouJenOstatni);
    AKCE(SmazSedaBezlesiJPaOst);
    AKCE(SmazBezlesiJPaOst);
    AKCE(SectiBezlesiaJP);
    AKCE(UberZasobyvZone2AB);
    AKCE(UberZasobyvZone2C);
    AKCE(UberProbirky);
    AKCE(UberNulyVPSK);
    AKCE(Uber0vOznPSK);
    // Repairs of texts, codes, designations, structure and management sets.
    AKCE(MajitelNa9Mist);
    AKCE(UpravORG_UROVEN3NaJednoMisto);
    AKCE(opravLesniOblastDleOddeleni);
    AKCE(PorostyDleDilcu);
    AKCE(vytvorDilceDlePorostu);
    AKCE(doplnDilceKPorostum);
    AKCE(UpravHSdleKolvin);
    AKCE(Uprav_Obm_ObnD_PocObn_Kolvin);
    AKCE(UpravHosp_zp_dleHSKolvin);
    AKCE(OpravDuvodTez0Ml80LetNa4a6);
    AKCE(UpravPOC_OBNOVYna1);
    AKCE(OpravBrusnicu);
    AKCE(OpravTresnaku1);
    AKCE(OpravLipnika);
    AKCE(maxOCHR_PRIR_pocet_RadkuProTisk);
    // Ageing by the number of years assigned.
    p.Add("PostarsiDyn", TypeInfos::Integer).Write<&O::PostarsiDyn>().NotStored();
    // Completions of storeys, species and afforestation rows.
    AKCE(DoplnPodleZjistZasob);
    AKCE(DoplnVymlDub);
    AKCE(DoplnImisVelan);
    AKCE(DoplnImisVelan1);
    AKCE(DoplnImisVelan2);
    AKCE(DoplnImisVelan3);
    AKCE(DoplnCBPdoFDR_CBP);
    AKCE(DoplnMZDDleHS);
    AKCE(DoplnMZDDleHSkde999aNeniModre);
    AKCE(DoplnMZDKdeNeni);
    AKCE(DoplnMZDvOchrAtypech);
    AKCE(DoplnMZDSpecialne);
    AKCE(VyberMzdHsLTADoplndoMZDHospSoubMN);
    AKCE(DoplnZpZdPodleBarev);
    AKCE(PlHolinyDoZalesneni);
    AKCE(PlTezbyDoZalesneni);
    AKCE(doplnPlochyProbirek);
    // Recomputations of areas, stocks, fellings and thinnings.
    AKCE(SrovnejDrevinyPodleZastoupeni);
    AKCE(SrovnejZalesneniPodleZastoupeni);
    AKCE(PlVychEtaz);
    AKCE(prepoctiETAZ_PPzPSK_PdleQRD);
    AKCE(prepoctiDR_ZAS_HA);
    AKCE(prepoctiDR_ZAS_CEL);
    AKCE(prepoctiPodil_EtAEtaz_PS);
    AKCE(UJednoEtPSKDejPodil100aPlochuEtRovnouPSK_P);
    AKCE(prepoctiPodil_ET_parcPl_ZakmNaPS_ET);
    AKCE(prepoctiPodil_ET_parcPl_ZAS_CEL_NaPS_ET);
    AKCE(NastavPlochyNa1Ha);
    AKCE(OpravBonity);
    AKCE(OpravProbirky100);
    AKCE(OpravTezbyCele);
    AKCE(OpravTezbyDrBile);
    AKCE(ZasobyZeZastAZakm);
    AKCE(DopTVvsude);
    AKCE(DoplnPocitaneZakmeneniIntVsude);
    AKCE(OpravTVDreviny);
    AKCE(DoplnNoveTabulky);
    AKCE(SrovnejDR_ZAS_HAaN_ObjemHaTVDreviny);
    AKCE(OpravOdkorneni);
    AKCE(OdkorniPokudJePrikornnene);
    AKCE(SnizZakmProPradlu1);
#undef S_VOLBOU
#undef AKCE
}
