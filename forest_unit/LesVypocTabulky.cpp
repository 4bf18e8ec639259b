// The unit's summary sets in feeder order and the result files in writing
// order, as constant data.
#include "forest_unit/LesVypoc.h"
#include "forest_unit/LesVypocKategorie.h"
#include "forest_unit/LesVypocOchrana.h"
#include "forest_unit/LesVypocPlochy.h"
#include "forest_unit/LesVypocSeznamy.h"
#include "forest_unit/LesVypocUkoly.h"

#include <cstring>

// Each entry pairs a property name, which IndexSouhrnu and VytvorSouhrn look up, with a prefix and
// a message text; entries whose text is nullptr have no text of their own. An entry's position
// matters because kSouborySouhrnu refers to entries by index. Inserting, removing or reordering an
// entry here therefore shifts every S(n) that points past it. Several entries share a prefix, such
// as the five "VicEtSt1" rows or the six "ProbVEt" rows. Only the property name picks out one
// entry.
const TVlastnostSouhrnu kVlastnostiSouhrnu[kPocetSouhrnu] = {
    {"OddeleniPoOrgUrovnichMN", "OddOrgUr", " do tabulky OddOrgUr.db"},
    {"PlochyLesnichTypuMN", "CHS_LT", " do tabulky CHS_LT.db"},
    {"VybLHPPlumekMN", "VybLHPPlu", " do tabulky VybLHPPlu.db"},
    {"PlochyDR_LoupaniMN", "loup", " do tabulky ttt1.db"},
    {"PlochyOLHMN", "plOLH", " do tabulky PlochyOLH.db"},
    {"PlochyDR_ImiseMN", "DR_Imise", " do tabulky ttt2.db"},
    {"PlochyORP_FenKlasMN", "ORP_FenKlas", " do tabulky ttt3.db"},
    {"PlochyORP_KatParKodMN", "ORP_KatParKod", " do tabulky ttt4.db"},
    {"PlochyORP_SK_BzlJpOstMN", "ORP_SK_BzlJpOst", " do tabulky ttt5.db"},
    {"PlochyVychZasahMN", "VychZasah", " do tabulky ttt6.db"},
    {"PlochyAPocetJPRLMN", "PocetJPRL", " do tabulky ttt7.db"},
    {"PlochyVEK_STMN", "VEK_ST", " do tabulky ttt8.db"},
    {"KubikyVEK_STdrevMN", "VEK_ST_Dr", " do tabulky ttt8a.db"},
    {"PlochyObmytObnDobaMN", "ObmytObnD", " do tabulky ttt8.db"},
    {"PlochyZAl_DRUHMN", "ZAl_DRUH", " do tabulky ttt9.db"},
    {"PlochyTrofickychRadMN", "Trof", " do tabulky TROF.db"},
    {"PlochyLesnichTypuGobrisekMN", "LT", " do tabulky LT.db"},
    {"PlochyCilHSzLTMN", "CilHS", " do tabulky CilHS.db"},
    {"PlochyCilHSzHSMN", "CilHS", nullptr},
    {"PlochyCilHSDrevMN", "cHSDr", " do tabulky CilHSDr.db"},
    {"PlochyLvsMN", "LVS", " do tabulky LVS.db"},
    {"PlochyPloMN", "PLO", " do tabulky PLO.db"},
    {"LEtazStup1MN", "VicEtSt1", " do tabulky LEtazStup1.db"},
    {"LEtazStup1DrevMN", "EtSt1Dr", " do tabulky EtSt1Dr.db"},
    {"LViceEtazStup1aMN", "VicEtSt1", " do tabulky LViceEtazStup1.db"},
    {"LViceEtazStup2aMN", "VicEtSt1", nullptr},
    {"LViceEtazStup3aMN", "VicEtSt1", nullptr},
    {"LViceEtazStup4aMN", "VicEtSt1", nullptr},
    {"LViceEtazStupVseMN", "VicEtSt1", nullptr},
    {"LSeznDrevinHmotnMN", "DrevHmotn", " do tabulky LSeznDrevinHmotn.db"},
    {"LZpusobZjZasobMN", "ZpZZasob", " do tabulky LZpusobZjZasob.db"},
    {"LHoliny_vxyzMN", "Hol_vxyz", " do tabulky LHoliny_vxyz.db"},
    {"LMytEtZakm6MN", "MytZakm6", " do tabulky LMytEtZakm6.db"},
    {"LVelkeTezbyMN", "VEL_TEZB", " do tabulky LVelkeTezby.db"},
    {"LDuvodyTezbyVsechnyMN", "DUV_TEZBvse", " do tabulky LDuvTezVse.db"},
    {"LDuvodyTezbyPod80letMN", "DUV_TEZBpod80", " do tabulky LDuvTezPod80.db"},
    {"LDuvodyTezbyVetsi1HaMN", "DUV_TEZB1ha", " do tabulky LDuvTez1Ha.db"},
    {"LEtazeDleKtgHSMN", "EtKtgHS", " do tabulky LEtazeDleKtgHS.db"},
    {"LEtazeDleReviruHSMN", "EtRevirHS", " do tabulky LEtazeDleReviruHS.db"},
    {"LPlanovaneProrezavky", "ProbVEt", " do tabulky PlanovaneProrezavky"},
    {"LPlanovaneProrezavkyNal1", "ProbVEt", " do tabulky PlanovaneProrezavkyNal1 "},
    {"LProbirkaDo40", "ProbVEt", " do tabulky ProbirkaDo40"},
    {"LProbirkaDo40Nal1", "ProbVEt", " do tabulky ProbirkaDo40Nal1"},
    {"LProbirkaNad40", "ProbVEt", " do tabulky ProbirkaNad40"},
    {"LProbirkaNad40Nal1", "ProbVEt", " do tabulky ProbirkaNad40Nal1"},
    {"LUkolyTezby", "UkolyTez", " do tabulky UkolyTezby"},
    {"LUkolyTV", "UkolyTV", " do tabulky UkolyTV "},
    {"LUkolyTVDo40", "UkolyTVDo40", " do tabulky UkolyTVDo40"},
    {"LUkolyTVNad40", "UkolyTVNad40", " do tabulky UkolyTVNad40"},
    {"LUkolyProrez", "UkolyPror", " do tabulky UkolyProrez"},
    {"LUkolyZalesneni", "UkolyZales", " do tabulky UkolyZalesneni"},
    {"LKubikyTezbyDleDrevin", "KubTezDrev", " do tabulky KubTezDr"},
    {"PorostyPoKategoriichMN", "PorPoKtg", " do tabulky PorPoKtg.db"},
    {"PorostyPoKategoriichBzlJpMN", "PorPoKtgBzlJp", " do tabulky PorPoKtgBzlJp.db"},
    {"PrirustyPoHS_ZvlSt_KtgMN", "Prirusty", " do tabulky Prirusty.db"},
    {"PlochyOchrPrirMN", "PlOchrPrir", " do tabulky PlOchrPrir.db"},
    {"SkupinyOchrPrirMN", "SkOchrPrir", " do tabulky SkOchrPrir.db"},
    {"UznanePorostyMN", "UznPor", nullptr},
};

