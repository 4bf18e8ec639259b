// Writing Paradox tables so that nothing is lost: the block limit of the
// 16-bit block links, a crash at each step of replacing the .DB and the .PX
// (through the writer's before-replace hook), the index rebuilt when a table
// is next opened for writing, and the header's auto-increment counter.
#include "platform/Exception.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "platform/TextCodec.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace lhp;
using namespace lhp::test;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The blocks of a .DB or .PX, after its header.
QByteArray IndexBlocks(const QByteArray& px)
{
    if (px.size() < 4)
        return QByteArray();
    const int headerSize = static_cast<unsigned char>(px[2]) | (static_cast<unsigned char>(px[3]) << 8);
    return px.mid(headerSize);
}

std::vector<const std::vector<QVariant>*> RowsOf(const std::vector<std::vector<QVariant>>& rows)
{
    std::vector<const std::vector<QVariant>*> out;
    for (const auto& r : rows)
        out.push_back(&r);
    return out;
}

class ParadoxWriteTest : public ::testing::Test {
protected:
    void TearDown() override { SetParadoxBeforeReplaceHook(nullptr); }
    TempDir dir;
};

TEST_F(ParadoxWriteTest, ATableOverTheBlockLimitIsRefusedAndTheOldFilesStay)
{
    // 33 fields of 255 bytes: one record to a 16 kB block, so 65,536 rows
    // need one block more than a block link can name.
    QStringList fields;
    for (int i = 1; i <= 33; ++i)
        fields << QStringLiteral("T%1:A255").arg(i);
    const QString path = WriteParadoxFixture(dir.File(QStringLiteral("SIROKA.DB")),
                                             ParadoxFixture{fields.join(QLatin1Char(',')), 1, 1250, QString(), {{"a"}, {"b"}}});
    const ParadoxContent content = ReadParadoxFile(path);
    WriteParadoxFile(path, content.header, QString(), RowsOf(content.rows));
    const QByteArray db = ReadAll(path);
    const QByteArray px = ReadAll(dir.File(QStringLiteral("SIROKA.PX")));
    ASSERT_FALSE(px.isEmpty());

    const std::vector<QVariant> row(33, QVariant(QStringLiteral("x")));
    const std::vector<const std::vector<QVariant>*> rows(65536, &row);
    try {
        WriteParadoxFile(path, content.header, QString(), rows);
        ADD_FAILURE() << "written";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Tabulka SIROKA.DB by potřebovala 65536 bloků, soubor Paradox jich pojme "
                                            "nejvýš 65535; tabulka zůstává beze změny"));
    }
    EXPECT_EQ(ReadAll(path), db);
    EXPECT_EQ(ReadAll(dir.File(QStringLiteral("SIROKA.PX"))), px);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), (QStringList{QStringLiteral("SIROKA.DB"), QStringLiteral("SIROKA.PX")}));
}

// 300 rows of 10 bytes: two data blocks of up to 204 rows.
ParadoxFixture Kody(int rows)
{
    ParadoxFixture f{QStringLiteral("ID:I, KOD:A6"), 1, 1250, QString(), {}};
    for (int i = 1; i <= rows; ++i)
        f.rows.push_back({i * 2, QStringLiteral("k%1").arg(i)});
    return f;
}

