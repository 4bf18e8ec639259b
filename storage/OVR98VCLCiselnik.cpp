// The SQLite code-list holder of the program: filled from the queries of an
// SQLite data module at its creation, and never left holding the queries of
// a module that has gone.
#include "storage/OVR98VCL.h"

#include "forest_base/LesCiselTBiVCL.h"

#include <algorithm>

namespace {

// A list of the holder and the module's query that serves it.
struct PredaniDotazu {
    // The holder's field that the entry fills, given as a pointer to member, so that one loop can
    // set every field from the table.
    lhp::Dataset* tciselnikVCL::*seznam;
    const char* dotaz;
};

// Each entry's query is looked up through Komponenta, which ignores letter case, so names such as
// "FD_orgUr2" and "fd_DrKtgPhs" match however the module registered them. A name with no query
// leaves its field null. fd_Ktg and FD_Kategorie both take FD_Kategorie, so the holder keeps two
// fields on the one dataset.
constexpr PredaniDotazu kPredaniVCL[] = {
    {&tciselnikVCL::fd_OrgUr1, "FD_OrgUr1"},
    {&tciselnikVCL::fd_OrgUr2, "FD_orgUr2"},
    {&tciselnikVCL::fd_OrgUr3, "FD_orgUr3"},
    {&tciselnikVCL::fd_LVS, "FD_LVS"},
    {&tciselnikVCL::fd_TypManag, "FD_TypManag"},
    {&tciselnikVCL::fd_PLT, "FD_PLT"},
    {&tciselnikVCL::fd_PLT_LT, "FD_PLT_LT"},
    {&tciselnikVCL::fd_nal, "FD_nal"},
    {&tciselnikVCL::fd_tvar, "FD_Tvar"},
    {&tciselnikVCL::fd_HZ, "FD_HZ"},
    {&tciselnikVCL::fd_ZJZ, "FD_ZJZ"},
    {&tciselnikVCL::fd_ZVL_Stat, "FD_ZVL_Stat"},
    {&tciselnikVCL::fd_Druh_vla, "FD_Druh_Vla"},
    {&tciselnikVCL::fd_PaOh, "FD_PaOh"},
    {&tciselnikVCL::fd_LeOb98, "FD_LeOb98"},
    {&tciselnikVCL::fd_LeOb99, "FD_LeOb99"},
    {&tciselnikVCL::fd_Podob, "FD_Podob"},
    {&tciselnikVCL::fd_sdr_por, "FD_sdr_por"},
    {&tciselnikVCL::fd_Druh_poz, "FD_Druh_poz"},
    {&tciselnikVCL::fd_Pot_vla, "FD_pot_vla"},
    {&tciselnikVCL::fd_LT, "FD_LT"},
    {&tciselnikVCL::fd_SLT, "FD_SLT"},
    {&tciselnikVCL::fd_TeTy1, "FD_Tety1"},
    {&tciselnikVCL::fd_LDU, "FD_LDU"},
    {&tciselnikVCL::fd_Ktg, "FD_Kategorie"},
    {&tciselnikVCL::FD_Kategorie, "FD_Kategorie"},
    {&tciselnikVCL::fd_Kval_P, "FD_Kval_P"},
    {&tciselnikVCL::fd_Duv_tezb, "FD_Duv_Tezb"},
    {&tciselnikVCL::fd_Druh_Zal, "FD_Druh_Zal"},
    {&tciselnikVCL::fd_Dan, "FD_Dan"},
    {&tciselnikVCL::fd9_6Win, "FD9_6Win"},
    {&tciselnikVCL::FD_KU, "FD_KU"},
    {&tciselnikVCL::FD_Obce, "FD_Obce"},
    {&tciselnikVCL::fd_ORP, "FD_ORP"},
    {&tciselnikVCL::FD_KU6, "FD_KU6"},
    {&tciselnikVCL::FD_Obce6, "FD_obce6"},
    {&tciselnikVCL::fd_Majetky, "FD_Majetky"},
    {&tciselnikVCL::fd_OLH, "FD_OLH"},
    {&tciselnikVCL::fd_HS, "FD_HS"},
    {&tciselnikVCL::fd_HospSoubPHS, "FD_HospSoubPHS"},
    {&tciselnikVCL::FD_DrKtgPhs, "fd_DrKtgPhs"},
    {&tciselnikVCL::FD_LesTypPhs, "fd_LesTypPhs"},
    {&tciselnikVCL::FD_SpecPodHsPHS, "FD_SpecPodHsPHS"},
    {&tciselnikVCL::fd_PO, "FD_PO"},
    {&tciselnikVCL::fd_PP, "FD_PP"},
    {&tciselnikVCL::fd_PR, "FD_PR"},
    {&tciselnikVCL::fd_NPR, "FD_NPR"},
    {&tciselnikVCL::fd_NPP, "FD_NPP"},
    {&tciselnikVCL::fd_EVL, "FD_EVL"},
    {&tciselnikVCL::fd_NP, "FD_NP"},
    {&tciselnikVCL::fd_CHKO, "FD_CHKO"},
    {&tciselnikVCL::fd_Probir, "FD_Probir"},
    {&tciselnikVCL::fd_PorKtg1, "FD_PorKtg1"},
    {&tciselnikVCL::fd_PorKtg, "FD_PorKtg"},
    {&tciselnikVCL::fd_PorZvl, "FD_PorZvl"},
    {&tciselnikVCL::FD_CisSchu, "FD_CisSchu"},
    {&tciselnikVCL::fd_PorPO, "FD_PorPO"},
    {&tciselnikVCL::fd_PorPP, "FD_PorPP"},
    {&tciselnikVCL::fd_PorPR, "FD_PorPr"},
    {&tciselnikVCL::fd_PorNPR, "FD_PorNPR"},
    {&tciselnikVCL::fd_PorNPP, "FD_PorNPP"},
    {&tciselnikVCL::fd_PorEVL, "FD_PorEVL"},
    {&tciselnikVCL::fd_PorNP, "FD_PorNP"},
    {&tciselnikVCL::fd_PorSCHU, "FD_PorSCHU"},
    {&tciselnikVCL::fd_PorCHKO, "FD_PorCHKO"},
    {&tciselnikVCL::fd_MelDrVyhl, "FD_MelDrVyhl"},
    {&tciselnikVCL::fd_genKl, "FD_GenKL"},
    {&tciselnikVCL::fd_imise98, "FD_Imise98"},
    {&tciselnikVCL::fd_imise99, "FD_Imise99"},
    {&tciselnikVCL::fd_puvod, "FD_Puvod"},
    {&tciselnikVCL::fd_posk, "FD_Posk"},
    {&tciselnikVCL::fd_DrevCis, "FD_DrevCis"},
    {&tciselnikVCL::fd_Cis_Bezl, "FD_Cis_Bezl"},
    {&tciselnikVCL::fd_Cis_Jine, "FD_Cis_Jine"},
    {&tciselnikVCL::fd_Zp_TEZBY, "FD_Zp_Tezby"},
    {&tciselnikVCL::fd_ODVOZ_TEZ, "FD_Odvoz_Tez"},
    {&tciselnikVCL::fd_RustTab, "FD_RustTab"},
};

// The live modules that made holders, the latest last, and what the
// program held before the first of them made one.
struct ZaznamModulu {
    // The module is paired with the latest holder it made, which becomes the program's again if a
    // later module goes first.
    TFOVR98VCL* modul;
    tciselnikVCL* posledni;
};
// Function-local statics, made on first use and shared by every module. The list holds one record
// per live module, ordered by each module's latest fill.
std::vector<ZaznamModulu>& ZiveModuly()
{
    static std::vector<ZaznamModulu> moduly;
    return moduly;
}
// Set only when a fill finds no live module, and cleared again when the last live module goes.
tciselnikVCL*& PredModuly()
{
    static tciselnikVCL* predtim = nullptr;
    return predtim;
}

}  // namespace

