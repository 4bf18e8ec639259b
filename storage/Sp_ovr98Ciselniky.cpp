// The code lists of a DB98 store: the module's tables handed to the Paradox
// code-list holder, the code-list container filled from the management-set
// folder, and the folder of the owner-return table.
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A list of the holder and the module's component that serves it.
struct PredaniTabulky {
    TSeznamTB seznam;
    const char* komponenta;
};

// Each pair is handed over by NaplnTciselnikTBzOvr98 in this order. A pair whose component the
// module does not have is skipped, and the holder's slot keeps whatever it held before.
constexpr PredaniTabulky kPredaniDB98[] = {
    {TSeznamTB::Tb_PorPO, "Tb_PorPO"},         {TSeznamTB::Tb_PorPP, "Tb_PorPP"},
    {TSeznamTB::Tb_PorPR, "Tb_PorPR"},         {TSeznamTB::Tb_PorNPP, "Tb_PorNPP"},
    {TSeznamTB::Tb_PorNPR, "Tb_PorNPR"},       {TSeznamTB::Tb_PorSCHU, "Tb_PorSCHU"},
    {TSeznamTB::Tb_PorEVL, "Tb_PorEVL"},       {TSeznamTB::Tb_PorNP, "Tb_PorNP"},
    {TSeznamTB::Tb_PorCHKO, "Tb_PorCHKO"},     {TSeznamTB::Tb_PorKtg, "TB_PorKtg"},
    {TSeznamTB::Tb_PorZvl, "Tb_PorZvl"},       {TSeznamTB::Tb_Probir, "Tb_probir"},
    {TSeznamTB::Tb_HS, "TB_HS"},               {TSeznamTB::Tb_LT, "Tb_LT"},
    {TSeznamTB::Tb_SLT, "Tb_SLT"},             {TSeznamTB::Tb_Ktg, "Tb_kategorie"},
    {TSeznamTB::Tb_PorKtg1, "TB_porKTG1"},     {TSeznamTB::tb_PLT_LT, "Tb_PLT_LT"},
    {TSeznamTB::Tb_PorZvlSt, "Tb_porZvlSt"},   {TSeznamTB::tb_nal, "Tb_Nal"},
    {TSeznamTB::tb_tvar, "Tb_tvar"},           {TSeznamTB::tb_HZ, "TB_HZ"},
    {TSeznamTB::tb_ZJZ, "TB_ZJZ"},             {TSeznamTB::tb_ZVL_Stat, "Tb_Zvl_Stat"},
    {TSeznamTB::tb_Druh_vla, "Tb_DRUH_VLA"},   {TSeznamTB::Tb_PaOh, "Tb_paoh"},
    {TSeznamTB::tb_LeOb98, "Tb_leob98"},       {TSeznamTB::tb_LeOb99, "Tb_leob99"},
    {TSeznamTB::tb_sdr_por, "Tb_sdr_por"},     {TSeznamTB::tb_Druh_poz, "Tb_druh_poz"},
    {TSeznamTB::tb_Pot_vla, "Tb_pot_vla"},     {TSeznamTB::tb_TeTy1, "Tb_tety1"},
    {TSeznamTB::tb_LDU, "TB_LDU"},             {TSeznamTB::tb_Kval_P, "Tb_kval_p"},
    {TSeznamTB::tb_Duv_tezb, "Tb_duv_tezb"},   {TSeznamTB::tb_Druh_Zal, "Tb_druh_zal"},
    {TSeznamTB::tb_Dan, "Tb_dan"},             {TSeznamTB::tb_Majetky, "TB_Majetky"},
    {TSeznamTB::tb_Katastry, "TB_KATAStry"},   {TSeznamTB::tb_OLH, "TB_OLH"},
    {TSeznamTB::tb_genKl, "TB_GenKL"},         {TSeznamTB::tb_imise98, "tb_imise98"},
    {TSeznamTB::tb_imise99, "TB_Imise99"},     {TSeznamTB::Tb_puvod, "Tb_Puvod"},
    {TSeznamTB::tb_posk, "TB_POSK"},           {TSeznamTB::tb_DrevCis, "tb_DrevCis"},
    {TSeznamTB::Tb_OrgUr1, "TB_OrgUr1"},       {TSeznamTB::Tb_OrgUr2, "TB_OrgUr2"},
    {TSeznamTB::Tb_OrgUr3, "Tb_OrgUr3"},       {TSeznamTB::TB_MelDrVyhl, "Tb_MelDrVyhl"},
    {TSeznamTB::TB_Cis_Bezl, "Tb_CIS_BEZL"},   {TSeznamTB::TB_Cis_Jine, "TB_Cis_Jine"},
    {TSeznamTB::TB_Zp_TEZBY, "Tb_ZP_TEZBY"},   {TSeznamTB::TB_ODVOZ_TEZ, "Tb_ODVOZ_TEZ"},
    {TSeznamTB::Tb_RustTab, "Tb_RustTab"},     {TSeznamTB::TB_CisSCHU, "Tb_cisSchu"},
};

}  // namespace

