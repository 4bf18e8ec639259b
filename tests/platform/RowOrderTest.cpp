// The order of a Paradox table's rows: the file's order is kept on reading
// and for every row a change does not touch; new rows take their place by
// the table's text order (code-page bytes for sort order 0, Czech collation
// for the others); ties of another index keep the file's order.
#include "platform/ParadoxTable.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace lhp;
using lhp::test::ParadoxFixture;
using lhp::test::TempDir;
using lhp::test::WriteParadoxFixture;

namespace {

int U16(const QByteArray& b, int at)
{
    return int(uchar(b[at])) | (int(uchar(b[at + 1])) << 8);
}

// The records of a plain (unencrypted) .DB file as bytes, in the order of
// its block chain.
std::vector<QByteArray> Records(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    const int recordSize = U16(b, 0), headerSize = U16(b, 2), blockSize = int(uchar(b[5])) * 1024;
    std::vector<QByteArray> out;
    for (int block = U16(b, 0x0E), guard = 0; block > 0 && guard < 1000; block = U16(b, headerSize + (block - 1) * blockSize), ++guard) {
        const int at = headerSize + (block - 1) * blockSize;
        const int used = qint16(U16(b, at + 4));
        for (int r = 0; used >= 0 && r <= used / recordSize; ++r)
            out.push_back(b.mid(at + 6 + r * recordSize, recordSize));
    }
    return out;
}

// Writes the table and sets its sort order byte (0 binary; any other is a
// case-insensitive order).
QString WriteTable(const QString& path, const ParadoxFixture& f, int sortOrder)
{
    WriteParadoxFixture(path, f);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(0x29);
    file.write(QByteArray(1, char(sortOrder)));
    return path;
}

QStringList Keys(ParadoxTable& t)
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName(QStringLiteral("KOD")).AsString();
    return out;
}

QStringList Utf8List(const std::vector<const char*>& texts)
{
    QStringList out;
    for (const char* s : texts)
        out << QString::fromUtf8(s);
    return out;
}

struct FileOrderCase {
    const char* name;
    int keyFields;
    int sortOrder;
    std::vector<const char*> keys;  // as the file holds them
    const char* inserted;            // a new key, or null
    int insertedAt;                  // its place among the rows
};

TEST(ParadoxRowOrder, TheFilesOrderIsKeptAndNewRowsTakeTheirPlaceByTheTablesTextOrder)
{
    const FileOrderCase cases[] = {
        // Binary order: the bytes of code page 1250 ("Ž" 0x8E before "á" 0xE1).
        {"code page bytes", 1, 0, {"B", "C", "a", "b", "Ž", "á"}, "c", 4},
        // A file another engine wrote in an order this one does not share.
        {"another engine's order", 1, 0, {"a", "á", "B", "Ž"}, nullptr, 0},
        // Czech collation: "á" with "a", "č" after "c", "ch" after "h".
        {"Czech collation", 1, 0x4C, {"a", "á", "B", "c", "č", "h", "ch", "i", "Ž"}, "d", 5},
        {"Czech collation, case last", 1, 0x4C, {"a", "B", "c"}, "b", 1},
        // Without a key the rows stay as the file holds them; a new one goes last.
        {"keyless", 0, 0, {"C", "a", "B", "á"}, "A", 4},
    };
    for (const FileOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ParadoxFixture f{QStringLiteral("KOD:A5, POCET:I"), c.keyFields, 1250, QString(), {}};
        for (size_t i = 0; i < c.keys.size(); ++i)
            f.rows.push_back({QString::fromUtf8(c.keys[i]), int(i)});
        const QString path = WriteTable(dir.File(QStringLiteral("KODY.DB")), f, c.sortOrder);
        const QStringList fileOrder = Utf8List(c.keys);
        const std::vector<QByteArray> before = Records(path);
        ASSERT_EQ(before.size(), c.keys.size());
        {
            ParadoxTable t(path);
            t.Open();
            ASSERT_EQ(t.Header().sortOrder, c.sortOrder);
            EXPECT_EQ(Keys(t), fileOrder);
            // One row edited: every other row keeps its bytes and its place.
            t.First();
            t.Next();
            t.Edit();
            t.FieldByName(QStringLiteral("POCET")).SetAsInteger(99);
            t.Post();
            EXPECT_EQ(Keys(t), fileOrder);
        }
        const std::vector<QByteArray> after = Records(path);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
            if (i == 1)
                EXPECT_NE(after[i], before[i]);
            else
                EXPECT_EQ(after[i], before[i]) << "row " << i;
        if (!c.inserted)
            continue;
        {
            ParadoxTable t(path);
            t.Open();
            t.Append();
            t.FieldByName(QStringLiteral("KOD")).SetAsString(QString::fromUtf8(c.inserted));
            t.Post();
        }
        ParadoxTable t(path);
        t.Open();
        QStringList expected = fileOrder;
        expected.insert(c.insertedAt, QString::fromUtf8(c.inserted));
        EXPECT_EQ(Keys(t), expected);
    }
}

// Views on VAZBA go by ID within VAZBA where ID is the primary key, for
// rows read and rows added alike; without a key, ties keep the file's order.
TEST(ParadoxRowOrder, TiesOfAnotherIndexKeepTheTablesOrder)
{
    TempDir dir;
    for (int keys : {1, 0}) {
        SCOPED_TRACE(keys);
        ParadoxFixture f{QStringLiteral("ID:N, VAZBA:N"), keys, 1250, QString(), {}};
        // Keyless, the file holds the IDs out of order.
        const std::vector<double> ids = keys ? std::vector<double>{1, 2, 3, 4, 5, 6} : std::vector<double>{6, 2, 4, 1, 5, 3};
        for (double id : ids)
            f.rows.push_back({id, double(int(id) % 2 + 1)});
        const QString path = WriteParadoxFixture(dir.File(QStringLiteral("VAZBY%1.DB").arg(keys)), f);
        ParadoxTable t(path);
        t.Open();
        t.SetIndexFieldNames(QStringLiteral("VAZBA"));
        if (keys) {
            t.Append();
            t.FieldByName(QStringLiteral("ID")).SetAsInteger(0);
            t.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(1);
            t.Post();
        }
        QStringList order;
        for (t.First(); !t.Eof(); t.Next())
            order << t.FieldByName(QStringLiteral("ID")).AsString();
        EXPECT_EQ(order, keys ? QStringList({"0", "2", "4", "6", "1", "3", "5"}) : QStringList({"6", "2", "4", "1", "5", "3"}));
        // Back in the table's own order: the file's, with the new row at its key.
        t.SetIndexFieldNames(QString());
        order.clear();
        for (t.First(); !t.Eof(); t.Next())
            order << t.FieldByName(QStringLiteral("ID")).AsString();
        EXPECT_EQ(order, keys ? QStringList({"0", "1", "2", "3", "4", "5", "6"}) : QStringList({"6", "2", "4", "1", "5", "3"}));
    }
}

}  // namespace
