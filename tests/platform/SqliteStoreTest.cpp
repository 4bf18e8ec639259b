// SQLite stores: connections from their parameter lists, posts and deletes
// written to the file at once by rowid, dates in the forms stores hold,
// statements run through ExecSQL.
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/SqlLog.h"
#include "platform/SqliteDatabase.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include "tests/support/Scoped.h"

using namespace lhp;
using lhp::test::ReadSqliteRows;
using lhp::test::WriteSqliteFile;

namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = WriteSqliteFile(dir.File(QStringLiteral("data/Plan.s3db")),
                               {QStringLiteral("create table lhc (ID INTEGER PRIMARY KEY, LHC_KOD INTEGER, LHC_NAZ VARCHAR(30), "
                                               "KU_DATUM DATE)"),
                                QStringLiteral("insert into lhc values (1, 10, 'Horní les', 2459959.5)"),  // REAL, midnight of 2023-01-15
                                QStringLiteral("insert into lhc values (2, 20, 'Dolní les', '2021-06-30')"),
                                QStringLiteral("insert into lhc values (3, 30, 'Střední', 2451545)"),  // INTEGER 2000-01-01
                                QStringLiteral("insert into lhc values (4, 40, NULL, NULL)"),
                                QStringLiteral("create table porost (VAZBA INTEGER, POR VARCHAR(2), id INTEGER)"),
                                QStringLiteral("insert into porost values (1, 'b', 2)"),
                                QStringLiteral("insert into porost values (1, 'a', 1)"),
                                QStringLiteral("insert into porost values (2, 'a', 3)"),
                                QStringLiteral("create view ZVL_STAT as select POR, id from porost where VAZBA = 1")});
        SetDriveMapping(QLatin1Char('C'), dir.Path());
        conn.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=C:\\DATA\\plan.s3db")
                      << QStringLiteral("DateTimeFormat=Binary");
    }
    void TearDown() override { ClearDriveMappings(); }

    lhp::test::TempDir dir;
    QString file;
    SqliteConnection conn;
};

TEST_F(SqliteStoreTest, TheConnectionOpensWithItsFirstQueryFromAWindowsPath)
{
    EXPECT_FALSE(conn.Connected());
    SqliteQuery q(&conn);
    q.SQL() << QStringLiteral("Select * from lhc");
    q.Open();
    EXPECT_TRUE(conn.Connected());
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.TableName(), QStringLiteral("lhc"));
    // The path is read back as the text after the first "=" of the second line.
    EXPECT_EQ(conn.Params()[1].mid(conn.Params()[1].indexOf(QLatin1Char('=')) + 1), QStringLiteral("C:\\DATA\\plan.s3db"));

    SqliteConnection missing;
    missing.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + dir.File(QStringLiteral("none.s3db"));
    SqliteQuery m(&missing);
    m.SQL() << QStringLiteral("Select * from lhc");
    EXPECT_THROW(m.Open(), EDatabaseError);
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("none.s3db"))));  // never created
}

TEST_F(SqliteStoreTest, TextsReadAsSqliteHoldsThemWhateverTheirCharacters)
{
    // ASCII texts are taken as their bytes, the others through SQLite's
    // conversion; both read back unchanged, also where the row keeps them
    // wide (characters Windows-1250 lacks) and with a NUL inside.
    const QString texts[] = {QString(), QStringLiteral("Porost 12a"), QStringLiteral("Střední díl"),
                             QStringLiteral("Smrk \u03c0 \U0001F332"), QStringLiteral("a\u0000b"),
                             QStringLiteral("~\u007f")};
    SqliteQuery q(&conn);
    q.SQL() << QStringLiteral("Select * from lhc");
    q.Open();
    for (const QString& t : texts) {
        q.Append();
        q.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(9);
        q.FieldByName(QStringLiteral("LHC_NAZ")).SetAsString(t);
        q.Post();
    }
    q.Close();
    q.Open();
    QStringList read;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("LHC_KOD")).AsInteger() == 9)
            read << q.FieldByName(QStringLiteral("LHC_NAZ")).AsString();
    ASSERT_EQ(read.size(), qsizetype(std::size(texts)));
    for (qsizetype i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], texts[i]) << i;
}

