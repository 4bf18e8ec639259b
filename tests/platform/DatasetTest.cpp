// Cursor, editing, key, range, master/detail and event rules of the dataset
// layer: the same table of rules on in-memory datasets and on SQLite query
// results (written through to the file), and master/detail on Paradox tables.
#include "platform/Exception.h"
#include "platform/MemoryDataset.h"
#include "platform/ParadoxTable.h"
#include "platform/SqliteDatabase.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace lhp;

namespace {

enum class BackEnd { Memory, Sqlite };

// Each rule runs on every back end that holds rows in the row engine.
class BackEndTest : public ::testing::TestWithParam<BackEnd> {
protected:
    // "NAVRH": Vazba, N_Druh_vykonu, ID, TEXT.
    std::unique_ptr<Dataset> Navrh(const std::vector<std::tuple<double, int, double, QString>>& rows)
    {
        std::unique_ptr<Dataset> ds;
        if (GetParam() == BackEnd::Memory) {
            auto m = std::make_unique<MemoryDataset>(DatasetKind::Table);
            m->GetFieldDefs().Add(QStringLiteral("Vazba"), FieldType::Float);
            m->GetFieldDefs().Add(QStringLiteral("N_Druh_vykonu"), FieldType::SmallInt);
            m->GetFieldDefs().Add(QStringLiteral("ID"), FieldType::Float);
            m->GetFieldDefs().Add(QStringLiteral("TEXT"), FieldType::String, 10);
            m->CreateTable();
            ds = std::move(m);
        } else {
            const QString file = lhp::test::WriteSqliteFile(
                dir.File(QStringLiteral("navrh.s3db")),
                {QStringLiteral("create table NAVRH (Vazba REAL, N_Druh_vykonu SMALLINT, ID REAL, TEXT VARCHAR(10))")});
            connection = std::make_unique<SqliteConnection>();
            connection->Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + file;
            auto q = std::make_unique<SqliteQuery>(connection.get());
            q->SQL() << QStringLiteral("Select * from NAVRH");
            q->Open();
            ds = std::move(q);
        }
        for (const auto& [v, k, id, text] : rows) {
            ds->Append();
            ds->FieldByName(QStringLiteral("VAZBA")).SetAsFloat(v);
            ds->FieldByName(QStringLiteral("n_druh_vykonu")).SetAsInteger(k);
            ds->FieldByName(QStringLiteral("ID")).SetAsFloat(id);
            ds->FieldByName(QStringLiteral("TEXT")).SetAsString(text);
            ds->Post();
        }
        return ds;
    }
    lhp::test::TempDir dir;
    std::unique_ptr<SqliteConnection> connection;
};

std::string BackEndName(const ::testing::TestParamInfo<BackEnd>& info)
{
    return info.param == BackEnd::Memory ? "Memory" : "Sqlite";
}

#define LHP_ON_EVERY_BACK_END(Suite)                                                                      \
    using Suite = BackEndTest;                                                                           \
    INSTANTIATE_TEST_SUITE_P(BackEnds, Suite, ::testing::Values(BackEnd::Memory, BackEnd::Sqlite), BackEndName)

LHP_ON_EVERY_BACK_END(DatasetCursor);
LHP_ON_EVERY_BACK_END(DatasetFields);
LHP_ON_EVERY_BACK_END(DatasetEditing);
LHP_ON_EVERY_BACK_END(DatasetKeys);
LHP_ON_EVERY_BACK_END(DatasetRanges);
LHP_ON_EVERY_BACK_END(DatasetBookmarks);
LHP_ON_EVERY_BACK_END(DatasetEvents);

QList<int> Ids(Dataset& ds)
{
    QList<int> ids;
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << ds.FieldByName(QStringLiteral("ID")).AsInteger();
    return ids;
}

TEST_P(DatasetCursor, FollowsTheBofEofRules)
{
    auto ds = Navrh({{1, 10, 1, "a"}, {1, 10, 2, "b"}, {1, 10, 3, "c"}});
    ds->SetIndexFieldNames(QStringLiteral("ID"));
    ds->First();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    ds->Next();
    EXPECT_FALSE(ds->Bof());
    ds->Next();
    EXPECT_FALSE(ds->Eof());  // on the last row, not past it
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    ds->Prior();
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(-5), -2);
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecordCount(), 3);

    ds->EmptyTable();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Bof());
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 0);
}

