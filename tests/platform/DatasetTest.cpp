// Cursor, editing, key, range, bookmark, event and master/detail rules of
// the dataset layer: one table of rules run over every back end (memory,
// Paradox files, SQLite stores, SQL servers through ODBC (the SQLite ODBC
// driver, and a PostgreSQL server where one is installed) and dBASE files).
// Where an engine differs by design (results of server queries and dBASE
// tables are only read), the table of back ends states it and the rules
// check the refusal instead.
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/OdbcDatabase.h"
#include "platform/SqliteDatabase.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace lhp;

namespace {

// The back ends each rule runs over. `kind` picks the branch that builds a table in `Make` and
// decides in `SetUp` whether an ODBC server is prepared.
enum class BackEnd { Memory, Paradox, Sqlite, OdbcSqlite, OdbcPostgres, Dbase };

// How each back end stands to the rules below.
struct BackEndCase {
    // Selects the branch of `Make` and whether `SetUp` prepares a server.
    BackEnd kind;
    // Becomes the parameter suffix of each test name through `BackEndName`, for example
    // `BackEnds/DatasetCursor.FollowsTheBofEofRules/Sqlite`, so it may hold only letters, digits
    // and underscores.
    const char* name;
    // Compared whole by `EachBackEndSaysWhatItCanDo`, so a capability added to a back end must be
    // added to its entry here too.
    Capabilities capabilities;  // what the dataset says of itself
    bool editable;              // false: every change is refused with EDatabaseError and the rows stay
};

// Every entry has `Capability::Edit` exactly when `editable` is true; the capabilities rule checks
// that agreement. `OdbcSqlite`, `OdbcPostgres` and `Dbase` are the three read-only cases whose
// rules check refusals instead of changes.
const BackEndCase kBackEnds[] = {
    {BackEnd::Memory, "Memory",
     Capability::Edit | Capability::Index | Capability::NamedIndexes | Capability::PrimaryKey | Capability::CreateTable,
     true},
    {BackEnd::Paradox, "Paradox",
     Capability::Edit | Capability::Index | Capability::NamedIndexes | Capability::PrimaryKey | Capability::CreateTable,
     true},
    // A plain table read of an SQLite store writes each post through.
    {BackEnd::Sqlite, "Sqlite",
     Capability::Query | Capability::Edit | Capability::Index | Capability::NamedIndexes | Capability::Statements
         | Capability::WriteThrough,
     true},
    // A server's result set is fetched whole and only read.
    {BackEnd::OdbcSqlite, "OdbcSqlite",
     Capability::Query | Capability::Index | Capability::NamedIndexes | Capability::Statements, false},
    {BackEnd::OdbcPostgres, "OdbcPostgres",
     Capability::Query | Capability::Index | Capability::NamedIndexes | Capability::Statements, false},
    // dBASE tables are only read.
    {BackEnd::Dbase, "Dbase", Capability::Index | Capability::NamedIndexes, false},
};

// One column given to `Make`. `size` is the text length of `String` columns; every other column in
// this file passes 0.
struct Column {
    const char* name;
    FieldType type;
    int size;
};

// Maps a column to the SQL type used in the create statement for the SQLite and ODBC back ends.
// For example `{"TEXT", String, 10}` gives `VARCHAR(10)`; any type without its own case, `Float`
// here, falls to `DOUBLE PRECISION`.
QString SqlType(const Column& c)
{
    switch (c.type) {
    case FieldType::String: return QStringLiteral("VARCHAR(%1)").arg(c.size);
    case FieldType::SmallInt: return QStringLiteral("SMALLINT");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    default: return QStringLiteral("DOUBLE PRECISION");
    }
}

QString SqlLiteral(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QString::number(v.toDouble(), 'g', 17);
}

// Builds the `name:spec` text the dBASE fixture reads for one column; `{"TEXT", String, 10}` gives
// `TEXT:C10`. `SmallInt` and `Integer` share one spec, and every other type shares another.
QString DbfColumn(const Column& c)
{
    switch (c.type) {
    case FieldType::String: return QStringLiteral("%1:C%2").arg(QLatin1String(c.name)).arg(c.size);
    case FieldType::SmallInt:
    case FieldType::Integer: return QStringLiteral("%1:N9").arg(QLatin1String(c.name));
    default: return QStringLiteral("%1:N12.2").arg(QLatin1String(c.name));
    }
}

// A master and its detail of one back end.
struct MasterDetail {
    // Walks the whole detail from `First` to `Eof` and joins each row's `VAZBA` and `DIL` as text.
    // The row `VAZBA` 1.0, `DIL` "a" gives `1a`. The walk leaves the detail cursor past its last
    // row.
    QStringList Dilce()
    {
        QStringList out;
        for (detail->First(); !detail->Eof(); detail->Next())
            out << detail->FieldByName(QStringLiteral("VAZBA")).AsString() + detail->FieldByName(QStringLiteral("DIL")).AsString();
        return out;
    }
    // Members are destroyed in reverse order, so `detail`, which is linked to `master`, goes
    // first. `ADetailOutlivesItsMaster` resets `master` by hand to test the other order.
    std::unique_ptr<Dataset> master, detail;
};

// Each rule runs on every back end.
class BackEndTest : public ::testing::TestWithParam<BackEndCase> {
protected:
    // Read-only back ends return false, and each rule then checks that changes are refused rather
    // than made.
    bool Editable() const { return GetParam().editable; }

