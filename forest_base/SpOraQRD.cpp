// The enterprise source's lookup form: its components, the name lookups and
// the connect routine.
#include "forest_base/SpOraQRD.h"

#include "platform/UserInteraction.h"

#include <QRegularExpression>

namespace {

// The installed login dialog is a function-local static, built on first use and empty until
// SetDialogPrihlaseni fills it. While it is empty, ConnectDatabaseNaAno stops after the first
// failed attempt.
TDialogPrihlaseni& DialogPrihlaseni()
{
    static TDialogPrihlaseni dialog;
    return dialog;
}

const QString kQrdOrac = QStringLiteral("QRD_ORAC");
const QString kLhpOrac = QStringLiteral("LHP_ORAC");
const QString kPassThru = QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT");
const QString kUserName = QStringLiteral("USER NAME=");
const QString kPassword = QStringLiteral("PASSWORD=");

// Replaces whatever query the slot held with a new one for the given database, then sets its
// statement lines.
void NastavDotaz(std::unique_ptr<lhp::Dataset>& q, const QString& databaze, const QStringList& sql)
{
    q = lhp::NewQuery(databaze);
    q->SQL() = sql;
}

// The value of a "NAME=value" parameter line; empty without one.
QString Parametr(const QStringList& params, const QString& prefix)
{
    for (const QString& line : params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return QString();
}

}  // namespace

void SetDialogPrihlaseni(TDialogPrihlaseni dialog)
{
    DialogPrihlaseni() = std::move(dialog);
}

void TFOraQRD::DeclareProperties(PropertyTableBuilder& p)
{
    // Publishes FLHC_ID under the property name VLHC_ID through its getter and setter.
    p.Add("VLHC_ID", TypeInfos::String).Read<&TFOraQRD::GetVLHC_ID>().Write<&TFOraQRD::SetVLHC_ID>();
}

LHP_IMPLEMENT_CLASS(TFOraQRD, TObject, "SpOraQRD", &TFOraQRD::DeclareProperties)

TFOraQRD::TFOraQRD()
{
    QRD_Database.SetName(QStringLiteral("QRD_Database"));
    QRD_Database.SetAliasName(QStringLiteral("QRD"));
    QRD_Database.SetDatabaseName(kQrdOrac);
    QRD_Database.SetLoginPrompt(false);
    QRD_Database.Params() = QStringList{kPassThru};

    // Every query on either database starts with this same statement. Qu_Cisel gets new lines in
    // Nazev before each lookup.
    const QStringList navrh{QStringLiteral("select * from LHC"), QStringLiteral("order by LHC_KOD , LHC_KOD_ID")};
    for (Dotaz* q : {&Qu_ODD, &Qu_DIL, &Qu_Cisel})
        NastavDotaz(*q, kQrdOrac, navrh);
    for (Dotaz* q : {&QuLHC, &QuPorost, &QuPrekryv, &QuPorost_Skup, &QuEtaz, &QuDrevina, &QuSkody,
                             &QuDrev_Zales, &QuBezlesi, &QuJine_Poz})
        NastavDotaz(*q, kLhpOrac, navrh);
    NastavDotaz(QU_DREVINA, kLhpOrac, {QStringLiteral("select * from DREVINA")});
    for (Dotaz* q : {&Query1, &QuNact})
        NastavDotaz(*q, kLhpOrac, {});
    // These four get an empty database name and no statement.
    for (Dotaz* q : {&QuDotHS, &QuMojeMap, &QuKtgZvlSt, &QuZvl_ST})
        NastavDotaz(*q, QString(), {});
}

bool JeCisloProSQL(const QString& text)
{
    // Compiled once. " 12 " and "-3.5" match; "1e3", "1.", ".5" and an empty text do not.
    static const QRegularExpression cislo(QStringLiteral("^ *[+-]?[0-9]+(\\.[0-9]+)? *$"));
    return cislo.match(text).hasMatch();
}

QString TFOraQRD::Nazev(const QStringList& hodnoty, const QString& klic, const QString& radek1,
                        const QString& radek2, const char* pole)
{
    // The answer for a bad value or a missing row: key "12" gives "-12-".
    const QString chybi = QLatin1Char('-') + klic + QLatin1Char('-');
    // Only numbers go into the statement; anything else could change it.
    for (const QString& h : hodnoty)
        if (!JeCisloProSQL(h))
            return chybi;
    // All four lookups share Qu_Cisel, so each call resets its database and both statement lines.
    Qu_Cisel->Close();
    Qu_Cisel->SetDatabaseName(kQrdOrac);
    Qu_Cisel->SQL() = QStringList{radek1, radek2};
    // Closes the query on every way out, including when Open or FieldByName raises, so the next
    // lookup finds it closed.
    struct Zavri {
        lhp::Dataset& q;
        ~Zavri() { q.Close(); }
    } zavri{*Qu_Cisel};
    Qu_Cisel->Open();
    if (Qu_Cisel->IsEmpty())
        return chybi;
    // Only the first row is read; any further rows are ignored.
    Qu_Cisel->First();
    return Qu_Cisel->FieldByName(QLatin1String(pole)).AsString();
}

QString TFOraQRD::OLH_NAZEV(const QString& sOLH)
{
    // With FLHC_ID "5" and sOLH "3", the lines are "select * from C_054 " and "where
    // (LHC_ID=5)and(KOD=3)".
    return Nazev({FLHC_ID, sOLH}, sOLH, QStringLiteral("select * from C_054 "),
                 QStringLiteral("where (LHC_ID=") + FLHC_ID + QStringLiteral(")and(KOD=") + sOLH
                     + QLatin1Char(')'),
                 "JMENO");
}

QString TFOraQRD::MAJ_NAZ(const QString& sMAJ_KOD, const QString& sMAJ_DRUH)
{
    return Nazev({FLHC_ID, sMAJ_KOD, sMAJ_DRUH}, sMAJ_KOD, QStringLiteral("select * from C_MAJ "),
                 QStringLiteral("where (LHC_ID=") + FLHC_ID + QStringLiteral(")and(MAJ_KOD=") + sMAJ_KOD
                     + QStringLiteral(")and(MAJ_DRUH=") + sMAJ_DRUH + QLatin1Char(')'),
                 "MAJ_NAZ");
}

QString TFOraQRD::ORG_UROVEN_nazev(const QString& PorOrgUr, const QString& sORG_ur)
{
    // Every value spliced into the condition is checked, whatever its order in the list.
    return Nazev({sORG_ur, FLHC_ID, PorOrgUr}, sORG_ur, QStringLiteral("select * from C_ORG_UR "),
                 QStringLiteral("where (KOD=") + sORG_ur + QStringLiteral(")and(LHC_ID=") + FLHC_ID
                     + QStringLiteral(")and(PORADI=") + PorOrgUr + QLatin1Char(')'),
                 "POPIS");
}

QString TFOraQRD::KU_nazev(const QString& sKU_KOD)
{
    return Nazev({sKU_KOD}, sKU_KOD, QStringLiteral("select * from C_KU "),
                 QStringLiteral("where (KOD=") + sKU_KOD + QLatin1Char(')'), "POPIS");
}

TFOraQRD* FOraQRD()
{
    // Owned by the program for its whole run, as the application's forms are.
    static TFOraQRD* form = new TFOraQRD;
    return form;
}

bool ConnectDatabaseNaAno(lhp::OdbcDatabase* database, const QString& UserName, const QString& Alias)
{
    if (!database)
        return false;
    // An open connection keeps its alias and parameters untouched.
    if (database->Connected())
        return true;
    TPrihlaseniQRD udaje;
    udaje.Alias = Alias;
    // An empty user name falls back to the USER NAME= line already in the parameters.
    udaje.UserName = UserName.isEmpty() ? Parametr(database->Params(), kUserName) : UserName;
    udaje.Password = Parametr(database->Params(), kPassword);
    // Each pass rewrites the alias and parameters from udaje, so values changed in the dialog take
    // effect on the next attempt.
    for (;;) {
        database->SetAliasName(udaje.Alias);
        database->Params() =
            QStringList{kPassThru, kUserName + udaje.UserName, kPassword + udaje.Password};
        // Both exception kinds are shown and swallowed; Connected() then decides whether to retry.
        // Other exception types leave the routine.
        try {
            database->Open();
        } catch (const Exception& e) {
            lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        } catch (const std::exception& e) {
            lhp::UI().ShowMessage(QString::fromLocal8Bit(e.what()), lhp::MessageKind::Error);
        }
        if (database->Connected())
            break;
        // Without a login dialog nobody can change the values: give up.
        const TDialogPrihlaseni& dialog = DialogPrihlaseni();
        if (!dialog)
            break;
        lhp::UI().ShowMessage(QStringLiteral("Databázi nelze připojit. Zkuste to znovu."));
        // A false answer from the dialog ends the loop with the database still unconnected.
        if (!dialog(udaje))
            break;
    }
    return database->Connected();
}
