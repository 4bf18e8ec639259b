/*
 * Builds and runs the SQL that copies, renumbers and deletes a unit's rows across its tables, as
 * literal INSERT, UPDATE and DELETE text. PrikazVlozeni turns the current source row into one
 * INSERT, zkopirujRadek runs it with a one-time retry, and zkopirujCeleQuery walks a whole query
 * through it, committing as it goes. The unit-level functions join these steps in the table orders
 * of the two list functions. ZacniTransakci and Potvrd start a transaction only when none is open
 * and commit only an open one, so a helper called inside a caller's transaction joins that
 * transaction.
 */
#include "storage/UDtb_LesKopie.h"

#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/Dataset.h"
#include "platform/Exception.h"
#include "platform/OdbcDatabase.h"
#include "platform/UserInteraction.h"
#include "storage/PodminkySQL.h"

#include <QDateTime>
#include <QVariant>

namespace {

void Postup(const QString& text, QObject* edit)
{
    ZobrazPostup(text, edit);
}

void PridejLog(QStringList* log, const QString& radek)
{
    // A null list turns logging off, so every caller may pass its optional log straight through.
    if (log)
        log->append(radek);
}

void ZacniTransakci(lhp::OdbcDatabase& db)
{
    // Starting only when none is open lets nested steps share the outermost transaction instead of
    // failing or splitting it.
    if (!db.InTransaction())
        db.StartTransaction();
}

void Potvrd(lhp::OdbcDatabase& db, QObject* edit)
{
    // The progress text is shown only when a commit actually happens.
    if (db.InTransaction()) {
        Postup(QStringLiteral("Zavíráni tabulky commit"), edit);
        db.Commit();
    }
}

void Proved(lhp::Dataset& query, const QStringList& radky)
{
    // The query is closed before its text is replaced, so each statement runs on a fresh query;
    // ExecSQL is used because these statements return no rows.
    query.Close();
    query.SQL() = radky;
    query.ExecSQL();
}

// The Czech text of a date field: day.month.year, with " H:mm:ss" when the
// time is not midnight.
QString TextDatumu(const lhp::Field& pole)
{
    const QVariant v = pole.Value();
    // A full timestamp keeps its time only when that time is not midnight; day, month and hour are
    // not zero-padded.
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        QString text = dt.date().toString(QStringLiteral("d.M.yyyy"));
        if (dt.time() != QTime(0, 0))
            text += QLatin1Char(' ') + dt.time().toString(QStringLiteral("H:mm:ss"));
        return text;
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("d.M.yyyy"));
    // Any other type falls back to the field's own text.
    return pole.AsString();
}

// The compartment ID typed for the new rows goes into the statement as it
// was typed only when it is a whole number.
bool CeleCislo(const QString& text)
{
    bool cislo = false;
    // The text is trimmed before parsing, so " 12 " counts as whole while "12a" and the empty text
    // do not.
    text.trimmed().toLongLong(&cislo);
    return cislo;
}

QString PrikazVlozeni(lhp::Dataset& zdroj, const QString& tabulka, const QString& noveLHC_KOD_ID,
                      const QString& noveLHC_KOD, const QString& noveODD_ID)
{
    // No column list is given, so values must follow the source's field order exactly.
    QString prikaz = QStringLiteral("INSERT into ") + tabulka + QStringLiteral(" VALUES (");
    const int n = zdroj.FieldCount();
    for (int i = 0; i < n; ++i) {
        lhp::Field& pole = zdroj.Fields(i);
        const QString jmeno = pole.FieldName().toUpper();
        // Field names are upper-cased first, so the key columns match whatever case the source
        // reports.
        if (jmeno == QLatin1String("LHC_KOD"))
            prikaz += noveLHC_KOD;
        else if (jmeno == QLatin1String("LHC_KOD_ID"))
            prikaz += noveLHC_KOD_ID;
        else if (jmeno == QLatin1String("ODD_ID") && !noveODD_ID.isEmpty())
            prikaz += CeleCislo(noveODD_ID) ? noveODD_ID : LiteralSQL(noveODD_ID);
        else if (jmeno == QLatin1String("ODD_ID"))
            prikaz += CisloProSQL(pole.AsString());
        else {
            switch (pole.DataType()) {
            case lhp::FieldType::String:
            case lhp::FieldType::Memo:
                prikaz += QLatin1Char(' ') + LiteralSQL(pole.AsString()) + QLatin1Char(' ');
                break;
            case lhp::FieldType::SmallInt:
            case lhp::FieldType::Integer:
            case lhp::FieldType::AutoInc:
            case lhp::FieldType::Float:
            case lhp::FieldType::Currency:
                prikaz += CisloProSQL(pole.AsString());
                break;
            case lhp::FieldType::Date:
                prikaz += DatumProSQL(TextDatumu(pole));
                break;
            default:
                // An unhandled field type is reported to the user and no value is added for that
                // column.
                lhp::UI().ShowMessage(QStringLiteral("Bacha,Bacha fieldName \"") + pole.FieldName()
                                      + QStringLiteral("\"=") + QString::number(int(pole.DataType())));
                break;
            }
        }
        // Each value is followed by a comma, except the last, which closes the list.
        prikaz += i + 1 < n ? QStringLiteral(",") : QStringLiteral(")");
    }
    return prikaz;
}

}  // namespace