    // A table of the back end with these columns and rows, open.
    std::unique_ptr<Dataset> Make(const QString& table, const std::vector<Column>& columns,
                                  const std::vector<QVariantList>& rows)
    {
        // Filled by exactly one branch of the switch below.
        std::unique_ptr<Dataset> ds;
        // `sql[0]` is the create statement and each later entry inserts one row. The SQLite branch
        // uses only `sql[0]`, and the ODBC branches run all of them.
        QStringList sql;
        QStringList columnSql;
        for (const Column& c : columns)
            columnSql << QLatin1Char('"') + QLatin1String(c.name) + QStringLiteral("\" ") + SqlType(c);
        // For `Navrh` this gives `create table NAVRH ("Vazba" DOUBLE PRECISION, "Druh_vyk"
        // SMALLINT, "ID" DOUBLE PRECISION, "TEXT" VARCHAR(10))`.
        sql << QStringLiteral("create table %1 (%2)").arg(table, columnSql.join(QStringLiteral(", ")));
        for (const QVariantList& row : rows) {
            QStringList values;
            for (const QVariant& v : row)
                values << SqlLiteral(v);
            sql << QStringLiteral("insert into %1 values (%2)").arg(table, values.join(QStringLiteral(", ")));
        }
        switch (GetParam().kind) {
        case BackEnd::Memory:
        case BackEnd::Paradox:
            // Memory tables live only in the dataset; Paradox tables become `<table>.DB` in the
            // temporary directory. Both are described through field definitions rather than SQL
            // and filled by appending through the dataset.
            ds = GetParam().kind == BackEnd::Memory ? NewMemoryDataset(DatasetKind::Table)
                                                    : NewTable(dir.File(table + QStringLiteral(".DB")));
            for (const Column& c : columns)
                ds->GetFieldDefs().Add(QLatin1String(c.name), c.type, c.size);
            ds->CreateTable();
            ds->Open();
            AppendRows(*ds, rows);
            return ds;
        case BackEnd::Sqlite: {
            // Only the create statement goes into the file. The rows are then appended through the
            // open query, so the write-through path of posting is what fills the table.
            const QString file = lhp::test::WriteSqliteFile(dir.File(table + QStringLiteral(".s3db")), {sql[0]});
            // Each call gets a connection of its own, kept in the fixture so that it outlives the
            // dataset returned to the test.
            connections.push_back(std::make_unique<SqliteConnection>());
            connections.back()->Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + file;
            ds = NewQuery(connections.back().get());
            ds->SQL() << QStringLiteral("Select * from ") + table;
            ds->Open();
            AppendRows(*ds, rows);  // written through to the file
            return ds;
        }
        case BackEnd::OdbcSqlite:
        case BackEnd::OdbcPostgres: {
            // The server is shared between calls and tests, and the master/detail rules build the
            // same table names again and again. The old table is dropped so each call starts from
            // exactly the given rows.
            server->ExecSQL(QStringLiteral("drop table if exists ") + table);
            for (const QString& statement : sql)
                server->ExecSQL(statement);
            // The query is opened by the server's database name rather than through an object.
            // Rows come from the insert statements because these result sets are only read.
            ds = NewQuery(server->DatabaseName());
            ds->SQL() << QStringLiteral("select * from ") + table;
            ds->Open();
            return ds;
        }
        case BackEnd::Dbase: {
            lhp::test::DbfFixture f;
            QStringList fields;
            for (const Column& c : columns)
                fields << DbfColumn(c);
            f.fields = fields.join(QStringLiteral(", "));
            f.rows = rows;
            // The rows go into the `.DBF` file itself, since the dataset over it only reads.
            ds = NewTable(lhp::test::WriteDbfFixture(dir.File(table + QStringLiteral(".DBF")), f));
            ds->Open();
            return ds;
        }
        }
        // Each enumerator returns inside the switch, so this return is reached only for a value
        // outside them, and it yields null.
        return ds;
    }

    // Row values are set by position, so each row must list its values in column order. One
    // `Append` and `Post` are made per row; a `Post` that raises leaves the remaining rows
    // unwritten.
    static void AppendRows(Dataset& ds, const std::vector<QVariantList>& rows)
    {
        for (const QVariantList& row : rows) {
            ds.Append();
            for (int i = 0; i < row.size(); ++i)
                ds.Fields(i).SetValue(row[i]);
            ds.Post();
        }
    }

    // "NAVRH": Vazba, Druh_vyk, ID, TEXT.
    std::unique_ptr<Dataset> Navrh(const std::vector<std::tuple<double, int, double, QString>>& rows)
    {
        std::vector<QVariantList> values;
        for (const auto& [v, k, id, text] : rows)
            values.push_back({v, k, id, text});
        return Make(QStringLiteral("NAVRH"),
                    {{"Vazba", FieldType::Float, 0}, {"Druh_vyk", FieldType::SmallInt, 0}, {"ID", FieldType::Float, 0},
                     {"TEXT", FieldType::String, 10}},
                    values);
    }

    // "ODDELENI" (ID, ODD) and its "DILEC" rows (VAZBA, ID, DIL) linked on
    // VAZBA = ID, the master on its first row.
    MasterDetail Linked()
    {
        // The master has IDs 1, 2 and 3, with 2, 1 and 3 detail rows respectively.
        MasterDetail md;
        md.master = Make(QStringLiteral("ODDELENI"), {{"ID", FieldType::Float, 0}, {"ODD", FieldType::String, 4}},
                         {{1.0, "1"}, {2.0, "2"}, {3.0, "3"}});
        md.detail = Make(QStringLiteral("DILEC"),
                         {{"VAZBA", FieldType::Float, 0}, {"ID", FieldType::Float, 0}, {"DIL", FieldType::String, 2}},
                         {{1.0, 10.0, "a"}, {1.0, 11.0, "b"}, {2.0, 20.0, "a"}, {3.0, 30.0, "a"}, {3.0, 31.0, "b"},
                          {3.0, 32.0, "c"}});
        // The detail's first index field, `VAZBA`, is the one matched against the master's `ID`,
        // so both orders are set before the link is made.
        md.master->SetIndexFieldNames(QStringLiteral("ID"));
        md.detail->SetIndexFieldNames(QStringLiteral("VAZBA;ID"));
        md.detail->SetMasterSource(md.master.get());
        md.detail->SetMasterFields(QStringLiteral("ID"));
        // The master's first row leaves the detail showing `1a` and `1b`.
        md.master->First();
        return md;
    }

    // The server of the ODBC back ends: the SQLite ODBC driver over a file of
    // its own, or a PostgreSQL server where one is installed (the back end
    // is skipped where its driver or server is missing).
    void SetUp() override
    {
        // Only the two ODBC back ends need a server; for the others `server` stays null, and
        // `Make` uses it only in its ODBC branches.
        const BackEnd kind = GetParam().kind;
        if (kind != BackEnd::OdbcSqlite && kind != BackEnd::OdbcPostgres)
            return;
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        QString source = QStringLiteral("LHP");
        if (kind == BackEnd::OdbcPostgres) {
            // An empty text means the PostgreSQL server can be used; any other text is the reason
            // it cannot and is reported with the skip.
            const QString reason = lhp::test::OdbcFixture::Postgres();
            if (!reason.isEmpty())
                GTEST_SKIP() << reason.toStdString();
            source = QStringLiteral("PG");
        } else {
            // The SQLite ODBC back end starts from an empty store written at the path the ODBC
            // fixture gives for the `LHP` source.
            lhp::test::WriteSqliteFile(odbc.SourceFile(source), {});
        }
        server = std::make_unique<OdbcDatabase>();
        server->SetAliasName(source);
        // The database name `<source>_ORAC` is what `Make` passes to `NewQuery` to open each
        // result set.
        server->SetDatabaseName(source + QStringLiteral("_ORAC"));
        server->SetLoginPrompt(false);
        server->Params() << QStringLiteral("USER NAME=lhp") << QStringLiteral("PASSWORD=");
    }