TEST_P(DatasetFields, ConvertAndReadByNameInAnyCase)
{
    auto ds = Navrh({{1, 10, 1, "a"}});
    Field& id = ds->FieldByName(QStringLiteral("id"));
    EXPECT_EQ(ds->FindField(QStringLiteral("ChybiMi")), nullptr);
    EXPECT_THROW(ds->FieldByName(QStringLiteral("ChybiMi")), EDatabaseError);
    EXPECT_THROW(id.SetAsInteger(5), EDatabaseError);  // not editing

    struct Case {
        const char* text;
        const char* asString;
        double asFloat;
    };
    for (const Case& c : {Case{"7", "7", 7}, Case{"1,5", "1,5", 1.5}, Case{"-1", "-1", -1}, Case{"", "", 0},
                          Case{"99999", "99999", 99999}}) {
        ds->Edit();
        id.SetAsString(QString::fromUtf8(c.text));
        EXPECT_EQ(id.AsString(), QString::fromUtf8(c.asString)) << c.text;
        EXPECT_EQ(id.AsFloat(), c.asFloat) << c.text;
        ds->Cancel();
    }
    ds->Edit();
    EXPECT_THROW(id.SetAsString(QStringLiteral("1.x")), EConvertError);
    EXPECT_THROW(ds->FieldByName(QStringLiteral("N_DRUH_VYKONU")).SetAsString(QStringLiteral("1,5")), EConvertError);
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("příliš dlouhý text"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("příliš dlo"));
    id.SetAsFloat(2.5);
    EXPECT_EQ(id.AsInteger(), 2);  // halves to even
    ds->Cancel();
}

TEST_P(DatasetEditing, PendingEditsArePostedWhenTheCursorMovesButDroppedByClose)
{
    auto ds = Navrh({{1, 10, 1, "a"}, {1, 10, 2, "b"}});
    ds->SetIndexFieldNames(QStringLiteral("ID"));
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("změna"));
    ds->Next();  // posts
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("změna"));

    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("x"));
    ds->Append();  // posts the edit first
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(3);
    ds->CheckBrowseMode();  // what closing through the data module does
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 2, 3}));
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("x"));

    // An untouched insert is dropped, not posted.
    ds->Insert();
    ds->Next();
    EXPECT_EQ(ds->RecordCount(), 3);

    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("ztraceno"));
    ds->Close();
    ds->Open();
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("x"));

    EXPECT_THROW(ds->Post(), EDatabaseError);  // not editing
    ds->Delete();
    EXPECT_EQ(Ids(*ds), (QList<int>{2, 3}));
    ds->Last();
    ds->Delete();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    ds->Delete();
    EXPECT_TRUE(ds->Eof());
    EXPECT_THROW(ds->Delete(), EDatabaseError);
    // Editing an empty view starts a row.
    ds->Edit();
    EXPECT_EQ(ds->State(), DataSetState::Insert);
}

TEST(DatasetRequiredFields, MustHaveAValue)
{
    MemoryDataset ds;
    ds.GetFieldDefs().Add(QStringLiteral("KOD"), FieldType::Integer, 0, true);
    ds.GetFieldDefs().Add(QStringLiteral("POPIS"), FieldType::String, 20, true);
    ds.CreateTable();
    ds.Append();
    ds.FieldByName(QStringLiteral("KOD")).SetAsInteger(1);
    EXPECT_THROW(ds.Post(), EDatabaseError);
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    ds.FieldByName(QStringLiteral("POPIS")).SetAsString(QStringLiteral("x"));
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 1);
}

