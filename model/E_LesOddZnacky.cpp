// The fields that carry colour and error marks, per plan class, in the order
// in which each class's mark list holds them. The classes not listed here
// (unit, owner, compartment, organisational level, parcel part) keep the
// general list of every published field.
#include "model/E_LesOdd.h"

#include "platform/UserInteraction.h"

#include <span>

namespace {

// Species-row marks. Each name goes through QLatin1String, so every entry must stay plain Latin-1
// text. To mark a new field, add its name to that class's array; its place in the array is its
// place in the list.
constexpr const char* kDrevina[] = {
    "DR_ZKR", "ZAST", "TLOUSTKA", "VYSKA", "BON_A", "ZAS_TAB_HA", "DR_ZAS_HA", "DR_ZAS_CEL",
    "POCET_KMENU", "VYCETNI_ZAKLADNA", "GEN_KLAS", "DR_PUVOD", "IMISE", "PROC_SOUS", "DR_KVAL",
    "VYB_STR", "N_ProcentoTV", "N_ObjemHaTV", "DR_TV", "DR_TO", "Poskozeni_Ciselne_Prelamane",
    "GEN_PUVOD", "GEN_PUVOD_OBLAST", "RS_KLON",
};

constexpr const char* kEtaz[] = {
    "ETAZ", "ETAZ_PS", "MZDi", "ZAL_DRUH", "TO_DUVOD", "TO_ZPUSOB", "TO_NAL", "TV_NAL", "TV_POC",
    "PRO_NAL", "PRO_POC", "Rok_zjisteni_zasoby", "M_Z_ZASOBY", "KVAL_HS", "ZAKM", "VEK", "HS",
    "ETAZ_PP", "PODIL_ET", "OBMYTI", "OBN_DOBA", "Etaz_ZAS_HA", "Etaz_ZAS_CELK", "PRO_P", "TV_P_DEZ",
    "TO_P_DEZ", "TBH_P_DEZ", "ProcentoTBH", "EtazN_ObjemHaTV", "Etaz_TV", "Etaz_TO", "ZAL_P",
    "HOSP_TV", "EtVedle", "ZAL_P_DEZ", "MZDs",
};

constexpr const char* kPorostniSkupina[] = {
    "PSK", "PSK_P", "PSK_P_DEZ", "KU_KOD", "KVAL_P", "SKUPPARC", "LES_URAD", "HOSP_ZP", "TER_TYP",
    "LT", "PSK_V", "PRIB_VZD", "CIL_HS", "StareOzn", "DAN", "POT_VLAST", "Uzivatel",
    "Terenni_skupina", "SLT", "PSK_TEXT", "Face", "BotanLok", "ZoolLok", "StupPrir", "TypManag",
    "PLT", "TxtNepis", "LVS",
};

constexpr const char* kPorost[] = {
    "POR", "POR_P", "ORG_UROVEN2", "ORG_UROVEN1", "PAS_OHR", "ZVL_STATUT", "KAT_SPEC", "MAJ_DRUH",
    "MAJ_KOD", "POR_V", "ORG_UROVEN3", "DRUH_POZ", "SDR_POR", "OLH_98", "LES_OBL", "LES_PODOBL",
    "CisHlKATEG", "POR_TEXT_Vse",
};

// One-name arrays still pass as spans. The array's length, deduced at compile time, becomes the
// span's size, so no count is written anywhere.
constexpr const char* kDilec[] = {"DIL"};
constexpr const char* kKategorie1[] = {"KATEGORIE"};
// ZVL_STATUT also appears in the stand's array. Each array fills only its own class's list, so a
// name shared between classes does not clash.
constexpr const char* kZvlSt[] = {"ZVL_STATUT"};
constexpr const char* kZalesneni[] = {"ZAL_DR", "ZAL_DR_P", "ZAL_P_st"};
constexpr const char* kPoskozeni[] = {"POSKOZ_D", "POSKOZ_R"};

constexpr const char* kBezlesi[] = {
    "BZL", "MAJ_KOD_BZL", "MAJ_DRUH_BZL", "KU_KOD_BZL", "LES_URAD_BZL", "BZL_P_st", "BZL_V_st",
    "KVAL_P_BZL", "BZL_VYUZ", "BZL_DRUH", "POT_VLAST_BZL", "SKUPPARC_BZL", "INV_CIS_BZL", "LT_BZL",
    "SLT_BZL", "PLT_BZL", "CIL_HS_BZL", "LVS_BZL",
};

constexpr const char* kJinyPozemek[] = {
    "JP", "MAJ_KOD_JP", "MAJ_DRUH_JP", "KU_KOD_JP", "LES_URAD_JP", "JP_P_st", "JP_V_st", "KVAL_P_JP",
    "JP_VYUZ", "JP_DRUH", "POT_VLAST_JP", "SKUPPARC_JP", "DRUH_POZ_JP", "INV_CIS_JP", "LVS_JP",
    "LT_JP", "SLT_JP", "PLT_JP", "CIL_HS_JP",
};

// Unlike the non-stocked and other-land arrays, this one has no LT, SLT, PLT or CIL_HS fields, so
// other-area rows get no marks for them.
constexpr const char* kOstatni[] = {
    "OST", "MAJ_KOD_OST", "MAJ_DRUH_OST", "KU_KOD_OST", "LES_URAD_OST", "OST_P_st", "OST_V_st",
    "KVAL_P_OST", "OST_VYUZ", "POT_VLAST_OST", "SKUPPARC_OST", "DRUH_POZ_OST", "OP_DRUH",
    "INV_CIS_OST",
};

// The nature-protection fields that every area element adds to its list.
constexpr const char* kOchranaPrirody[] = {
    "EVL_KOD", "PO_KOD", "CHKO_KOD", "CHKO_Z_KOD", "NP_KOD", "NP_Z_KOD",
    "NPP_KOD", "NPR_KOD", "PP_KOD", "PR_KOD", "SCHU_KOD", "MNG_REZIM",
};

// Appends the names in array order, with one SetNovyPrvek call each, to the given list without
// clearing it. The list must be non-null because it is used for every name; an empty span adds
// nothing.
void PridejZnacky(TVlastnostiMN* znacky, std::span<const char* const> pole)
{
    for (const char* jmeno : pole)
        znacky->SetNovyPrvek(QLatin1String(jmeno));
}

}  // namespace

