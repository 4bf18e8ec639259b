// The data-store kinds, the program-wide current kind, and the two physical
// forms of the code lists: the Paradox holder `tciselnik_TB` (one table per
// list, opened on first use from the "ciselnik" folder beside the program
// or handed in by the store loaders) and the SQLite holder `tciselnikVCL`
// (one query per list, filled by the SQLite data module).
//
// The lists are data: each holder's lists are one X-list below, from which
// the index enumeration, the file table, the named accessors and the
// published-property table are all made, in the declared order.
#pragma once

#include "framework/Elements.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lhp {
class Dataset;
}
class TDatabaseClass;
class TDatabaseMel_DrevClass;

// Kind of data store. Code across the system tests the ordinals, so the
// order is fixed.
enum TTypDatLHP : uint8_t {
    LHP160 = 0,
    rid97 = 1,
    dir98 = 2,
    IsHvozd98 = 3,
    IsHvozd99a = 4,
    OraQPX = 5,
    ror99 = 6,
    NeniLHP = 7,
    isHvozd2000 = 8,
    OraQRD = 9,
    DBlite = 10,
};
inline constexpr const char* TTypDatLHPNames[] = {
    "LHP160", "rid97", "dir98", "IsHvozd98", "IsHvozd99a", "OraQPX",
    "ror99",  "NeniLHP", "isHvozd2000", "OraQRD", "DBlite",
};
inline constexpr TTypeInfo TypeInfo_TTypDatLHP = EnumTypeInfo("TTypDatLHP", TTypDatLHPNames);

// The program-wide current kind; only DBlite switches the code lists to the
// SQLite queries. Distinct from the kind each forest element carries.
extern TTypDatLHP GlobTypDatLHP;

