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

// Each test gets its own temporary folder holding a Plan.s3db with the tables lhc and porost and
// the view ZVL_STAT; conn only gets its parameters here and stays closed until a query opens it.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // KU_DATUM is stored once as a REAL, once as text, once as an INTEGER and once as NULL, so
        // that one table covers each form the date test reads; the porost rows go in out of key
        // order, so only the index puts (1, 'a', 1) first.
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
        // Drive C is mapped to the temporary folder so that the Windows path in the parameters
        // resolves inside it; the mapping is program-wide, and TearDown removes it because a test
        // that leaves a drive mapped fails.
        SetDriveMapping(QLatin1Char('C'), dir.Path());
        // The parameters are Name=Value lines; the first test reads the path back from the second
        // line, so Database must stay in that place.
        conn.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=C:\\DATA\\plan.s3db")
                      << QStringLiteral("DateTimeFormat=Binary");
    }
    void TearDown() override { ClearDriveMappings(); }

    lhp::test::TempDir dir;
    QString file;
    // Members are destroyed in reverse order, so conn goes before dir and the connection is gone
    // before the folder with its file is removed.
    SqliteConnection conn;
};

TEST_F(SqliteStoreTest, TheConnectionOpensWithItsFirstQueryFromAWindowsPath)
{
    EXPECT_FALSE(conn.Connected());
    // Only the first Open connects; Connected() was false before it.
    SqliteQuery q(&conn);
    q.SQL() << QStringLiteral("Select * from lhc");
    q.Open();
    EXPECT_TRUE(conn.Connected());
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.TableName(), QStringLiteral("lhc"));
    // The path is read back as the text after the first "=" of the second line.
    EXPECT_EQ(conn.Params()[1].mid(conn.Params()[1].indexOf(QLatin1Char('=')) + 1), QStringLiteral("C:\\DATA\\plan.s3db"));

    // The second connection is given a plain path to a file that does not exist: opening raises
    // EDatabaseError and must not leave an empty database behind.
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
        // The rows of the fixture have the codes 10 to 40, so the code 9 marks the rows this loop
        // appends.
        q.Append();
        q.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(9);
        q.FieldByName(QStringLiteral("LHC_NAZ")).SetAsString(t);
        q.Post();
    }
    // Close and Open run the select again, so the texts are read back through a new query and not
    // from the rows just posted.
    q.Close();
    q.Open();
    QStringList read;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("LHC_KOD")).AsInteger() == 9)
            read << q.FieldByName(QStringLiteral("LHC_NAZ")).AsString();
    ASSERT_EQ(read.size(), qsizetype(std::size(texts)));
    // The comparison goes by position, so the reread rows must come in the order they were
    // appended.
    for (qsizetype i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], texts[i]) << i;
}

TEST_F(SqliteStoreTest, DatesAreReadFromEveryStoredFormAndWrittenAsJulianDays)
{
    SqliteQuery q(&conn);
    q.SQL() << QStringLiteral("Select * from lhc");
    // The field names are matched without regard to case: the index is set on "id" and the date is
    // read as "ku_datum", while the table declares ID and KU_DATUM.
    q.SetIndexFieldNames(QStringLiteral("id"));
    q.Open();
    struct Case {
        int id;
        QDate date;
    };
    // Row 4 holds NULL, which reads back as an invalid date.
    for (const Case& c : {Case{1, QDate(2023, 1, 15)}, Case{2, QDate(2021, 6, 30)}, Case{3, QDate(2000, 1, 1)}, Case{4, QDate()}}) {
        ASSERT_TRUE(q.FindKey({c.id}));
        EXPECT_EQ(q.FieldByName(QStringLiteral("ku_datum")).AsDateTime().date(), c.date) << c.id;
    }
    q.FindKey({4});
    // The row edited is the one whose date was NULL; afterwards it must hold a REAL, whichever
    // form it had before.
    q.Edit();
    q.FieldByName(QStringLiteral("KU_DATUM")).SetAsDateTime(QDateTime(QDate(2024, 2, 29), QTime()));
    q.FieldByName(QStringLiteral("LHC_NAZ")).SetAsString(QStringLiteral("Nový"));
    q.Post();
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select typeof(KU_DATUM), KU_DATUM, LHC_NAZ from lhc where ID=4")),
              QStringList{QStringLiteral("real|2460369.5|Nový")});
    // SQLite's own date() turns the stored Julian day back into the day that was set, so another
    // program reading the file sees the same date.
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select date(KU_DATUM) from lhc where ID=4")), QStringList{"2024-02-29"});
}