const QStringList& TabulkyLHCProMazani()
{
    // Children come before parents, so dependent rows are gone before the rows they hang on. This
    // list is the exact reverse of the copy list.
    static const QStringList t{"SKODY",       "DREVINA", "DREV_ZALES", "ETAZ",       "PS_V_KU",
                               "POROST_SKUP", "PREKRYV", "PARC_PL_JP", "JINE_POZ", "BEZLESI",
                               "POROST",      "MAJETEK"};
    return t;
}

const QStringList& TabulkyLHCProKopii()
{
    // Parents come first, so each row's master row already exists when the row is inserted.
    static const QStringList t{"MAJETEK",     "POROST",  "BEZLESI", "JINE_POZ",   "PARC_PL_JP", "PREKRYV",
                               "POROST_SKUP", "PS_V_KU", "ETAZ",    "DREV_ZALES", "DREVINA",    "SKODY"};
    return t;
}

void zkopirujRadek(int mod, QStringList* log, lhp::Dataset& insert, const QString& tabulka,
                   const QString& noveLHC_KOD_ID, const QString& noveLHC_KOD, QString noveODD_ID, lhp::Dataset& zdroj)
{
    // The loop runs at most twice. Mode 1 with a failed ID other than -1 sets the ID to -1 and
    // repeats; a second failure, or any failure in another mode, logs, beeps and returns, so the
    // row is skipped and the caller goes on.
    for (;;) {
        const QString prikaz = PrikazVlozeni(zdroj, tabulka, noveLHC_KOD_ID, noveLHC_KOD, noveODD_ID);
        try {
            // Any other typed ID is refused here, as the server refuses a
            // value its column cannot hold: the row is then tried with -1.
            if (!noveODD_ID.isEmpty() && !CeleCislo(noveODD_ID))
                throw Exception(QStringLiteral("ODD_ID ") + noveODD_ID);
            Proved(insert, QStringList{prikaz});
            return;
        } catch (const Exception&) {
            PridejLog(log, QStringLiteral("Nelze provést '") + prikaz + QLatin1Char('\''));
            // The ID is trimmed before the comparison, so " -1 " also counts as already retried
            // and ends the loop.
            const bool znovu = mod == 1 && noveODD_ID.trimmed() != QLatin1String("-1");
            if (znovu) {
                noveODD_ID = QStringLiteral("-1");
                PridejLog(log, QStringLiteral("Zkusím to nahrát s ODD_ID=-1"));
            }
            lhp::UI().Beep();
            if (!znovu)
                return;
        }
    }
}