    // Holds the Paradox, SQLite and dBASE files of a test. Members are destroyed in reverse order
    // of declaration, so `connections` and `server` are closed before the directory goes.
    lhp::test::TempDir dir;
    lhp::test::OdbcFixture odbc;
    std::unique_ptr<OdbcDatabase> server;
    std::vector<std::unique_ptr<SqliteConnection>> connections;
};

// Gives each instantiation the back end's `name` as its suffix, in place of the parameter's index.
std::string BackEndName(const ::testing::TestParamInfo<BackEndCase>& info)
{
    return info.param.name;
}

// Each suite gets its own alias of `BackEndTest` and its own instantiation over all six entries of
// `kBackEnds`. Each `TEST_P` below therefore runs once per back end.
#define LHP_ON_EVERY_BACK_END(Suite)                                                                      \
    using Suite = BackEndTest;                                                                           \
    INSTANTIATE_TEST_SUITE_P(BackEnds, Suite, ::testing::ValuesIn(kBackEnds), BackEndName)

LHP_ON_EVERY_BACK_END(DatasetCapabilities);
LHP_ON_EVERY_BACK_END(DatasetCursor);
LHP_ON_EVERY_BACK_END(DatasetFields);
LHP_ON_EVERY_BACK_END(DatasetEditing);
LHP_ON_EVERY_BACK_END(DatasetKeys);
LHP_ON_EVERY_BACK_END(DatasetRanges);
LHP_ON_EVERY_BACK_END(DatasetBookmarks);
LHP_ON_EVERY_BACK_END(DatasetEvents);
LHP_ON_EVERY_BACK_END(DatasetMasterDetail);
LHP_ON_EVERY_BACK_END(DatasetViewSerial);

// Collects `ID` over the whole view in the current order. It leaves the cursor past the last row,
// so callers move it again before reading a row.
QList<int> Ids(Dataset& ds)
{
    QList<int> ids;
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << ds.FieldByName(QStringLiteral("ID")).AsInteger();
    return ids;
}

TEST_P(DatasetCapabilities, EachBackEndSaysWhatItCanDo)
{
    auto ds = Navrh({{1, 10, 2, "b"}, {1, 10, 1, "a"}});
    EXPECT_EQ(ds->GetCapabilities(), GetParam().capabilities);
    EXPECT_EQ(ds->Can(Capability::Edit), Editable());
    // Memory, Paradox and dBASE datasets have no `Statements`, so asking for their SQL or running
    // it raises.
    if (!ds->Can(Capability::Statements)) {
        EXPECT_THROW(ds->SQL(), EDatabaseError);
        EXPECT_THROW(ds->ExecSQL(), EDatabaseError);
    }
    // Every back end orders by an index added under a name.
    ASSERT_TRUE(ds->Can(Capability::NamedIndexes));
    // The rows are given as "b" then "a", so `a` coming first proves that the named index orders
    // the view.
    ds->AddIndex(QStringLiteral("PoTextu"), QStringLiteral("TEXT"), 0);
    EXPECT_TRUE(ds->IndexNames().contains(QStringLiteral("PoTextu")));
    ds->SetIndexName(QStringLiteral("PoTextu"));
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("a"));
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
    // After `First` and two `Next` calls the cursor is on ID 3. A third `Next` then sets `Eof` but
    // stays on that row, as the read of 3 below shows.
    EXPECT_FALSE(ds->Eof());  // on the last row, not past it
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    // `Prior` clears `Eof` and steps back from row 3 to row 2.
    ds->Prior();
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    // `Last` sets `Eof` here as well.
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    // From row 3 only two rows lie before the cursor, so `MoveBy(-5)` moves two and returns the
    // count actually moved, -2, setting `Bof`.
    EXPECT_EQ(ds->MoveBy(-5), -2);
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecordCount(), 3);

    if (!Editable()) {
        EXPECT_THROW(ds->EmptyTable(), EDatabaseError);
        EXPECT_EQ(ds->RecordCount(), 3);
        return;
    }
    ds->EmptyTable();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Bof());
    EXPECT_TRUE(ds->Eof());
    // With no row left, a field reads 0 rather than raising.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 0);
}

TEST_P(DatasetFields, ConvertAndReadByNameInAnyCase)
{
    auto ds = Navrh({{1, 10, 1, "a"}});
    // Field lookup ignores case: `id` finds the column declared as `ID`.
    Field& id = ds->FieldByName(QStringLiteral("id"));
    EXPECT_EQ(ds->FindField(QStringLiteral("ChybiMi")), nullptr);
    EXPECT_THROW(ds->FieldByName(QStringLiteral("ChybiMi")), EDatabaseError);
    EXPECT_THROW(id.SetAsInteger(5), EDatabaseError);  // not editing
    // The float 1.0 reads as the text `1`, without decimals.
    EXPECT_EQ(id.AsString(), QStringLiteral("1"));
    if (!Editable()) {
        EXPECT_THROW(ds->Edit(), EDatabaseError);
        EXPECT_EQ(ds->State(), DataSetState::Browse);
        return;
    }

    struct Case {
        const char* text;
        const char* asString;
        double asFloat;
    };
    // Text is parsed with a decimal comma: `1,5` reads back as 1.5. Empty text reads back as ""
    // and 0. Each case is cancelled, so every case starts from ID 1.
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
    // A `SmallInt` field refuses text with a fraction instead of rounding it.
    EXPECT_THROW(ds->FieldByName(QStringLiteral("DRUH_VYK")).SetAsString(QStringLiteral("1,5")), EConvertError);
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("příliš dlouhý text"));
    // The text is cut to the 10 characters of `TEXT`: `příliš dlo`.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("příliš dlo"));
    id.SetAsFloat(2.5);
    EXPECT_EQ(id.AsInteger(), 2);  // halves to even
    ds->Cancel();
}

// The typed setters give a field what setting the value itself would: in
// range or refused, rounded, cut, written as text.
TEST_P(DatasetFields, TypedSettersConvertAsTheValueWould)
{
    auto ds = Make(QStringLiteral("TYPY"),
                   {{"I", FieldType::Integer, 0}, {"S", FieldType::SmallInt, 0}, {"F", FieldType::Float, 0},
                    {"T", FieldType::String, 3}},
                   {{1, 1, 1.0, "a"}});
    // The table is built on every back end but only changed where the back end edits, so read-only
    // back ends stop here.
    if (!Editable())
        return;
    // `kMin` is refused by the `Integer` field but accepted by the `Float` field, while `kMax` is
    // accepted by the `Integer` field.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* field;
        std::function<void(Field&)> set;
        const char* asString;  // null: refused
    } cases[] = {
        {"I", [](Field& f) { f.SetAsInteger(kMax); }, "2147483647"},
        {"I", [](Field& f) { f.SetAsInteger(-7); }, "-7"},
        {"I", [](Field& f) { f.SetAsInteger(kMin); }, nullptr},
        {"I", [](Field& f) { f.SetAsFloat(2.5); }, "2"},
        {"I", [](Field& f) { f.SetAsFloat(3.5); }, "4"},
        {"S", [](Field& f) { f.SetAsInteger(-5); }, "-5"},
        {"S", [](Field& f) { f.SetAsInteger(40000); }, nullptr},
        {"F", [](Field& f) { f.SetAsInteger(3); }, "3"},
        {"F", [](Field& f) { f.SetAsFloat(2.25); }, "2,25"},
        {"F", [](Field& f) { f.SetAsInteger(kMin); }, "-2147483648"},
        {"T", [](Field& f) { f.SetAsInteger(12345); }, "123"},
        {"T", [](Field& f) { f.SetAsFloat(1.5); }, "1,5"},
    };
    // Each case ends by writing back 1 or "a" and posting, so every case starts from I=1, S=1,
    // F=1, T="a". The refused cases are all on whole-number fields, which is why `AsInteger` reads
    // 1 after them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " -> " + (c.asString ? c.asString : "refused"));
        ds->Edit();
        Field& f = ds->FieldByName(QLatin1String(c.field));
        if (!c.asString) {
            EXPECT_THROW(c.set(f), EDatabaseError);
            EXPECT_EQ(f.AsInteger(), 1);  // the value before stays
        } else {
            c.set(f);
            EXPECT_EQ(f.AsString(), QString::fromUtf8(c.asString));
            // The value is read again after `Post` to show that the stored row holds the same
            // conversion as the edit buffer.
            ds->Post();
            EXPECT_EQ(f.AsString(), QString::fromUtf8(c.asString));
        }
        // After the successful `Post` the dataset is already browsing, and the refused cases are
        // still editing; `Cancel` is called in either state before the reset edit.
        ds->Cancel();
        ds->Edit();
        f.SetValue(QVariant(f.DataType() == FieldType::String ? QVariant(QStringLiteral("a")) : QVariant(1)));
        ds->Post();
    }
}

