// The enterprise source over ODBC: the four name lookups on a fixture
// database behind the data source "QRD" (the SQLite ODBC driver), the
// statements they run, values that are no numbers, and the connect routine
// with and without a login dialog.
#include <gtest/gtest.h>

#include "forest_base/SpOraQRD.h"
#include "framework/E_Class.h"
#include "platform/SqlLog.h"
#include "platform/UserInteraction.h"
#include "tests/support/SqlFixtures.h"

namespace {

// Skips when the ODBC driver is missing, then writes a fresh SQLite file behind the "QRD" source.
// C_054 holds code 12 for units 5 and 6, so only the unit filter picks the name. Sets unit 5
// through the "vlhc_id" property.
class EnterpriseSource : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        lhp::test::WriteSqliteFile(
            odbc.SourceFile(QStringLiteral("QRD")),
            {QStringLiteral("create table C_054 (LHC_ID INTEGER, KOD INTEGER, JMENO VARCHAR(40))"),
             QStringLiteral("insert into C_054 values (5, 12, 'Ing. Dvořák'), (6, 12, 'Jiný')"),
             QStringLiteral("create table C_MAJ (LHC_ID INTEGER, MAJ_KOD INTEGER, MAJ_DRUH INTEGER, MAJ_NAZ VARCHAR(60))"),
             QStringLiteral("insert into C_MAJ values (5, 314, 2, 'Obec Lhota'), (5, 314, 1, 'Novák')"),
             QStringLiteral("create table C_ORG_UR (KOD INTEGER, LHC_ID INTEGER, PORADI INTEGER, POPIS VARCHAR(40))"),
             QStringLiteral("insert into C_ORG_UR values (3, 5, 1, 'Lesní správa'), (3, 5, 2, 'Polesí Horní')"),
             QStringLiteral("create table C_KU (KOD INTEGER, POPIS VARCHAR(40))"),
             QStringLiteral("insert into C_KU values (600, 'Lhota u Brna')")});
        form.reset(new TFOraQRD);
        ASSERT_TRUE(SetPropertyStringOf(form.get(), QStringLiteral("vlhc_id"), QStringLiteral("5")));
    }
    void TearDown() override
    {
        // Clears the dialog hook and disables and empties the statement log, so the next test
        // starts without a dialog or logged statements.
        SetDialogPrihlaseni({});
        lhp::StatementLog().SetEnabled(false);
        lhp::StatementLog().Clear();
    }

    lhp::test::OdbcFixture odbc;
    Owned<TFOraQRD> form;
};

}  // namespace

// The log is cleared before each lookup, so it holds only that lookup's statement. A name that is
// not found comes back as the code between dashes ("-13-"). An input that is not a number runs no
// statement and gives the dashed answer of the first argument listed in the case ("-314-", "-3-").
// The query is inactive after every lookup.
TEST_F(EnterpriseSource, LookupsAnswerNamesAndRunTheirStatements)
{
    lhp::StatementLog().SetEnabled(true);
    struct Case {
        std::function<QString()> lookup;
        QString answer;
        QString statement;  // empty: none runs
    } cases[] = {
        {[&] { return form->OLH_NAZEV(QStringLiteral("12")); }, QStringLiteral("Ing. Dvořák"),
         QStringLiteral("select * from C_054 \nwhere (LHC_ID=5)and(KOD=12)")},
        {[&] { return form->OLH_NAZEV(QStringLiteral("13")); }, QStringLiteral("-13-"),
         QStringLiteral("select * from C_054 \nwhere (LHC_ID=5)and(KOD=13)")},
        {[&] { return form->MAJ_NAZ(QStringLiteral("314"), QStringLiteral("1")); }, QStringLiteral("Novák"),
         QStringLiteral("select * from C_MAJ \nwhere (LHC_ID=5)and(MAJ_KOD=314)and(MAJ_DRUH=1)")},
        {[&] { return form->ORG_UROVEN_nazev(QStringLiteral("2"), QStringLiteral("3")); },
         QStringLiteral("Polesí Horní"),
         QStringLiteral("select * from C_ORG_UR \nwhere (KOD=3)and(LHC_ID=5)and(PORADI=2)")},
        {[&] { return form->KU_nazev(QStringLiteral("600")); }, QStringLiteral("Lhota u Brna"),
         QStringLiteral("select * from C_KU \nwhere (KOD=600)")},
        {[&] { return form->KU_nazev(QStringLiteral("123")); }, QStringLiteral("-123-"),
         QStringLiteral("select * from C_KU \nwhere (KOD=123)")},
        // Values that are no numbers never reach the statement.
        {[&] { return form->KU_nazev(QStringLiteral("600) or (1=1")); }, QStringLiteral("-600) or (1=1-"), {}},
        {[&] { return form->KU_nazev(QString()); }, QStringLiteral("--"), {}},
        {[&] { return form->MAJ_NAZ(QStringLiteral("314"), QStringLiteral("1;drop table C_MAJ")); },
         QStringLiteral("-314-"), {}},
        {[&] { return form->ORG_UROVEN_nazev(QStringLiteral("x"), QStringLiteral("3")); }, QStringLiteral("-3-"), {}},
    };
    for (const Case& c : cases) {
        lhp::StatementLog().Clear();
        EXPECT_EQ(c.lookup(), c.answer);
        EXPECT_EQ(lhp::StatementLog().Texts(), c.statement.isEmpty() ? QStringList() : QStringList{c.statement})
            << c.answer.toStdString();
        EXPECT_FALSE(form->Qu_Cisel->Active());
    }

    // A unit identifier that is no number stops every lookup.
    form->FLHC_ID = QStringLiteral("5 or 1=1");
    lhp::StatementLog().Clear();
    EXPECT_EQ(form->OLH_NAZEV(QStringLiteral("12")), QStringLiteral("-12-"));
    EXPECT_TRUE(lhp::StatementLog().Texts().isEmpty());
}

