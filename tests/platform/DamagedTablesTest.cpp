// Damaged and hostile table files: the Paradox and dBASE readers raise their
// Czech error on every damage, never crash, read outside a buffer or
// allocate by a count the file has not proved (the sanitizers of the test
// build watch the rest). The files are real tables written by the fixture
// libraries, then cut short or patched.
#include "platform/DbfTable.h"
#include "platform/Exception.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

using namespace lhp;
using lhp::test::DbfFixture;
using lhp::test::ParadoxFixture;
using lhp::test::TempDir;
using lhp::test::WriteDbfFixture;
using lhp::test::WriteParadoxFixture;

namespace {

// Writes the low `width` bytes of value at `at`, least significant first, as the table headers
// store numbers; for example, 233 at width 2 becomes 0xE9 then 0x00.
void PutLE(QByteArray& bytes, qsizetype at, quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// Reads from the highest byte down, shifting each one in below the ones before it, so bytes 0x35
// 0x00 at width 2 give 53.
quint64 GetLE(const QByteArray& bytes, qsizetype at, int width)
{
    quint64 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A failed open is only an EXPECT, so the test goes on with the empty array that readAll returns.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// ------------------------------------------------------------ Paradox

// A keyed table over two data blocks with every field kind the layer reads:
// 53-byte records, 2 kB blocks of 38 records each.
QString WriteRealParadox(const TempDir& dir, const QString& name, const QString& password = QString())
{
    // The eight field kinds make a 53-byte record: I 4, A6 6, A20 20, N 8, D 4, L 1, S 2 and $ 8.
    ParadoxFixture f{QStringLiteral("ID:I, KOD:A6, NAZEV:A20, PLOCHA:N, DATUM:D, PLATI:L, POCET:S, CENA:$"), 1, 1250,
                     password, {}};
    // Seventy rows fill the first block's 38 records and leave 32 in the second, which the block
    // cases below patch.
    for (int i = 1; i <= 70; ++i)
        f.rows.push_back({i, QStringLiteral("k%1").arg(i), QStringLiteral("Žluťoučký kůň %1").arg(i), i * 0.5,
                          QDate(2020, 1, 1).addDays(i), i % 2 == 0, -i, i * 10.0});
    return WriteParadoxFixture(dir.File(name), f);
}

// The error of reading the table's rows (`rows`) or of counting them from
// its header alone; empty when the table read.
QString ErrorOf(const QString& path, bool rows)
{
    // Only EDatabaseError is caught, so any other exception or crash fails the test instead of
    // passing as an error text.
    try {
        if (rows)
            ReadParadoxFile(path);
        else
            ParadoxRecordCount(path);
    } catch (const EDatabaseError& e) {
        return e.Message;
    }
    return QString();
}

// Places in a table's header as pxlib writes it (level 7: the field list
// follows the data header at 0x78).
constexpr int kRecordSize = 0x00, kHeaderSize = 0x02, kFileType = 0x04, kMaxTableSize = 0x05, kNumRecords = 0x06,
              kFileBlocks = 0x0C, kFirstBlock = 0x0E, kNumFields = 0x21, kVersion = 0x39, kFieldInfo = 0x78;

struct ParadoxLayout {
    int headerSize, blockSize, recordSize;
    // Blocks are numbered from 1 and follow the header back to back, so Block(1) is headerSize and
    // Block(2) is headerSize + 2048. The cases below patch a block's next-block link at its offset
    // 0 and its length at offset 4.
    qsizetype Block(int n) const { return headerSize + qsizetype(n - 1) * blockSize; }
};

ParadoxLayout LayoutOf(const QByteArray& b)
{
    // The block size is the max-table-size byte times 0x400, which gives the fixture's 2 kB
    // blocks.
    return {int(GetLE(b, kHeaderSize, 2)), int(GetLE(b, kMaxTableSize, 1)) * 0x400, int(GetLE(b, kRecordSize, 2))};
}

TEST(DamagedParadoxTable, TheRealFixtureReadsWhole)
{
    TempDir dir;
    // An empty password writes a plain table and "qv" an encrypted one; both must read back all 70
    // rows and the same count from the header alone.
    for (const QString& password : {QString(), QStringLiteral("qv")}) {
        const ParadoxContent c = ReadParadoxFile(WriteRealParadox(dir, QStringLiteral("CELA.DB"), password));
        ASSERT_EQ(c.rows.size(), 70u);
        EXPECT_EQ(ParadoxRecordCount(dir.File(QStringLiteral("CELA.DB"))), 70);
        EXPECT_EQ(c.rows[69][2].toString(), QStringLiteral("Žluťoučký kůň 70"));
        const QByteArray bytes = ReadAll(dir.File(QStringLiteral("CELA.DB")));
        EXPECT_EQ(GetLE(bytes, kFileBlocks, 2), 2u);  // the cases below rely on two blocks
    }
}

TEST(DamagedParadoxTable, EveryTruncationRaisesTheCzechError)
{
    TempDir dir;
    // Every length of the plain table; of the encrypted one, a sample with
    // the edges of the header and the blocks.
    for (const QString& password : {QString(), QStringLiteral("qv")}) {
        SCOPED_TRACE(password.toStdString());
        const QByteArray whole = ReadAll(WriteRealParadox(dir, QStringLiteral("CELA.DB"), password));
        const ParadoxLayout l = LayoutOf(whole);
        const QString part = dir.File(QStringLiteral("CAST.DB"));
        // Every strict prefix is tried, from the empty file to one byte short of the whole.
        for (qsizetype n = 0; n < whole.size(); ++n) {
            // Below the header, n - headerSize is negative and so is the remainder, which keeps
            // every header length in the sample.
            const qsizetype inBlock = (n - l.headerSize) % l.blockSize;
            // For the encrypted table, a length is kept only if it is a multiple of 61, is at most
            // 0x80, or falls in the first 9 bytes or the last byte of a block.
            if (!password.isEmpty() && n % 61 != 0 && n > 0x80 && inBlock > 8 && inBlock < l.blockSize - 1)
                continue;
            dir.Write(QStringLiteral("CAST.DB"), whole.left(n));
            // Reading the rows, and counting them from the header alone.
            for (const bool rows : {true, false}) {
                const QString chyba = ErrorOf(part, rows);
                // Only the common prefix is checked, because the detail depends on which check
                // meets the cut first.
                EXPECT_TRUE(chyba.startsWith(QStringLiteral("Tabulka CAST.DB je")))
                    << n << " bytes" << (rows ? "" : " (count)") << ": " << chyba.toStdString();
            }
        }
    }
}

TEST(DamagedParadoxTable, DamagedHeadersAndBlocksRaiseTheCzechError)
{
    struct Case {
        const char* what;
        std::function<void(QByteArray&, const ParadoxLayout&)> damage;
        const char* detail;  // after "Tabulka POKAZ.DB je poškozená: "
    };
    // 0x80000000 is read as a signed count, hence -2147483648. Field offsets step 2 bytes a field,
    // type then length, so kFieldInfo + 6 * 2 + 1 is the length of field 7, POCET.
    const std::vector<Case> cases = {
        {"huge record count", [](QByteArray& b, auto&) { PutLE(b, kNumRecords, 0x7FFFFFFF, 4); },
         "počet záznamů 2147483647 přesahuje velikost souboru"},
        {"negative record count", [](QByteArray& b, auto&) { PutLE(b, kNumRecords, 0x80000000u, 4); },
         "počet záznamů -2147483648 přesahuje velikost souboru"},
        {"one record more than the blocks hold", [](QByteArray& b, auto&) { PutLE(b, kNumRecords, 71, 4); },
         "počet záznamů 71 neodpovídá blokům (70)"},
        {"raised field length", [](QByteArray& b, auto&) { PutLE(b, kFieldInfo + 2 * 2 + 1, 200, 1); },
         "délka záznamu 53 neodpovídá polím (233)"},
        {"raised field length and record size",
         [](QByteArray& b, auto&) {
             // Raising NAZEV from 20 to 200 makes the fields add up to 53 - 20 + 200 = 233. With
             // the record size raised to match, the field check passes, and 70 records of 233
             // bytes then overrun the file.
             PutLE(b, kFieldInfo + 2 * 2 + 1, 200, 1);
             PutLE(b, kRecordSize, 233, 2);
         },
         "počet záznamů 70 přesahuje velikost souboru"},
        {"short field of one byte", [](QByteArray& b, auto&) { PutLE(b, kFieldInfo + 6 * 2 + 1, 1, 1); },
         "pole 7 má chybnou délku"},
        {"unknown field type", [](QByteArray& b, auto&) { PutLE(b, kFieldInfo + 1 * 2, 0x30, 1); },
         "pole 2 neznámého typu 48"},
        {"no fields", [](QByteArray& b, auto&) { PutLE(b, kNumFields, 0, 2); }, "chybný počet polí (0)"},
        {"more fields than the header holds", [](QByteArray& b, auto&) { PutLE(b, kNumFields, 30000, 2); },
         "chybný počet polí (30000)"},
        {"unknown file type", [](QByteArray& b, auto&) { PutLE(b, kFileType, 9, 1); }, "neznámý typ souboru (9)"},
        {"an index, not a table", [](QByteArray& b, auto&) { PutLE(b, kFileType, 1, 1); }, "neznámý typ souboru (1)"},
        {"unknown version", [](QByteArray& b, auto&) { PutLE(b, kVersion, 0x20, 1); }, "neznámá verze nebo velikost bloku"},
        {"zero block size", [](QByteArray& b, auto&) { PutLE(b, kMaxTableSize, 0, 1); },
         "neznámá verze nebo velikost bloku"},
        {"header longer than the file", [](QByteArray& b, auto&) { PutLE(b, kHeaderSize, 0xF000, 2); },
         "soubor je kratší než hlavička"},
        {"zero record size", [](QByteArray& b, auto&) { PutLE(b, kRecordSize, 0, 2); },
         "délka záznamu 0 neodpovídá polím (53)"},
        {"more blocks than the file holds", [](QByteArray& b, auto&) { PutLE(b, kFileBlocks, 200, 2); },
         "bloky přesahují konec souboru"},
        {"first block beyond the blocks", [](QByteArray& b, auto&) { PutLE(b, kFirstBlock, 9, 2); },
         "chybné propojení bloků"},
        {"block link beyond the file", [](QByteArray& b, const ParadoxLayout& l) { PutLE(b, l.Block(1), 500, 2); },
         "chybné propojení bloků"},
        {"block links in a loop", [](QByteArray& b, const ParadoxLayout& l) { PutLE(b, l.Block(2), 1, 2); },
         "chybné propojení bloků"},
        {"block ends the chain early", [](QByteArray& b, const ParadoxLayout& l) { PutLE(b, l.Block(1), 0, 2); },
         "počet záznamů 70 neodpovídá blokům (38)"},
        {"block claims more records than it holds",
         [](QByteArray& b, const ParadoxLayout& l) { PutLE(b, l.Block(2) + 4, 40 * l.recordSize, 2); },
         "blok 2 má chybnou délku"},
        {"block length between records",
         [](QByteArray& b, const ParadoxLayout& l) { PutLE(b, l.Block(2) + 4, 5, 2); }, "blok 2 má chybnou délku"},
    };
    TempDir dir;
    const QByteArray whole = ReadAll(WriteRealParadox(dir, QStringLiteral("CELA.DB")));
    const ParadoxLayout layout = LayoutOf(whole);
    // The expected field sums above are worked out from this 53-byte record.
    ASSERT_EQ(layout.recordSize, 53);
    const QString path = dir.File(QStringLiteral("POKAZ.DB"));
    for (const Case& c : cases) {
        QByteArray bytes = whole;
        c.damage(bytes, layout);
        dir.Write(QStringLiteral("POKAZ.DB"), bytes);
        // Reading the rows and counting from the header alone must stop at the same check with the
        // same message.
        for (const bool rows : {true, false})
            EXPECT_EQ(ErrorOf(path, rows), QStringLiteral("Tabulka POKAZ.DB je poškozená: ") + QString::fromUtf8(c.detail))
                << c.what << (rows ? "" : " (count)");
    }

    // Through the dataset: the table stays closed.
    QByteArray bytes = whole;
    // The same huge record count as the first case, this time opened through ParadoxTable.
    PutLE(bytes, kNumRecords, 0x7FFFFFFF, 4);
    dir.Write(QStringLiteral("POKAZ.DB"), bytes);
    ParadoxTable t(path);
    EXPECT_THROW(t.Open(), EDatabaseError);
    // The failed Open leaves the dataset inactive rather than half open.
    EXPECT_FALSE(t.Active());
}

// ------------------------------------------------------------ dBASE

// dBASE header: record count at 4, header length at 8, record length at 10;
// field descriptors of 32 bytes from 32, the width at 16 of each.
constexpr int kDbfRecords = 4, kDbfHeaderLength = 8, kDbfRecordLength = 10, kDbfFields = 32;

QString WriteRealDbf(const TempDir& dir, const QString& name)
{
    DbfFixture f{QStringLiteral("ODDELENI:N5, POROST:C3, SKUPINA:C20, PLOCHA:N8.2, DATUM:D, PLATI:L"), {}, {3}};
    for (int i = 1; i <= 20; ++i)
        f.rows.push_back({i, QStringLiteral("%1a").arg(i % 10), QStringLiteral("Žluťoučký/%1").arg(i), i * 0.25,
                          QDate(2020, 1, 1).addDays(i), i % 2 == 0});
    return WriteDbfFixture(dir.File(name), f);
}

TEST(DamagedDbfTable, EveryTruncationRaisesUnlessAllRecordsRemain)
{
    TempDir dir;
    const QByteArray whole = ReadAll(WriteRealDbf(dir, QStringLiteral("cela.dbf")));
    // The reader returns 19 of the 20 rows written, and the truncation check below expects the
    // same 19.
    ASSERT_EQ(ReadDbfFile(dir.File(QStringLiteral("cela.dbf"))).rows.size(), 19u);
    // The byte count up to the end of the last record: the header length plus 20 records; a
    // 100-byte header with 10-byte records would give 300.
    const qint64 records = qint64(GetLE(whole, kDbfHeaderLength, 2)) + 20 * qint64(GetLE(whole, kDbfRecordLength, 2));
    const QString part = dir.File(QStringLiteral("cast.dbf"));
    for (qsizetype n = 0; n < whole.size(); ++n) {
        dir.Write(QStringLiteral("cast.dbf"), whole.left(n));
        // From here on only bytes after the last record are missing.
        if (n >= records) {
            // Only the end-of-file mark is gone: the table is whole.
            EXPECT_EQ(ReadDbfFile(part).rows.size(), 19u) << n;
            continue;
        }
        // Any cut inside the header or the records must raise EDatabaseError, whichever message it
        // carries.
        EXPECT_THROW(ReadDbfFile(part), EDatabaseError) << n;
    }
}

TEST(DamagedDbfTable, DamagedHeadersRaiseTheCzechError)
{
    // shapelib itself refuses some damage on opening; the rest is the
    // reader's own check.
    const char* refused = "Tabulku '%1' nelze otevřít jako tabulku dBASE";
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
        const char* message;  // %1: the path
    };
    // The top-bit count 0xFFFFFFF0 is expected to be reported as 2147483632, with the top bit
    // cleared, unlike the negative Paradox count. Twenty-one records is one more than the file
    // holds.
    const std::vector<Case> cases = {
        {"huge record count", [](QByteArray& b) { PutLE(b, kDbfRecords, 0x7FFFFFFF, 4); },
         "Tabulka '%1' je poškozená: počet záznamů 2147483647 přesahuje velikost souboru"},
        {"record count with the top bit", [](QByteArray& b) { PutLE(b, kDbfRecords, 0xFFFFFFF0u, 4); },
         "Tabulka '%1' je poškozená: počet záznamů 2147483632 přesahuje velikost souboru"},
        {"one record more than the file holds", [](QByteArray& b) { PutLE(b, kDbfRecords, 21, 4); },
         "Tabulka '%1' je poškozená: počet záznamů 21 přesahuje velikost souboru"},
        {"header longer than the file", [](QByteArray& b) { PutLE(b, kDbfHeaderLength, 0xFFF0, 2); }, refused},
        {"zero record length", [](QByteArray& b) { PutLE(b, kDbfRecordLength, 0, 2); }, refused},
        {"raised field width", [](QByteArray& b) { PutLE(b, kDbfFields + 32 * 1 + 16, 250, 1); }, refused},
    };
    TempDir dir;
    const QByteArray whole = ReadAll(WriteRealDbf(dir, QStringLiteral("cela.dbf")));
    const QString path = dir.File(QStringLiteral("pokaz.dbf"));
    for (const Case& c : cases) {
        QByteArray bytes = whole;
        c.damage(bytes);
        dir.Write(QStringLiteral("pokaz.dbf"), bytes);
        // A damaged file that reads without error fails the case, and a raised message must match
        // exactly once the path replaces %1.
        try {
            ReadDbfFile(path);
            ADD_FAILURE() << c.what << ": read";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message, QString::fromUtf8(c.message).arg(path)) << c.what;
        }
    }
}

}  // namespace