void zkopirujCeleQuery(const QString& tabulka, int mod, QStringList* log, const QString& noveODD_ID,
                       const QString& noveLHC_KOD_ID, const QString& noveLHC_KOD, lhp::Dataset& zdroj,
                       lhp::Dataset& insert, QObject* edit, lhp::OdbcDatabase& db)
{
    // Only mode 2 writes start and end lines to the log; the per-row failure lines come from
    // zkopirujRadek in every mode.
    if (mod == 2)
        PridejLog(log, QStringLiteral("V tabulce ") + tabulka + QStringLiteral(" začínám kopírovat."));
    Postup(QStringLiteral("otvirám tabulku ") + tabulka, edit);
    zdroj.Open();
    Postup(QStringLiteral("nedelam nic findfirst tabulku ") + tabulka, edit);
    zdroj.First();
    ZacniTransakci(db);
    int i = 0;
    while (!zdroj.Eof()) {
        zkopirujRadek(mod, log, insert, tabulka, noveLHC_KOD_ID, noveLHC_KOD, noveODD_ID, zdroj);
        ++i;
        Postup(QStringLiteral("Kopiruju tabulku ") + tabulka + QLatin1Char(' ') + QString::number(i), edit);
        zdroj.Next();
        // In mode 2, after rows 100, 200 and so on, the open transaction is committed and a new
        // one started. A table of 250 rows thus commits at 100 and 200, and the remaining 50 are
        // committed after the loop.
        if (mod == 2 && i % 100 == 0) {
            if (db.InTransaction()) {
                Postup(QStringLiteral("Zavíráni tabulky commit"), edit);
                PridejLog(log, QStringLiteral("V tabulce ") + tabulka + QLatin1Char(' ') + QString::number(i)
                                   + QStringLiteral(" proveden commit"));
                db.Commit();
            }
            ZacniTransakci(db);
        }
    }
    if (mod == 2)
        Potvrd(db, edit);
    Postup(QStringLiteral("zavírám tabulku ") + tabulka, edit);
    zdroj.Close();
    if (mod == 2)
        PridejLog(log, QStringLiteral("V tabulce ") + tabulka + QStringLiteral(" jsem všechno zkopíroval."));
}

void zkopirujTabulkuLHC(const QString& tabulka, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID,
                        QObject* edit, lhp::OdbcDatabase& db, QStringList* log, lhp::Dataset& zdroj,
                        lhp::Dataset& insert, const QString& stareLHC_KOD_ID, const QString& stareLHC_KOD)
{
    Postup(QStringLiteral("SQL.clear tabulku ") + tabulka, edit);
    zdroj.Close();
    zdroj.SQL().clear();
    Postup(QStringLiteral("SQL.add tabulku ") + tabulka, edit);
    // The old code pair goes into the condition without quotes, so both values are taken as
    // numbers.
    zdroj.SQL() << QStringLiteral("SELECT * FROM ") + tabulka + QStringLiteral(" where ( LHC_KOD=") + stareLHC_KOD
                       + QStringLiteral(")and ( LHC_KOD_ID=") + stareLHC_KOD_ID + QLatin1Char(')');
    Postup(QStringLiteral("pred zkopirujCeleQuery tabulku ") + tabulka, edit);
    // Always mode 2 with no new ODD_ID: each table commits in portions, and ODD_ID is copied from
    // the source rows.
    zkopirujCeleQuery(tabulka, 2, log, QString(), noveLHC_KOD_ID, noveLHC_KOD, zdroj, insert, edit, db);
}

void precislujTabulku(const QString& tabulka, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID,
                      QObject* edit, lhp::OdbcDatabase& db, lhp::Dataset& query, const QString& stareLHC_KOD_ID,
                      const QString& stareLHC_KOD)
{
    Postup(QStringLiteral("Přečíslovávám LHC v tabulce ") + tabulka, edit);
    ZacniTransakci(db);
    // There is no commit here. A failed UPDATE throws to the caller, whose rollback also covers
    // the earlier tables.
    Proved(query, {QStringLiteral("Update ") + tabulka,
                   QStringLiteral("set LHC_KOD=") + noveLHC_KOD + QStringLiteral(", LHC_KOD_ID=") + noveLHC_KOD_ID,
                   QStringLiteral("where (LHC_KOD=") + stareLHC_KOD + QStringLiteral(")and(LHC_KOD_ID=")
                       + stareLHC_KOD_ID + QLatin1Char(')')});
}