// Each list replaces the element's former one (NovyVlastnostiMN).
void TDrevina::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kDrevina); }
// These classes get only their own names. They do not call DoplnVlastnostiMN, so no
// nature-protection field is marked on them.
void TEtaz::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kEtaz); }
void TPorost::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kPorost); }
void TDilec::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kDilec); }
void TKategorie1::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kKategorie1); }
void TZvlSt::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kZvlSt); }
void TZalesneni::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kZalesneni); }
void TPoskozeni::VlastnostiMNCreate() { PridejZnacky(NovyVlastnostiMN(), kPoskozeni); }

// DoplnVlastnostiMN appends to the list that VlastnostiMN returns, so it runs after the new list
// exists and the twelve protection fields come after the group's own. For TBezlesi the same order
// gives 18 plus 12, 30 names.
void TPorostniSkupina::VlastnostiMNCreate()
{
    PridejZnacky(NovyVlastnostiMN(), kPorostniSkupina);
    DoplnVlastnostiMN();
}

void TBezlesi::VlastnostiMNCreate()
{
    PridejZnacky(NovyVlastnostiMN(), kBezlesi);
    DoplnVlastnostiMN();
}

void TJinyPozemek::VlastnostiMNCreate()
{
    PridejZnacky(NovyVlastnostiMN(), kJinyPozemek);
    DoplnVlastnostiMN();
}

void TOstatni::VlastnostiMNCreate()
{
    PridejZnacky(NovyVlastnostiMN(), kOstatni);
    DoplnVlastnostiMN();
}

void TLesniPlosnyPrvek::DoplnVlastnostiMN()
{
    TVlastnostiMN* znacky = VlastnostiMN();
    // Without a list, only a warning is shown and nothing is added; the calling creator then
    // returns normally.
    if (!znacky) {
        lhp::UI().ShowMessage(QStringLiteral("Pozor, vlastnosti nejdou doplnit, protože jsou nil"));
        return;
    }
    PridejZnacky(znacky, kOchranaPrirody);
}
