// SQL servers by alias through unixODBC, tested on the SQLite ODBC driver
// over files the tests build, with an ODBC configuration of their own.
#include "platform/Exception.h"
#include "platform/OdbcDatabase.h"
#include "platform/SqlLog.h"
#include "platform/SqlQuery.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace lhp;
using lhp::test::ReadSqliteRows;

namespace {

// Each test gets its own ODBC configuration, an SQLite file at the LHP alias's source path and an
// OdbcDatabase named LHP_ORAC that is set up but not opened.
class OdbcDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp ends the test before its body runs, so the body never meets a
        // missing driver.
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        // LHC gets three rows: two with LHC_KOD 1, of which (1,2) is "Horní Lhota", and one row of
        // nulls. The tests below count on these numbers.
        file = lhp::test::WriteSqliteFile(
            odbc.SourceFile(QStringLiteral("LHP")),
            {QStringLiteral("create table LHC (LHC_KOD INTEGER, LHC_KOD_ID INTEGER, LHC_NAZ VARCHAR(40), PLATNOST DATE, PLOCHA DOUBLE)"),
             QStringLiteral("insert into LHC values (1, 1, 'Jiný celek', '2020-01-01', 10.5)"),
             QStringLiteral("insert into LHC values (1, 2, 'Horní Lhota', '2021-01-01', 1234.25)"),
             QStringLiteral("insert into LHC values (2, 2, NULL, NULL, NULL)")});
        // Queries reach the connection by this name; the alias below picks the ODBC data source.
        db.SetDatabaseName(QStringLiteral("LHP_ORAC"));
        db.SetAliasName(QStringLiteral("LHP"));
        db.SetLoginPrompt(false);
        // NOAUTOCOMMIT is why the tests call Commit explicitly and why AutoCommit() is false after
        // opening.
        db.Params() << QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT") << QStringLiteral("USER NAME=LHP")
                    << QStringLiteral("PASSWORD=heslo");
    }
    void TearDown() override
    {
        // StatementLog() is shared between tests, so it is switched off and emptied to keep one
        // test's entries out of the next.
        StatementLog().SetEnabled(false);
        StatementLog().Clear();
    }

    // Declared before db, so the ODBC configuration is built before the connection and destroyed
    // after it.
    lhp::test::OdbcFixture odbc;
    QString file;
    OdbcDatabase db;
};

TEST_F(OdbcDatabaseTest, TheAliasAnswersAQueryByItsDatabaseName)
{
    StatementLog().SetEnabled(true);
    // Cleared after enabling so that Texts() holds exactly the one query below.
    StatementLog().Clear();
    db.Open();
    EXPECT_FALSE(db.AutoCommit());
    SqlQuery q;
    q.SetDatabaseName(QStringLiteral("LHP_ORAC"));
    // The two lines are joined with a newline, as the logged text below shows.
    q.SQL() << QStringLiteral("select * from LHC ") << QStringLiteral("where (LHC_KOD=1)and(LHC_KOD_ID=2)");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // Field names are matched without regard to letter case.
    EXPECT_EQ(q.FieldByName(QStringLiteral("lhc_naz")).AsString(), QStringLiteral("Horní Lhota"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("Lhc_Kod_Id")).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("PLOCHA")).AsFloat(), 1234.25);
    // The DATE column reads through AsDateTime; only its date part is compared.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PLATNOST")).AsDateTime().date(), QDate(2021, 1, 1));
    EXPECT_EQ(StatementLog().Texts(), QStringList{"select * from LHC \nwhere (LHC_KOD=1)and(LHC_KOD_ID=2)"});
    EXPECT_EQ(StatementLog().Entries()[0].Engine, QStringLiteral("ODBC"));
    q.Close();

    // Nulls read as 0 and "".
    q.SQL() = QStringList{QStringLiteral("select * from LHC where LHC_KOD=2")};
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("LHC_NAZ")).AsString(), QString());
    EXPECT_EQ(q.FieldByName(QStringLiteral("PLOCHA")).AsFloat(), 0.0);
    q.Close();

    // The data source named directly, without a database component.
    SqlQuery direct;
    direct.SetDatabaseName(QStringLiteral("LHP"));
    direct.SQL() << QStringLiteral("Select count(*) from LHC");
    direct.Open();
    // A count of 3 shows the alias reached the same file.
    EXPECT_EQ(direct.Fields(0).AsInteger(), 3);
}

