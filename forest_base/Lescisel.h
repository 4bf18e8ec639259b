// The code-list facade: one object through which the rest of the system asks
// for a code list by name (TB_<list>) and gets a dataset without knowing its
// form. At every access the program-wide kind decides: under DBlite the
// SQLite query of tciselnikVCL, otherwise the Paradox table of tciselnik_TB
// (opened on first use or handed in by a store loader). The facade opens and
// owns nothing itself.
//
// One instance, created at start-up, is the program-wide facade; a forest
// unit keeps its own as a child, and forest elements find the nearest one up
// the owner chain. All instances answer alike.
//
// Where facades stand is known: every entity that holds a facade in its list
// is noted as a possible holder, so that the walks up the tree look among the
// children of these entities alone. A facade notes each entity that takes it
// as an owner (adding to an entity's list does so); a forest element notes
// itself when a facade is put into its list by place (Put). These are the
// only ways into the list of a forest element. An entity that has let its
// facades go may stay noted for a while: it is looked at in vain, never
// missed.
#pragma once

#include "forest_base/LesCiselTBiVCL.h"
#include "forest_base/TMujTFDQueryTTable.h"

// The facade's lists in declared order: property name, the Paradox list,
// the SQLite query.
#define LHP_SEZNAMY_FASADY(X)                         \
    X(TB_PorPO, Tb_PorPO, fd_PorPO)                   \
    X(TB_PorPR, Tb_PorPR, fd_PorPR)                   \
    X(TB_PorPP, Tb_PorPP, fd_PorPP)                   \
    X(TB_PorNPP, Tb_PorNPP, fd_PorNPP)                \
    X(TB_PorNPR, Tb_PorNPR, fd_PorNPR)                \
    X(TB_PorEVL, Tb_PorEVL, fd_PorEVL)                \
    X(TB_PorSCHU, Tb_PorSCHU, fd_PorSCHU)             \
    X(TB_PorNP, Tb_PorNP, fd_PorNP)                   \
    X(TB_PorCHKO, Tb_PorCHKO, fd_PorCHKO)             \
    X(TB_PorZvl, Tb_PorZvl, fd_PorZvl)                \
    X(TB_PorKtg, Tb_PorKtg, fd_PorKtg)                \
    X(TB_Probir, Tb_Probir, fd_Probir)                \
    X(TB_LT, Tb_LT, fd_LT)                            \
    X(TB_SLT, Tb_SLT, fd_SLT)                         \
    X(TB_PorKtg1, Tb_PorKtg1, fd_PorKtg1)             \
    X(TB_PLT_LT, tb_PLT_LT, fd_PLT_LT)                \
    X(TB_PorZvlSt, Tb_PorZvlSt, fd_PorZvlSt)          \
    X(TB_PaOh, Tb_PaOh, fd_PaOh)                      \
    X(TB_nal, tb_nal, fd_nal)                         \
    X(TB_tvar, tb_tvar, fd_tvar)                      \
    X(TB_HZ, tb_HZ, fd_HZ)                            \
    X(TB_ZJZ, tb_ZJZ, fd_ZJZ)                         \
    X(TB_ZVL_Stat, tb_ZVL_Stat, fd_ZVL_Stat)          \
    X(TB_ZVL_StatZkr, tb_ZVL_StatZkr, fd_ZVL_StatZkr) \
    X(TB_Druh_vla, tb_Druh_vla, fd_Druh_vla)          \
    X(TB_LeOb98, tb_LeOb98, fd_LeOb98)                \
    X(TB_LeOb99, tb_LeOb99, fd_LeOb99)                \
    X(TB_Podob, tb_Podob, fd_Podob)                   \
    X(TB_sdr_por, tb_sdr_por, fd_sdr_por)             \
    X(TB_Druh_poz, tb_Druh_poz, fd_Druh_poz)          \
    X(TB_Biotop, tb_Biotop, fd_Biotop)                \
    X(TB_Pot_vla, tb_Pot_vla, fd_Pot_vla)             \
    X(TB_TeTy1, tb_TeTy1, fd_TeTy1)                   \
    X(TB_PLT, tb_PLT, fd_PLT)                         \
    X(TB_EVL, tb_EVL, fd_EVL)                         \
    X(TB_ZONA, tb_ZONA, fd_ZONA)                      \
    X(TB_PO, tb_PO, fd_PO)                            \
    X(TB_CHKO, tb_CHKO, fd_CHKO)                      \
    X(TB_NP, tb_NP, fd_NP)                            \
    X(TB_NPP, tb_NPP, fd_NPP)                         \
    X(TB_NPR, tb_NPR, fd_NPR)                         \
    X(TB_PP, tb_PP, fd_PP)                            \
    X(TB_PR, tb_PR, fd_PR)                            \
    X(TB_LVS, tb_LVS, fd_LVS)                         \
    X(TB_Gen_PUV, tb_Gen_PUV, fd_Gen_PUV)             \
    X(TB_TypManag, tb_TypManag, fd_TypManag)          \
    X(TB_TechTyp, tb_TechTyp, fd_TechTyp)             \
    X(TB_LDU, tb_LDU, fd_LDU)                         \
    X(TB_ORP, tb_ORP, fd_ORP)                         \
    X(TB_KuOrpKraj, tb_KuOrpKraj, fd_KuOrpKraj)       \
    X(TB_KU6a, tb_KU6a, FD_KU6)                       \
    X(TB_KU6b, tb_KU6b, FD_KU6)                       \
    X(Tb9_6Win, Tb9_6Win, fd9_6Win)                   \
    X(tbObce6, tbObce6, fdObce6)                      \
    X(TB_Kval_P, tb_Kval_P, fd_Kval_P)                \
    X(TB_Duv_tezb, tb_Duv_tezb, fd_Duv_tezb)          \
    X(TB_RustTab, Tb_RustTab, fd_RustTab)             \
    X(TB_Druh_Zal, tb_Druh_Zal, fd_Druh_Zal)          \
    X(TB_Dan, tb_Dan, fd_Dan)                         \
    X(TB_Majetky, tb_Majetky, fd_Majetky)             \
    X(TB_OLH, tb_OLH, fd_OLH)                         \
    X(TB_HS, Tb_HS, fd_HS)                            \
    X(TB_genKl, tb_genKl, fd_genKl)                   \
    X(TB_imise98, tb_imise98, fd_imise98)             \
    X(TB_imise99, tb_imise99, fd_imise99)             \
    X(TB_Ktg, Tb_Ktg, fd_Ktg)                         \
    X(TB_puvod, Tb_puvod, fd_puvod)                   \
    X(TB_posk, tb_posk, fd_posk)                      \
    X(TB_DrevCis, tb_DrevCis, fd_DrevCis)             \
    X(TB_OrgUr1, Tb_OrgUr1, fd_OrgUr1)                \
    X(TB_OrgUr2, Tb_OrgUr2, fd_OrgUr2)                \
    X(TB_OrgUr3, Tb_OrgUr3, fd_OrgUr3)                \
    X(TB_MelDrVyhl, TB_MelDrVyhl, fd_MelDrVyhl)       \
    X(TB_Cis_Bezl, TB_Cis_Bezl, fd_Cis_Bezl)          \
    X(TB_Cis_Jine, TB_Cis_Jine, fd_Cis_Jine)          \
    X(TB_Cis_Ost, TB_Cis_Ost, fd_Cis_Ost)             \
    X(TB_Zp_TEZBY, TB_Zp_TEZBY, fd_Zp_TEZBY)          \
    X(TB_ODVOZ_TEZ, TB_ODVOZ_TEZ, fd_ODVOZ_TEZ)       \
    X(TB_CisSchu, TB_CisSCHU, FD_CisSchu)