// Whole numbers, numbers and texts read the row the state points at: the
// current row, the edit or insert buffer, the key buffer; nothing (0, "")
// without a row, in an empty view or once closed. A row reader made in each
// of these reads what the fields read.
TEST_P(DatasetFields, ReadTheRowTheStatePointsAt)
{
    auto ds = Navrh({{1, 10, 1, "a"}, {2, 20, 2, "bb"}});
    ds->SetIndexFieldNames(QStringLiteral("ID"));
    ds->First();
    Field& druh = ds->FieldByName(QStringLiteral("Druh_vyk"));
    Field& id = ds->FieldByName(QStringLiteral("ID"));
    Field& text = ds->FieldByName(QStringLiteral("TEXT"));
    // Checks the fields and a `RowReader` made at that moment against the same values. A null
    // `Druh_vyk` must read as empty text, not `0`.
    const auto cti = [&](int d, double i, const char* t) {
        EXPECT_EQ(druh.AsInteger(), d);
        EXPECT_EQ(druh.AsFloat(), double(d));
        EXPECT_EQ(druh.AsString(), d ? QString::number(d) : QString());
        EXPECT_EQ(id.AsFloat(), i);
        EXPECT_EQ(id.AsInteger(), int(i));
        EXPECT_EQ(text.AsString(), QString::fromUtf8(t));
        const lhp::RowReader radek(*ds);
        EXPECT_EQ(radek.AsInteger(druh.Index()), d);
        EXPECT_EQ(radek.AsFloat(druh.Index()), double(d));
        EXPECT_EQ(radek.AsString(druh.Index()), d ? QString::number(d) : QString());
        EXPECT_EQ(radek.AsFloat(id.Index()), i);
        EXPECT_EQ(radek.AsInteger(id.Index()), int(i));
        EXPECT_EQ(radek.AsString(text.Index()), QString::fromUtf8(t));
    };
    {
        SCOPED_TRACE("the rows");
        cti(10, 1, "a");
        ds->Next();
        cti(20, 2, "bb");
    }
    if (Editable()) {
        SCOPED_TRACE("the edit and insert buffers");
        ds->Edit();
        druh.SetAsInteger(30);
        text.SetAsString(QStringLiteral("c"));
        cti(30, 2, "c");
        ds->Cancel();
        cti(20, 2, "bb");
        ds->Insert();
        // A fresh insert buffer holds only nulls, so every read gives 0 or "".
        cti(0, 0, "");
        ds->Cancel();
    }
    {
        SCOPED_TRACE("the key buffer");
        // In the key buffer only `ID` is set, so `Druh_vyk` and `TEXT` read as null.
        ds->SetKey();
        id.SetAsFloat(1);
        cti(0, 1, "");
        // Under the `ID` index, key 1 finds the first row, and the fields read that row again.
        ASSERT_TRUE(ds->GotoKey());
        cti(10, 1, "a");
    }
    {
        SCOPED_TRACE("an empty view, then closed");
        // No row has an ID between 5 and 6, so the view is empty while the dataset stays open.
        ds->SetRange({5.0}, {6.0});
        ASSERT_TRUE(ds->IsEmpty());
        cti(0, 0, "");
        ds->Close();
        cti(0, 0, "");
    }
}

TEST_P(DatasetEditing, PendingEditsArePostedWhenTheCursorMovesButDroppedByClose)
{
    auto ds = Navrh({{1, 10, 1, "a"}, {1, 10, 2, "b"}});
    ds->SetIndexFieldNames(QStringLiteral("ID"));
    if (!Editable()) {
        // Every change is refused and the rows stay as they are.
        const std::pair<const char*, std::function<void()>> changes[] = {
            {"Edit", [&] { ds->Edit(); }},     {"Append", [&] { ds->Append(); }},
            {"Insert", [&] { ds->Insert(); }}, {"Delete", [&] { ds->Delete(); }},
        };
        // Each change starts from the first row, so `Delete` too is tried on a real row and
        // refused.
        for (const auto& [what, change] : changes) {
            ds->First();
            EXPECT_THROW(change(), EDatabaseError) << what;
            EXPECT_EQ(ds->State(), DataSetState::Browse) << what;
        }
        // Reopening rereads the rows, proving that none of the refused changes reached them.
        ds->Close();
        ds->Open();
        EXPECT_EQ(Ids(*ds), (QList<int>{1, 2}));
        return;
    }
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("změna"));
    // Moving the cursor posts the pending edit and returns the dataset to browsing.
    ds->Next();  // posts
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("změna"));

    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("x"));
    ds->Append();  // posts the edit first
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(3);
    // `CheckBrowseMode` posts the pending append with `ID` 3 and every other field null.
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
    // Closing drops the unposted edit, so after reopening the first row still reads `x`.
    ds->Close();
    ds->Open();
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("x"));

    EXPECT_THROW(ds->Post(), EDatabaseError);  // not editing
    // The cursor is on ID 1 after the read above, so `Delete` removes that row and leaves IDs 2
    // and 3.
    ds->Delete();
    EXPECT_EQ(Ids(*ds), (QList<int>{2, 3}));
    ds->Last();
    ds->Delete();
    // Deleting the last row, ID 3, leaves the cursor on the row before it.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    ds->Delete();
    EXPECT_TRUE(ds->Eof());
    EXPECT_THROW(ds->Delete(), EDatabaseError);
    // Editing an empty view starts a row.
    ds->Edit();
    EXPECT_EQ(ds->State(), DataSetState::Insert);
}

// Runs on the memory back end only. The fourth argument of `Add` marks a field as required.
TEST(DatasetRequiredFields, MustHaveAValue)
{
    auto table = NewMemoryDataset();
    Dataset& ds = *table;
    ds.GetFieldDefs().Add(QStringLiteral("KOD"), FieldType::Integer, 0, true);
    ds.GetFieldDefs().Add(QStringLiteral("POPIS"), FieldType::String, 20, true);
    ds.CreateTable();
    ds.Append();
    ds.FieldByName(QStringLiteral("KOD")).SetAsInteger(1);
    // `POPIS` is still null, so `Post` raises and the row stays in `Insert` state, ready to be
    // completed.
    EXPECT_THROW(ds.Post(), EDatabaseError);
    EXPECT_EQ(ds.State(), DataSetState::Insert);
    ds.FieldByName(QStringLiteral("POPIS")).SetAsString(QStringLiteral("x"));
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 1);
}