TEST_P(DatasetKeys, GotoKeyFindKeyAndNearest)
{
    auto ds = Navrh({{1, 10, 10, "a"}, {1, 20, 20, "b"}, {2, 10, 30, "c"}, {2, 10, 40, "d"}, {3, 5, 50, "e"}});
    ds->SetIndexFieldNames(QStringLiteral("vazba; n_druh_vykonu;ID"));

    ds->SetKey();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsInteger(2);
    EXPECT_TRUE(ds->GotoKey());  // partial key: the first field only
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 30);
    EXPECT_FALSE(ds->Bof());

    ds->EditKey();  // keeps Vazba = 2
    ds->FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(20);
    EXPECT_FALSE(ds->GotoKey());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 30);  // unmoved

    struct Case {
        QVariantList key;
        int id;
    };
    for (const Case& c : {Case{{1, 15}, 20}, Case{{2}, 30}, Case{{2, 10, 35}, 40}, Case{{0}, 10},
                          Case{{9}, 50}, Case{{3, 5, 99}, 50}, Case{{QStringLiteral("1"), QStringLiteral("20")}, 20}}) {
        ds->FindNearest(c.key);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), c.id) << c.key.size();
    }
    EXPECT_TRUE(ds->FindKey({3, 5}));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 50);
    EXPECT_FALSE(ds->FindKey({3, 6}));

    ds->SetKey();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsInteger(2);
    ds->FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(15);
    ds->GotoNearest();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 50);

    EXPECT_THROW(ds->SetIndexFieldNames(QStringLiteral("NEEXISTUJE")), EDatabaseError);
    EXPECT_EQ(ds->IndexFields(), (QStringList{"Vazba", "N_Druh_vykonu", "ID"}));
}

TEST_P(DatasetRanges, CompositeRangesStayUntilCancelled)
{
    auto ds = Navrh({{7, 10, 5, "a"}, {7, 10, 900000, "b"}, {7, 10, 900001, "c"}, {7, 9, 1, "d"},
                     {7, 11, 2, "e"}, {8, 10, 3, "f"}, {7, 0, 4, "g"}});
    ds->SetIndexFieldNames(QStringLiteral("Vazba;N_Druh_vykonu;ID"));
    ds->SetRange({7, 10, 0}, {7, 10, 900000});
    EXPECT_EQ(Ids(*ds), (QList<int>{5, 900000}));

    // Text bounds go into the numeric fields converted.
    ds->SetRangeStart();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsString(QStringLiteral("7"));
    ds->FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsString(QStringLiteral("0"));
    ds->FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("-1"));
    ds->SetRangeEnd();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsString(QStringLiteral("7"));
    ds->FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsString(QStringLiteral("9"));
    ds->FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("99999"));
    ds->ApplyRange();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(Ids(*ds), (QList<int>{4, 1}));

    // A posted row that leaves the range drops out of the view.
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(10);
    ds->Post();
    EXPECT_EQ(Ids(*ds), (QList<int>{1}));
    // A row appended inside the range shows.
    ds->Append();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsInteger(7);
    ds->FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(9);
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(6);
    ds->Post();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 6);
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 6}));
    // A key search stays inside the range.
    EXPECT_FALSE(ds->FindKey({8}));

    ds->CancelRange();
    EXPECT_EQ(ds->RecordCount(), 8);
}

TEST_P(DatasetBookmarks, ReturnToTheirRowUntilItIsGone)
{
    auto ds = Navrh({{1, 10, 1, "a"}, {1, 10, 2, "b"}, {1, 10, 3, "c"}});
    ds->SetIndexFieldNames(QStringLiteral("ID"));
    ds->FindKey({2});
    Bookmark b = ds->GetBookmark();
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(9);  // reorders
    ds->Post();
    ds->GotoBookmark(b);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("b"));
    EXPECT_FALSE(ds->Bof());
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(b));
    EXPECT_THROW(ds->GotoBookmark(b), EDatabaseError);
    ds->FreeBookmark(b);
    EXPECT_FALSE(b.Valid());
}