TEST_F(OdbcDatabaseTest, WorkRolledBackLeavesTheFileUnchangedAndCommittedWorkStays)
{
    const QStringList before = ReadSqliteRows(file, QStringLiteral("select * from LHC order by rowid"));
    // Reads the raw bytes, or an empty array when the file cannot be opened.
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray beforeBytes = bytes();
    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    // A second StartTransaction while one is open is refused.
    EXPECT_THROW(db.StartTransaction(), EDatabaseError);
    EXPECT_EQ(db.ExecSQL(QStringLiteral("INSERT into LHC (LHC_KOD, LHC_KOD_ID) values (9, 9)")), 1);
    // ExecSQL returns the rows affected: the update matches both rows with LHC_KOD 1.
    EXPECT_EQ(db.ExecSQL(QStringLiteral("Update LHC\nset LHC_NAZ='změna'\nwhere LHC_KOD=1")), 2);
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select * from LHC order by rowid")), before);
    // Equal bytes show that no part of the rolled-back work reached the file.
    EXPECT_EQ(bytes(), beforeBytes);

    db.StartTransaction();
    // Removes the row of nulls, leaving 2 rows once committed.
    db.ExecSQL(QStringLiteral("delete from LHC where ((LHC_KOD = 2) and ( LHC_KOD_ID = 2))"));
    db.Commit();
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select count(*) from LHC")), QStringList{"2"});

    // Without auto-commit, work not committed is undone when the connection closes.
    db.ExecSQL(QStringLiteral("delete from LHC"));
    // Closing without Commit discards the delete above, so the count stays 2.
    db.Close();
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select count(*) from LHC")), QStringList{"2"});
}

TEST_F(OdbcDatabaseTest, FailuresAreReportedWithTheDriversMessage)
{
    OdbcDatabase unknown;
    unknown.SetDatabaseName(QStringLiteral("X_ORAC"));
    // NENI is no configured alias, so Open throws and the component stays disconnected.
    unknown.SetAliasName(QStringLiteral("NENI"));
    EXPECT_THROW(unknown.Open(), EDatabaseError);
    EXPECT_FALSE(unknown.Connected());

    SqlQuery q;
    q.SetDatabaseName(QStringLiteral("LHP_ORAC"));
    q.SQL() << QStringLiteral("select * from NENI");
    // Caught by hand to inspect the message; ADD_FAILURE records the case where Open returns
    // normally.
    try {
        q.Open();
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        // The driver's message names the missing table.
        EXPECT_TRUE(e.Message.contains(QLatin1String("NENI"))) << e.Message.toStdString();
    }
    EXPECT_FALSE(q.Active());
}

// The short statement forms reach SQLite and PostgreSQL rewritten, and
// nothing else is touched.
TEST_F(OdbcDatabaseTest, ANameInUseIsConnectedOnlyOnce)
{
    // While db holds LHP_ORAC, druha, named the same but in lower case, is refused, so names are
    // compared without regard to case.
    db.Open();
    OdbcDatabase druha;
    druha.SetDatabaseName(QStringLiteral("lhp_orac"));
    druha.SetAliasName(QStringLiteral("LHP"));
    // The same parameters are copied so the refusal can only come from the name.
    druha.Params() = db.Params();
    EXPECT_THROW(druha.Open(), EDatabaseError);
    EXPECT_FALSE(druha.Connected());
    // Queries by that name reach the connected component.
    EXPECT_EQ(OdbcDatabase::Find(QStringLiteral("LHP_ORAC")), &db);
    // The same alias under another name, and the name once it is free.
    OdbcDatabase jina;
    jina.SetDatabaseName(QStringLiteral("LHP_JINA"));
    jina.SetAliasName(QStringLiteral("LHP"));
    jina.Params() = db.Params();
    // One alias may serve several connections under different names.
    EXPECT_NO_THROW(jina.Open());
    db.Close();
    // Once db closes its name is free, and Find then returns druha.
    EXPECT_NO_THROW(druha.Open());
    EXPECT_EQ(OdbcDatabase::Find(QStringLiteral("LHP_ORAC")), &druha);
}