TEST_P(DatasetKeys, GotoKeyFindKeyAndNearest)
{
    auto ds = Navrh({{1, 10, 10, "a"}, {1, 20, 20, "b"}, {2, 10, 30, "c"}, {2, 10, 40, "d"}, {3, 5, 50, "e"}});
    // Index field names ignore case and spaces after the separator; `IndexFields` later gives them
    // back as the columns are declared. Under this index the rows run (1,10,10), (1,20,20),
    // (2,10,30), (2,10,40), (3,5,50).
    ds->SetIndexFieldNames(QStringLiteral("vazba; druh_VYK;ID"));

    ds->SetKey();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsInteger(2);
    EXPECT_TRUE(ds->GotoKey());  // partial key: the first field only
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 30);
    EXPECT_FALSE(ds->Bof());

    // `EditKey` keeps the key buffer from the last search, so the key becomes (2, 20), which no
    // row has.
    ds->EditKey();  // keeps Vazba = 2
    ds->FieldByName(QStringLiteral("Druh_vyk")).SetAsInteger(20);
    EXPECT_FALSE(ds->GotoKey());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 30);  // unmoved

    struct Case {
        QVariantList key;
        int id;
    };
    // `FindNearest` lands on the first row at or after the key, or on the last row when the key
    // lies past every row. For example, (1,15) lands on (1,20,20), (2,10,35) lands on (2,10,40),
    // and (9) lands on 50. A text key is converted, so ("1","20") finds ID 20.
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
    ds->FieldByName(QStringLiteral("Druh_vyk")).SetAsInteger(15);
    // Key (2,15) falls after (2,10,40), so the nearest row is (3,5,50).
    ds->GotoNearest();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 50);

    // A bad index name raises and leaves the index that was set before in place.
    EXPECT_THROW(ds->SetIndexFieldNames(QStringLiteral("NEEXISTUJE")), EDatabaseError);
    EXPECT_EQ(ds->IndexFields(), (QStringList{"Vazba", "Druh_vyk", "ID"}));
}

TEST_P(DatasetRanges, CompositeRangesStayUntilCancelled)
{
    auto ds = Navrh({{7, 10, 5, "a"}, {7, 10, 900000, "b"}, {7, 10, 900001, "c"}, {7, 9, 1, "d"},
                     {7, 11, 2, "e"}, {8, 10, 3, "f"}, {7, 0, 4, "g"}});
    // Under this index the rows run (7,0,4), (7,9,1), (7,10,5), (7,10,900000), (7,10,900001),
    // (7,11,2), (8,10,3).
    ds->SetIndexFieldNames(QStringLiteral("Vazba;Druh_vyk;ID"));
    // Both bounds are inclusive: 900000 is in the view and 900001 is not.
    ds->SetRange({7, 10, 0}, {7, 10, 900000});
    EXPECT_EQ(Ids(*ds), (QList<int>{5, 900000}));

    // Text bounds go into the numeric fields converted.
    ds->SetRangeStart();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsString(QStringLiteral("7"));
    ds->FieldByName(QStringLiteral("Druh_vyk")).SetAsString(QStringLiteral("0"));
    ds->FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("-1"));
    ds->SetRangeEnd();
    ds->FieldByName(QStringLiteral("Vazba")).SetAsString(QStringLiteral("7"));
    ds->FieldByName(QStringLiteral("Druh_vyk")).SetAsString(QStringLiteral("9"));
    ds->FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("99999"));
    ds->ApplyRange();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(Ids(*ds), (QList<int>{4, 1}));
    // A key search stays inside the range.
    EXPECT_FALSE(ds->FindKey({8}));
    if (!Editable()) {
        ds->CancelRange();
        EXPECT_EQ(ds->RecordCount(), 7);
        return;
    }

    // A posted row that leaves the range drops out of the view.
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("Druh_vyk")).SetAsInteger(10);
    ds->Post();
    EXPECT_EQ(Ids(*ds), (QList<int>{1}));
    // A row appended inside the range shows.
    ds->Append();
    // (7,9,6) falls inside the range and sorts after (7,9,1), so the view reads 1 then 6 and the
    // cursor stays on the new row.
    ds->FieldByName(QStringLiteral("Vazba")).SetAsInteger(7);
    ds->FieldByName(QStringLiteral("Druh_vyk")).SetAsInteger(9);
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(6);
    ds->Post();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID")).AsInteger(), 6);
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 6}));
    EXPECT_FALSE(ds->FindKey({8}));

    ds->CancelRange();
    // The seven rows given plus the appended one make eight.
    EXPECT_EQ(ds->RecordCount(), 8);
}

// SetRange in one call leaves the bounds where the steps leave them: only
// the values given, converted, and a value that does not convert raises.
TEST_P(DatasetRanges, SetRangeLeavesTheBoundsTheStepsLeave)
{
    auto ds = Navrh({{7, 10, 5, "a"}, {7, 9, 1, "d"}, {8, 10, 3, "f"}, {7, 11, 2, "e"}});
    ds->SetIndexFieldNames(QStringLiteral("Vazba;Druh_vyk;ID"));
    // Opens each bound buffer in turn and reads its fields, a null as `-`. `Cancel` leaves the
    // bounds as they were and the range applied.
    const auto bounds = [&ds] {
        QStringList out;
        for (const bool start : {true, false}) {
            start ? ds->EditRangeStart() : ds->EditRangeEnd();
            QStringList values;
            for (const char* f : {"Vazba", "Druh_vyk", "ID", "TEXT"}) {
                const Field& field = ds->FieldByName(QLatin1String(f));
                values << (field.IsNull() ? QStringLiteral("-") : field.AsString());
            }
            out << values.join(QLatin1Char(' '));
        }
        ds->Cancel();
        return out;
    };
    // The text `10` is converted into `Druh_vyk`, so both bounds hold numbers, and only (7,10,5)
    // lies between them.
    ds->SetRange({7, QStringLiteral("10"), 0.0}, {7, 10, 900000});
    EXPECT_EQ(Ids(*ds), (QList<int>{5}));
    EXPECT_EQ(bounds(), (QStringList{"7 10 0 -", "7 10 900000 -"}));
    // With partial bounds, start (7) and end (7,10) take (7,9,1) and (7,10,5) but not (7,11,2).
    // The earlier third values are cleared, not kept.
    ds->SetRange({7}, {7, 10});
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 5}));
    EXPECT_EQ(bounds(), (QStringList{"7 - - -", "7 10 - -"}));
    EXPECT_THROW(ds->SetRange({QStringLiteral("x")}, {7}), EConvertError);
}

TEST_P(DatasetBookmarks, ReturnToTheirRowUntilItIsGone)
{
    auto ds = Navrh({{1, 10, 1, "a"}, {1, 10, 2, "b"}, {1, 10, 3, "c"}});
    ds->SetIndexFieldNames(QStringLiteral("ID"));
    // Under the `ID` index, key 2 puts the cursor on the row with `TEXT` "b".
    ds->FindKey({2});
    Bookmark b = ds->GetBookmark();
    ds->First();
    if (!Editable()) {
        ds->GotoBookmark(b);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("b"));
        EXPECT_THROW(ds->Delete(), EDatabaseError);
        EXPECT_TRUE(ds->BookmarkValid(b));
        return;
    }
    ds->Edit();
    // Moving ID 1 to 9 puts the row last. The bookmark must still find "b", which is now the first
    // row in order.
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(9);  // reorders
    ds->Post();
    ds->GotoBookmark(b);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TEXT")).AsString(), QStringLiteral("b"));
    // Returning by bookmark to what is now the first row does not set `Bof`.
    EXPECT_FALSE(ds->Bof());
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(b));
    EXPECT_THROW(ds->GotoBookmark(b), EDatabaseError);
    ds->FreeBookmark(b);
    // `FreeBookmark` also marks the handle itself invalid, apart from the dataset's own check.
    EXPECT_FALSE(b.Valid());
}

