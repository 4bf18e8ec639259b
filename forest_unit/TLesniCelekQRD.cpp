// The forest unit over the enterprise source (store kind OraQRD): the code
// pair of the unit, the connected form, the first compartment and the
// code-list container's lookups.
#include "forest_unit/TLesniCelek.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/SpOraQRD.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "storage/OraQRDNacteni.h"

// Creates the form on first use and caches it in FLOraQRD. Later calls return the same form.
TFOraQRD* TLesniCelek::OraQRDForma()
{
    if (!FLOraQRD)
        FLOraQRD = FOraQRD();
    return FLOraQRD;
}

// A nonzero FLHC_KOD_ID counts as known codes, and no prompt is shown. Otherwise the user is asked
// for both codes, with the code field prefilled when FLHC_KOD is nonzero.
bool TLesniCelek::KodyQRD()
{
    TLHC* lhc = GetLHC();
    if (lhc->FLHC_KOD_ID != 0)
        return true;
    lhp::PromptRequest r;
    r.caption = QStringLiteral("LHC");
    r.label1 = QStringLiteral("LHC_KOD :");
    r.edit1 = lhc->FLHC_KOD ? QString::number(lhc->FLHC_KOD) : QString();
    r.label3 = QStringLiteral("LHC_KOD_ID :");
    r.active = lhp::PromptRequest::Control::Edit1;
    const lhp::PromptAnswer a = lhp::UI().AskPrompt(r);
    // A cancelled prompt returns false and leaves the unit's codes unchanged.
    if (!a.odpoved)
        return false;
    bool okKod = false, okId = false;
    // Both fields are trimmed before parsing, so " 12 " gives 12 while "12a" fails. Both must
    // parse, or neither code is stored. An entered ID of 0 is accepted, but the prompt appears
    // again on the next call.
    const int kod = a.edit1.trimmed().toInt(&okKod);
    const int id = a.edit2.trimmed().toInt(&okId);
    if (!okKod || !okId) {
        lhp::UI().ShowMessage(QString::fromUtf8("LHC_KOD a LHC_KOD_ID musí být celá čísla."),
                              lhp::MessageKind::Error);
        return false;
    }
    lhc->FLHC_KOD = kod;
    lhc->FLHC_KOD_ID = id;
    return true;
}

// Returns the form only when its database connects; otherwise returns null.
TFOraQRD* TLesniCelek::PripojenyOraQRD()
{
    TFOraQRD* forma = OraQRDForma();
    if (!ConnectDatabaseNaAno(&forma->QRD_Database, QString(), forma->QRD_Database.AliasName()))
        return nullptr;
    return forma;
}

void TLesniCelek::NactiCiselKruvoZOraclu()
{
    TFOraQRD* forma = OraQRDForma();
    GetCiselKruvo()->SetLOraQRD(forma);
    // Points the form's lookups at the unit's code ID.
    forma->SetVLHC_ID(QString::number(GetLHC()->FLHC_KOD_ID));
}

// Order: codes, then connection, then the unit header through QuNact, then the query of the unit's
// compartments with number 0 excluded. Only the first compartment is loaded.
void TLesniCelek::nactiZQRDJenJednoOddeleni()
{
    if (!KodyQRD())
        return;
    TFOraQRD* forma = PripojenyOraQRD();
    if (!forma)
        return;
    TLHC* lhc = GetLHC();
    // The lookups of the container follow the unit asked for.
    if (GetCiselKruvo()->LOraQRD() == forma)
        forma->SetVLHC_ID(QString::number(lhc->FLHC_KOD_ID));
    const QString kod = QString::number(lhc->FLHC_KOD);
    const QString id = QString::number(lhc->FLHC_KOD_ID);
    NactiLHCzQRD(lhc, *forma->QuNact, kod, id);
    lhp::Dataset& q = *forma->Qu_ODD;
    q.Close();
    q.SetDatabaseName(QStringLiteral("QRD_ORAC"));
    q.SQL() = QStringList{QStringLiteral("select * from T_ODD "),
                          QStringLiteral("where ((LHC_ID=") + id + QStringLiteral(")and(ODD<>0))")};
    q.Open();
    // A unit without compartment rows adds nothing and shows no message.
    if (q.Eof())
        return;
    Owned<TOddeleni> oddeleni;
    NactiOddeleniZQRD(oddeleni, *forma, id);
    TOddeleni* odd = oddeleni.release();
    lhc->GetOddeleniMN()->AddElement(odd);
    ZobrazPostup(QString::fromUtf8("Z roda 98 načteno oddělení ") + QString::number(odd->FODD));
}