TEST_F(SqliteStoreTest, DatesAreReadFromEveryStoredFormAndWrittenAsJulianDays)
{
    SqliteQuery q(&conn);
    q.SQL() << QStringLiteral("Select * from lhc");
    q.SetIndexFieldNames(QStringLiteral("id"));
    q.Open();
    struct Case {
        int id;
        QDate date;
    };
    for (const Case& c : {Case{1, QDate(2023, 1, 15)}, Case{2, QDate(2021, 6, 30)}, Case{3, QDate(2000, 1, 1)}, Case{4, QDate()}}) {
        ASSERT_TRUE(q.FindKey({c.id}));
        EXPECT_EQ(q.FieldByName(QStringLiteral("ku_datum")).AsDateTime().date(), c.date) << c.id;
    }
    q.FindKey({4});
    q.Edit();
    q.FieldByName(QStringLiteral("KU_DATUM")).SetAsDateTime(QDateTime(QDate(2024, 2, 29), QTime()));
    q.FieldByName(QStringLiteral("LHC_NAZ")).SetAsString(QStringLiteral("Nový"));
    q.Post();
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select typeof(KU_DATUM), KU_DATUM, LHC_NAZ from lhc where ID=4")),
              QStringList{QStringLiteral("real|2460369.5|Nový")});
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select date(KU_DATUM) from lhc where ID=4")), QStringList{"2024-02-29"});
}

TEST_F(SqliteStoreTest, PostsAndDeletesReachTheFileAtOnceByRowid)
{
    StatementLog().SetEnabled(true);
    StatementLog().Clear();
    lhp::test::AtScopeExit quiet([] {
        StatementLog().SetEnabled(false);
        StatementLog().Clear();
    });
    SqliteQuery q(&conn);
    q.SQL() << QStringLiteral("Select * from porost");
    q.SetIndexFieldNames(QStringLiteral("VAZBA;POR;id"));
    q.Open();
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("POR")).AsString(), QStringLiteral("a"));
    q.Edit();
    q.FieldByName(QStringLiteral("POR")).SetAsString(QStringLiteral("c"));
    q.Post();
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select VAZBA, POR, id from porost order by rowid")),
              (QStringList{"1|b|2", "1|c|1", "2|a|3"}));
    q.Append();
    q.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(3);
    q.FieldByName(QStringLiteral("POR")).SetAsString(QStringLiteral("z"));
    q.Post();
    q.FindKey({1, QStringLiteral("b")});
    q.Delete();
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select VAZBA, POR, id from porost order by rowid")),
              (QStringList{"1|c|1", "2|a|3", "3|z|NULL"}));
    EXPECT_EQ(StatementLog().Texts().size(), 4);  // the select, update, insert, delete
    StatementLog().SetEnabled(false);

    // A new row of a table keyed by its rowid shows the key SQLite gave it.
    SqliteQuery lhc(&conn);
    lhc.SQL() << QStringLiteral("select *  from LHC;");
    lhc.Open();
    lhc.Append();
    lhc.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(50);
    lhc.Post();
    EXPECT_EQ(lhc.FieldByName(QStringLiteral("ID")).AsInteger(), 5);

    // Results of other statements are only read.
    SqliteQuery joined(&conn);
    joined.SQL() << QStringLiteral("select l.LHC_KOD, p.POR from lhc l join porost p on p.VAZBA = l.ID");
    joined.Open();
    EXPECT_EQ(joined.RecordCount(), 3);
    joined.First();
    joined.Edit();
    joined.FieldByName(QStringLiteral("POR")).SetAsString(QStringLiteral("x"));
    EXPECT_THROW(joined.Post(), EDatabaseError);
    EXPECT_EQ(joined.State(), DataSetState::Edit);  // the edit stays pending

    // A view read as a table is only read too.
    SqliteQuery view(&conn);
    view.SQL() << QStringLiteral("Select * from ZVL_STAT");
    view.Open();
    EXPECT_EQ(view.RecordCount(), 1);
    EXPECT_EQ(view.TableName(), QString());
    view.First();
    EXPECT_THROW(view.Delete(), EDatabaseError);
    EXPECT_EQ(view.RecordCount(), 1);
}

TEST_F(SqliteStoreTest, ExecSqlRunsStatementsAndMasterDetailFollowsTheMaster)
{
    SqliteQuery master(&conn), detail(&conn);
    master.SQL() << QStringLiteral("Select * from lhc");
    master.SetIndexFieldNames(QStringLiteral("ID"));
    detail.SQL() << QStringLiteral("Select * from porost");
    detail.SetIndexFieldNames(QStringLiteral("VAZBA; POR; id"));
    detail.SetMasterSource(&master);
    detail.SetMasterFields(QStringLiteral("ID"));
    master.Open();
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 2);
    master.Next();
    EXPECT_EQ(detail.RecordCount(), 1);
    detail.Close();

    SqliteQuery exec(&conn);
    exec.SQL() << QStringLiteral("delete from porost");
    EXPECT_EQ(exec.ExecSQL(), 3);
    EXPECT_TRUE(ReadSqliteRows(file, QStringLiteral("select * from porost")).isEmpty());
    exec.SQL() = QStringList{QStringLiteral("delete from nothing")};
    EXPECT_THROW(exec.ExecSQL(), EDatabaseError);
}

}  // namespace
