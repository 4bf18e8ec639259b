// Writes that fail where nobody can catch them: a table that goes while its
// posted rows cannot be written tells the user (never raises out of its
// destructor) and, while it lives on, keeps the rows for another try; a
// query whose connection goes first is left without it.
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/ParadoxFile.h"
#include "platform/SqliteDatabase.h"
#include "platform/UserInteraction.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace lhp;
using lhp::test::ReadParadoxRaw;
using lhp::test::WriteParadoxFixture;

namespace {

TEST(FailedWrites, ATableThatCannotWriteItsRowsTellsTheUserAndKeepsThemWhileItLives)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        QString reason;  // the failure's own text in the message
    } cases[] = {
        {"the layer's error", [] { throw EInOutError(QStringLiteral("Disk je plný")); }, QStringLiteral("Disk je plný")},
        {"a library's error", [] { throw std::runtime_error("write failed"); }, QStringLiteral("write failed")},
        {"anything else", [] { throw 7; }, QString()},
    };
    for (const Case& c : cases) {
        lhp::test::TempDir dir;
        const QString path = WriteParadoxFixture(dir.File(QStringLiteral("ODDELENI.DB")),
                                                 {QStringLiteral("ID:N, ODD:A4"), 1, 1250, QString(), {{1.0, "1"}, {2.0, "2"}}});
        ScopedRecordingUI ui;
        SetParadoxBeforeReplaceHook([&c](const QString&) { c.fail(); });
        {
            auto table = NewTable(path);
            table->Open();
            table->Append();
            table->FieldByName(QStringLiteral("ID")).SetAsInteger(3);
            table->Post();

            // A close that fails leaves the table open with its rows.
            EXPECT_ANY_THROW(table->Close()) << c.what;
            EXPECT_TRUE(table->Active()) << c.what;
            EXPECT_EQ(table->RecordCount(), 3) << c.what;
            EXPECT_TRUE(ui->Messages().isEmpty()) << c.what;  // the caller was told by the error
        }  // goes with the write still failing
        QString expected = QStringLiteral("Změny datové sady '%1' se nepodařilo zapsat.").arg(path);
        if (!c.reason.isEmpty())
            expected += QLatin1Char('\n') + c.reason;
        EXPECT_EQ(ui->Messages(), QStringList{expected}) << c.what;
        EXPECT_EQ(ui->History().at(0).kind, QStringLiteral("message"));
        EXPECT_EQ(ReadParadoxRaw(path).rows.size(), 2u) << c.what << ": the old table stays whole";
        SetParadoxBeforeReplaceHook(nullptr);
    }
}

TEST(FailedWrites, RowsKeptAfterAFailedCloseReachTheFileOnTheNextTry)
{
    lhp::test::TempDir dir;
    const QString path = WriteParadoxFixture(dir.File(QStringLiteral("ODDELENI.DB")),
                                             {QStringLiteral("ID:N, ODD:A4"), 1, 1250, QString(), {{1.0, "1"}}});
    ScopedRecordingUI ui;
    auto table = NewTable(path);
    table->Open();
    table->Append();
    table->FieldByName(QStringLiteral("ID")).SetAsInteger(2);
    table->Post();
    SetParadoxBeforeReplaceHook([](const QString&) { throw EInOutError(QStringLiteral("Disk je plný")); });
    EXPECT_THROW(table->Close(), EInOutError);
    SetParadoxBeforeReplaceHook(nullptr);
    table->Close();
    EXPECT_FALSE(table->Active());
    EXPECT_EQ(ReadParadoxRaw(path).rows.size(), 2u);
    table.reset();
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(FailedWrites, AQueryWhoseConnectionGoesFirstIsLeftWithoutIt)
{
    lhp::test::TempDir dir;
    const QString file = lhp::test::WriteSqliteFile(
        dir.File(QStringLiteral("plan.s3db")),
        {QStringLiteral("create table LHC (LHC_KOD INTEGER, LHC_NAZ VARCHAR(20))"),
         QStringLiteral("insert into LHC values (1, 'Lesy')")});
    auto connection = std::make_unique<SqliteConnection>();
    connection->Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + file;
    SqliteConnection other;
    other.Params() = connection->Params();

    auto query = NewQuery(connection.get());
    query->SQL() << QStringLiteral("Select * from LHC");
    query->Open();
    query->Edit();
    query->FieldByName(QStringLiteral("LHC_NAZ")).SetAsString(QStringLiteral("neuloženo"));
    // A query moved to another connection is no longer the first one's.
    SqliteQuery moved(connection.get());
    moved.SetConnection(&other);
    moved.SQL() << QStringLiteral("Select * from LHC");

    ScopedRecordingUI ui;
    connection.reset();
    EXPECT_FALSE(query->Active());  // closed, its pending edit dropped
    EXPECT_THROW(query->Open(), EDatabaseError);
    EXPECT_EQ(lhp::test::ReadSqliteRows(file, QStringLiteral("select LHC_NAZ from LHC")), QStringList{"Lesy"});
    moved.Open();
    EXPECT_EQ(moved.RecordCount(), 1);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

}  // namespace