bool PrecislujCeleLHC(lhp::OdbcDatabase& db, lhp::Dataset& query, QObject* edit, const QString& stareLHC_KOD,
                      const QString& stareLHC_KOD_ID, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID)
{
    // One transaction over every table: the caller's open work goes first.
    Potvrd(db, edit);
    // The unit row itself is renumbered last, after every detail table.
    QStringList tabulky = TabulkyLHCProMazani();
    tabulky << QStringLiteral("LHC");
    try {
        for (const QString& t : tabulky)
            precislujTabulku(t, noveLHC_KOD, noveLHC_KOD_ID, edit, db, query, stareLHC_KOD_ID, stareLHC_KOD);
        Potvrd(db, edit);
    } catch (const Exception& e) {
        if (db.InTransaction())
            db.Rollback();
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        return false;
    }
    return true;
}

void VyprazdniTabulkyProLHC(lhp::OdbcDatabase& db, lhp::Dataset& query, QObject* edit, const QString& LHC_KOD,
                            int LHC_KOD_ID, const QString& LHC_NAZ)
{
    ZacniTransakci(db);
    const QString stitek = LHC_KOD + QLatin1Char('*') + LHC_NAZ;
    const QString id = QString::number(LHC_KOD_ID);
    for (const QString& t : TabulkyLHCProMazani()) {
        // Only the DREVINA progress line also carries the numeric ID.
        const QString s = t == QLatin1String("DREVINA") ? stitek + QLatin1Char(' ') + id : stitek;
        Postup(QStringLiteral("Mazání řádků LHC ") + s + QStringLiteral(" v tabulce  ") + t + QLatin1Char(' '), edit);
        Proved(query, {QStringLiteral("DELETE ") + t + QStringLiteral(" where ((LHC_KOD = ") + LHC_KOD
                       + QStringLiteral(") and ( LHC_KOD_ID = ") + id + QStringLiteral("))")});
        Potvrd(db, edit);
        // MAJETEK is the last table in the list, so no transaction is left open after the last
        // commit.
        if (t != QLatin1String("MAJETEK"))
            ZacniTransakci(db);
    }
    Postup(QStringLiteral("Mazání řádků LHC provedeno "), edit);
}

void SmazRadekLHC(lhp::OdbcDatabase& db, lhp::Dataset& query, QObject* edit, const QString& LHC_KOD,
                  const QString& LHC_KOD_ID)
{
    Postup(QStringLiteral("Mažu řádek tabulky LHC"), edit);
    // The detail tables end without an open transaction; on a connection
    // without auto-commit the delete would wait for a commit that never
    // comes and be undone when the connection closes.
    ZacniTransakci(db);
    Proved(query, {QStringLiteral("DELETE LHC where ((LHC_KOD = ") + LHC_KOD + QStringLiteral(") and ( LHC_KOD_ID = ")
                   + LHC_KOD_ID + QStringLiteral("))")});
    Potvrd(db, edit);
}

bool ExistujeLHC(lhp::Dataset& query, const QString& LHC_KOD, const QString& LHC_KOD_ID)
{
    query.Close();
    query.SQL() = QStringList{QStringLiteral("Select count(*) from LHC"),
                              QStringLiteral("where (LHC_KOD=") + LHC_KOD + QStringLiteral(")and(LHC_KOD_ID=")
                                  + LHC_KOD_ID + QLatin1Char(')')};
    query.Open();
    // The count is read through the column name "count(*)"; the query is closed again before
    // returning.
    const bool existuje = query.FieldByName(QStringLiteral("count(*)")).AsInteger() > 0;
    query.Close();
    return existuje;
}

QString ZpravaLHCExistuje(const QString& zacatek, const QString& LHC_KOD, const QString& LHC_KOD_ID)
{
    return zacatek + QLatin1Char('"') + LHC_KOD + QStringLiteral("\", LHC_KOD_ID \"") + LHC_KOD_ID
           + QStringLiteral("\" již existuje. Zadej znovu.");
}