TEST_P(DatasetEvents, FireInOrderAndCanBeDetachedAndReattached)
{
    auto ds = Navrh({{1, 10, 1, "a"}});
    QStringList log;
    // Returns a handler that appends the given event name to `log`, so the log shows the order in
    // which events fired.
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

    // Close and open again so the open events are logged with the handlers attached. No close
    // events are attached, so none are logged.
    ds->Close();
    ds->Open();
    if (!Editable()) {
        // A refused edit fires nothing.
        EXPECT_THROW(ds->Edit(), EDatabaseError);
        EXPECT_EQ(log, (QStringList{"BeforeOpen", "AfterOpen"}));
        return;
    }
    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("b"));
    ds->Post();
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(2);
    ds->Post();
    // An edit fires `BeforeEdit`, `AfterEdit`, then the field's `OnChange` for `b`, then both post
    // events. An append fires the insert events and then the post events. Setting `ID` logs
    // nothing, since only `TEXT` has an `OnChange`.
    EXPECT_EQ(log, (QStringList{"BeforeOpen", "AfterOpen", "BeforeEdit", "AfterEdit", "change b", "BeforePost",
                                "AfterPost", "BeforeInsert", "AfterInsert", "BeforePost", "AfterPost"}));

    log.clear();
    const DataSetNotifyEvent saved = ds->BeforePost;
    // A detached handler is skipped: the next post logs only `AfterPost`, and the cleared
    // `OnChange` logs nothing.
    ds->BeforePost = nullptr;
    ds->FieldByName(QStringLiteral("TEXT")).OnChange = nullptr;
    ds->Edit();
    ds->FieldByName(QStringLiteral("TEXT")).SetAsString(QStringLiteral("c"));
    ds->Post();
    // The saved handler is attached again, and the second edit logs `BeforePost` once more.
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
    // The raised error leaves the edit pending, so the row can still be posted or cancelled.
    EXPECT_EQ(ds->State(), DataSetState::Edit);
}

TEST_P(DatasetEvents, ABeforePostRuleMaySettleThePostOrDetachItself)
{
    auto ds = Navrh({{1, 10, 1, "a"}});
    if (!Editable())
        return;
    // A rule that cancels the new row: nothing is stored, nothing raised.
    ds->BeforePost = [](Dataset& t) { t.Cancel(); };
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(2);
    EXPECT_NO_THROW(ds->Post());
    EXPECT_EQ(ds->State(), DataSetState::Browse);
    EXPECT_EQ(ds->RecordCount(), 1);
    // A rule that detaches itself, posts the row itself and attaches again.
    int volani = 0;
    std::function<void(Dataset&)> pravidlo;
    // The rule detaches itself so that its own `Post` does not call it again. It then starts an
    // edit on the posted row and attaches itself again. `pravidlo` is captured by reference, so
    // the handler attached again is this same function.
    pravidlo = [&](Dataset& t) {
        ++volani;
        t.BeforePost = nullptr;
        t.Post();
        t.Edit();
        t.BeforePost = pravidlo;
    };
    ds->BeforePost = pravidlo;
    ds->Append();
    ds->FieldByName(QStringLiteral("ID")).SetAsInteger(3);
    // The outer `Post` ends the edit the rule began without calling the rule a second time: one
    // call, two rows, browsing.
    ds->Post();
    EXPECT_EQ(volani, 1);
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->State(), DataSetState::Browse);
}

TEST_P(DatasetMasterDetail, TheDetailShowsTheRowsOfTheMastersCurrentRow)
{
    MasterDetail md = Linked();
    Dataset& master = *md.master;
    Dataset& detail = *md.detail;
    EXPECT_EQ(md.Dilce(), (QStringList{"1a", "1b"}));
    master.Next();
    // On master ID 2 the detail holds the single row `2a`.
    EXPECT_EQ(detail.RecordCount(), 1);
    EXPECT_EQ(md.Dilce(), (QStringList{"2a"}));
    master.Last();
    EXPECT_EQ(md.Dilce(), (QStringList{"3a", "3b", "3c"}));

    // While the master's controls are off its details wait.
    master.DisableControls();
    // With the master's controls off, its move to ID 1 does not reach the detail, which still
    // counts the three rows of ID 3.
    master.First();
    EXPECT_EQ(detail.RecordCount(), 3);
    master.EnableControls();
    EXPECT_EQ(md.Dilce(), (QStringList{"1a", "1b"}));
}

TEST_P(DatasetMasterDetail, ANewDetailRowTakesItsLinkAndAMovedOneDropsOut)
{
    MasterDetail md = Linked();
    Dataset& master = *md.master;
    Dataset& detail = *md.detail;
    // The master moves to ID 2, so the detail shows `2a`.
    master.FindKey({2});
    if (!Editable()) {
        EXPECT_THROW(detail.Append(), EDatabaseError);
        EXPECT_EQ(md.Dilce(), (QStringList{"2a"}));
        master.Close();
        // Closing the master lifts the link, so the detail counts all six rows.
        EXPECT_EQ(detail.RecordCount(), 6);
        return;
    }
    detail.Append();
    // The new row takes `VAZBA` 2 from the master's current row, and this filling does not count
    // as a change.
    EXPECT_EQ(detail.FieldByName(QStringLiteral("VAZBA")).AsInteger(), 2);
    EXPECT_FALSE(detail.Modified());
    detail.FieldByName(QStringLiteral("ID")).SetAsInteger(21);
    detail.FieldByName(QStringLiteral("DIL")).SetAsString(QStringLiteral("b"));
    detail.Post();
    EXPECT_EQ(md.Dilce(), (QStringList{"2a", "2b"}));

    detail.First();
    detail.Edit();
    // The row (2,20,a) moves to unit 3 and leaves the view, so only `2b` remains.
    detail.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(3);
    detail.Post();
    EXPECT_EQ(md.Dilce(), (QStringList{"2b"}));
    master.Last();
    // Under `VAZBA;ID`, unit 3 now holds IDs 20, 30, 31 and 32, read as `3a`, `3a`, `3b`, `3c`.
    EXPECT_EQ(md.Dilce(), (QStringList{"3a", "3a", "3b", "3c"}));

    // Closing the master lifts the link.
    master.Close();
    // Six rows plus the appended one make seven, all shown once the link is lifted.
    EXPECT_EQ(detail.RecordCount(), 7);
}