TEST_F(ParadoxWriteTest, ACrashAtEachReplaceStepLeavesATableWhoseIndexMatchesItsRows)
{
    struct Case {
        const char* what;
        int crashAt;  // the hook call that throws: 0 before the .DB is replaced, 1 before the .PX
        std::function<void(std::vector<std::vector<QVariant>>&)> change;
    };
    const auto append = [](std::vector<std::vector<QVariant>>& rows) { rows.push_back({999, QStringLiteral("nový")}); };
    // Same count of rows, but every block starts with another key.
    const auto insertFirst = [](std::vector<std::vector<QVariant>>& rows) {
        rows.insert(rows.begin(), {1, QStringLiteral("první")});
        rows.pop_back();
    };
    const std::vector<Case> cases = {
        {"append, crash before the table", 0, append},
        {"append, crash between table and index", 1, append},
        {"keys shifted, crash before the table", 0, insertFirst},
        {"keys shifted, crash between table and index", 1, insertFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteParadoxFixture(dir.File(QStringLiteral("KODY.DB")), Kody(300));
        const auto before = ReadParadoxRaw(path).rows;
        ParadoxContent content = ReadParadoxFile(path);
        WriteParadoxFile(path, content.header, QString(), RowsOf(content.rows));  // with its index
        ASSERT_EQ(ReadParadoxRaw(path, true).rows, before);
        const QByteArray oldDb = ReadAll(path), oldPx = ReadAll(dir.File(QStringLiteral("KODY.PX")));

        c.change(content.rows);
        const auto rows = RowsOf(content.rows);
        int calls = 0;
        QStringList replaced;
        SetParadoxBeforeReplaceHook([&](const QString& p) {
            replaced << QFileInfo(p).fileName();
            if (calls++ == c.crashAt)
                throw EInOutError(QStringLiteral("simulated crash"));
        });
        EXPECT_THROW(WriteParadoxFile(path, content.header, QString(), rows), EInOutError);
        SetParadoxBeforeReplaceHook(nullptr);
        EXPECT_EQ(replaced, QStringList({QStringLiteral("KODY.DB"), QStringLiteral("KODY.PX")}).mid(0, c.crashAt + 1));
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), (QStringList{QStringLiteral("KODY.DB"), QStringLiteral("KODY.PX")}));
        EXPECT_EQ(ReadAll(dir.File(QStringLiteral("KODY.PX"))), oldPx);  // the index is the old one either way
        if (c.crashAt == 0) {
            EXPECT_EQ(ReadAll(path), oldDb);
            EXPECT_EQ(ReadParadoxRaw(path, true).rows, before);
            continue;
        }
        // The new table with the old index. Read-only opening leaves it; the
        // next opening for writing rebuilds the index from the table.
        std::vector<QVariantList> expected;
        for (const auto& r : content.rows)
            expected.push_back(QVariantList(r.begin(), r.end()));
        EXPECT_EQ(ReadParadoxRaw(path).rows.size(), expected.size());
        {
            ParadoxTable t(path);
            t.SetReadOnly(true);
            t.Open();
        }
        EXPECT_EQ(ReadAll(dir.File(QStringLiteral("KODY.PX"))), oldPx);
        {
            ParadoxTable t(path);
            t.Open();
            EXPECT_EQ(t.RecordCount(), int(expected.size()));
        }
        // The index blocks are the ones a whole write of these rows gives
        // (the header holds pointers of pxlib's that differ from run to run).
        TempDir clean;
        WriteParadoxFile(clean.File(QStringLiteral("KODY.DB")), content.header, QString(), rows);
        const QByteArray repaired = IndexBlocks(ReadAll(dir.File(QStringLiteral("KODY.PX"))));
        EXPECT_TRUE(repaired == IndexBlocks(ReadAll(clean.File(QStringLiteral("KODY.PX")))));
        EXPECT_FALSE(repaired == IndexBlocks(oldPx));
        const auto raw = ReadParadoxRaw(path, true);
        EXPECT_EQ(raw.rows, ReadParadoxRaw(path).rows);
        ASSERT_EQ(raw.rows.size(), expected.size());
        EXPECT_EQ(raw.rows.front()[0].toInt(), expected.front()[0].toInt());
        EXPECT_EQ(raw.rows.back()[0].toInt(), expected.back()[0].toInt());

        // An index that matches is left as it is.
        const QByteArray rebuilt = ReadAll(dir.File(QStringLiteral("KODY.PX")));
        {
            ParadoxTable t(path);
            t.Open();
        }
        EXPECT_EQ(ReadAll(dir.File(QStringLiteral("KODY.PX"))), rebuilt);
    }
}