// The Paradox lists in declared order: property name, then the file in the
// "ciselnik" folder for a list the holder opens itself, or "" for a list the
// store loaders hand in. (tb_ZVL_StatZkr falls back on "ZVL_STAT.DB" when its
// own file is missing.)
#define LHP_SEZNAMY_TB(X)                   \
    X(Tb_PorPO, "")                         \
    X(Tb_PorPR, "")                         \
    X(Tb_PorPP, "")                         \
    X(Tb_PorNPP, "")                        \
    X(Tb_PorNPR, "")                        \
    X(Tb_PorEVL, "")                        \
    X(Tb_PorSCHU, "")                       \
    X(Tb_PorNP, "")                         \
    X(Tb_PorCHKO, "")                       \
    X(Tb_PorZvl, "")                        \
    X(Tb_PorKtg, "")                        \
    X(Tb_Probir, "")                        \
    X(TB_CisSCHU, "")                       \
    X(Tb_LT, "Cis_LT.db")                   \
    X(Tb_SLT, "Cis_SLT.db")                 \
    X(Tb_PorKtg1, "")                       \
    X(tb_PLT_LT, "")                        \
    X(Tb_PorZvlSt, "")                      \
    X(Tb_PaOh, "CIS_PAOH.DB")               \
    X(tb_nal, "Cis_nale.db")                \
    X(tb_tvar, "tvar.db")                   \
    X(tb_HZ, "Zpusob.db")                   \
    X(tb_ZJZ, "CIS_ZJZ.DB")                 \
    X(tb_ZVL_Stat, "ZVL_STAT.DB")           \
    X(tb_ZVL_StatZkr, "ZVL_St_Zkr.DB")      \
    X(tb_Druh_vla, "DRUH_VLA.DB")           \
    X(tb_LeOb98, "Cis_LeOb.db")             \
    X(tb_LeOb99, "CisLeOb99.db")            \
    X(tb_Podob, "Cis_Podob.db")             \
    X(tb_sdr_por, "SDR_POR.DB")             \
    X(tb_Druh_poz, "DRUH_POZ.DB")           \
    X(tb_Biotop, "Biotop.DB")               \
    X(tb_Pot_vla, "POT_VLA.DB")             \
    X(tb_TeTy1, "CIS_TETY.DB")              \
    X(tb_PLT, "CIS_PLT.DB")                 \
    X(tb_EVL, "C_OCHR_EVL.DB")              \
    X(tb_ZONA, "C_OCHR_ZONY.DB")            \
    X(tb_PO, "C_OCHR_PO.DB")                \
    X(tb_CHKO, "C_OCHR_CHKO.DB")            \
    X(tb_NP, "C_OCHR_NP.DB")                \
    X(tb_NPP, "C_OCHR_NPP.DB")              \
    X(tb_NPR, "C_OCHR_NPR.DB")              \
    X(tb_PP, "C_OCHR_PP.DB")                \
    X(tb_PR, "C_OCHR_PR.DB")                \
    X(tb_LVS, "CIS_LVS.DB")                 \
    X(tb_Gen_PUV, "CIS_Gen_PUV.DB")         \
    X(tb_TypManag, "CISManag.DB")           \
    X(tb_TechTyp, "technTyp.DB")            \
    X(tb_LDU, "CIS_LDU.DB")                 \
    X(tb_ORP, "ORP.DB")                     \
    X(tb_KuOrpKraj, "KuOrpKraj.DB")         \
    X(tb_KU6a, "KU6.DB")                    \
    X(tb_KU6b, "KU.DB")                     \
    X(Tb9_6Win, "9_6_WIN.db")               \
    X(tbObce6, "Obce.db")                   \
    X(tb_Kval_P, "Kval_P.db")               \
    X(tb_Duv_tezb, "Duv_Tezb.db")           \
    X(Tb_RustTab, "RustTab.DB")             \
    X(tb_Druh_Zal, "Druh_Zal.db")           \
    X(tb_Dan, "Cis_Dan.db")                 \
    X(tb_Majetky, "")                       \
    X(tb_Katastry, "")                      \
    X(tb_OLH, "")                           \
    X(Tb_HS, "")                            \
    X(tb_genKl, "Gen_Klas.db")              \
    X(tb_imise98, "Imise.db")               \
    X(tb_imise99, "Imise99.db")             \
    X(Tb_Ktg, "Kategori.db")                \
    X(Tb_puvod, "PUVOD_DR.DB")              \
    X(tb_posk, "Cis_Posk.DB")               \
    X(tb_DrevCis, "CIS_DREV.DB")            \
    X(Tb_OrgUr1, "")                        \
    X(Tb_OrgUr2, "")                        \
    X(Tb_OrgUr3, "")                        \
    X(TB_MelDrVyhl, "")                     \
    X(TB_Cis_Bezl, "Cis_Bezl.db")           \
    X(TB_Cis_Jine, "Cis_Jine.db")           \
    X(TB_Cis_Ost, "Cis_ost.db")             \
    X(TB_Zp_TEZBY, "Zp_TEZBY.db")           \
    X(TB_ODVOZ_TEZ, "ODV_TEZ.db")

// Index of a Paradox list in the declared order.
enum class TSeznamTB : int {
#define LHP_X(name, file) name,
    LHP_SEZNAMY_TB(LHP_X)
#undef LHP_X
};
inline constexpr int kPocetSeznamuTB = 0
#define LHP_X(name, file) +1
    LHP_SEZNAMY_TB(LHP_X)
#undef LHP_X
    ;

struct TPopisSeznamuTB {
    const char* jmeno;   // property name
    const char* soubor;  // file in "ciselnik"; "" for a handed-in list
};
inline constexpr TPopisSeznamuTB kSeznamyTB[kPocetSeznamuTB] = {
#define LHP_X(name, file) {#name, file},
    LHP_SEZNAMY_TB(LHP_X)
#undef LHP_X
};