// A master that moves between rows of one key (here two compartments in
// one unit) leaves the detail on the same rows, back on the first; rows the
// detail gained or lost meanwhile show at the next move.
TEST_P(DatasetMasterDetail, AMasterMovingWithinOneKeyKeepsTheDetailRight)
{
    MasterDetail md;
    md.master = Make(QStringLiteral("ODDELENI"), {{"ID", FieldType::Float, 0}, {"VAZBA", FieldType::Float, 0}},
                     {{1.0, 7.0}, {2.0, 7.0}, {3.0, 8.0}});
    md.detail = Make(QStringLiteral("DILEC"),
                     {{"VAZBA", FieldType::Float, 0}, {"ID", FieldType::Float, 0}, {"DIL", FieldType::String, 2}},
                     {{7.0, 10.0, "a"}, {7.0, 11.0, "b"}, {8.0, 20.0, "a"}});
    Dataset& master = *md.master;
    Dataset& detail = *md.detail;
    master.SetIndexFieldNames(QStringLiteral("ID"));
    detail.SetIndexFieldNames(QStringLiteral("VAZBA;ID"));
    detail.SetMasterSource(&master);
    // Linked on the master's `VAZBA`, master IDs 1 and 2 share unit 7 and ID 3 is on unit 8.
    detail.SetMasterFields(QStringLiteral("VAZBA"));
    master.First();
    EXPECT_EQ(md.Dilce(), (QStringList{"7a", "7b"}));
    // The detail is moved off its first row so that the next master move can be seen to reset it.
    detail.Last();
    master.Next();  // the same unit
    EXPECT_TRUE(detail.Bof());
    EXPECT_EQ(detail.FieldByName(QStringLiteral("DIL")).AsString(), QStringLiteral("a"));
    EXPECT_EQ(md.Dilce(), (QStringList{"7a", "7b"}));
    if (!Editable())
        return;
    detail.First();
    detail.Edit();
    // Row (7,10,a) moves to unit 8, so only `7b` remains in unit 7, once the master has moved.
    detail.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(8);
    detail.Post();
    master.Prior();
    EXPECT_EQ(md.Dilce(), (QStringList{"7b"}));
    // The new row takes `VAZBA` 7 from the master's current row.
    detail.Append();
    detail.FieldByName(QStringLiteral("ID")).SetAsInteger(12);
    detail.FieldByName(QStringLiteral("DIL")).SetAsString(QStringLiteral("c"));
    detail.Post();
    master.Next();
    EXPECT_EQ(md.Dilce(), (QStringList{"7b", "7c"}));
    master.Last();
    // Unit 8 now holds IDs 10 and 20, both with `DIL` "a".
    EXPECT_EQ(md.Dilce(), (QStringList{"8a", "8a"}));
    detail.Last();
    detail.Delete();
    master.First();
    // The master moves away and back, so the detail shows the row deleted just before as gone.
    master.Last();
    EXPECT_EQ(md.Dilce(), (QStringList{"8a"}));
}

// What a walk of the view finds may be remembered under the view serial:
// it changes with everything a walk would meet differently, and stays while
// only the cursor moves (a master moving within one key included).
TEST_P(DatasetViewSerial, ChangesWithTheViewAndOnlyWithIt)
{
    MasterDetail md = Linked();
    Dataset& master = *md.master;
    Dataset& detail = *md.detail;
    // `ds` is the dataset whose serial is checked. `meni` says whether the step must change it,
    // and steps with `uprava` run only where the back end edits.
    struct Krok {
        const char* co;
        Dataset* ds;
        std::function<void()> proved;
        bool meni;
        bool uprava;  // changes rows: only where the back end edits
    } kroky[] = {
        {"moving the cursor", &master, [&] { master.Last(); master.Prior(); master.First(); master.Next(); }, false, false},
        {"a bookmark", &master, [&] { const Bookmark b = master.GetBookmark(); master.First(); master.GotoBookmark(b); }, false, false},
        {"finding a key", &master, [&] { master.FindKey({3}); }, false, false},
        {"reading", &master, [&] { (void)master.FieldByName(QStringLiteral("ODD")).AsString(); (void)master.RecordCount(); }, false, false},
        {"an edit cancelled", &master, [&] { master.Edit(); master.Cancel(); }, false, true},
        {"a value posted", &master, [&] { master.Edit(); master.FieldByName(QStringLiteral("ODD")).SetAsString(QStringLiteral("x")); master.Post(); }, true, true},
        {"a row appended", &master, [&] { master.Append(); master.FieldByName(QStringLiteral("ID")).SetAsInteger(4); master.Post(); }, true, true},
        {"a row deleted", &master, [&] { master.Last(); master.Delete(); }, true, true},
        {"a pending edit posted by a move", &master, [&] { master.First(); master.Edit(); master.FieldByName(QStringLiteral("ODD")).SetAsString(QStringLiteral("y")); master.Next(); }, true, true},
        {"a range applied", &master, [&] { master.SetRange({2}, {3}); }, true, false},
        {"the range cancelled", &master, [&] { master.CancelRange(); }, true, false},
        {"another order", &master, [&] { master.SetIndexFieldNames(QStringLiteral("ODD")); }, true, false},
        {"closed", &master, [&] { master.Close(); }, true, false},
        {"opened", &master, [&] { master.Open(); }, true, false},
        // Only where the master ends matters: the detail follows it lazily.
        {"the master on another key", &detail, [&] {
             // The master's index was switched to `ODD` by an earlier step, so it is set back to
             // `ID`. The master then ends on a row with an ID different from the one it left.
             const int id = master.FieldByName(QStringLiteral("ID")).AsInteger();
             master.SetIndexFieldNames(QStringLiteral("ID"));
             master.First();
             if (master.FieldByName(QStringLiteral("ID")).AsInteger() == id)
                 master.Next();
         }, true, false},
        {"the master on the same row", &detail, [&] { master.GotoBookmark(master.GetBookmark()); }, false, false},
        {"the detail walked", &detail, [&] { for (detail.First(); !detail.Eof(); detail.Next()) {} }, false, false},
    };
    for (const Krok& k : kroky) {
        if (k.uprava && !Editable())
            continue;
        // The serial is read before the step, so any change it reports comes from this step alone.
        const uint64_t pred = k.ds->ViewSerial();
        k.proved();
        // While a dataset is open its serial is never 0. A closed dataset is only checked for a
        // change.
        if (k.ds->Active()) {
            EXPECT_NE(k.ds->ViewSerial(), 0u) << k.co;
        }
        EXPECT_EQ(k.ds->ViewSerial() != pred, k.meni) << k.co;
    }
    // No other dataset ever has a serial this one had.
    const uint64_t serial = detail.ViewSerial();
    auto jina = Navrh({{1, 10, 1, "a"}});
    EXPECT_NE(jina->ViewSerial(), serial);
    EXPECT_NE(jina->ViewSerial(), master.ViewSerial());
}

