// Query results keep the order their statement gave, and local SQL compares
// texts as the table's key does (code-page bytes for sort order 0, Czech
// collation otherwise), with a LIKE that ignores the case of Czech letters
// as of ASCII ones.
#include "platform/SqlQuery.h"
#include "platform/SqliteDatabase.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace lhp;
using lhp::test::ParadoxFixture;
using lhp::test::TempDir;
using lhp::test::WriteParadoxFixture;

namespace {

QStringList Column(Dataset& q, const char* field)
{
    QStringList out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName(QString::fromLatin1(field)).AsString();
    return out;
}

QStringList LocalSelect(const QString& folder, const QString& sql, const char* field)
{
    SqlQuery q;
    q.SetDatabaseName(folder);
    q.SetSQL(sql);
    q.Open();
    return Column(q, field);
}

// A result with an ID column comes back in the statement's order, from
// local SQL and from an SQLite store alike.
TEST(QueryOrder, ResultsKeepTheStatementsOrderOverAnIdColumn)
{
    TempDir dir;
    WriteParadoxFixture(dir.File(QStringLiteral("PLOCHY.DB")),
                        ParadoxFixture{QStringLiteral("ID:N, PLOCHA:N"), 1, 1250, QString(),
                                       {{1.0, 5.0}, {2.0, 7.5}, {3.0, 2.0}, {4.0, 9.0}}});
    EXPECT_EQ(LocalSelect(dir.Path(), QStringLiteral("select * from PLOCHY order by PLOCHA desc"), "ID"),
              QStringList({"4", "2", "1", "3"}));

    const QString store = test::WriteSqliteFile(dir.File(QStringLiteral("plan.s3db")),
                                                {"create table PLOCHY (ID integer primary key, PLOCHA real)",
                                                 "insert into PLOCHY values (1, 5), (2, 7.5), (3, 2), (4, 9)"});
    SqliteConnection c;
    c.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + store;
    c.Open();
    SqliteQuery q(&c);
    q.SetSQL(QStringLiteral("select ID, PLOCHA from PLOCHY order by PLOCHA desc"));
    q.Open();
    EXPECT_EQ(Column(q, "ID"), QStringList({"4", "2", "1", "3"}));
}

struct LocalTextCase {
    const char* name;
    int sortOrder;
    const char* sql;
    std::vector<const char*> expected;
};

// ORDER BY, WHERE, DISTINCT and LIKE over the texts of a Paradox table.
TEST(QueryOrder, LocalSqlComparesTextsAsTheTablesKeyDoes)
{
    const std::vector<const char*> towns = {"Zlín", "Cheb", "Brno", "Žďár", "Hradec", "Čáslav", "Ústí", "Chrudim", "brno"};
    const LocalTextCase cases[] = {
        {"Czech ORDER BY", 0x4C, "select NAZEV from MESTA order by NAZEV",
         {"brno", "Brno", "Čáslav", "Hradec", "Cheb", "Chrudim", "Ústí", "Zlín", "Žďár"}},
        {"code-page ORDER BY", 0, "select NAZEV from MESTA order by NAZEV",
         {"Brno", "Cheb", "Chrudim", "Hradec", "Zlín", "brno", "Žďár", "Čáslav", "Ústí"}},
        {"Czech WHERE", 0x4C, "select NAZEV from MESTA where NAZEV < 'D' order by NAZEV", {"brno", "Brno", "Čáslav"}},
        {"Czech DISTINCT keeps letter case", 0x4C, "select distinct NAZEV from MESTA where NAZEV like 'b%' order by NAZEV",
         {"brno", "Brno"}},
        {"LIKE folds Czech capitals", 0x4C, "select NAZEV from MESTA where NAZEV like 'ž%'", {"Žďár"}},
        {"LIKE keeps accents apart", 0, "select NAZEV from MESTA where NAZEV like 'z%'", {"Zlín"}},
        {"LIKE with a capital accented letter inside", 0, "select NAZEV from MESTA where NAZEV like '%ÁSLAV'", {"Čáslav"}},
        {"LIKE with an escape", 0, "select NAZEV from MESTA where NAZEV like 'Ú_t%' escape '!'", {"Ústí"}},
    };
    for (const LocalTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ParadoxFixture f{QStringLiteral("NAZEV:A20"), 0, 1250, QString(), {}};
        for (const char* t : towns)
            f.rows.push_back({QString::fromUtf8(t)});
        const QString path = WriteParadoxFixture(dir.File(QStringLiteral("MESTA.DB")), f);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(0x29);  // the sort order byte
        file.write(QByteArray(1, char(c.sortOrder)));
        file.close();
        QStringList expected;
        for (const char* e : c.expected)
            expected << QString::fromUtf8(e);
        EXPECT_EQ(LocalSelect(dir.Path(), QString::fromUtf8(c.sql), "NAZEV"), expected);
    }
}

}  // namespace