// Walks kPredaniDB98 and hands each component the module returns to its slot in the holder. A null
// holder makes the call do nothing. Nothing is cleared, so a slot with no component keeps its
// earlier table.
void NaplnTciselnikTBzOvr98(tciselnik_TB* ciselnik, TOvr98& modul)
{
    if (!ciselnik)
        return;
    for (const PredaniTabulky& p : kPredaniDB98)
        if (lhp::Dataset* t = modul.Komponenta(QLatin1String(p.komponenta)))
            ciselnik->NastavTabulku(p.seznam, t);
}

void NactiCiselKruvoZOvr98(TCiselKruvo* kontejner, TOvr98& modul)
{
    // The management-set folder is passed twice, as both folder arguments of the container's
    // loader.
    const QString phs = modul.AdresarPHS();
    NactiCiselKruvoZOvr98(kontejner, phs, phs);
    // The container's ALTER rewrites TAB_HS.DB under the open component.
    lhp::Dataset* hs = modul.Komponenta(QStringLiteral("TB_HS"));
    // The reopen happens only when TB_HS is open and still lacks SEST_DTO. A closed component, or
    // one that already has the column, is left alone. Closing and opening makes the dataset read
    // its fields from the rewritten table.
    if (hs && hs->Active() && !hs->FindField(QStringLiteral("SEST_DTO"))) {
        hs->Close();
        hs->Open();
    }
}

// Asks the user for the folder that holds Navrat.DBF. The dialog starts in the folder last stored
// under DATABASE/NAVRAT in qmv.ini. After a pick, cesta is the full file path and is written back
// to the same ini. When nothing usable is picked, cesta is emptied and the ini is not touched.
void NajdiAdresarNavratu(QString& cesta)
{
    lhp::SourcePickerRequest r;
    r.caption = QString::fromUtf8("Vyhledej databázi návraty .");
    r.mask = QStringLiteral("Navrat.DBF");
    // The fixed shared ini takes precedence when it exists; otherwise the program folder's qmv.ini
    // is used. Later writes go to whichever file was chosen here.
    const QString spolecny = lhp::NativePath(QStringLiteral("C:\\qmz\\qmv.ini"));
    lhp::IniFile ini(QFileInfo(spolecny).isFile() ? spolecny
                                                  : lhp::ProgramFolder() + QStringLiteral("/qmv.ini"));
    // "C:\" is the fallback when the key is missing.
    const QString ulozena = ini.ReadString(QStringLiteral("DATABASE"), QStringLiteral("NAVRAT"),
                                           QStringLiteral("C:\\"));
    // The folder part of the stored path, in either separator; the drive's
    // root when it is no folder.
    const qsizetype lomitko = std::max(ulozena.lastIndexOf(QLatin1Char('\\')), ulozena.lastIndexOf(QLatin1Char('/')));
    // Example: "D:\lhp\navrat.DBF" gives lomitko 6 and the folder "D:\lhp". A stored value with no
    // separator gives -1, which is clamped to 0. That yields an empty folder, which fails the
    // isDir test below.
    const QString slozka = lhp::NativePath(ulozena.left(std::max<qsizetype>(lomitko, 0)));
    r.startFolder = QFileInfo(slozka).isDir() ? slozka : lhp::NativePath(QStringLiteral("C:\\"));
    const QString vybrana = lhp::UI().PickSource(r);
    // Three results count as no choice: the nothing-picked marker, the source-alias marker and an
    // empty text.
    if (vybrana == lhp::kNicSeNevybralo || vybrana == lhp::kAliasZdroje || vybrana.isEmpty()) {
        cesta.clear();
        return;
    }
    // The stored value is the whole file path and not just the folder. On the next call the split
    // above recovers the folder part from it.
    cesta = vybrana + lhp::kPathSeparator + QStringLiteral("navrat.DBF");
    ini.WriteString(QStringLiteral("DATABASE"), QStringLiteral("NAVRAT"), cesta);
}