// The framework-class descriptors of Paradox lists in declared order:
// property name, the list, key field, name field, element name.
#define LHP_POPISOVACE_TB(X)                                             \
    X(Tb_LTClass, Tb_LT, "KOD", "KOD", "LT")                             \
    X(Tb_SLTClass, Tb_SLT, "KOD", "KOD", "SLT")                          \
    X(Tb_KTGClass, Tb_Ktg, "KOD", "KOD", "KATEGORIE")                    \
    X(Tb_NalClass, tb_nal, "KOD", "KOD", "NALEHAVOST")                   \
    X(Tb_TvarClass, tb_tvar, "KOD", "KOD", "HOSP_TV")                    \
    X(Tb_HZClass, tb_HZ, "KOD", "KOD", "HOSP_ZP")                        \
    X(Tb_ZJZClass, tb_ZJZ, "KOD", "KOD", "ZJZ")                          \
    X(Tb_ZVL_StatClass, tb_ZVL_Stat, "KOD", "KOD", "ZVL_STATUT")         \
    X(Tb_ZVL_StatZkrClass, tb_ZVL_StatZkr, "KOD", "KOD", "ZVL_STATUT")   \
    X(Tb_Druh_vlaClass, tb_Druh_vla, "KOD", "KOD", "DRUH_VLAST")         \
    X(Tb_RustTabClass, Tb_RustTab, "", "", "")                           \
    X(Tb_PaOhClass, Tb_PaOh, "KOD", "KOD", "PASMA_OHR")                  \
    X(Tb_LeOb98Class, tb_LeOb98, "KOD", "KOD", "LES_OBL")                \
    X(Tb_LeOb99Class, tb_LeOb99, "KOD", "KOD", "LES_OBL")                \
    X(Tb_PodobClass, tb_Podob, "KOD", "KOD", "LES_OBL")                  \
    X(Tb_Sdr_porClass, tb_sdr_por, "KOD", "KOD", "Sdr_Por")              \
    X(Tb_Druh_pozClass, tb_Druh_poz, "KOD", "KOD", "DRUH_POZ")           \
    X(Tb_BiotopClass, tb_Biotop, "KOD", "KOD", "popis")                  \
    X(Tb_Pot_vlaClass, tb_Pot_vla, "KOD", "KOD", "Pot_Vla")              \
    X(Tb_TetyClass, tb_TeTy1, "KOD", "KOD", "TER_TYPY")                  \
    X(Tb_TypManagClass, tb_TypManag, "KOD", "KOD", "TypManag")           \
    X(Tb_LDUClass, tb_LDU, "KOD", "KOD", "LES_URADY")                    \
    X(Tb_Kval_PClass, tb_Kval_P, "KOD", "KOD", "KVAL_P")                 \
    X(Tb_Duv_tezbClass, tb_Duv_tezb, "KOD", "KOD", "DUV_TEZBY")          \
    X(Tb_Druh_zalClass, tb_Druh_Zal, "KOD", "KOD", "DRUH_ZAL")           \
    X(Tb_DanClass, tb_Dan, "KOD", "KOD", "Dan")                          \
    X(Tb_KatastryClass, tb_Katastry, "KOD", "KOD", "Katastry")           \
    X(Tb_OLHClass, tb_OLH, "KOD", "KOD", "OLH")                          \
    X(Tb_GenKLClass, tb_genKl, "KOD", "KOD", "GEN_KLAS")                 \
    X(Tb_Imise98Class, tb_imise98, "KOD", "KOD", "IMISE")                \
    X(Tb_Imise99Class, tb_imise99, "KOD", "KOD", "IMISE")                \
    X(Tb_PuvodClass, Tb_puvod, "KOD", "KOD", "PUVOD_DR")                 \
    X(Tb_PoskClass, tb_posk, "KOD", "KOD", "SKODY")                      \
    X(Tb_OrgUr1Class, Tb_OrgUr1, "KOD", "KOD", "OrgUr1")                 \
    X(Tb_OrgUr2Class, Tb_OrgUr2, "KOD", "KOD", "OrgUr2")                 \
    X(Tb_OrgUr3Class, Tb_OrgUr3, "KOD", "KOD", "OrgUr3")                 \
    X(Tb_HSClass, Tb_HS, "CISLO_HS", "CISLO_HS", "HS")                   \
    X(Tb_PorKtgClass, Tb_PorKtg1, "ID", "ID", "PorKtg")                  \
    X(Tb_MAjetkyClass, tb_Majetky, "MAJ_KOD", "MAJ_KOD", "Majetky")      \
    X(Tb_DrevCisClass, tb_DrevCis, "", "CKOD", "DREVINY")                \
    X(TB_Cis_BezlClass, TB_Cis_Bezl, "KOD", "KOD", "Cis_bezl")           \
    X(TB_Cis_JineClass, TB_Cis_Jine, "KOD", "KOD", "Cis_Jine")           \
    X(TB_Cis_OstClass, TB_Cis_Ost, "KOD", "KOD", "Cis_ost")              \
    X(TB_Zp_TEZBYClass, TB_Zp_TEZBY, "KOD", "KOD", "Zp_TEZBY")           \
    X(TB_ODVOZ_TEZClass, TB_ODVOZ_TEZ, "KOD", "KOD", "ODVOZ_TEZ")