TEST(OdbcStatementForServer, RewritesOnlyTheShortForms)
{
    using D = OdbcDialect;
    const struct {
        D dialect;
        const char* sql;
        const char* sent;
    } cases[] = {
        {D::SQLite, "DELETE SKODY where ((LHC_KOD = 123) and ( LHC_KOD_ID = 1))",
         "DELETE FROM SKODY where ((LHC_KOD = 123) and ( LHC_KOD_ID = 1))"},
        {D::PostgreSQL, "delete LHC\nWHERE (LHC_KOD=1)", "delete FROM LHC\nWHERE (LHC_KOD=1)"},
        {D::SQLite, "  Delete  POROST\r\n where x=1", "  Delete FROM  POROST\r\n where x=1"},
        {D::SQLite, "DELETE FROM LHC where LHC_KOD=1", "DELETE FROM LHC where LHC_KOD=1"},
        {D::SQLite, "DELETE LHC", "DELETE LHC"},                        // no where: left as written
        {D::SQLite, "select * from X where a='DELETE Y where'", "select * from X where a='DELETE Y where'"},
        {D::Other, "DELETE LHC where LHC_KOD=1", "DELETE LHC where LHC_KOD=1"},
        {D::PostgreSQL, "Select count(*) from LHC\nwhere (LHC_KOD=1)",
         "Select count(*) AS \"count(*)\" from LHC\nwhere (LHC_KOD=1)"},
        {D::SQLite, "Select count(*) from LHC", "Select count(*) from LHC"},
        {D::PostgreSQL, "select LHC_KOD, count(*) from LHC", "select LHC_KOD, count(*) from LHC"},
    };
    // Rules shown: a DELETE followed by a table and a where clause gains FROM after the keyword,
    // keeping its case and spacing. A DELETE that has no where or already has FROM is left alone,
    // as is text inside quotes and any statement for Other. On PostgreSQL a select whose only
    // column is count(*) gets that column's name as an alias.
    for (const auto& c : cases)
        EXPECT_EQ(OdbcStatementForServer(QString::fromUtf8(c.sql), c.dialect), QString::fromUtf8(c.sent)) << c.sql;
    // The product name chooses the dialect; any name other than these two gives Other.
    EXPECT_EQ(OdbcDialectFromProduct(QStringLiteral("SQLite")), D::SQLite);
    EXPECT_EQ(OdbcDialectFromProduct(QStringLiteral("PostgreSQL")), D::PostgreSQL);
    EXPECT_EQ(OdbcDialectFromProduct(QStringLiteral("Oracle")), D::Other);
}

TEST_F(OdbcDatabaseTest, AShortDeleteRunsOnSQLiteAndIsLoggedAsWritten)
{
    StatementLog().SetEnabled(true);
    StatementLog().Clear();
    const QString del = QStringLiteral("DELETE LHC\nwhere ((LHC_KOD = 1) and ( LHC_KOD_ID = 2))");
    // The short form runs on SQLite and deletes the one (1,2) row.
    EXPECT_EQ(db.ExecSQL(del), 1);
    db.Commit();
    // The log keeps the statement as written, not the form sent to the server.
    EXPECT_EQ(StatementLog().Texts().first(), del);
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select count(*) from LHC")), QStringList{"2"});
}

}  // namespace

namespace {

// The same statements on a PostgreSQL server of the test's own, where one
// is installed: upper-case names come back lower-cased and are still found.
TEST(OdbcPostgres, AnswersTheHeaderQueryAndRollsBack)
{
    lhp::test::OdbcFixture odbc;
    // Returns an empty string when a server is ready, otherwise the reason to skip.
    const QString reason = lhp::test::OdbcFixture::Postgres();
    if (!reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    OdbcDatabase db;
    db.SetDatabaseName(QStringLiteral("PG_ORAC"));
    db.SetAliasName(QStringLiteral("PG"));
    db.SetLoginPrompt(false);
    db.Params() << QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT") << QStringLiteral("USER NAME=lhp")
                << QStringLiteral("PASSWORD=");
    // Dropped and created again so that every run starts from the same three rows.
    db.ExecSQL(QStringLiteral("drop table if exists LHC"));
    db.ExecSQL(QStringLiteral("create table LHC (LHC_KOD integer, LHC_KOD_ID integer, LHC_NAZ varchar(40))"));
    db.ExecSQL(QStringLiteral("insert into LHC values (1, 1, 'Jiný'), (1, 2, 'Horní Lhota'), (2, 2, NULL)"));
    // Commit is needed because NOAUTOCOMMIT is set.
    db.Commit();

    SqlQuery q;
    q.SetDatabaseName(QStringLiteral("PG_ORAC"));
    q.SQL() << QStringLiteral("select * from LHC ") << QStringLiteral("where (LHC_KOD=1)and(LHC_KOD_ID=2)");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields(2).FieldName(), QStringLiteral("lhc_naz"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("LHC_NAZ")).AsString(), QStringLiteral("Horní Lhota"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("LHC_KOD_ID")).AsInteger(), 2);
    q.Close();

    db.StartTransaction();
    db.ExecSQL(QStringLiteral("INSERT into LHC (LHC_KOD, LHC_KOD_ID) values (9, 9)"));
    db.Rollback();
    // The rolled-back insert leaves 3 rows.
    q.SQL() = QStringList{QStringLiteral("Select count(*) from LHC")};
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 3);
    // The count column is also found by the name "count(*)", the alias the PostgreSQL rewrite
    // adds.
    EXPECT_EQ(q.FieldByName(QStringLiteral("count(*)")).AsInteger(), 3);
    q.Close();

    // The short delete reaches the server with its FROM.
    EXPECT_EQ(db.ExecSQL(QStringLiteral("DELETE LHC where ((LHC_KOD = 1) and ( LHC_KOD_ID = 2))")), 1);
    db.Commit();
    // q still holds the count statement; reopened after the commit, it shows 2 rows.
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("count(*)")).AsInteger(), 2);
}

}  // namespace
