// The fields of the exchange-standard data files that the data reader gives
// by a fixed number besides by name: the number is the index in this table.
#pragma once

#include <array>

namespace lhp::standard {

// The number of known fields and the size of the reader's table of their
// header positions (only the first kPocetZnamychPoli entries are used).
inline constexpr int kPocetZnamychPoli = 119;
inline constexpr int kVelikostTabulkyPoradi = 301;

inline constexpr std::array<const char*, kPocetZnamychPoli> kZnamaPole = {
    "LHC_KOD",    "LHC_NAZ",     "LHP_OD",     "LHP_DO",     "ETAT_TV",    "ETAT_TO",    "ETAT",
    "ODD",        "DIL",         "POR",        "SDR_POR",    "MAJ_KOD",    "MAJ_NAZ",    "MAJ_DRUH",
    "ORG_UROVEN", "KATEGORIE",   "KAT_SPEC",   "PAS_OHR",    "LES_OBL",    "ZVL_STATUT", "OLH",
    "POR_TEXT",   "PSK",         "PSK_P0",     "PSK_V",      "PSK_P",      "KVAL_P",     "KU_KOD",
    "KU_NAZ",     "LES_URAD",    "SLT",        "LT",         "TER_TYP",    "PRIB_VZD",   "HOSP_ZP",
    "DAN",        "PSK_TEXT",    "ETAZ",       "ETAZ_PS",    "ETAZ_PP",    "HS",         "OBMYTI",
    "OBN_DOBA",   "POC_OBNOVY",  "MZD",        "VEK",        "ZAKM",       "M_Z_ZASOBY", "HOSP_TV",
    "PRO_P",      "PRO_NAL",     "PRO_POC",    "TV_P",       "TV_NAL",     "TV_POC",     "TO_P",
    "TO_NAL",     "TO_DUVOD",    "ZAL_DRUH",   "ZAL_P",      "ZAL_DR",     "ZAL_DR_P",   "DR_ZKR",
    "DR_KOD",     "DR_PUVOD",    "ZAST",       "VYSKA",      "TLOUSTKA",   "BON_A",      "BON_R",
    "GEN_KLAS",   "VYB_STR",     "DR_ZAS_HA",  "DR_ZAS_CEL", "DR_KVAL",    "IMISE",      "HMOT",
    "DR_TV",      "DR_TO",       "POSKOZ_D",   "POSKOZ_R",   "PROC_SOUS",  "BZL",        "BZL_P0",
    "BZL_V",      "BZL_P",       "BZL_VYUZ",   "JP",         "JP_PUPFL",   "JP_P0",      "JP_V",
    "JP_P",       "DRUH_POZ",    "JP_VYUZ",    "JP_DRUH",    "BZL_DRUH",   "DR_TVYB",    "TO_ZPUSOB",
    "TVYB_P",     "TVYB_NAL",    "ETAT_TVYB",  "LHP_Z_OD",   "LHP_Z_DO",   "LHP_Z_DEZ",  "LHP_DEZ",
    "TEZ_PROC",   "NOR_PAS",     "LHC_PN_PRO", "LHC_IND",    "LHC_MAX",    "KAT_PAR_KOD", "PROC_HS",
    "LHC_LIC",    "LHP_Z_LIC",   "M_TEZ_PROC", "ODVOZ_TEZ",  "OLH_LIC",    "MVYCH_DO40", "DR_ZAS_TAB",
};

// The numbers the system reads by number.
inline constexpr int kODD = 7;
inline constexpr int kDIL = 8;
inline constexpr int kPOR = 9;
inline constexpr int kPSK = 22;
inline constexpr int kETAZ = 37;
inline constexpr int kDR_ZKR = 62;
inline constexpr int kBZL = 82;
inline constexpr int kJP = 87;

}  // namespace lhp::standard