TEST(SqliteValuesTest, EveryStorageClassReadsAsTheDeclaredTypeOfItsColumn)
{
    // SQLite keeps a value in the storage class it came in, whatever the
    // column's declared type (an untyped column, or a file another program
    // wrote): each value is converted to the field type the declaration
    // gives. The file is written untyped and its declarations put in after,
    // so that SQLite's own conversion on insert cannot step in.
    struct Case {
        const char* literal;
        QVariant integer, real, logical, date, text;  // the BLOB column reads as the text one
    };
    // A default QVariant is invalid and stands for a NULL reading; validity is compared before
    // type and value.
    const QVariant null;
    const Case cases[] = {
        {"42", 42, 42.0, true, QDate(1970, 1, 1), QStringLiteral("42")},  // outside the Julian days: Unix seconds
        {"-7", -7, -7.0, true, QDate(1969, 12, 31), QStringLiteral("-7")},
        {"2451545", 2451545, 2451545.0, true, QDate(2000, 1, 1), QStringLiteral("2451545")},
        {"2.5", 2, 2.5, true, QDate::fromJulianDay(3), QStringLiteral("2.5")},  // whole numbers round half to even
        {"3.0", 3, 3.0, true, QDate::fromJulianDay(3), QStringLiteral("3")},
        {"2459959.5", 2459960, 2459959.5, true, QDate(2023, 1, 15), QStringLiteral("2459959.5")},
        {"0.1", 0, 0.1, false, QDate::fromJulianDay(0), QStringLiteral("0.1")},
        {"123456789.125", 123456789, 123456789.125, true, QDate::fromJulianDay(123456789), QStringLiteral("123456789.125")},
        {"' 12 '", 12, 12.0, true, null, QStringLiteral(" 12 ")},
        {"'abc'", null, null, false, null, QStringLiteral("abc")},
        {"'2021-06-30'", null, null, true, QDate(2021, 6, 30), QStringLiteral("2021-06-30")},
        {"'2021-06-30 12:00'", null, null, true, QDate(2021, 6, 30), QStringLiteral("2021-06-30 12:00")},
        {"'30.6.2021'", null, null, true, QDate(2021, 6, 30), QStringLiteral("30.6.2021")},
        {"x'3132'", 12, 12.0, true, null, QStringLiteral("12")},
        {"NULL", null, null, null, null, null},
    };
    lhp::test::TempDir dir;
    // The columns have no declared type, so each inserted literal keeps the storage class it was
    // written in.
    QStringList statements{QStringLiteral("create table hodnoty (v_int, v_real, v_bool, v_date, v_text, v_blob)")};
    // Every literal goes into all six columns, so each row shows one stored value read as six
    // different field types.
    for (const Case& c : cases)
        statements << QStringLiteral("insert into hodnoty values (%1, %1, %1, %1, %1, %1)").arg(QLatin1String(c.literal));
    // With writable_schema on, rewriting the table's sql in sqlite_master changes the declared
    // types without touching the stored values.
    statements << QStringLiteral("pragma writable_schema = on")
               << QStringLiteral("update sqlite_master set sql = 'create table hodnoty (v_int INTEGER, v_real REAL, "
                                 "v_bool BOOLEAN, v_date DATE, v_text VARCHAR(10), v_blob BLOB)' where name = 'hodnoty'");
    const QString file = WriteSqliteFile(dir.File(QStringLiteral("hodnoty.s3db")), statements);
    // Rows 1, 4, 9 and 14 hold the literals 42, 2.5, ' 12 ' and x'3132', one for each storage
    // class other than NULL.
    ASSERT_EQ(ReadSqliteRows(file, QStringLiteral("select typeof(v_int) from hodnoty where rowid in (1, 4, 9, 14)")),
              (QStringList{"integer", "real", "text", "blob"}));

    // This connection has a plain path and needs no drive mapping.
    SqliteConnection conn;
    conn.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + file;
    // A plain table read and the result of another statement read alike.
    for (const QString& sql : {QStringLiteral("Select * from hodnoty"), QStringLiteral("select * from hodnoty where 1")}) {
        SqliteQuery q(&conn);
        q.SQL() << sql;
        q.Open();
        ASSERT_EQ(q.RecordCount(), int(std::size(cases)));
        const char* names[] = {"v_int", "v_real", "v_bool", "v_date", "v_text", "v_blob"};
        // The declarations map to the field types: INTEGER to Integer, REAL to Float, BOOLEAN to
        // Boolean, DATE to Date, VARCHAR to String and BLOB to Memo.
        const FieldType types[] = {FieldType::Integer, FieldType::Float, FieldType::Boolean,
                                   FieldType::Date,    FieldType::String, FieldType::Memo};
        for (size_t f = 0; f < std::size(names); ++f)
            EXPECT_EQ(q.FieldByName(QLatin1String(names[f])).DataType(), types[f]) << names[f];
        q.First();
        for (const Case& c : cases) {
            // The text and BLOB columns are both expected to read as the text of the literal.
            const QVariant expected[] = {c.integer, c.real, c.logical, c.date, c.text, c.text};
            for (size_t f = 0; f < std::size(names); ++f) {
                const QVariant v = q.FieldByName(QLatin1String(names[f])).Value();
                EXPECT_EQ(v.isValid(), expected[f].isValid()) << sql.toStdString() << ' ' << c.literal << ' ' << names[f];
                if (v.isValid() && expected[f].isValid()) {
                    // The type is checked as well as the value, so 42 stored in v_real must come
                    // back as a double and not as an int.
                    EXPECT_EQ(v.typeId(), expected[f].typeId()) << c.literal << ' ' << names[f];
                    EXPECT_EQ(v, expected[f]) << c.literal << ' ' << names[f] << ": " << v.toString().toStdString();
                }
            }
            // Next is called in step with the cases, so the rows must come in the order they were
            // inserted.
            q.Next();
        }
    }
}