TEST_P(DatasetEvents, FireInOrderAndCanBeDetachedAndReattached)
{
    auto ds = Navrh({{1, 10, 1, "a"}});
    QStringList log;
    const auto note = [&log](const char* what) { return [&log, what](Dataset&) { log << QString::fromLatin1(what); }; };
    ds->BeforeInsert = note("BeforeInsert");
    ds->AfterInsert = note("AfterInsert");
    ds->BeforeEdit = note("BeforeEdit");
    ds->AfterEdit = note("AfterEdit");
    ds->BeforePost = note("BeforePost");
    ds->AfterPost = note("AfterPost");
    ds->BeforeOpen = note("BeforeOpen");
    ds->AfterOpen = note("AfterOpen");
    ds->FieldByName(QStringLiteral("TEXT")).OnChange = [&log](Field& f) { log << QStringLiteral("change ") + f.AsString(); };

    ds->Close();
    ds->Open();
    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("b"));
    ds->Post();
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(2);
    ds->Post();
    EXPECT_EQ(log, (QStringList{"BeforeOpen", "AfterOpen", "BeforeEdit", "AfterEdit", "change b", "BeforePost",
                                "AfterPost", "BeforeInsert", "AfterInsert", "BeforePost", "AfterPost"}));

    log.clear();
    const DataSetNotifyEvent saved = ds->BeforePost;
    ds->BeforePost = nullptr;
    ds->FieldByName(QStringLiteral("TEXT")).OnChange = nullptr;
    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("c"));
    ds->Post();
    ds->BeforePost = saved;
    ds->Edit();
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(3);
    ds->Post();
    EXPECT_EQ(log, (QStringList{"BeforeEdit", "AfterEdit", "AfterPost", "BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}));

    // A BeforePost that raises stops the post.
    ds->BeforePost = [](Dataset&) { throw EAbort(QString()); };
    ds->Edit();
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(4);
    EXPECT_THROW(ds->Post(), EAbort);
    EXPECT_EQ(ds->State(), DataSetState::Edit);
}

class MasterDetailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using lhp::test::ParadoxFixture;
        using lhp::test::WriteParadoxFixture;
        WriteParadoxFixture(dir.File(QStringLiteral("ODDELENI.DB")),
                            ParadoxFixture{QStringLiteral("ID:N, ODD:A4"), 1, 1250, QString(),
                                           {{1.0, "1"}, {2.0, "2"}, {3.0, "3"}}});
        WriteParadoxFixture(dir.File(QStringLiteral("DILEC.DB")),
                            ParadoxFixture{QStringLiteral("VAZBA:N, ID:N, DIL:A2"), 2, 1250, QString(),
                                           {{1.0, 10.0, "a"}, {1.0, 11.0, "b"}, {2.0, 20.0, "a"}, {3.0, 30.0, "a"},
                                            {3.0, 31.0, "b"}, {3.0, 32.0, "c"}}});
        master.SetTableName(dir.File(QStringLiteral("oddeleni.db")));
        detail.SetTableName(dir.File(QStringLiteral("Dilec")));
        detail.SetIndexFieldNames(QStringLiteral("VAZBA"));
        detail.SetMasterSource(&master);
        detail.SetMasterFields(QStringLiteral("ID"));
        master.Open();
        detail.Open();
    }
    QStringList Dilce()
    {
        QStringList out;
        for (detail.First(); !detail.Eof(); detail.Next())
            out << detail.FieldByName(QStringLiteral("VAZBA")).AsString() + detail.FieldByName(QStringLiteral("DIL")).AsString();
        return out;
    }
    lhp::test::TempDir dir;
    ParadoxTable master, detail;
};

TEST_F(MasterDetailTest, TheDetailShowsTheRowsOfTheMastersCurrentRow)
{
    EXPECT_EQ(Dilce(), (QStringList{"1a", "1b"}));
    master.Next();
    EXPECT_EQ(detail.RecordCount(), 1);
    EXPECT_EQ(Dilce(), (QStringList{"2a"}));
    master.Last();
    EXPECT_EQ(Dilce(), (QStringList{"3a", "3b", "3c"}));

    // While the master's controls are off its details wait.
    master.DisableControls();
    master.First();
    EXPECT_EQ(detail.RecordCount(), 3);
    master.EnableControls();
    EXPECT_EQ(Dilce(), (QStringList{"1a", "1b"}));
}