// Set numbers below count from 1, as in the feeder's order.
#define S(n) ((n) - 1)
// Each entry names a result file, the set it is written from, a flag, and the messages shown when
// saving and deleting it. The set is given as S(n), where n is the 1-based position in
// kVlastnostiSouhrnu, so S(23) is index 22, the "LEtazStup1MN" entry. Writing order differs from
// feeder order. Sets 23–50 and 52 come first, then all of sets 2–22 (with 3 after 5 and 17 before
// 16), then 1, 54, 53 and 55–57. Sets 51 ("LUkolyZalesneni") and 58 ("UznanePorostyMN") have no
// file entry.
const TSouborSouhrnu kSouborySouhrnu[kPocetSouboruSouhrnu] = {
    {"EtSt1.db", S(23), true, "Ukládám TbEtazStup1 ", "Ruším TbEtazStup1 "},
    {"EtSt1Dr.db", S(24), true, "Ukládám TbEtazStup1drev ", "Ruším TbEtazStup1drev "},
    {"VicEtSt1a.db", S(25), true, "Ukládám TbViceEtazStup1a ", "Ruším TbViceEtazStup1a "},
    {"VicEtSt2a.db", S(26), true, "Ukládám TbViceEtazStup2a ", "Ruším TbViceEtazStup2a "},
    {"VicEtSt3a.db", S(27), true, "Ukládám TbViceEtazStup3a ", "Ruším TbViceEtazStup3a "},
    {"VicEtSt4a.db", S(28), true, "Ukládám TbViceEtazStup4a ", "Ruším TbViceEtazStup4a "},
    {"VicEtStVse.db", S(29), true, "Ukládám TbViceEtazStupVse ", "Ruším TbViceEtazStupVse "},
    {"DrevHmot.db", S(30), true, "Ukládám TbSeznDrevinHmotn ", "Ruším TbSeznDrevinHmotn "},
    {"ZpZZasob.db", S(31), true, "Ukládám TbZpusobZjZasob ", "Ruším TbZpusobZjZasob "},
    {"Hol_vxyz.db", S(32), true, "Ukládám TbHoliny_vxyz ", "Ruším TbHoliny_vxyz "},
    {"MytZakm6.db", S(33), true, "Ukládám TbMytEtZakm6 ", "Ruším TbMytEtZakm6 "},
    {"VEL_TEZB.db", S(34), true, "Ukládám TbVelkeTezby ", "Ruším TbVelkeTezby "},
    {"DUV_TEZBVse.db", S(35), true, "Ukládám TbDuvodyTezbyVse ", "Ruším TbDuvodyTezbyVse "},
    {"DUV_TEZBPod80.db", S(36), true, "Ukládám TbDuvodyTezbyPod80 ", "Ruším TbDuvodyTezbyPod80 "},
    {"DUV_TEZB1ha.db", S(37), true, "Ukládám TbDuvodyTezby1ha ", "Ruším TbDuvodyTezby1ha "},
    {"EtKtgHS.db", S(38), true, "Ukládám TbEtazeDleKtgHS ", "Ruším TbEtazeDleKtgHS "},
    {"EtRevirHS.db", S(39), true, "Ukládám TbEtazeDleReviruHS ", "Ruším TbEtazeDleReviruHS "},
    {"Pror.db", S(40), true, "Ukládám TbPlanovaneProrezavky ", "Ruším TbPlanovaneProrezavky "},
    {"ProrNal.db", S(41), true, "Ukládám TbPlanovaneProrezavkyNal1 ", "Ruším TbPlanovaneProrezavkyNal1 "},
    {"Do40.db", S(42), true, "Ukládám TbProbirkaDo40 ", "Ruším TbProbirkaDo40 "},
    {"Do40Nal.db", S(43), true, "Ukládám TbProbirkaDo40Nal1 ", "Ruším TbProbirkaDo40Nal1 "},
    {"Nad40.db", S(44), true, "Ukládám TbProbirkaNad40 ", "Ruším TbProbirkaNad40 "},
    {"Nad40Nal.db", S(45), true, "Ukládám TbProbirkaNad40Nal1 ", "Ruším TbProbirkaNad40Nal1 "},
    {"UkolyTez.db", S(46), true, "Ukládám TbUkolyTezby ", "Ruším TbUkolyTezby "},
    {"UkTV.db", S(47), true, "Ukládám TbUkolyTV ", "Ruším TbUkolyTV "},
    {"UkDo40.db", S(48), true, "Ukládám TbUkolyTVDo40 ", "Ruším TbUkolyTVDo40 "},
    {"UkNad40.db", S(49), true, "Ukládám TbUkolyTVNad40 ", "Ruším TbUkolyTVNad40 "},
    {"UkPror.db", S(50), true, "Ukládám TbUkolyProrez ", "Ruším TbUkolyProrez "},
    {"KubTezDr.db", S(52), true, "Ukládám TBKubikyTezbyDleDrevin ", "Ruším TBKubikyTezbyDleDrevin "},
    {"CHS_LT.db", S(2), false, "Ukládám CHS_LT.db ", "Ruším TbPlochyLesnichTypu "},
    {"Loupani.db", S(4), false, "Ukládám 101010.db ", "Ruším TbPlochyDR_Loupani "},
    {"PlochyOLH.db", S(5), false, "Ukládám PlochOLH.db ", "Ruším TbPlochyOLH "},
    {"VybLHPPlu.db", S(3), false, "Ukládám VybLHPPlu.db ", "Ruším TbVybLHPPlumek "},
    {"PlDrImise.db", S(6), false, "Ukládám 9999.db ", "Ruším TbPlochyDR_Imise "},
    {"ORPFenKl.db", S(7), false, "Ukládám 8888.db ", "Ruším TbPlochyORP_FenKlas "},
    {"KatParKod.db", S(8), false, "Ukládám 7777.db ", "Ruším TbPlochyORP_KatParKod "},
    {"SkBzlJpOst.db", S(9), false, "Ukládám 6666.db ", "Ruším TbPlochyORP_SK_BzlJpOst "},
    {"PlVychZas.db", S(10), false, "Ukládám 5555.db ", "Ruším TbPlochyVychZasah "},
    {"PocJPRL.db", S(11), false, "Ukládám 4444.db ", "Ruším TbPlochyAPocetJPRL "},
    {"plVek.db", S(12), false, "Ukládám 3333.db ", "Ruším TbPlochyVEK_ST "},
    {"KubVekDr.db", S(13), false, "Ukládám  KubikyVEK_STdrev.db ", "Ruším TbKubikyVEK_STdrev "},
    {"ObmObnD.db", S(14), false, "Ukládám 3333.db ", "Ruším TbPlochyObmObnD "},
    {"plZAl_DR.db", S(15), false, "Ukládám 2222.db ", "Ruším TbPlochyZAl_DRUH "},
    {"LT_LT.db", S(17), false, "Ukládám LT_LT.db ", "Ruším TbPlochyLesnichTypuGobrisek "},
    {"TROF.db", S(16), false, "Ukládám TROF.db ", "Ruším TbPlochyTrofickychRad "},
    {"CilHSzLT.db", S(18), false, "Ukládám CilHSzLT.db ", "Ruším TbPlochyCilHSzLT "},
    {"CilHSzHS.db", S(19), false, "Ukládám CilHSzHS.db ", "Ruším TbPlochyCilHSzHS "},
    {"CilHSDr.db", S(20), false, "Ukládám CilHSDrev.db ", "Ruším TbPlochyCilHSDrev "},
    {"Lvs.db", S(21), false, "Ukládám Lvs.db ", "Ruším TbPlochyLVS "},
    {"PLO.db", S(22), false, "Ukládám PLO.db ", "Ruším TbPlochyPLO "},
    {"OddOrgUr.db", S(1), true, "Ukládám OddOrgUr.db ", "Ruším TbOddeleniPoOrgUrovnich "},
    {"PorKtgBzJ.db", S(54), true, "Ukládám PorKtgBzJ.db ", "Ruším TbPorostyPoKategoriichBzlJp "},
    {"PorPoKtg.db", S(53), true, "Ukládám PorPoKtg.db ", "Ruším TbPorostyPoKategoriichBzlJp "},
    {"Prirusty.db", S(55), true, "Ukládám prirPoHs.db ", "Ruším TbPrirustyPoHS_ZvlSt_Ktg "},
    {"PlOchrPrir.db", S(56), true, "Ukládám PlOchrPrir.db ", "Ruším TbPlOchrPrir "},
    {"SkOchrPrir.db", S(57), true, "Ukládám SkOchrPrir.db ", "Ruším TbSkOchrPrir "},
};
#undef S

