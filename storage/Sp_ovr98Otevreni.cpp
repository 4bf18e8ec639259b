// Opening the plan tables of the DB98 data module in their fixed order, with
// the layout upgrade steps run between the openings (through the upgrade
// hooks), and the early end on the storey table.
#include "storage/Sp_ovr98.h"

#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

QString TOvr98::Krok(int krok)
{
    if (UpravyDB98().Krok)
        return UpravyDB98().Krok(*this, krok);
    // Without the upgrade unit only a storey table that cannot be opened
    // needs a step; its statement cannot run.
    return krok == 6 ? QStringLiteral("BB5") : QString();
}

bool TOvr98::KrokSeZpravou(int krok, const QString& zprava)
{
    const QString znacka = Krok(krok);
    if (znacka.isEmpty())
        return true;
    FChybaOtevreni = zprava + znacka;
    lhp::UI().ShowMessage(FChybaOtevreni);
    return false;
}

void TOvr98::OtevriSoubory1()
{
    const auto kroky = [this](int od, int po) {
        for (int k = od; k <= po; ++k)
            Krok(k);
    };
    // 1.
    lhp::SetCurrentDir(lhp::ProgramFolder());
    // 2. Stand groups.
    TB_SK->Open();
    kroky(1, 4);
    if (VerzeProPark)
        Krok(5);
    // 3. Storeys: a table that cannot be opened gets its step; when that
    // fails, the opening ends here.
    try {
        TB_ETAZ->Open();
    } catch (const Exception&) {
        if (!KrokSeZpravou(6, QStringLiteral("Nemohu otevřít tabulku ETAZ.DB. Chyba na ")))
            return;
        if (!TB_ETAZ->Active())
            TB_ETAZ->Open();
    }
    // 4, 5.
    kroky(7, 10);
    const QString zpravaEtaze = QStringLiteral("Nemohu otevřít tabulku ETAZ.DB chyba ");
    if (!KrokSeZpravou(11, zpravaEtaze) || !KrokSeZpravou(12, zpravaEtaze))
        return;
    // 6.
    if (VerzeProSkalovec)
        Krok(13);
    if (VerzeProPark)
        kroky(14, 15);
    // 7, 8.
    TB_DR->Open();
    Krok(16);
    for (lhp::Dataset* t : {TB_NAVRH, Tb_navrh1, TB_TEZOB, TB_ZAL, TB_Pror, Tb_Poskoz, TB_LHC})
        t->Open();
    // 9, 10, 11.
    lhp::SetCurrentDir(lhp::ProgramFolder());
    Krok(17);
    for (lhp::Dataset* t : {TB_ODD, TB_DL, TB_Porost})
        t->Open();
    Krok(18);
    for (lhp::Dataset* t : {TB_POR_POZN, TB_PS_POZN, TB_PREKRYV1})
        t->Open();
    // 12. Special statuses: created when missing; a table that cannot be
    // opened stays closed.
    if (!QFileInfo(lhp::ResolveCase(AdresarTabulek() + QStringLiteral("/ZvlSt.db"))).isFile() && UpravyDB98().Vytvor)
        UpravyDB98().Vytvor(*this, QStringLiteral("Tb_ZvlSt"));
    try {
        if (!Tb_ZvlSt->Active())
            Tb_ZvlSt->Open();
    } catch (const Exception&) {
    }
    if (Tb_ZvlSt->Active())
        Krok(19);
    // 13. Non-stocked land.
    Tb_BZL->Open();
    kroky(20, 24);
    if (VerzeProPark)
        Krok(25);
    // 14. Other land: a table that cannot be opened goes through its step.
    try {
        Tb_jine->Open();
    } catch (const Exception&) {
        if (!UpravyDB98().Krok)
            throw;
        Krok(26);
    }
    kroky(27, 30);
    if (VerzeProPark)
        Krok(31);
    // 15, 16, 17.
    Tb_OST->Open();
    kroky(32, 35);
    TB_ID->Open();
    kroky(36, 49);
}