TEST_F(MasterDetailTest, ANewDetailRowTakesItsLinkAndAMovedOneDropsOut)
{
    master.FindKey({2});
    detail.Append();
    EXPECT_EQ(detail.FieldByName(QStringLiteral("VAZBA")).AsInteger(), 2);
    EXPECT_FALSE(detail.Modified());
    detail.FieldByName(QStringLiteral("ID")).SetAsInteger(21);
    detail.FieldByName(QStringLiteral("DIL")).SetAsString(QStringLiteral("b"));
    detail.Post();
    EXPECT_EQ(Dilce(), (QStringList{"2a", "2b"}));

    detail.First();
    detail.Edit();
    detail.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(3);
    detail.Post();
    EXPECT_EQ(Dilce(), (QStringList{"2b"}));
    master.Last();
    EXPECT_EQ(Dilce(), (QStringList{"3a", "3a", "3b", "3c"}));

    // Closing the master lifts the link.
    master.Close();
    EXPECT_EQ(detail.RecordCount(), 7);
}

TEST_F(MasterDetailTest, ADetailOutlivesItsMaster)
{
    auto m = std::make_unique<ParadoxTable>(dir.File(QStringLiteral("ODDELENI.DB")));
    ParadoxTable d(dir.File(QStringLiteral("DILEC.DB")));
    d.SetIndexFieldNames(QStringLiteral("VAZBA"));
    d.SetMasterFields(QStringLiteral("ID"));
    d.SetMasterSource(m.get());
    m->Open();
    d.Open();
    EXPECT_EQ(d.RecordCount(), 2);
    m.reset();
    EXPECT_EQ(d.MasterSource(), nullptr);
    EXPECT_EQ(d.RecordCount(), 6);
}

}  // namespace

TEST(DatasetDescendingIndex, DescendingFieldsOrderKeysAndRanges)
{
    MemoryDataset ds;
    ds.GetFieldDefs().Add(QStringLiteral("ODD"), FieldType::Integer);
    ds.GetFieldDefs().Add(QStringLiteral("PLO"), FieldType::Integer);
    ds.CreateTable();
    for (auto [odd, plo] : std::vector<std::pair<int, int>>{{1, 10}, {2, 30}, {1, 30}, {2, 10}, {1, 20}}) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ODD")).SetAsInteger(odd);
        ds.FieldByName(QStringLiteral("PLO")).SetAsInteger(plo);
        ds.Post();
    }
    auto order = [&ds] {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(QStringLiteral("ODD")).AsString() + QLatin1Char('/')
                       + ds.FieldByName(QStringLiteral("PLO")).AsString();
        return out;
    };
    struct Case {
        const char* descFields;
        IndexOptions options;
        QStringList expected;
    } cases[] = {
        {"", 0, {"1/10", "1/20", "1/30", "2/10", "2/30"}},
        {"PLO", 0, {"1/30", "1/20", "1/10", "2/30", "2/10"}},
        {"odd", 0, {"2/10", "2/30", "1/10", "1/20", "1/30"}},
        {"", ixDescending, {"2/30", "2/10", "1/30", "1/20", "1/10"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("i%1").arg(n++);
        ds.AddIndex(name, QStringLiteral("ODD;PLO"), c.options, QString::fromLatin1(c.descFields));
        ds.SetIndexName(name);
        EXPECT_EQ(order(), c.expected) << c.descFields;
    }
    // Keys and ranges follow the descending order.
    ds.SetIndexName(QStringLiteral("i1"));
    EXPECT_TRUE(ds.FindKey({1, 20}));
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PLO")).AsInteger(), 10);
    ds.FindNearest({1, 25});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PLO")).AsInteger(), 20);
    ds.SetRange({2}, {2});
    EXPECT_EQ(order(), QStringList({"2/30", "2/10"}));
}
