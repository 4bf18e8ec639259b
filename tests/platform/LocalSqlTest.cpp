// Local SQL over Paradox and dBASE tables: the statements the program runs,
// each on a fixture, with its effect on the table files.
#include "platform/Exception.h"
#include "platform/LocalSql.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "platform/Paths.h"
#include "platform/SqlLog.h"
#include "platform/SqlQuery.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

using namespace lhp;
using lhp::test::ParadoxFixture;
using lhp::test::WriteParadoxFixture;

namespace {

class LocalSqlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mapping drive C to the temporary folder makes paths such as 'C:\WORK\ETAZ.db' in the
        // statements resolve to files under dir.
        SetDriveMapping(QLatin1Char('C'), dir.Path());
        // With database "DB_TX98", bare table names such as PS or BEZLESI resolve to the .DB files
        // in this folder.
        Session().SetDatabaseFolder(QStringLiteral("DB_TX98"), dir.File(QStringLiteral("TX98")));
        Session().SetDatabaseFolder(QStringLiteral("DB_PHS98"), dir.File(QStringLiteral("PHS98")));
        // The tests also call Reset at the start of each loop pass, so this call only prepares
        // their first case.
        Reset();
    }
    // Every setting that SetUp or a test changed is undone: drive mappings, the session's database
    // folders, and the statement log's flag and entries. These are reached through free functions
    // rather than the fixture, so they would otherwise outlast it.
    void TearDown() override
    {
        ClearDriveMappings();
        Session().Reset();
        StatementLog().SetEnabled(false);
        StatementLog().Clear();
    }
    // Fresh tables for every case.
    void Reset()
    {
        // Each folder is removed and made again. Files that a previous case left behind, such as
        // an index rewritten or spoiled by an earlier pass, are gone before the fixtures are
        // written.
        for (const char* folder : {"PROG", "TX98", "PHS98", "PHS", "WORK", "BLK"}) {
            QDir(dir.File(QString::fromLatin1(folder))).removeRecursively();
            dir.MakeDir(QString::fromLatin1(folder));
        }
        // put writes one Paradox table from a field list in "NAME:type" form, a count of key
        // fields and its rows. Every table here uses 1, keying on its first field.
        const auto put = [&](const char* path, const char* fields, int keys, std::vector<QVariantList> rows) {
            WriteParadoxFixture(dir.File(QString::fromLatin1(path)),
                                ParadoxFixture{QString::fromLatin1(fields), keys, 1250, QString(), std::move(rows)});
        };
        put("PROG/LHC.DB", "LHC_KOD:I, LHC_NAZ:A30", 1, {{1, "Les"}, {2, "Háj"}});
        put("TX98/PS.DB", "ID:N, PSK:A4", 1, {{1.0, "1a"}, {2.0, "2b"}, {3.0, "3c"}});
        put("TX98/ZvlSt.DB", "ID:N, KOD:S", 1, {{1.0, 5}});
        put("TX98/BEZLESI.DB", "ID:N, KOD:A2", 1, {{1.0, "x"}});
        put("TX98/JINE_POZ.DB", "ID:N, KOD:A2", 1, {{1.0, "y"}});
        put("TX98/OST_POZ.DB", "ID:N, KOD:A2", 1, {{1.0, "z"}});
        put("PHS98/KATASTRY.DB", "KOD:I, NAZEV:A20", 1, {{600, "Lhota"}});
        put("PHS98/TAB_HS.DB", "HS:A2, NAZEV:A20", 1, {{"01", "mlaziny"}});
        // ODD holds "2" twice and one null. The distinct select therefore expects three values in
        // first-seen order, with the null as an empty string.
        put("PHS/KategPor.db", "ID:N, ODD:A4", 1, {{1.0, "2"}, {2.0, "1"}, {3.0, "2"}, {4.0, QVariant()}});
        // Row 2 has a null EKOL_HOD, so copying EKOL_HOD into STR_VRS makes that row's STR_VRS
        // null too, which Rows shows as "-".
        put("WORK/ETAZ.DB", "ID:N, STR_VRS:A3, EKOL_HOD:A3", 1, {{1.0, "a", "E1"}, {2.0, "b", QVariant()}, {3.0, "c", "E3"}});
        put("WORK/POROST.DB", "ID:N, POR:A2", 1, {{1.0, "a"}});
        // Row 2's text starts with a space and row 3's is null. The widening test checks that both
        // survive being copied out of the column and back.
        put("WORK/BZL.DB", "ID:N, BZL_VYUZ:A40, X:A2", 1,
            {{1.0, "pastvina u lesa", "p"}, {2.0, " odsazený text", "q"}, {3.0, QVariant(), "r"}});
        // A dBASE table inside a folder named DET.BLK. ODDELENI=5 with POROST='1' matches two
        // rows, DILEC='1' with ODDELENI=5 matches one, and ODDELENI=6 with POROST='9' matches
        // none.
        lhp::test::WriteDbfFixture(dir.File(QStringLiteral("BLK/DET.BLK/P0110.DBF")),
                                   lhp::test::DbfFixture{QStringLiteral("ODDELENI:N5, POROST:C3, DILEC:C3, SKUPINA:C20"),
                                                         {{5, "1", "a", "2/1"},
                                                          {5, "1", "a", "1/3"},
                                                          {5, "2", "1", "9"},
                                                          {6, "1", "1", "7"}},
                                                         {}});
    }
    // The text is split at newlines into the query's lines, and ExecSQL's result is returned. The
    // tests expect it to be the number of rows changed: 3 for the ETAZ update, 1 for the delete, 0
    // for each ALTER.
    int Exec(const QString& database, const QString& sql)
    {
        SqlQuery q;
        q.SetDatabaseName(database);
        q.SQL() = sql.split(QLatin1Char('\n'));
        return q.ExecSQL();
    }
    // The query is walked from First until Eof. Each row becomes its fields' AsString values
    // joined by "|", so a null field gives an empty string here rather than the "-" of Rows.
    QStringList Select(const QString& database, const QString& sql)
    {
        SqlQuery q;
        q.SetDatabaseName(database);
        q.SQL() = sql.split(QLatin1Char('\n'));
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList values;
            for (int i = 0; i < q.FieldCount(); ++i)
                values << q.Fields(i).AsString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
    // "NAME:type" of each field: A<n>, I, S, N, D, L.
    QString Structure(const QString& relative)
    {
        // Opening the table reads its header, which supplies the names, types and sizes listed
        // below.
        ParadoxTable t(dir.File(relative));
        t.Open();
        QStringList out;
        for (int i = 0; i < t.FieldCount(); ++i) {
            const Field& f = t.Fields(i);
            QString type;
            switch (f.DataType()) {
            case FieldType::String: type = QStringLiteral("A%1").arg(f.Size()); break;
            case FieldType::Integer: type = QStringLiteral("I"); break;
            case FieldType::SmallInt: type = QStringLiteral("S"); break;
            case FieldType::Float: type = QStringLiteral("N"); break;
            case FieldType::Date: type = QStringLiteral("D"); break;
            case FieldType::Boolean: type = QStringLiteral("L"); break;
            // Any other type falls back to its FieldTypeName, so an unexpected type shows up in a
            // failed comparison instead of being hidden.
            default: type = FieldTypeName(f.DataType()); break;
            }
            out << f.FieldName() + QLatin1Char(':') + type;
        }
        return out.join(QStringLiteral(", "));
    }
    // Every row through the table's primary index, values joined by "|".
    QStringList Rows(const QString& relative, bool withIndex = true)
    {
        // The file is read through the test helper, not through the SQL layer. withIndex false
        // reads it without going through the primary index, which is how the rows are taken before
        // an ALTER. Null values print as "-".
        const auto raw = lhp::test::ReadParadoxRaw(dir.File(relative), withIndex);
        QStringList out;
        for (const auto& row : raw.rows) {
            QStringList values;
            for (const QVariant& v : row)
                values << (v.isValid() ? v.toString() : QStringLiteral("-"));
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    lhp::test::TempDir dir;
};

// Each case runs its statements on a fresh table and compares the field list afterwards. The cases
// cover CHAR(n), INTEGER in either case, FLOAT and DATE; several ADDs joined by commas; and a line
// break or trailing spaces around the table name.
TEST_F(LocalSqlTest, AlterTableAddsColumnsAsTheStatementsWriteThem)
{
    struct Case {
        const char* database;
        const char* statements;  // statements separated by "#", lines by "\n"
        const char* table;
        const char* structure;
    };
    const Case cases[] = {
        {"", "ALTER TABLE 'C:\\PROG\\LHC.db' ADD LHO CHAR(1)", "PROG/LHC.DB", "LHC_KOD:I, LHC_NAZ:A30, LHO:A1"},
        {"DB_TX98", "ALTER TABLE PS ADD CISLO_TEL CHAR(80)", "TX98/PS.DB", "ID:N, PSK:A4, CISLO_TEL:A80"},
        {"DB_TX98",
         "ALTER TABLE PS ADD TXTNEPIS CHAR(255) #ALTER TABLE PS ADD TXTNEPIS_br INTEGER#ALTER TABLE PS ADD PocCasti INTEGER",
         "TX98/PS.DB", "ID:N, PSK:A4, TXTNEPIS:A255, TXTNEPIS_br:I, PocCasti:I"},
        {"DB_TX98", "ALTER TABLE ZvlSt ADD IZVL_STAT integer", "TX98/ZvlSt.DB", "ID:N, KOD:S, IZVL_STAT:I"},
        {"", "ALTER TABLE 'C:\\WORK\\ETAZ.db'\nADD PROC_HS INTEGER", "WORK/ETAZ.DB", "ID:N, STR_VRS:A3, EKOL_HOD:A3, PROC_HS:I"},
        {"", "ALTER TABLE 'C:\\WORK\\POROST.db'\nADD ZONACE CHAR(3),\nADD CISLO_ZONY INTEGER", "WORK/POROST.DB",
         "ID:N, POR:A2, ZONACE:A3, CISLO_ZONY:I"},
        {"", "ALTER TABLE 'C:\\WORK\\POROST.db' ADD PROC_HS INTEGER ", "WORK/POROST.DB", "ID:N, POR:A2, PROC_HS:I"},
        {"", "ALTER TABLE 'C:\\WORK\\BZL.db' ADD Vyuziti CHAR(2)#ALTER TABLE 'C:\\WORK\\BZL.db' ADD Kategorie CHAR(14)",
         "WORK/BZL.DB", "ID:N, BZL_VYUZ:A40, X:A2, Vyuziti:A2, Kategorie:A14"},
        {"DB_PHS98", "ALTER TABLE KATASTRY ADD ORP INTEGER", "PHS98/KATASTRY.DB", "KOD:I, NAZEV:A20, ORP:I"},
        {"DB_PHS98", "ALTER TABLE TAB_HS ADD ODVOZ_TEZ CHAR(1)#ALTER TABLE TAB_HS ADD SEST_DTO CHAR(2)",
         "PHS98/TAB_HS.DB", "HS:A2, NAZEV:A20, ODVOZ_TEZ:A1, SEST_DTO:A2"},
        {"DB_TX98", "ALTER TABLE BEZLESI  ADD Vyuziti CHAR(2)", "TX98/BEZLESI.DB", "ID:N, KOD:A2, Vyuziti:A2"},
        {"DB_TX98", "ALTER TABLE JINE_POZ ADD Vyuziti CHAR(2)#ALTER TABLE JINE_POZ ADD Kategorie CHAR(14)",
         "TX98/JINE_POZ.DB", "ID:N, KOD:A2, Vyuziti:A2, Kategorie:A14"},
        {"DB_TX98", "ALTER TABLE OST_POZ  ADD Vyuziti CHAR(2)", "TX98/OST_POZ.DB", "ID:N, KOD:A2, Vyuziti:A2"},
        {"", "ALTER TABLE 'C:\\WORK\\ETAZ.db' ADD F FLOAT, ADD D DATE", "WORK/ETAZ.DB",
         "ID:N, STR_VRS:A3, EKOL_HOD:A3, F:N, D:D"},
    };
    for (const Case& c : cases) {
        Reset();
        const QString table = QString::fromLatin1(c.table);
        QStringList before = Rows(table, false);
        // Counting colons in the structure string counts the fields. For example, "ID:N, PSK:A4"
        // gives 2, and after the three PS statements the count is 5, so added is 3.
        const int oldCount = int(Structure(table).count(QLatin1Char(':')));
        for (const QString& statement : QString::fromLatin1(c.statements).split(QLatin1Char('#')))
            EXPECT_EQ(Exec(QString::fromLatin1(c.database), statement), 0) << statement.toStdString();
        EXPECT_EQ(Structure(table), QString::fromLatin1(c.structure)) << c.statements;
        // Every row stays, in key order through the primary index, with the new columns blank.
        const int added = int(Structure(table).count(QLatin1Char(':'))) - oldCount;
        // Each added column shows as "-" in Rows. For example, "1|1a" before three additions is
        // expected as "1|1a|-|-|-".
        for (QString& row : before)
            row += QStringLiteral("|-").repeated(added);
        EXPECT_EQ(Rows(table), before) << c.statements;
    }
}

// The statements fail in six different ways: a duplicate column in the second ADD, dropping a
// column that does not exist, dropping the key field ID, the BLOB type, a missing table, and an
// ALTER of a dBASE file. POROST.DB must keep its exact bytes after each one, so the first ADD of a
// two-ADD statement whose second fails must not be applied.
TEST_F(LocalSqlTest, AFailedAlterChangesNothing)
{
    const QByteArray before = dir.Read(QStringLiteral("WORK/POROST.DB"));
    for (const char* statement : {"ALTER TABLE 'C:\\WORK\\POROST.db'\nADD ZONACE CHAR(3),\nADD POR INTEGER",
                                  "ALTER TABLE 'C:\\WORK\\POROST.db' drop column NENI",
                                  "ALTER TABLE 'C:\\WORK\\POROST.db' drop column ID",
                                  "ALTER TABLE 'C:\\WORK\\POROST.db' ADD X BLOB",
                                  "ALTER TABLE 'C:\\WORK\\NENI.db' ADD X INTEGER",
                                  "ALTER TABLE 'C:\\BLK\\DET.BLK\\P0110.DBF' ADD X INTEGER"}) {
        EXPECT_THROW(Exec(QString(), QString::fromLatin1(statement)), EDatabaseError) << statement;
        EXPECT_EQ(dir.Read(QStringLiteral("WORK/POROST.DB")), before) << statement;
    }
    EXPECT_EQ(Structure(QStringLiteral("WORK/POROST.DB")), QStringLiteral("ID:N, POR:A2"));
}

// The column is widened through a helper column: add a wider one, copy into it, drop the old one,
// add it back under its name, copy back, then drop the helper. The re-added column goes last, so
// the structure ends in X and then BZL_VYUZ.
TEST_F(LocalSqlTest, WideningAColumnMovesItLastWithEveryTextKept)
{
    const QString copy = QStringLiteral("'C:\\WORK\\BZL.db'");
    for (const QString& s : {QStringLiteral("ALTER TABLE %1 add BZL_VYUZ_pom char(70)"),
                             QStringLiteral("UPDATE %1 SET BZL_VYUZ_pom = BZL_VYUZ"),
                             QStringLiteral("ALTER TABLE %1 drop column BZL_VYUZ"),
                             QStringLiteral("ALTER TABLE %1 add column BZL_VYUZ char(70)"),
                             QStringLiteral("UPDATE %1 SET BZL_VYUZ = BZL_VYUZ_pom"),
                             QStringLiteral("ALTER TABLE %1 drop column BZL_VYUZ_pom")})
        Exec(QString(), s.arg(copy));
    EXPECT_EQ(Structure(QStringLiteral("WORK/BZL.DB")), QStringLiteral("ID:N, X:A2, BZL_VYUZ:A70"));
    // Rows lists BZL_VYUZ last, and the leading space and the null both come through the two
    // copies.
    EXPECT_EQ(Rows(QStringLiteral("WORK/BZL.DB")),
              (QStringList{"1|p|pastvina u lesa", "2|q| odsazený text", "3|r|-"}));
}

TEST_F(LocalSqlTest, UpdateCopiesBetweenColumnsAndDeleteRemovesRows)
{
    // Three rows are updated. Row 2's null EKOL_HOD turns both columns to "-".
    EXPECT_EQ(Exec(QString(), QStringLiteral("update 'C:\\WORK\\ETAZ.db'\nset STR_VRS=EKOL_HOD")), 3);
    EXPECT_EQ(Rows(QStringLiteral("WORK/ETAZ.DB")), (QStringList{"1|E1|E1", "2|-|-", "3|E3|E3"}));

    // Exactly one row has ID 2, so the count is 1, and the remaining rows still read in key order.
    EXPECT_EQ(Exec(QStringLiteral("DB_TX98"), QStringLiteral("delete from PS where ID=2")), 1);
    EXPECT_EQ(Rows(QStringLiteral("TX98/PS.DB")), (QStringList{"1|1a", "3|3c"}));

    // A statement that matches no row leaves the file untouched.
    const QByteArray before = dir.Read(QStringLiteral("TX98/PS.DB"));
    // A zero count with identical file bytes shows that the file is not rewritten when nothing
    // matches.
    EXPECT_EQ(Exec(QStringLiteral("DB_TX98"), QStringLiteral("update PS set PSK='x' where ID=99")), 0);
    EXPECT_EQ(dir.Read(QStringLiteral("TX98/PS.DB")), before);
    // A key made twice is refused, and the table stays as it was.
    EXPECT_THROW(Exec(QStringLiteral("DB_TX98"), QStringLiteral("update PS set ID=1")), EDatabaseError);
    // Setting every ID to 1 would give three rows the same key. The bytes match those taken before
    // the statement, so none of the rows were written.
    EXPECT_EQ(dir.Read(QStringLiteral("TX98/PS.DB")), before);
    // dBASE tables are only read.
    EXPECT_THROW(Exec(QString(), QStringLiteral("delete from 'C:\\BLK\\DET.BLK\\P0110.DBF'")), EDatabaseError);
}

TEST_F(LocalSqlTest, SelectsReadParadoxAndDbaseTables)
{
    // The line break between "from" and the path, and the double space after ODD, are both
    // accepted.
    EXPECT_EQ(Select(QString(), QStringLiteral("select distinct ODD  from \n'C:\\PHS\\KategPor.db'")),
              (QStringList{"2", "1", ""}));
    // The text has no space between the number and "and" (e.g. "=5and"), which the parser must
    // accept. ORDER BY SKUPINA sorts the text "1/3" before "2/1".
    const QString p0110 = QStringLiteral("select * from 'C:\\BLK\\DET.BLK\\P0110.DBF'\nwhere ODDELENI=%1and POROST='%2'\norder by SKUPINA");
    EXPECT_EQ(Select(QString(), p0110.arg(5).arg(QStringLiteral("1"))), (QStringList{"5|1|a|1/3", "5|1|a|2/1"}));
    EXPECT_TRUE(Select(QString(), p0110.arg(6).arg(QStringLiteral("9"))).isEmpty());
    EXPECT_EQ(Select(QString(), QStringLiteral("select * from 'C:\\BLK\\DET.BLK\\P0110.DBF'\nwhere ODDELENI=5and DILEC='1'")),
              QStringList{"5|2|1|9"});

    // count(*) comes back as a single Integer field, and the result of an aggregate is read-only.
    SqlQuery count;
    count.SetDatabaseName(QStringLiteral("DB_TX98"));
    count.SQL() << QStringLiteral("select count(*) from PS where PSK<>'2b'");
    count.Open();
    EXPECT_EQ(count.Fields(0).DataType(), FieldType::Integer);
    EXPECT_EQ(count.Fields(0).AsInteger(), 2);
    EXPECT_TRUE(count.ReadOnly());

    // Open throws both for a table file that does not exist and for a column the table lacks.
    // Assigning SQL() replaces the lines of the same query object.
    SqlQuery bad;
    bad.SQL() << QStringLiteral("select * from 'C:\\WORK\\NENI.db'");
    EXPECT_THROW(bad.Open(), EDatabaseError);
    bad.SQL() = QStringList{QStringLiteral("select NENI from 'C:\\WORK\\ETAZ.db'")};
    EXPECT_THROW(bad.Open(), EDatabaseError);
}

// A statement opens for writing only the table it changes. A SELECT leaves
// the files of the tables it reads as they are, even when an index does not
// match its table (one an opening for writing would rebuild), and answers
// from the table's rows; an UPDATE of such a table still writes it with an
// index that matches. An UPDATE or DELETE that reads a table besides its
// target is refused, and leaves the files of both as they are.
TEST_F(LocalSqlTest, AStatementLeavesTheFilesOfTheTablesItOnlyReads)
{
    const QString ps = QStringLiteral("TX98/PS.DB"), psPx = QStringLiteral("TX98/PS.PX");
    // The tables with their primary indexes, as a write leaves them.
    const auto indexed = [&](const QString& relative) {
        // indexed rewrites a table from its own header and rows. Both tables then have a primary
        // index that matches their data before one of them is spoiled.
        const QString path = dir.File(relative);
        const ParadoxContent content = ReadParadoxFile(path);
        WriteParadoxFile(path, content.header, QString(), content.rows.size(),
                         [&](size_t i) -> const std::vector<QVariant>& { return content.rows[i]; });
    };
    const struct {
        const char* what;
        std::function<void()> spoil;
    } indexes[] = {
        {"another table's index",
         [&] {
             // Another table's index file put in place of PS.PX is a well-formed index that does
             // not match PS's rows.
             QFile::remove(dir.File(psPx));
             QFile::copy(dir.File(QStringLiteral("TX98/BEZLESI.PX")), dir.File(psPx));
         }},
        {"an index cut short", [&] { dir.Write(psPx, dir.Read(psPx).left(100)); }},
        {"a changed key in the index",
         [&] {
             // The first entry's key follows the header (its size at byte 2)
             // and the block's six bytes of links.
             QByteArray px = dir.Read(psPx);
             // The header size is read as a little-endian 16-bit value from bytes 2 and 3. Adding
             // 6 skips the links, and the loop then changes the 8 bytes that follow by XOR with
             // 0x55.
             const int at = (uchar(px[2]) | uchar(px[3]) << 8) + 6;
             for (int i = at; i < at + 8; ++i)
                 px[i] = char(px[i] ^ 0x55);
             dir.Write(psPx, px);
         }},
    };
    const struct {
        const char* sql;
        QStringList rows;
    } selects[] = {
        {"select * from PS", {"1|1a", "2|2b", "3|3c"}},
        {"select count(*) from PS where PSK<>'2b'", {"2"}},
        {"select p.PSK, b.KOD from PS p, BEZLESI b where p.ID=b.ID", {"1a|x"}},
        {"select PSK from PS where ID in (select ID from BEZLESI)", {"1a"}},
    };
    // Statements that change BEZLESI and read PS.
    const char* const changes[] = {
        "update BEZLESI set KOD='w' where ID in (select ID from PS)",
        "update BEZLESI set KOD=(select max(PSK) from PS)",
        "delete from BEZLESI where ID in (select ID from PS where PSK='1a')",
        "delete BEZLESI where exists (select * from PS)",
    };
    const QString bezlesi = QStringLiteral("TX98/BEZLESI.DB"), bezlesiPx = QStringLiteral("TX98/BEZLESI.PX");
    // For each spoiled index, the four selects must answer from PS's rows and leave both of its
    // files unchanged. Then an opening for writing must rebuild the index, and an UPDATE of PS
    // must succeed. Finally, each of the four changes to BEZLESI that read PS must be refused with
    // all four files kept.
    for (const auto& index : indexes) {
        SCOPED_TRACE(index.what);
        for (const auto& select : selects) {
            SCOPED_TRACE(select.sql);
            Reset();
            indexed(ps);
            indexed(bezlesi);
            index.spoil();
            // The bytes are taken after spoiling, so the comparisons below also show that no
            // select repaired the index.
            const QByteArray db = dir.Read(ps), px = dir.Read(psPx);
            EXPECT_EQ(Select(QStringLiteral("DB_TX98"), QString::fromLatin1(select.sql)), select.rows);
            EXPECT_TRUE(dir.Read(ps) == db);
            EXPECT_TRUE(dir.Read(psPx) == px);
        }
        // The index was one that an opening for writing rebuilds.
        const QByteArray spoilt = dir.Read(psPx);
        {
            // The table is opened in its own scope so it is closed at the brace. That opening is
            // expected to replace the spoiled PS.PX, and Rows then reads all three rows through
            // the rebuilt index.
            ParadoxTable t(dir.File(ps));
            t.Open();
        }
        EXPECT_FALSE(dir.Read(psPx) == spoilt);
        EXPECT_EQ(Rows(ps), (QStringList{"1|1a", "2|2b", "3|3c"}));
        // A statement that changes the table writes it, index and all.
        Reset();
        indexed(ps);
        index.spoil();
        // The UPDATE starts from a spoiled index, yet afterwards the rows read through the index
        // show the change. The write therefore left an index that matches the data.
        EXPECT_EQ(Exec(QStringLiteral("DB_TX98"), QStringLiteral("update PS set PSK='x' where ID=2")), 1);
        EXPECT_EQ(Rows(ps), (QStringList{"1|1a", "2|x", "3|3c"}));
        for (const char* change : changes) {
            SCOPED_TRACE(change);
            Reset();
            indexed(ps);
            indexed(bezlesi);
            index.spoil();
            const QByteArray db = dir.Read(ps), px = dir.Read(psPx);
            const QByteArray targetDb = dir.Read(bezlesi), targetPx = dir.Read(bezlesiPx);
            // Both files of the target BEZLESI and of the PS it reads are compared, so a refusal
            // must come before either table is written.
            EXPECT_THROW(Exec(QStringLiteral("DB_TX98"), QString::fromLatin1(change)), EDatabaseError);
            EXPECT_TRUE(dir.Read(ps) == db);
            EXPECT_TRUE(dir.Read(psPx) == px);
            EXPECT_TRUE(dir.Read(bezlesi) == targetDb);
            EXPECT_TRUE(dir.Read(bezlesiPx) == targetPx);
        }
    }
}

TEST_F(LocalSqlTest, TheStatementLogShowsWhatRan)
{
    // Enabling the log and clearing it first means only the two statements below are recorded.
    StatementLog().SetEnabled(true);
    StatementLog().Clear();
    Exec(QStringLiteral("DB_TX98"), QStringLiteral("ALTER TABLE PS ADD CISLO_TEL CHAR(80)"));
    Select(QStringLiteral("DB_TX98"), QStringLiteral("select * from PS"));
    // The entries keep the order of the runs and the text exactly as given, with a changing
    // statement and a select logged alike.
    EXPECT_EQ(StatementLog().Texts(), (QStringList{"ALTER TABLE PS ADD CISLO_TEL CHAR(80)", "select * from PS"}));
    // Each entry also names the engine and the database it ran against, here "Local" and DB_TX98.
    EXPECT_EQ(StatementLog().Entries()[0].Engine, QStringLiteral("Local"));
    EXPECT_EQ(StatementLog().Entries()[0].Database, QStringLiteral("DB_TX98"));
}

}  // namespace