// Searches the whole table in order, comparing names exactly and case-sensitively. It returns the
// position of the first match, so "PlochyOLHMN" gives 4. vlastnost must point to a NUL-terminated
// string, because it goes straight into strcmp.
int IndexSouhrnu(const char* vlastnost)
{
    for (int i = 0; i < kPocetSouhrnu; ++i)
        if (std::strcmp(kVlastnostiSouhrnu[i].vlastnost, vlastnost) == 0)
            return i;
    // -1 is never a valid index for VytvorSouhrn, so a caller has to test for it before passing
    // the result on.
    return -1;
}

// Builds a new set for the property at position i. i must already lie in 0..kPocetSouhrnu-1,
// because the table is indexed without a range check. The object comes from new, so the caller
// takes ownership of it. The candidate builders are tried one after another and the first non-null
// result is returned. If two builders accepted the same name, the earlier one in this sequence
// would decide.
TSouhrnnaMnozina* VytvorSouhrn(int i)
{
    const char* vlastnost = kVlastnostiSouhrnu[i].vlastnost;
    // Each group builder returns nullptr for a name it does not handle, which is what lets control
    // fall through to the next candidate.
    if (TSouhrnnaMnozina* m = VytvorSouhrnPloch(vlastnost))
        return m;
    // The four age, rotation and afforestation-type area sets are matched and built directly here,
    // not through a group builder.
    if (std::strcmp(vlastnost, "PlochyVEK_STMN") == 0)
        return new TPlochyVEK_STMN;
    if (std::strcmp(vlastnost, "KubikyVEK_STdrevMN") == 0)
        return new TKubikyVEK_STdrevMN;
    if (std::strcmp(vlastnost, "PlochyObmytObnDobaMN") == 0)
        return new TPlochyObmytObnDobaMN;
    if (std::strcmp(vlastnost, "PlochyZAl_DRUHMN") == 0)
        return new TPlochyZAl_DRUHMN;
    if (TSouhrnnaMnozina* m = VytvorSouhrnSeznamu(vlastnost))
        return m;
    if (TSouhrnnaMnozina* m = VytvorSouhrnKategorii(vlastnost))
        return m;
    // VytvorSouhrnUkolu handles all six "LUkoly..." names in the table; for example, "LUkolyTV"
    // yields a new TUkolyTVMN.
    if (TSouhrnnaMnozina* m = VytvorSouhrnUkolu(vlastnost))
        return m;
    // The generic set below is reached only after every builder and direct match has declined the
    // name.
    if (TSouhrnnaMnozina* m = VytvorSouhrnOchrany(vlastnost))
        return m;
    // A property without a set class of its own: the prefix alone.
    return new TSouhrnnaMnozina(TOwnerEntity::StaticClass(), QString::fromLatin1(kVlastnostiSouhrnu[i].predpona));
}
