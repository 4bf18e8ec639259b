// The code-list adapter over a Paradox table and over an in-memory query.
#include "forest_base/TMujTFDQueryTTable.h"
#include "platform/Exception.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace lhp;

namespace {

class AdapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = ProgramFolder();
        SetProgramFolder(dir.Path());
        dir.MakeDir(QStringLiteral("CISELNIK"));
        // Four rows, two of them with LT 1A, so a range over 1A holds two records and 3C with PLO
        // 7 is the only row the key lookups below can reach.
        lhp::test::WriteParadoxFixture(
            dir.File(QStringLiteral("CISELNIK/CIS_LT.DB")),
            lhp::test::ParadoxFixture{QStringLiteral("LT:A4, PLO:S, NAZEV:A20"), 2, 1250, QString(),
                                      {{"1A", 1, "první"}, {"1A", 2, "druhá"}, {"2B", 1, "třetí"}, {"3C", 7, "čtvrtá"}}});
        query->SetName(QStringLiteral("QCis_LT"));
        query->GetFieldDefs().Add(QStringLiteral("LT"), FieldType::String, 4);
        query->GetFieldDefs().Add(QStringLiteral("PLO"), FieldType::SmallInt);
    }
    void TearDown() override { SetProgramFolder(saved); }

    QString saved;
    lhp::test::TempDir dir;
    std::unique_ptr<Dataset> query = NewMemoryDataset(DatasetKind::Query);
};

TEST_F(AdapterTest, ATableAnswersWithItsOwnNameAndFlags)
{
    // The name uses backslashes and a different letter case from the fixture file, and the Open
    // below still succeeds with it.
    const QString name = ProgramFolder() + QStringLiteral("\\ciselnik\\Cis_LT.db");
    auto table = NewTable();
    TMujTFDQueryTTable t(table.get());
    t.SetTableName(name);
    t.SetReadOnly(true);
    t.SetExclusive(true);
    EXPECT_EQ(t.TableName(), name);
    EXPECT_TRUE(t.ReadOnly());
    EXPECT_TRUE(t.Exclusive());
    t.SetReadOnly(false);
    t->Open();
    EXPECT_EQ(t.State(), DataSetState::Browse);
    // In Browse state the table's own post raises EDatabaseError, while the query adapter below
    // does nothing on the same call.
    EXPECT_THROW(t.post(), EDatabaseError);  // the table's own check

    // Range, then nearest key, through the adapter.
    t.SetRangeStart();
    // The range runs from (1A, empty PLO) to (1Az, 999), which covers both 1A rows and neither 2B
    // nor 3C, hence RecordCount 2.
    t->FieldByName(QStringLiteral("LT")).SetAsString(QStringLiteral("1A"));
    t->FieldByName(QStringLiteral("PLO")).SetAsString(QString());
    t.SetRangeEnd();
    t->FieldByName(QStringLiteral("LT")).SetAsString(QStringLiteral("1Az"));
    t->FieldByName(QStringLiteral("PLO")).SetAsString(QStringLiteral("999"));
    t.ApplyRange();
    EXPECT_EQ(t->RecordCount(), 2);
    t.CancelRange();
    // With the range cancelled, a search on LT "2" lands on the 2B row, whose NAZEV is "třetí".
    t.FindNearest({QStringLiteral("2"), 0});
    EXPECT_EQ(t->FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("třetí"));
    t.setkey();
    t->FieldByName(QStringLiteral("LT")).SetAsString(QStringLiteral("3C"));
    // A key with only LT 3C finds the 3C row; once editkey adds PLO 8, the exact key (3C, 8) is
    // absent, so gotokey fails and GotoNearest ends on the 3C row, "čtvrtá".
    EXPECT_TRUE(t.gotokey());
    t.editkey();
    t->FieldByName(QStringLiteral("PLO")).SetAsInteger(8);
    EXPECT_FALSE(t.gotokey());
    t.GotoNearest();
    EXPECT_EQ(t->FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("čtvrtá"));

    // emptytable and deletetable are called on the closed table, and the last check shows
    // deletetable removes the file from disk.
    t.Delete();
    t->Close();
    t.emptytable();
    t->Open();
    EXPECT_TRUE(t->IsEmpty());
    t->Close();
    t.deletetable();
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("CISELNIK/CIS_LT.DB"))));
}

TEST_F(AdapterTest, AQueryAnswersWithItsComponentNameAndIgnoresTheFlags)
{
    // The name set here and both flags are ignored: the adapter reports the query's component name
    // QCis_LT, and Exclusive and ReadOnly stay false.
    TMujTFDQueryTTable q(query.get());
    q.SetTableName(QStringLiteral("jina.db"));
    q.SetExclusive(true);
    q.SetReadOnly(true);
    EXPECT_EQ(q.TableName(), QStringLiteral("QCis_LT"));
    EXPECT_FALSE(q.Exclusive());
    EXPECT_FALSE(q.ReadOnly());

    q.createTable();
    EXPECT_TRUE(q->Active());
    q.post();  // browse state: nothing
    // Emptying an already empty, active query leaves it open.
    q.emptytable();  // empty: stays open and empty
    EXPECT_TRUE(q->Active());
    EXPECT_TRUE(q->IsEmpty());

    for (int plo : {3, 1, 2}) {
        q->Append();
        q->FieldByName(QStringLiteral("LT")).SetAsString(QStringLiteral("1A"));
        q->FieldByName(QStringLiteral("PLO")).SetAsInteger(plo);
        q.post();
    }
    // With every LT equal to 1A, PLO decides the order, and as the descending field it puts PLO 3
    // first.
    q.AddIndex(QStringLiteral("podlePLO"), QStringLiteral("LT;PLO"), QStringLiteral("PLO"), ixPrimary);
    q->SetIndexName(QStringLiteral("podlePLO"));
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("PLO")).AsInteger(), 3);  // PLO is a descending field

    // The recording UI captures the message the query adapter shows in place of deleting, and all
    // three records survive.
    ScopedRecordingUI ui;
    q.deletetable();
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("při lite nejde deletetable")});
    EXPECT_EQ(q->RecordCount(), 3);

    // On a query that holds records, emptytable clears them and keeps the query active.
    q.emptytable();
    EXPECT_TRUE(q->Active());
    EXPECT_TRUE(q->IsEmpty());
}

}  // namespace
