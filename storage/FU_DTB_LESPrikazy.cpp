// The unit-list window's commands over the whole-unit operations: login and
// list, copy, delete, renumbering, and the code pair asked for through the
// user-interaction service ("Zadej LHC").
#include "forest_base/SpOraQRD.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "framework/SystemRoutines.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "storage/FU_DTB_LES.h"
#include "storage/UDtb_LesKopie.h"

namespace {

const QString kLhp = QStringLiteral("LHP");

QString Pole(lhp::Dataset& q, const char* jmeno)
{
    return q.FieldByName(QString::fromLatin1(jmeno)).AsString();
}

// The code-pair dialog: preset with the current pair; both entries trimmed
// and integers, else "Zadání není v pořádku." and the dialog again. False
// on "Storno".
bool ZadejLHC(QString& kod, QString& id)
{
    for (;;) {
        lhp::PromptRequest r;
        r.caption = QStringLiteral("Zadej LHC");
        r.label1 = QStringLiteral("LHC_KOD :");
        r.edit1 = kod;
        r.label3 = QStringLiteral("LHC_KOD_ID :");
        r.edit2 = id;
        r.active = lhp::PromptRequest::Control::Ok;
        const lhp::PromptAnswer a = lhp::UI().AskPrompt(r);
        if (!a.odpoved)
            return false;
        kod = a.edit1.trimmed();
        id = a.edit2.trimmed();
        bool ok1 = false, ok2 = false;
        kod.toInt(&ok1);
        id.toInt(&ok2);
        if (ok1 && ok2)
            return true;
        lhp::UI().ShowMessage(QStringLiteral("Zadání není v pořádku."));
    }
}

OtevirackaVyberuLHC& Oteviracka()
{
    static OtevirackaVyberuLHC o;
    return o;
}

OknoSeznamuLHC& Okno()
{
    static OknoSeznamuLHC o;
    return o;
}

}  // namespace

void NastavOknoSeznamuLHC(OknoSeznamuLHC okno)
{
    Okno() = std::move(okno);
}

bool ZobrazOknoSeznamuLHC(TFU_DTB_LES& forma)
{
    if (!Okno())
        return false;
    // A copy: the window may install another while it is shown.
    const OknoSeznamuLHC okno = Okno();
    okno(forma);
    return true;
}

void NastavOtevirackuVyberuLHC(OtevirackaVyberuLHC oteviracka)
{
    Oteviracka() = std::move(oteviracka);
}

bool TFU_DTB_LES::LHCVybery()
{
    if (!Oteviracka() || !QuLHC->Active() || QuLHC->Eof())
        return false;
    VyberyLHCZadost z;
    z.LHC_KOD = Pole(*QuLHC, "LHC_KOD");
    z.LHC_KOD_ID = Pole(*QuLHC, "LHC_KOD_ID");
    z.LHC_NAZ = Pole(*QuLHC, "LHC_NAZ");
    z.alias = LHP_ORAC.AliasName();
    z.prihlaseni = LHP_ORAC.Params().mid(1, 2);
    return Oteviracka()(z);
}

bool TFU_DTB_LES::OtevriLHC()
{
    // An open list is read anew (units copied, deleted or renumbered through
    // other connections show) and comes back to the unit it stood on.
    const bool bylOtevren = QuLHC->Active();
    const bool naRadku = bylOtevren && !QuLHC->Eof();
    const int kod = naRadku ? QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger() : 0;
    const int id = naRadku ? QuLHC->FieldByName(QStringLiteral("LHC_KOD_ID")).AsInteger() : 0;
    if (!ConnectDatabaseNaAno(&LHP_ORAC, kLhp, kLhp)) {
        lhp::UI().ShowMessage(QStringLiteral("Databáze LHC nebude otevřena."));
        return false;
    }
    ZobrazPostup(QStringLiteral("Přihašení do databáze"), infoedit);
    // A server that reads from the snapshot its transaction began with would
    // show the old list again. Every command of the list commits its own
    // changes, so the open transaction holds only reads: it ends here.
    if (bylOtevren && LHP_ORAC.InTransaction())
        LHP_ORAC.Commit();
    if (!LHP_ORAC.InTransaction())
        LHP_ORAC.StartTransaction();
    ZobrazPostup(QStringLiteral("Otvírám tabulku QuLHC"), infoedit);
    if (naRadku) {
        nastavQuLHC(*QuLHC, kod, id);
    } else {
        QuLHC->Close();
        QuLHC->Open();
    }
    ZobrazPostup(QStringLiteral("Tabulka LHC nastavena."), infoedit);
    return true;
}