// The index a write leaves matches its table, so opening the table for
// writing leaves it alone: no rows (an index without entries, still a
// primary index by its header), one data block, several blocks, and blocks
// that hold more than 127 rows each (the counts of an index entry are in the
// field encoding).
TEST_F(ParadoxWriteTest, TheIndexOfAWrittenTableNeedsNoRepair)
{
    const struct {
        const char* what;
        ParadoxFixture table;
    } cases[] = {
        {"no rows", Kody(0)},
        {"one block", Kody(3)},
        {"two full blocks", Kody(300)},
        {"many blocks", Kody(5000)},
        {"two keys", ParadoxFixture{QStringLiteral("A:S, B:A3, C:N"), 2, 1250, QString(), {{1, "x", 1.5}, {2, "y", 2.5}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = WriteParadoxFixture(dir.File(QStringLiteral("KODY.DB")), c.table);
        ParadoxContent content = ReadParadoxFile(path);
        WriteParadoxFile(path, content.header, QString(), RowsOf(content.rows));
        const QByteArray px = ReadAll(dir.File(QStringLiteral("KODY.PX")));
        ASSERT_GT(px.size(), 4);
        EXPECT_EQ(int(px[4]), 1) << "file type of a primary index";
        EXPECT_EQ(ReadParadoxRaw(path, true).rows.size(), c.table.rows.size());  // pxlib takes it with its table
        EXPECT_FALSE(RepairParadoxPrimaryIndex(path, content.header));
        EXPECT_TRUE(ReadAll(dir.File(QStringLiteral("KODY.PX"))) == px);
        {
            ParadoxTable t(path);
            t.Open();
            EXPECT_EQ(t.RecordCount(), int(content.rows.size()));
        }
        EXPECT_TRUE(ReadAll(dir.File(QStringLiteral("KODY.PX"))) == px);
    }
}

TEST_F(ParadoxWriteTest, TheAutoIncrementCounterIsKeptAndAdvanced)
{
    ParadoxFixture f{QStringLiteral("ID:+, NAZEV:A10"), 1, 1250, QString(),
                     {{1, "jedna"}, {2, "dvě"}, {3, "tři"}, {6, "šest"}}, 10};
    const QString path = WriteParadoxFixture(dir.File(QStringLiteral("CITAC.DB")), f);
    ASSERT_EQ(ReadParadoxRaw(path).autoInc, 10);
    {
        ParadoxTable t(path);
        t.Open();
        ASSERT_TRUE(t.FindKey({2}));
        t.Edit();
        t.FieldByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("upraveno"));
        t.Post();
    }
    EXPECT_EQ(ReadParadoxRaw(path).autoInc, 10);  // rows go up to 6 only
    {
        ParadoxTable t(path);
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("nový"));
        t.Post();
        EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 11);
        t.Append();
        t.FieldByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("další"));
        t.Post();
        EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 12);
    }
    const auto raw = ReadParadoxRaw(path, true);
    EXPECT_EQ(raw.autoInc, 12);
    ASSERT_EQ(raw.rows.size(), 6u);
    EXPECT_EQ(raw.rows[4][0].toInt(), 11);
    EXPECT_EQ(raw.rows[5][1].toString(), QStringLiteral("další"));
}