enum class TPopisovacTB : int {
#define LHP_X(name, list, key, nameField, elementName) name,
    LHP_POPISOVACE_TB(LHP_X)
#undef LHP_X
};
inline constexpr int kPocetPopisovacuTB = 0
#define LHP_X(name, list, key, nameField, elementName) +1
    LHP_POPISOVACE_TB(LHP_X)
#undef LHP_X
    ;

// The Paradox form of the code lists. Created as a framework element with
// every table and tried flag empty.
class tciselnik_TB : public TOwnerEntity {
    LHP_CLASS(tciselnik_TB, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    // The list's table. A list the holder opens itself is opened on the
    // first read from the "ciselnik" folder beside the program; a failure is
    // silent and final for the run (none from then on) unless a table is
    // stored through the writer. A handed-in list is none until handed in.
    lhp::Dataset* Tabulka(TSeznamTB seznam);
    // Stores a table (not owned) in place of the list's own; the tried flag
    // stays as it is, and the next read hands the table out unchecked.
    void NastavTabulku(TSeznamTB seznam, lhp::Dataset* tabulka);

#define LHP_X(name, file)                                                       \
    lhp::Dataset* Get##name() { return Tabulka(TSeznamTB::name); }            \
    void Set##name(lhp::Dataset* tabulka) { NastavTabulku(TSeznamTB::name, tabulka); }
    LHP_SEZNAMY_TB(LHP_X)
#undef LHP_X

    // The list presented as a framework class (its records as elements),
    // made on the first read and added to the holder's elements. It takes
    // the path of the list's table as it stands, without opening the list;
    // a self-opened list not yet read gives its file in the "ciselnik"
    // folder, a handed-in list not yet handed in gives no source at all.
    TDatabaseClass* Popisovac(TPopisovacTB popisovac);
#define LHP_X(name, list, key, nameField, elementName) \
    TDatabaseClass* Get##name() { return Popisovac(TPopisovacTB::name); }
    LHP_POPISOVACE_TB(LHP_X)
#undef LHP_X
    // The slot of a soil-improving species descriptor; nothing fills it.
    TDatabaseMel_DrevClass* FMel_DrevClass = nullptr;

    // The code of the municipality with extended powers (ORP) of a
    // cadastral area: from "KuOrpKraj.DB" (100000 + its ORP) when that list
    // opens, else from "KU.DB" and "Obce.db" (200000 + CISORP). False, with
    // ORP left as it was, when the area or its municipality is not found.
    bool VypORP(int32_t KU_KOD6, int32_t& ORP);

private:
    void Otevri(int i);

    std::array<lhp::Dataset*, kPocetSeznamuTB> FTabulky{};
    std::array<bool, kPocetSeznamuTB> FZkouseno{};
    std::array<TDatabaseClass*, kPocetPopisovacuTB> FPopisovace{};  // owned as elements
    // The tables opened here; they live as long as the holder.
    std::vector<std::unique_ptr<lhp::Dataset>> FVlastniTabulky;
};

// The SQLite queries in declared order: one per list of the facade (two
// facade lists share FD_KU6), then those only the stores use.
#define LHP_DOTAZY_VCL(X) \
    X(fd_PorPO)           \
    X(fd_PorPR)           \
    X(fd_PorPP)           \
    X(fd_PorNPP)          \
    X(fd_PorNPR)          \
    X(fd_PorEVL)          \
    X(fd_PorSCHU)         \
    X(fd_PorNP)           \
    X(fd_PorCHKO)         \
    X(fd_PorZvl)          \
    X(fd_PorKtg)          \
    X(fd_Probir)          \
    X(fd_LT)              \
    X(fd_SLT)             \
    X(fd_PorKtg1)         \
    X(fd_PLT_LT)          \
    X(fd_PorZvlSt)        \
    X(fd_PaOh)            \
    X(fd_nal)             \
    X(fd_tvar)            \
    X(fd_HZ)              \
    X(fd_ZJZ)             \
    X(fd_ZVL_Stat)        \
    X(fd_ZVL_StatZkr)     \
    X(fd_Druh_vla)        \
    X(fd_LeOb98)          \
    X(fd_LeOb99)          \
    X(fd_Podob)           \
    X(fd_sdr_por)         \
    X(fd_Druh_poz)        \
    X(fd_Biotop)          \
    X(fd_Pot_vla)         \
    X(fd_TeTy1)           \
    X(fd_PLT)             \
    X(fd_EVL)             \
    X(fd_ZONA)            \
    X(fd_PO)              \
    X(fd_CHKO)            \
    X(fd_NP)              \
    X(fd_NPP)             \
    X(fd_NPR)             \
    X(fd_PP)              \
    X(fd_PR)              \
    X(fd_LVS)             \
    X(fd_Gen_PUV)         \
    X(fd_TypManag)        \
    X(fd_TechTyp)         \
    X(fd_LDU)             \
    X(fd_ORP)             \
    X(fd_KuOrpKraj)       \
    X(FD_KU6)             \
    X(fd9_6Win)           \
    X(fdObce6)            \
    X(fd_Kval_P)          \
    X(fd_Duv_tezb)        \
    X(fd_RustTab)         \
    X(fd_Druh_Zal)        \
    X(fd_Dan)             \
    X(fd_Majetky)         \
    X(fd_OLH)             \
    X(fd_HS)              \
    X(fd_genKl)           \
    X(fd_imise98)         \
    X(fd_imise99)         \
    X(fd_Ktg)             \
    X(fd_puvod)           \
    X(fd_posk)            \
    X(fd_DrevCis)         \
    X(fd_OrgUr1)          \
    X(fd_OrgUr2)          \
    X(fd_OrgUr3)          \
    X(fd_MelDrVyhl)       \
    X(fd_Cis_Bezl)        \
    X(fd_Cis_Jine)        \
    X(fd_Cis_Ost)         \
    X(fd_Zp_TEZBY)        \
    X(fd_ODVOZ_TEZ)       \
    X(FD_CisSchu)         \
    X(fd_HospSoubPHS)     \
    X(FD_DrKtgPhs)        \
    X(FD_LesTypPhs)       \
    X(FD_SpecPodHsPHS)    \
    X(FD_Kategorie)       \
    X(FD_Obce6)           \
    X(FD_Obce)            \
    X(FD_KU)

// The SQLite form of the code lists: a plain holder of one open query per
// list. The SQLite data module creates it and sets every query; it owns
// none of them.
class tciselnikVCL : public TOwnerEntity {
    LHP_CLASS(tciselnikVCL, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

#define LHP_X(name) lhp::Dataset* name = nullptr;
    LHP_DOTAZY_VCL(LHP_X)
#undef LHP_X

    // As tciselnik_TB::VypORP over fd_KuOrpKraj, else FD_KU6 and fdObce6; a
    // missing query answers "not found".
    bool VypORP(int32_t KU_KOD6, int32_t& ORP);
};

// The program's one Paradox holder (none until the forest-unit context
// creates it) and the program's SQLite holder (none until the SQLite data
// module fills one).
extern tciselnik_TB* GlobCiselnik_TB;
extern tciselnikVCL* GlobCiselnikVCL;

// GlobCiselnik_TB; under DBlite it first warns that the Paradox form must not
// be asked for, and answers all the same.
tciselnik_TB* cislenikP();

// The class references under which datasets appear in property tables
// (they are not framework objects: their properties carry no text form).
const TClass* TTableClass();
const TClass* TFDQueryClass();