// Replaces the fixture file with one lacking the lookup tables, so the select fails. The error
// surfaces as EDatabaseError, and the query is still closed.
TEST_F(EnterpriseSource, AFailingQueryRaises)
{
    lhp::test::WriteSqliteFile(odbc.SourceFile(QStringLiteral("QRD")), {QStringLiteral("create table X (A INTEGER)")});
    EXPECT_THROW(form->KU_nazev(QStringLiteral("1")), EDatabaseError);
    EXPECT_FALSE(form->Qu_Cisel->Active());
}

// Blanks around the text, a sign and a decimal point pass. An empty text, a comma, an exponent, an
// inner blank, quotes, brackets and a double minus fail.
TEST(SqlNumbers, OnlyNumbersPass)
{
    for (const char* ok : {"12", " 12 ", "-3", "+4", "1.5"})
        EXPECT_TRUE(JeCisloProSQL(QLatin1String(ok))) << ok;
    for (const char* bad : {"", " ", "1,5", "1e3", "12a", "1 2", "'1'", "1)or(1=1", "--1"})
        EXPECT_FALSE(JeCisloProSQL(QLatin1String(bad))) << bad;
}

// The three preset lines become exactly the passthrough line, the user name given (replacing
// "stary") and the kept password; "X=1" is dropped, and no message is shown. A second call while
// connected changes neither the lines nor the alias, whatever is passed.
TEST_F(EnterpriseSource, ConnectingSetsExactlyThreeParameterLines)
{
    lhp::ScopedRecordingUI ui;
    lhp::OdbcDatabase& db = form->QRD_Database;
    db.Params() << QStringLiteral("USER NAME=stary") << QStringLiteral("PASSWORD=nastaveno") << QStringLiteral("X=1");
    EXPECT_TRUE(ConnectDatabaseNaAno(&db, QStringLiteral("LHP"), QStringLiteral("QRD")));
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(db.Params(), (QStringList{QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"),
                                       QStringLiteral("USER NAME=LHP"), QStringLiteral("PASSWORD=nastaveno")}));
    EXPECT_TRUE(ui->Messages().isEmpty());

    // Connected: nothing changes.
    db.Params() << QStringLiteral("Y=2");
    const QStringList before = db.Params();
    EXPECT_TRUE(ConnectDatabaseNaAno(&db, QStringLiteral("JINY"), QStringLiteral("NENI")));
    EXPECT_EQ(db.Params(), before);
    EXPECT_EQ(db.AliasName(), QStringLiteral("QRD"));
}

// Without a dialog a failed connection shows one message and returns false. With one, the dialog
// first sees the alias and user passed in; after the user's corrections the second message asks to
// retry and the password line carries the new password.
TEST_F(EnterpriseSource, AFailedConnectionEndsWithoutADialogOrWhenTheUserCancels)
{
    lhp::OdbcDatabase& db = form->QRD_Database;
    {
        lhp::ScopedRecordingUI ui;
        EXPECT_FALSE(ConnectDatabaseNaAno(&db, QStringLiteral("LHP"), QStringLiteral("NENI")));
        EXPECT_EQ(ui->Messages().size(), 1);  // the connection's own error
    }

    // The dialog offers the values; the user corrects the alias.
    std::vector<TPrihlaseniQRD> shown;
    SetDialogPrihlaseni([&](TPrihlaseniQRD& u) {
        shown.push_back(u);
        u.Alias = QStringLiteral("QRD");
        u.Password = QStringLiteral("tajne");
        return true;
    });
    {
        lhp::ScopedRecordingUI ui;
        EXPECT_TRUE(ConnectDatabaseNaAno(&db, QStringLiteral("LHP"), QStringLiteral("NENI")));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Alias, QStringLiteral("NENI"));
        EXPECT_EQ(shown[0].UserName, QStringLiteral("LHP"));
        EXPECT_EQ(ui->Messages().size(), 2);
        EXPECT_EQ(ui->Messages().value(1), QStringLiteral("Databázi nelze připojit. Zkuste to znovu."));
        EXPECT_EQ(db.Params().value(2), QStringLiteral("PASSWORD=tajne"));
    }
    // Closed because a connected database makes the next call return at once.
    db.Close();

    // Cancelled after two failed attempts.
    int pokusy = 0;
    // The hook accepts on the first call and cancels on the second, so the dialog is shown twice
    // before the connect gives up.
    SetDialogPrihlaseni([&](TPrihlaseniQRD&) { return ++pokusy < 2; });
    lhp::ScopedRecordingUI ui;
    EXPECT_FALSE(ConnectDatabaseNaAno(&db, QString(), QStringLiteral("NENI")));
    EXPECT_EQ(pokusy, 2);
    EXPECT_FALSE(db.Connected());
}
