// The queries of the SQLite data module: table, index, master, and the order
// in which creation opens the code lists and management-set tables.
#include "storage/OVR98VCL.h"

#include <array>

namespace lhp::vcl {

namespace {

// Short names for the three connections, used only in the table below.
constexpr Spojeni L = Spojeni::LHP;
constexpr Spojeni C = Spojeni::Cisel;
constexpr Spojeni P = Spojeni::PHS;
// Index fields shared by the nine Por* tables of the management-set file, PorPO to PorCHKO.
constexpr const char* kPorKlic = "ODDELENI;DILEC;POROST;PSKBzlJp;ID";

// The first 17 entries (kPlanovychDotazu) are the plan queries. Each master stands before its
// details (FD_Odd, FD_DL, FD_POROST, then FD_SK, FD_ETAZ, FD_DR), so opening in this order opens
// every master before the queries that follow its ID. Index fields are semicolon-separated column
// lists. Some code-list queries read the same table: FD_KU and FDKU6 both read KU, and FD_Obce and
// FD_obce6 both read Obce.
constexpr std::array kDotazy{
    // The plan queries, in the order OtevriSouboryLHP opens them.
    Dotaz{"FD_LHC", L, "lhc"},
    Dotaz{"FD_Odd", L, "Oddeleni", "VAZBA; ODD; ID"},
    Dotaz{"FD_DL", L, "dilec", "VAZBA;DIL;ID", "FD_Odd"},
    Dotaz{"FD_POROST", L, "porost", "VAZBA;POR;id", "FD_DL"},
    Dotaz{"FD_POR_POZN", L, "por_pozn", "VAZBA", "FD_POROST"},
    Dotaz{"FD_zvlSt", L, "ZvlSt", "VAZBA", "FD_POROST"},
    Dotaz{"FD_Prekryv", L, "prekryv", "VAZBA", "FD_POROST"},
    Dotaz{"FD_BZL", L, "bezlesi", "VAZBA", "FD_POROST"},
    Dotaz{"FD_JINE", L, "jine_poz", "VAZBA", "FD_POROST"},
    Dotaz{"FD_OST", L, "ost_poz", "VAZBA", "FD_POROST"},
    Dotaz{"FD_SK", L, "ps", "VAZBA;PSK;id", "FD_POROST"},
    Dotaz{"FD_PS_POZN", L, "ps_pozn", "VAZBA", "FD_SK"},
    Dotaz{"FD_ETAZ", L, "etaz", "VAZBA;ETAZ;id", "FD_SK"},
    Dotaz{"FD_DR", L, "drevina", "VAZBA;DR_ZKR;ID", "FD_ETAZ"},
    Dotaz{"FD_Zalesneni", L, "zalesneni", "VAZBA;ZAL_DR;ID", "FD_ETAZ"},
    Dotaz{"FD_Poskoz", L, "poskoz", "VAZBA;DRUH_POSKOZENI", "FD_DR"},
    Dotaz{"FD_ID", L, "id", "TABULKA"},
    // Code lists.
    Dotaz{"FD_nal", C, "cis_nalekomb"},
    Dotaz{"FD_Tvar", C, "tvar"},
    Dotaz{"FD_HZ", C, "zpusob"},
    Dotaz{"FD_ZJZ", C, "cis_ZJZ"},
    Dotaz{"FD_ZVL_Stat", C, "ZVL_STAT"},
    Dotaz{"FD_Druh_Vla", C, "DRUH_VLA"},
    Dotaz{"FD_PaOh", C, "cis_PAOH"},
    Dotaz{"FD_LeOb98", C, "cis_LEOB"},
    Dotaz{"FD_LeOb99", C, "CISLOB99"},
    Dotaz{"FD_Podob", C, "CIS_Podob"},
    Dotaz{"FD_sdr_por", C, "SDR_POR"},
    Dotaz{"FD_Druh_poz", C, "DRUH_POZ"},
    Dotaz{"FD_pot_vla", C, "Pot_VLA"},
    Dotaz{"FD_LT", C, "CisLT"},
    Dotaz{"FD_SLT", C, "Cis_SLT"},
    Dotaz{"FD_Tety1", C, "CIS_TETY"},
    Dotaz{"FD_LDU", C, "CIS_LDU"},
    Dotaz{"FD_Kval_P", C, "KVAL_P"},
    Dotaz{"FD_Duv_Tezb", C, "DUV_TEZB"},
    Dotaz{"FD_Druh_Zal", C, "DRUH_ZAL"},
    Dotaz{"FD_Dan", C, "CIS_DAN"},
    Dotaz{"FD9_6Win", C, "A9_6_win"},
    Dotaz{"FD_KU", C, "KU"},
    Dotaz{"FD_Obce", C, "Obce"},
    Dotaz{"FD_ORP", C, "Orp"},
    Dotaz{"FD_KU6", C, "KU6"},
    Dotaz{"FDKU6", C, "KU"},
    Dotaz{"FD_obce6", C, "Obce"},
    Dotaz{"FD_GenKL", C, "GEN_KLAS"},
    Dotaz{"FD_Imise98", C, "IMISE"},
    Dotaz{"FD_Imise99", C, "IMISE99"},
    Dotaz{"FD_Kategorie", C, "KATEGORI"},
    Dotaz{"FD_Puvod", C, "Puvod_Dr"},
    Dotaz{"FD_Posk", C, "CISPOSK1"},
    Dotaz{"FD_DrevCis", C, "CIS_DREV"},
    Dotaz{"FD_Cis_Bezl", C, "CIS_BEZL"},
    Dotaz{"FD_Cis_Jine", C, "Cis_jine"},
    Dotaz{"FD_Zp_Tezby", C, "ZP_TEZBY"},
    Dotaz{"FD_Odvoz_Tez", C, "ODV_TEZ"},
    Dotaz{"FD_RustTab", C, "RustTab", "DR_ZKR;BONITA;VEK;VEK_PRED"},
    Dotaz{"FD_LVS", C, "CIS_LVS"},
    Dotaz{"FD_TypManag", C, "cismanag"},
    Dotaz{"FD_PLT", C, "cis_PLT"},
    Dotaz{"FD_PLT_LT", C, "PLT_LT", "LT;PLO"},
    Dotaz{"FD_PO", C, "c_ochr_po"},
    Dotaz{"FD_PP", C, "c_ochr_pp"},
    Dotaz{"FD_PR", C, "c_ochr_pr"},
    Dotaz{"FD_NPR", C, "c_ochr_npr"},
    Dotaz{"FD_NPP", C, "c_ochr_npp"},
    Dotaz{"FD_EVL", C, "c_ochr_evl"},
    Dotaz{"FD_NP", C, "c_ochr_np"},
    Dotaz{"FD_CHKO", C, "c_ochr_chko"},
    // Management-set tables.
    Dotaz{"FD_OrgUr1", P, "orgur1"},
    Dotaz{"FD_orgUr2", P, "orgur2"},
    Dotaz{"FD_orgUr3", P, "orgur3"},
    Dotaz{"FD_Majetky", P, "MAJETKY", "MAJ_KOD"},
    Dotaz{"FD_OLH", P, "OLH"},
    Dotaz{"FD_HS", P, "TAB_HS"},
    Dotaz{"FD_CisSchu", P, "CisSchu"},
    Dotaz{"FD_HospSoubPHS", P, "HospSoubPHS"},
    Dotaz{"fd_DrKtgPhs", P, "DrKtgPhs"},
    Dotaz{"fd_LesTypPhs", P, "LesTypPhs"},
    Dotaz{"FD_SpecPodHsPHS", P, "SpecPodHsPHS"},
    Dotaz{"FD_PorKtg1", P, "kategpor", "ODD;DIL;POR;ID"},
    Dotaz{"FD_Probir", P, "Probir"},
    Dotaz{"FD_MelDrVyhl", P, "MelDrVyhl"},
    Dotaz{"FD_PorKtg", P, "PorKtg", "ODDELENI;DILEC;POROST;ID"},
    Dotaz{"FD_PorZvl", P, "PorZvl", "ODDELENI;DILEC;POROST;ID"},
    Dotaz{"FD_PorPO", P, "PorPO", kPorKlic},
    Dotaz{"FD_PorPP", P, "PorPP", kPorKlic},
    Dotaz{"FD_PorPr", P, "PorPR", kPorKlic},
    Dotaz{"FD_PorNPR", P, "PorNPR", kPorKlic},
    Dotaz{"FD_PorNPP", P, "PorNPP", kPorKlic},
    Dotaz{"FD_PorEVL", P, "PorEVL", kPorKlic},
    Dotaz{"FD_PorNP", P, "PorNP", kPorKlic},
    Dotaz{"FD_PorSCHU", P, "PorSCHU", kPorKlic},
    Dotaz{"FD_PorCHKO", P, "PorCHKO", kPorKlic},
};

// The array holds 77 names, the same count as the code-list (52) and management-set (25) entries
// of kDotazy. The order differs from the table's and interleaves the two files: the three org
// levels of the management set come first, and the code lists resume with FD_GenKL after
// FD_MelDrVyhl. Mixed-case names such as "fd_DrKtgPhs" and "FD_PorPr" are spelt exactly as in
// kDotazy.
constexpr std::array<const char*, 77> kPoradi{
    "FD_OrgUr1", "FD_orgUr2", "FD_orgUr3", "FD_LVS", "FD_TypManag", "FD_PLT", "FD_PLT_LT", "FD_nal",
    "FD_Tvar", "FD_HZ", "FD_ZJZ", "FD_ZVL_Stat", "FD_Druh_Vla", "FD_PaOh", "FD_LeOb98", "FD_LeOb99",
    "FD_Podob", "FD_sdr_por", "FD_Druh_poz", "FD_pot_vla", "FD_LT", "FD_SLT", "FD_Tety1", "FD_LDU",
    "FD_Kval_P", "FD_Duv_Tezb", "FD_Druh_Zal", "FD_Dan", "FD9_6Win", "FD_KU", "FD_Obce", "FD_ORP",
    "FD_KU6", "FDKU6", "FD_obce6", "FD_Majetky", "FD_OLH", "FD_HS", "FD_HospSoubPHS", "fd_DrKtgPhs",
    "fd_LesTypPhs", "FD_SpecPodHsPHS", "FD_PO", "FD_PP", "FD_PR", "FD_NPR", "FD_NPP", "FD_EVL",
    "FD_NP", "FD_CHKO", "FD_CisSchu", "FD_PorKtg1", "FD_Probir", "FD_PorKtg", "FD_PorZvl", "FD_PorPO",
    "FD_PorPP", "FD_PorPr", "FD_PorNPR", "FD_PorNPP", "FD_PorEVL", "FD_PorNP", "FD_PorSCHU", "FD_PorCHKO",
    "FD_MelDrVyhl", "FD_GenKL", "FD_Imise98", "FD_Imise99", "FD_Kategorie", "FD_Puvod", "FD_Posk", "FD_DrevCis",
    "FD_Cis_Bezl", "FD_Cis_Jine", "FD_Zp_Tezby", "FD_Odvoz_Tez", "FD_RustTab",
};

}  // namespace

// Views over the constexpr arrays above. The arrays have static storage, so the spans stay valid
// for the whole run.
std::span<const Dotaz> Dotazy()
{
    return kDotazy;
}

std::span<const char* const> PoradiOtevreni()
{
    return kPoradi;
}

}  // namespace lhp::vcl