void TFOVR98VCL::naplnCiselnikVCL()
{
    // Each call makes a further holder. The module keeps every holder it made in ciselnikyVCL_ and
    // frees them only in uvolniCiselnikyVCL, so a repeated fill leaves the earlier holders alive
    // until then.
    auto* c = new tciselnikVCL;
    ciselnikyVCL_.push_back(c);
    for (const PredaniDotazu& p : kPredaniVCL)
        c->*p.seznam = Komponenta(QLatin1String(p.dotaz));

    std::vector<ZaznamModulu>& zive = ZiveModuly();
    // Recorded before this module is added, so it is what the program held while no module was
    // live.
    if (zive.empty())
        PredModuly() = GlobCiselnikVCL;
    // Dropping any earlier record of this module keeps one record per module and moves a refilled
    // module to the end as the latest.
    std::erase_if(zive, [this](const ZaznamModulu& z) { return z.modul == this; });
    zive.push_back({this, c});
    GlobCiselnikVCL = c;
}

void TFOVR98VCL::uvolniCiselnikyVCL()
{
    std::vector<ZaznamModulu>& zive = ZiveModuly();
    // The record goes first, so zive.back() below is always another live module.
    std::erase_if(zive, [this](const ZaznamModulu& z) { return z.modul == this; });
    // The program's holder changes only when it is one of this module's; another module's holder
    // stays. Example: H0 before any module, then A and B fill; freeing B gives A's latest holder,
    // and freeing A then gives H0. Freeing A first leaves B's holder, and freeing B then gives H0.
    const bool vlastni = std::find(ciselnikyVCL_.begin(), ciselnikyVCL_.end(), GlobCiselnikVCL) != ciselnikyVCL_.end();
    if (vlastni)
        GlobCiselnikVCL = zive.empty() ? PredModuly() : zive.back().posledni;
    if (zive.empty())
        PredModuly() = nullptr;
    // The holders are freed only after the program's holder has been moved off them.
    for (tciselnikVCL* c : ciselnikyVCL_)
        FreeObject(c);
    ciselnikyVCL_.clear();
}