void ZkopirujLHC(lhp::Dataset& QuLHC, lhp::OdbcDatabase& nova, lhp::Dataset& insert, lhp::Dataset& zdroj,
                 QObject* edit, QStringList* log, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID)
{
    // The log is cleared first, so it holds only this copy's lines.
    if (log)
        log->clear();
    // The old pair is read before anything runs, because the tables are selected by it while QuLHC
    // stays on this row.
    const QString stKod = QuLHC.FieldByName(QStringLiteral("LHC_KOD")).AsString();
    const QString stId = QuLHC.FieldByName(QStringLiteral("LHC_KOD_ID")).AsString();
    Postup(QStringLiteral("Kopíruju řádek LHC"), edit);
    ZacniTransakci(nova);
    // The unit row is copied with no log, so a failure here only beeps. It stays in the open
    // transaction until the first commit made by the table copies below.
    zkopirujRadek(2, nullptr, insert, QStringLiteral("LHC"), noveLHC_KOD_ID, noveLHC_KOD, QString(), QuLHC);
    for (const QString& t : TabulkyLHCProKopii()) {
        Postup(QStringLiteral("Kopíruju tabulku ") + t, edit);
        zkopirujTabulkuLHC(t, noveLHC_KOD, noveLHC_KOD_ID, edit, nova, log, zdroj, insert, stId, stKod);
    }
    Potvrd(nova, edit);
    Postup(QStringLiteral("Hotovo - zkopírováno LHC"), edit);
}

void nastavQuLHC(lhp::Dataset& QuLHC, int LHC_KOD, int LHC_KOD_ID)
{
    QuLHC.Close();
    QuLHC.Open();
    QuLHC.First();
    const auto kod = [&] { return QuLHC.FieldByName(QStringLiteral("LHC_KOD")).AsInteger(); };
    const auto id = [&] { return QuLHC.FieldByName(QStringLiteral("LHC_KOD_ID")).AsInteger(); };
    // The unit list is scanned row by row: first past every lower code, then, within the same
    // code, past every lower ID. For rows (5,0), (5,2), (7,0), target (5,1) stops at (5,2) and
    // target (6,0) at (7,0).
    while (!QuLHC.Eof() && kod() < LHC_KOD) {
        QuLHC.Next();
    }
    if (!QuLHC.Eof() && kod() == LHC_KOD)
        while (!QuLHC.Eof() && kod() == LHC_KOD && id() < LHC_KOD_ID)
            QuLHC.Next();
}

void VybCarka(lhp::Dataset& query, QObject* edit, QStringList& log)
{
    log.clear();
    // Each pass covers a hundred codes from a = 100·i: i = 1000 reads codes 100000 to 100099, and
    // the last pass, i = 10000, reads 1000000 to 1000099.
    for (int i = 1000; i <= 10000; ++i) {
        const int a = 100 * i;
        Postup(QStringLiteral("LHC ") + QString::number(a) + QLatin1Char('-') + QString::number(a + 100), edit);
        query.Close();
        query.SQL() = QStringList{QStringLiteral("select LHC_KOD,LHC_KOD_ID,ODD,DIL,POR,PSK,PSK_P,PSK_TEXT from POROST_SKUP"),
                                  QStringLiteral("where LHC_KOD_ID=0 and LHC_KOD>=") + QString::number(a)
                                      + QStringLiteral(" and LHC_KOD<") + QString::number(a + 100)};
        query.Open();
        // Only groups whose PSK_TEXT holds an apostrophe produce a line; ODD goes through the
        // number condition, DIL, POR and PSK through the text condition.
        for (query.First(); !query.Eof(); query.Next()) {
            if (!query.FieldByName(QStringLiteral("PSK_TEXT")).AsString().contains(QLatin1Char('\'')))
                continue;
            const auto t = [&](const char* pole) { return query.FieldByName(QString::fromLatin1(pole)).AsString(); };
            // The lines are run as conditions later: each key goes in by the
            // store's condition rule, so a designation held as null names
            // its own group as well.
            const auto a = [](const QString& podminka) {
                return QStringLiteral(" and(") + podminka + QLatin1Char(')');
            };
            log.append(QStringLiteral("or( LHC_KOD=") + t("LHC_KOD") + a(PodminkaCislaSQL("ODD", t("ODD")))
                       + a(PodminkaTextuSQL("DIL", t("DIL"))) + a(PodminkaTextuSQL("POR", t("POR")))
                       + a(PodminkaTextuSQL("PSK", t("PSK"))) + QStringLiteral(" )"));
        }
        query.Close();
    }
}
