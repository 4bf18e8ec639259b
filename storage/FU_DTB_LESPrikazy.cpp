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

}  // namespace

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
    const bool bylOtevren = QuLHC->Active();
    if (!ConnectDatabaseNaAno(&LHP_ORAC, kLhp, kLhp)) {
        lhp::UI().ShowMessage(QStringLiteral("Databáze LHC nebude otevřena."));
        return false;
    }
    ZobrazPostup(QStringLiteral("Přihašení do databáze"), infoedit);
    if (!LHP_ORAC.InTransaction())
        LHP_ORAC.StartTransaction();
    ZobrazPostup(QStringLiteral("Otvírám tabulku QuLHC"), infoedit);
    if (bylOtevren)
        return true;  // an open list stays where it is
    QuLHC->Open();
    ZobrazPostup(QStringLiteral("Tabulka LHC nastavena."), infoedit);
    return true;
}

void TFU_DTB_LES::ZavriTabulky()
{
    if (LHP_ORAC.InTransaction()) {
        ZobrazPostup(QStringLiteral("Zavíráni tabulky commit"), infoedit);
        LHP_ORAC.Commit();
    }
    LHP_ORAC.Close();
    ZobrazPostup(QStringLiteral("Tabulky zavřeny"), infoedit);
}

void TFU_DTB_LES::KopirujLHC()
{
    NOVA_DATABASE.Close();
    if (!ConnectDatabaseNaAno(&NOVA_DATABASE, kLhp, kLhp))
        return;
    Query1->Close();
    Query1->SetDatabaseName(QStringLiteral("LHP_NOVA"));
    QString kod = Pole(*QuLHC, "LHC_KOD"), id = Pole(*QuLHC, "LHC_KOD_ID");
    bool zadano = false;
    while ((zadano = ZadejLHC(kod, id)) && ExistujeLHC(*Query1, kod, id))
        lhp::UI().ShowMessage(ZpravaLHCExistuje(QStringLiteral("Nelze zkopírovat. LHC_KOD "), kod, id));
    if (zadano) {
        ZkopirujLHC(*QuLHC, NOVA_DATABASE, *Query1, *Query2, infoedit, &RichEdit1, kod, id);
        nastavQuLHC(*QuLHC, kod.toInt(), id.toInt());
    }
    // Later commands run on the main connection again.
    Query1->Close();
    Query1->SetDatabaseName(QStringLiteral("LHP_ORAC"));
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
    nastavQuLHC(*QuLHC, kod.toInt(), id.toInt());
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

void TFU_DTB_LES::TabulkaDrevinychRad1(lhp::Dataset& tabulka)
{
    ZobrazPostup(QStringLiteral("V proceduře tabulkaDrevinychRad1"), infoedit);
    const QString kod = Pole(*QuLHC, "LHC_KOD"), id = Pole(*QuLHC, "LHC_KOD_ID");
    const QString podminka = QStringLiteral("where (LHC_KOD=") + kod + QStringLiteral(")and(LHC_KOD_ID=") + id
                             + QStringLiteral(") order by ODD, ODD_ID, DIL, POR, PSK, ETAZ");
    ZobrazPostup(QStringLiteral("Tvořím tabulku TbKoQPX1"), infoedit);
    tabulka.Close();
    tabulka.SetDatabaseName(AdresarProgramu());
    tabulka.SetTableName(QStringLiteral("TBKoQPX1.DB"));
    tabulka.SetExclusive(true);
    lhp::FieldDefs& d = tabulka.GetFieldDefs();
    d.Clear();
    d.Add(QStringLiteral("ODD"), lhp::FieldType::Integer);
    d.Add(QStringLiteral("DIL"), lhp::FieldType::String, 1);
    d.Add(QStringLiteral("POR"), lhp::FieldType::String, 1);
    d.Add(QStringLiteral("PSK"), lhp::FieldType::String, 20);
    d.Add(QStringLiteral("ETAZ"), lhp::FieldType::String, 3);
    d.Add(QStringLiteral("DR_ZKR"), lhp::FieldType::String, 3);
    d.Add(QStringLiteral("ID"), lhp::FieldType::Float);
    tabulka.CreateTable();
    tabulka.Close();
    tabulka.Open();
    tabulka.AddIndex(QStringLiteral("AAA"), QStringLiteral("ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ID"), lhp::ixPrimary);
    tabulka.Close();
    tabulka.SetExclusive(false);
    tabulka.Open();

    // The unit's storeys and species rows, both in key order.
    lhp::Dataset& etaz = *QuEtaz;
    lhp::Dataset& drev = *QuDrevina;
    etaz.Close();
    etaz.SQL() = QStringList{QStringLiteral("select * from ETAZ "), podminka};
    drev.Close();
    drev.SQL() = QStringList{QStringLiteral("select * from DREVINA "), podminka + QStringLiteral(", DR_ZKR")};
    etaz.Open();
    drev.Open();
    drev.First();
    const auto stejne = [&] {
        for (const char* p : {"DIL", "POR", "PSK", "ETAZ"})
            if (Pole(etaz, p) != Pole(drev, p))
                return false;
        return etaz.FieldByName(QStringLiteral("ODD")).AsInteger() == drev.FieldByName(QStringLiteral("ODD")).AsInteger();
    };
    int i = 0;
    const auto zapis = [&](const QString& drZkr) {
        ++i;
        ZobrazPostup(QStringLiteral("Do tbKonQPX ") + QString::number(i), infoedit);
        tabulka.Insert();
        tabulka.FieldByName(QStringLiteral("ODD")).SetAsInteger(etaz.FieldByName(QStringLiteral("ODD")).AsInteger());
        tabulka.FieldByName(QStringLiteral("DIL")).SetAsString(Pole(etaz, "DIL"));
        tabulka.FieldByName(QStringLiteral("POR")).SetAsString(Pole(etaz, "POR"));
        tabulka.FieldByName(QStringLiteral("PSK")).SetAsString(OdstranMezery(Pole(etaz, "PSK")));
        tabulka.FieldByName(QStringLiteral("ETAZ")).SetAsString(OdstranMezery(Pole(etaz, "ETAZ")));
        tabulka.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(OdstranMezery(drZkr));
        tabulka.FieldByName(QStringLiteral("ID")).SetAsFloat(i);
        tabulka.Post();
    };
    for (etaz.First(); !etaz.Eof(); etaz.Next()) {
        if (!drev.Eof() && stejne()) {
            while (!drev.Eof() && stejne()) {
                zapis(Pole(drev, "DR_ZKR"));
                drev.Next();
            }
        } else {
            zapis(QString());
        }
    }
    etaz.Close();
    drev.Close();
}

bool ZadejParLHC(QString& kod, QString& id)
{
    return ZadejLHC(kod, id);
}