TEST_F(ParadoxWriteTest, RowsOfTheRowEngineAreWrittenAsTheirValuesWould)
{
    // Tables write their rows straight from the packed blocks: the file
    // must be the one the same values give, for every field type, blanks,
    // numbers a field cuts, and texts narrow (in the rows' code page or
    // not) and wide, printable or not, longer than the field.
    const std::vector<FieldDef> fields{
        {QStringLiteral("ID"), FieldType::AutoInc, 0, false},   {QStringLiteral("T"), FieldType::String, 6, false},
        {QStringLiteral("S"), FieldType::SmallInt, 0, false},   {QStringLiteral("I"), FieldType::Integer, 0, false},
        {QStringLiteral("N"), FieldType::Float, 0, false},      {QStringLiteral("C"), FieldType::Currency, 0, false},
        {QStringLiteral("D"), FieldType::Date, 0, false},       {QStringLiteral("L"), FieldType::Boolean, 0, false},
    };
    const QVariant blank;
    // A text is followed by a blank field, so that nothing written after
    // it hides bytes it ran over.
    const std::vector<std::vector<QVariant>> values{
        {blank, blank, blank, blank, blank, blank, blank, blank},
        {1, QStringLiteral("ab"), 7, -123456, 2.5, 19.99, QDate(2023, 1, 15), true},
        {3, QStringLiteral("Čáp"), -32768, 2147483647, 1e300, 0.0, QDate(9999, 12, 31), true},
        {4, QStringLiteral("abcdefgh"), blank, 0, -0.0, -1e-300, QDate(1, 1, 1), false},
        {9, QStringLiteral("žluťoučký"), blank, 1, 1.0, 1.0, QDate(2000, 2, 29), true},
        {10, QStringLiteral("x\u001a\u001c"), blank, 2, 2.0, 2.0, QDate(1970, 1, 1), false},
        {11, QStringLiteral("~\u007f"), blank, 3, 3.0, 3.0, QDate(1899, 12, 30), false},
        {12, QStringLiteral("Smrk \u03c0"), blank, 4, 4.0, 4.0, blank, blank},
        {13, QStringLiteral("a\u0000b"), blank, 5, 5.0, 5.0, blank, blank},
        {14, QString(), 70000, 6, 6.0, 6.0, blank, blank},
    };
    std::vector<FieldType> types;
    for (const FieldDef& f : fields)
        types.push_back(f.DataType);
    for (const int codepage : {1250, 852}) {
        for (const std::optional<Codepage> narrow : {std::optional<Codepage>(Codepage::Windows1250),
                                                     std::optional<Codepage>(Codepage::Cp852), std::optional<Codepage>()}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(codepage).arg(narrow ? int(*narrow) : -1).toStdString());
            ParadoxHeader header;
            header.fields = fields;
            header.codepage = codepage;
            header.keyFields = 1;
            header.autoInc = 12;
            RowLayout layout;
            layout.Build(types, narrow);
            std::vector<RowBlock*> rows;
            for (const auto& v : values)
                rows.push_back(layout.Pack(rows.size() + 1, v));
            QDir().mkpath(dir.File(QStringLiteral("hodnoty")));
            QDir().mkpath(dir.File(QStringLiteral("radky")));
            const QString byValues = dir.File(QStringLiteral("hodnoty/TABULKA.DB"));
            const QString byRows = dir.File(QStringLiteral("radky/TABULKA.DB"));
            WriteParadoxFile(byValues, header, QString(), RowsOf(values));
            WriteParadoxFile(byRows, header, QString(), layout, rows);
            for (RowBlock* r : rows)
                RowLayout::Free(r);
            // The headers come from pxlib, which leaves some of its memory
            // in them; the blocks after them are the rows.
            const QByteArray expected = ReadAll(byValues);
            ASSERT_GT(expected.size(), 0);
            EXPECT_TRUE(IndexBlocks(ReadAll(byRows)) == IndexBlocks(expected));
            EXPECT_TRUE(IndexBlocks(ReadAll(dir.File(QStringLiteral("radky/TABULKA.PX"))))
                        == IndexBlocks(ReadAll(dir.File(QStringLiteral("hodnoty/TABULKA.PX")))));
            const ParadoxRaw raw = ReadParadoxRaw(byRows, true);
            EXPECT_EQ(raw.autoInc, 14);
            EXPECT_EQ(raw.rows.size(), values.size());
        }
    }
}

TEST_F(ParadoxWriteTest, TextsAreWrittenInTheHeadersCodePageCutToTheField)
{
    // Printable ASCII goes byte for byte, the rest through the code page
    // (which in 852 swaps some controls); both are cut to the field's length
    // in bytes.
    const QString texts[] = {QStringLiteral("ab"), QStringLiteral("abcdefgh"), QStringLiteral("~\u007f"),
                             QStringLiteral("x\u001a\u001c"),
                             QStringLiteral("Čáp"), QStringLiteral("žluťoučký"), QStringLiteral("a\u0000b")};
    for (const int codepage : {1250, 852}) {
        SCOPED_TRACE(codepage);
        ParadoxHeader header;
        header.codepage = codepage;
        header.fields.push_back(FieldDef{QStringLiteral("T"), FieldType::String, 5, false});
        std::vector<std::vector<QVariant>> rows;
        for (const QString& t : texts)
            rows.push_back({t});
        const QString path = dir.File(QStringLiteral("TEXTY%1.DB").arg(codepage));
        WriteParadoxFile(path, header, QString(), RowsOf(rows));
        const ParadoxRaw raw = ReadParadoxRaw(path);
        ASSERT_EQ(raw.rows.size(), std::size(texts));
        const Codepage cp = codepage == 852 ? Codepage::Cp852 : Codepage::Windows1250;
        for (size_t i = 0; i < std::size(texts); ++i) {
            QByteArray bytes = Encode(texts[i], cp).left(5);
            bytes.truncate(qstrnlen(bytes.constData(), size_t(bytes.size())));  // a blank field ends at a zero byte
            EXPECT_EQ(raw.rows[i].at(0).toString(), Decode(bytes, cp)) << i;
        }
    }
}

}  // namespace