TEST_F(SqliteStoreTest, PostsAndDeletesReachTheFileAtOnceByRowid)
{
    StatementLog().SetEnabled(true);
    StatementLog().Clear();
    // The log is program-wide; the scope guard turns it off and empties it even when an ASSERT
    // ends the test early.
    lhp::test::AtScopeExit quiet([] {
        StatementLog().SetEnabled(false);
        StatementLog().Clear();
    });
    SqliteQuery q(&conn);
    q.SQL() << QStringLiteral("Select * from porost");
    // With the three-field index, First lands on (1, 'a', 1), which is the second row of the file.
    q.SetIndexFieldNames(QStringLiteral("VAZBA;POR;id"));
    q.Open();
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("POR")).AsString(), QStringLiteral("a"));
    q.Edit();
    q.FieldByName(QStringLiteral("POR")).SetAsString(QStringLiteral("c"));
    q.Post();
    // The update changes the row at rowid 2 in place; the other rows keep their places.
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select VAZBA, POR, id from porost order by rowid")),
              (QStringList{"1|b|2", "1|c|1", "2|a|3"}));
    q.Append();
    q.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(3);
    q.FieldByName(QStringLiteral("POR")).SetAsString(QStringLiteral("z"));
    // The appended row sets no id, so the file holds NULL there.
    q.Post();
    // The key gives only the first two index fields, VAZBA and POR; it finds (1, 'b', 2), which is
    // then deleted.
    q.FindKey({1, QStringLiteral("b")});
    q.Delete();
    EXPECT_EQ(ReadSqliteRows(file, QStringLiteral("select VAZBA, POR, id from porost order by rowid")),
              (QStringList{"1|c|1", "2|a|3", "3|z|NULL"}));
    // The log holds only one select, so the posts and the delete do not run the query again.
    EXPECT_EQ(StatementLog().Texts().size(), 4);  // the select, update, insert, delete
    // The log is turned off here so that the statements of the queries below are not counted.
    StatementLog().SetEnabled(false);

    // A new row of a table keyed by its rowid shows the key SQLite gave it.
    SqliteQuery lhc(&conn);
    // The table name is written in another case, with a double space and a closing semicolon, and
    // the query still posts to lhc.
    lhc.SQL() << QStringLiteral("select *  from LHC;");
    lhc.Open();
    lhc.Append();
    lhc.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(50);
    lhc.Post();
    // Rows 1 to 4 exist, so SQLite gives the new row the key 5 and the field shows it after Post.
    EXPECT_EQ(lhc.FieldByName(QStringLiteral("ID")).AsInteger(), 5);

    // Results of other statements are only read.
    SqliteQuery joined(&conn);
    joined.SQL() << QStringLiteral("select l.LHC_KOD, p.POR from lhc l join porost p on p.VAZBA = l.ID");
    joined.Open();
    EXPECT_EQ(joined.RecordCount(), 3);
    joined.First();
    joined.Edit();
    joined.FieldByName(QStringLiteral("POR")).SetAsString(QStringLiteral("x"));
    // Posting the result of a join raises EDatabaseError and leaves the row in Edit state.
    EXPECT_THROW(joined.Post(), EDatabaseError);
    EXPECT_EQ(joined.State(), DataSetState::Edit);  // the edit stays pending

    // A view read as a table is only read too.
    SqliteQuery view(&conn);
    view.SQL() << QStringLiteral("Select * from ZVL_STAT");
    view.Open();
    EXPECT_EQ(view.RecordCount(), 1);
    // A view gives an empty TableName, and the Delete that follows raises without removing the
    // row.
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
    // Spaces after the semicolons in the list of index fields are accepted.
    detail.SetIndexFieldNames(QStringLiteral("VAZBA; POR; id"));
    detail.SetMasterSource(&master);
    // Detail rows are those whose first index field, VAZBA, equals the master's ID: ID 1 has two
    // porost rows, and after Next, ID 2 has one.
    detail.SetMasterFields(QStringLiteral("ID"));
    master.Open();
    detail.Open();
    EXPECT_EQ(detail.RecordCount(), 2);
    master.Next();
    EXPECT_EQ(detail.RecordCount(), 1);
    detail.Close();

    SqliteQuery exec(&conn);
    exec.SQL() << QStringLiteral("delete from porost");
    // ExecSQL returns the number of rows changed, here all three rows of porost.
    EXPECT_EQ(exec.ExecSQL(), 3);
    EXPECT_TRUE(ReadSqliteRows(file, QStringLiteral("select * from porost")).isEmpty());
    // Assigning a new list replaces the statement; the table does not exist, so ExecSQL raises.
    exec.SQL() = QStringList{QStringLiteral("delete from nothing")};
    EXPECT_THROW(exec.ExecSQL(), EDatabaseError);
}

}  // namespace