// However the master moved before, a read of the detail sees the rows of
// the master's current row, with the cursor back before the first of them;
// so does a detail of the detail read before the detail itself. A master
// that enters the key state or turns its controls off after the moves
// leaves its detail on the row it moved to.
TEST_P(DatasetMasterDetail, ADetailReadAfterSeveralMasterMovesSeesTheMastersCurrentRows)
{
    // Per master row 1, 2, 3: its detail rows, and the "POROST" row of the
    // first of them.
    const QStringList dilce[] = {{"1a", "1b"}, {"2a"}, {"3a", "3b", "3c"}};
    // These are the `POR` values of detail IDs 10, 20 and 30, the first detail row of master rows
    // 1, 2 and 3.
    const char* porosty[] = {"x", "z", "w"};
    using Read = std::function<QString(MasterDetail&, Dataset& porost)>;
    // Each read returns text compared against the entry of `expected` at the same position, so a
    // new read needs a new expected entry in the same place.
    const std::vector<std::pair<const char*, Read>> reads = {
        {"RecordCount", [](MasterDetail& md, Dataset&) { return QString::number(md.detail->RecordCount()); }},
        {"Bof and Eof",
         [](MasterDetail& md, Dataset&) {
             // A detail with rows, reset to its first row, reads `bof` and not `eof`.
             return QString::fromLatin1(md.detail->Bof() ? "bof" : "") + QString::fromLatin1(md.detail->Eof() ? "eof" : "");
         }},
        {"a field", [](MasterDetail& md, Dataset&) { return md.detail->FieldByName(QStringLiteral("DIL")).AsString(); }},
        {"a walk", [](MasterDetail& md, Dataset&) { return md.Dilce().join(QLatin1Char(',')); }},
        {"Last", [](MasterDetail& md, Dataset&) {
             md.detail->Last();
             return md.detail->FieldByName(QStringLiteral("DIL")).AsString();
         }},
        {"a key search",
         [](MasterDetail& md, Dataset&) {
             QString found;
             for (double id : {10.0, 11.0, 20.0, 30.0, 31.0, 32.0})
                 if (md.detail->FindKey({md.detail->FieldByName(QStringLiteral("VAZBA")).Value(), id}))
                     found += QString::number(id) + QLatin1Char(' ');
             return found.trimmed();
         }},
        {"a bookmark", [](MasterDetail& md, Dataset&) {
             const Bookmark b = md.detail->GetBookmark();
             // The current row is the first detail row, so `RecNo` is 1. The valid bookmark prints
             // as `1`, giving `11`.
             return QString::number(md.detail->BookmarkValid(b)) + QString::number(md.detail->RecNo());
         }},
        {"the key state of the master",
         [](MasterDetail& md, Dataset&) {
             // Entering the master's key state after the moves does not move the detail off the
             // rows it moved to.
             md.master->SetKey();
             md.master->FieldByName(QStringLiteral("ID")).SetAsInteger(2);
             const QString count = QString::number(md.detail->RecordCount());
             md.master->Cancel();
             return count;
         }},
        {"the master's controls off",
         [](MasterDetail& md, Dataset&) {
             // Moves made with the master's controls off do not reach the detail, so it still
             // counts the rows of the row the earlier moves ended on.
             md.master->DisableControls();
             md.master->Last();
             md.master->Prior();
             const QString count = QString::number(md.detail->RecordCount());
             md.master->EnableControls();
             return count;
         }},
        {"the detail's detail", [](MasterDetail&, Dataset& porost) {
             // `POROST` is linked on detail `ID`, and each first detail ID has one `POROST` row.
             // For row 3 this gives `w1`.
             return porost.FieldByName(QStringLiteral("POR")).AsString() + QString::number(porost.RecordCount());
         }},
    };
    // The master's moves and the row they end on.
    const std::pair<const char*, int> moves[] = {{"NN", 3}, {"NNP", 2}, {"LF", 1}, {"LPPN", 2}, {"NNNNN", 3}, {"LPK1", 1}};
    for (const auto& [sequence, row] : moves) {
        const QStringList rows = dilce[row - 1];
        const QString expected[] = {
            QString::number(rows.size()),
            QStringLiteral("bof"),
            rows.first().mid(1),
            rows.join(QLatin1Char(',')),
            rows.last().mid(1),
            row == 1 ? QStringLiteral("10 11") : row == 2 ? QStringLiteral("20") : QStringLiteral("30 31 32"),
            QStringLiteral("11"),
            QString::number(rows.size()),
            QString::number(rows.size()),
            QLatin1String(porosty[row - 1]) + QLatin1Char('1'),
        };
        for (size_t r = 0; r < reads.size(); ++r) {
            // Each read gets fresh datasets, so one read's moves cannot affect another. On the
            // ODBC back ends the tables are dropped and made again each time.
            MasterDetail md = Linked();
            std::unique_ptr<Dataset> porost =
                Make(QStringLiteral("POROST"), {{"VAZBA", FieldType::Float, 0}, {"POR", FieldType::String, 2}},
                     {{10.0, "x"}, {11.0, "y"}, {20.0, "z"}, {30.0, "w"}});
            porost->SetIndexFieldNames(QStringLiteral("VAZBA"));
            porost->SetMasterSource(md.detail.get());
            porost->SetMasterFields(QStringLiteral("ID"));
            // Both detail cursors are moved off their first rows, so the reads show the reset that
            // the master's moves bring.
            md.detail->Last();
            porost->Last();
            for (const char* m = sequence; *m; ++m) {
                switch (*m) {
                case 'N': md.master->Next(); break;
                case 'P': md.master->Prior(); break;
                case 'F': md.master->First(); break;
                case 'L': md.master->Last(); break;
                case 'K': md.master->FindKey({QString(QLatin1Char(*++m)).toInt()}); break;
                }
            }
            EXPECT_EQ(reads[r].second(md, *porost), expected[r]) << sequence << ": " << reads[r].first;
        }
    }
}

TEST_P(DatasetMasterDetail, ADetailOutlivesItsMaster)
{
    MasterDetail md = Linked();
    Dataset& detail = *md.detail;
    EXPECT_EQ(detail.RecordCount(), 2);
    // When the master is destroyed the detail lets go of it and falls back to all six rows.
    md.master.reset();
    EXPECT_EQ(detail.MasterSource(), nullptr);
    EXPECT_EQ(detail.RecordCount(), 6);
}

}  // namespace

// Runs on the memory back end only. The fourth argument of `AddIndex` names the fields that sort
// descending; `ixDescending` reverses every field.
TEST(DatasetDescendingIndex, DescendingFieldsOrderKeysAndRanges)
{
    auto table = NewMemoryDataset();
    Dataset& ds = *table;
    ds.GetFieldDefs().Add(QStringLiteral("ODD"), FieldType::Integer);
    ds.GetFieldDefs().Add(QStringLiteral("PLO"), FieldType::Integer);
    ds.CreateTable();
    // The rows are appended out of order, so each index's order must come from the index and not
    // from the order of insertion.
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
        // Each case adds a new index, `i0` to `i3`, so `i1` below is the one with `PLO`
        // descending.
        const QString name = QStringLiteral("i%1").arg(n++);
        ds.AddIndex(name, QStringLiteral("ODD;PLO"), c.options, QString::fromLatin1(c.descFields));
        ds.SetIndexName(name);
        EXPECT_EQ(order(), c.expected) << c.descFields;
    }
    // Keys and ranges follow the descending order.
    ds.SetIndexName(QStringLiteral("i1"));
    EXPECT_TRUE(ds.FindKey({1, 20}));
    // Under `i1`, the row after (1,20) is (1,10).
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PLO")).AsInteger(), 10);
    // In descending `PLO`, 25 falls between 30 and 20, so the first row at or after the key is
    // (1,20).
    ds.FindNearest({1, 25});
    EXPECT_EQ(ds.FieldByName(QStringLiteral("PLO")).AsInteger(), 20);
    // The range keeps the descending order within `ODD` 2: 30 comes before 10.
    ds.SetRange({2}, {2});
    EXPECT_EQ(order(), QStringList({"2/30", "2/10"}));
}