void TFU_DTB_LES::KopirujLHC()
{
    NOVA_DATABASE.Close();
    if (!ConnectDatabaseNaAno(&NOVA_DATABASE, kLhp, kLhp))
        return;
    Query1->Close();
    Query1->SetDatabaseName(QStringLiteral("LHP_NOVA"));
    // Later commands run on the main connection again, also after a copy
    // that failed.
    struct NaHlavniSpojeni {
        lhp::Dataset& q;
        ~NaHlavniSpojeni()
        {
            q.Close();
            q.SetDatabaseName(QStringLiteral("LHP_ORAC"));
        }
    } zpet{*Query1};
    QString kod = Pole(*QuLHC, "LHC_KOD"), id = Pole(*QuLHC, "LHC_KOD_ID");
    bool zadano = false;
    while ((zadano = ZadejLHC(kod, id)) && ExistujeLHC(*Query1, kod, id))
        lhp::UI().ShowMessage(ZpravaLHCExistuje(QStringLiteral("Nelze zkopírovat. LHC_KOD "), kod, id));
    if (zadano) {
        ZkopirujLHC(*QuLHC, NOVA_DATABASE, *Query1, *Query2, infoedit, &RichEdit1, kod, id);
        nastavQuLHC(*QuLHC, kod.toInt(), id.toInt());
    }
}

void TFU_DTB_LES::ZrusLHC()
{
    const QString kod = Pole(*QuLHC, "LHC_KOD"), id = Pole(*QuLHC, "LHC_KOD_ID");
    lhp::QuestionRequest r;
    r.line1 = QStringLiteral("LHC_KOD:") + kod + QStringLiteral(" ID:") + id + QStringLiteral("  ") + Pole(*QuLHC, "LHC_NAZ");
    r.line2 = QStringLiteral("bude nenávratně smazán (bez možnosti rollbacku). Mám to opravdu učinit ?");
    if (!lhp::UI().AskQuestion(r).odpoved)
        return;
    VyprazdniTabulkyProLHC(LHP_ORAC, *Query1, infoedit, kod, id.toInt(), Pole(*QuLHC, "LHC_NAZ"));
    SmazRadekLHC(LHP_ORAC, *Query1, infoedit, kod, id);
    ZobrazPostup(QStringLiteral("obnovuji seznam lhc"), infoedit);
    // The list comes back to the row number it stood on, which the next
    // unit now holds (the last one when the deleted unit was the last).
    if (QuLHC->Eof())
        QuLHC->Prior();
    const int pozice = QuLHC->Bof() ? 0 : QuLHC->RecNo();
    QuLHC->Close();
    QuLHC->Open();
    if (pozice > 0) {
        QuLHC->First();
        QuLHC->MoveBy(pozice - 1);
    }
    ZobrazPostup(QStringLiteral("LHC smazáno"), infoedit);
}

void TFU_DTB_LES::PrecislujLHC()
{
    const QString stKod = Pole(*QuLHC, "LHC_KOD"), stId = Pole(*QuLHC, "LHC_KOD_ID");
    QString kod = stKod, id = stId;
    bool zadano = false;
    while ((zadano = ZadejLHC(kod, id)) && ExistujeLHC(*Query2, kod, id))
        lhp::UI().ShowMessage(ZpravaLHCExistuje(QStringLiteral("Nelze přejmenovat. LHC_KOD "), kod, id));
    if (!zadano)
        return;
    if (!PrecislujCeleLHC(LHP_ORAC, *Query1, infoedit, stKod, stId, kod, id))
        return;
    ZobrazPostup(QStringLiteral("Nastavuju přečíslované LHC "), infoedit);
    nastavQuLHC(*QuLHC, kod.toInt(), id.toInt());
    ZobrazPostup(QStringLiteral("Přečíslování LHC provedeno "), infoedit);
}

void TFU_DTB_LES::VybCarka()
{
    ::VybCarka(*Query1, infoedit, RichEdit1);
}

bool ZadejParLHC(QString& kod, QString& id)
{
    return ZadejLHC(kod, id);
}