enum class TSeznamFasady : int {
#define LHP_X(name, tb, vcl) name,
    LHP_SEZNAMY_FASADY(LHP_X)
#undef LHP_X
};
inline constexpr int kPocetSeznamuFasady = 0
#define LHP_X(name, tb, vcl) +1
    LHP_SEZNAMY_FASADY(LHP_X)
#undef LHP_X
    ;

class tciselnik : public TOwnerEntity {
    LHP_CLASS(tciselnik, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    // The list in the form the program-wide kind selects; none when that
    // form lacks it (or there is no holder of that form yet).
    TMujTFDQueryTTable Seznam(TSeznamFasady seznam);
    // Hands a list to the holder of the form the program-wide kind selects.
    void NastavSeznam(TSeznamFasady seznam, TMujTFDQueryTTable tabulka);

#define LHP_X(name, tb, vcl)                                                   \
    TMujTFDQueryTTable Get##name() { return Seznam(TSeznamFasady::name); }    \
    void Set##name(TMujTFDQueryTTable t) { NastavSeznam(TSeznamFasady::name, t); }
    LHP_SEZNAMY_FASADY(LHP_X)
#undef LHP_X

    // The ORP code of a cadastral area through the selected form (see
    // tciselnik_TB::VypORP); false, ORP untouched, when it is not found or
    // there is no holder. Callers keep their stored code on false.
    bool VypORP(int32_t KU_KOD6, int32_t& ORP);

    // A new owner is noted as a holder of a facade.
    void AddOwner(TEntity* aOwner) override;
    void PutOwner(int32_t Index, TEntity* Item) override;
};

// Whether an entity may hold a facade in its list: true for every entity
// that does (see the top of this header), and for a few that did.
bool MuzeDrzetCiselnik(const TEntity* e);
// Notes an entity as a holder of a facade.
void PoznamenejDrziteleCiselniku(TEntity* e);

// The program-wide facade; none before start-up.
extern tciselnik* GlobCiselnik;

// Creates the program-wide facade (start-up).
void VytvorGlobCiselnik();

// The class reference under which the facade's lists appear in property
// tables.
const TClass* TMujTFDQueryTTableClass();
