// Paradox tables through the dataset layer, against files written and read
// by pxlib alone (tests/support/ParadoxFixture).
#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/KeyViolation.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"
#include "platform/Paths.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/stat.h>

using namespace lhp;
using lhp::test::ParadoxFixture;
using lhp::test::ReadParadoxRaw;
using lhp::test::TempDir;
using lhp::test::WriteParadoxFixture;

namespace {

const QString kZlutoucky = QStringLiteral("Žluťoučký kůň");

ParadoxFixture Oddeleni()
{
    return ParadoxFixture{
        QStringLiteral("ID:N, ODD:A4, NAZEV:A20, KOD:S, POCET:I, PLOCHA:N, DATUM:D"),
        1,
        1250,
        QString(),
        {
            {1.0, "1a", "Lesní", -2, 100000, 1.0, QDate(1999, 1, 1)},
            {2.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {3.0, "3", kZlutoucky, 7, 300, 12.5, QDate(2021, 6, 30)},
        }};
}

class ParadoxTableTest : public ::testing::Test {
protected:
    void SetUp() override { Session().Reset(); }
    void TearDown() override
    {
        Session().Reset();
        SetParadoxBeforeReplaceHook(nullptr);
        SetFileWriteHook(nullptr);
    }
    TempDir dir;
};

TEST_F(ParadoxTableTest, ReadsFixtureValuesInKeyOrderByWindowsPathInAnyCase)
{
    dir.MakeDir(QStringLiteral("Data"));
    WriteParadoxFixture(dir.File(QStringLiteral("Data/ODDELENI.DB")), Oddeleni());
    // A Windows-form name in another letter case and without ".DB".
    const QString given = QString(dir.Path()).replace(QLatin1Char('/'), QLatin1Char('\\')) + QStringLiteral("\\data\\oddeleni");
    ParadoxTable t(given);
    t.Open();
    EXPECT_EQ(t.TableName(), given);
    EXPECT_EQ(t.FilePath(), dir.File(QStringLiteral("Data/ODDELENI.DB")));
    ASSERT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.Header().codepage, 1250);
    EXPECT_EQ(t.Header().keyFields, 1);

    // Rows come in the file's order, which is the key order.
    EXPECT_EQ(t.FieldByName(QStringLiteral("id")).AsInteger(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ODD")).AsString(), QStringLiteral("1a"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Lesní"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("KOD")).AsInteger(), -2);
    EXPECT_EQ(t.FieldByName(QStringLiteral("POCET")).AsInteger(), 100000);
    EXPECT_EQ(t.FieldByName(QStringLiteral("PLOCHA")).AsString(), QStringLiteral("1"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("DATUM")).AsDateTime().date(), QDate(1999, 1, 1));

    // Blank fields of every type are null and read as 0 or "".
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsString(), QStringLiteral("2"));
    for (const char* name : {"ODD", "NAZEV", "KOD", "POCET", "PLOCHA", "DATUM"}) {
        Field& f = t.FieldByName(QString::fromLatin1(name));
        EXPECT_TRUE(f.IsNull()) << name;
        EXPECT_EQ(f.AsInteger(), 0) << name;
        EXPECT_EQ(f.AsString(), QString()) << name;
    }
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), kZlutoucky);
    EXPECT_EQ(t.FieldByName(QStringLiteral("PLOCHA")).AsString(), QStringLiteral("12,5"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("PLOCHA")).AsFloat(), 12.5);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).Size(), 20);
    EXPECT_EQ(t.FieldByName(QStringLiteral("KOD")).DataType(), FieldType::SmallInt);
    EXPECT_EQ(t.FieldByName(QStringLiteral("POCET")).DataType(), FieldType::Integer);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DATUM")).DataType(), FieldType::Date);
}

TEST_F(ParadoxTableTest, DecodesTheHeadersCodePage)
{
    ParadoxFixture f{QStringLiteral("NAZEV:A30"), 0, 852, QString(), {{kZlutoucky}}};
    WriteParadoxFixture(dir.File(QStringLiteral("DOS.DB")), f);
    ParadoxTable t(dir.File(QStringLiteral("DOS.DB")));
    t.Open();
    EXPECT_EQ(t.Header().codepage, 852);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), kZlutoucky);
    // Written back in the same code page.
    t.Edit();
    t.FieldByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("Čáp"));
    t.Post();
    t.Close();
    const auto raw = ReadParadoxRaw(dir.File(QStringLiteral("DOS.DB")));
    EXPECT_EQ(raw.codepage, 852);
    EXPECT_EQ(raw.rows.at(0).at(0).toString(), QStringLiteral("Čáp"));
}

TEST_F(ParadoxTableTest, EveryByteOfATextReadsAsTheFileReaderDecodesIt)
{
    // Texts are kept as the file's bytes where the code page holds them;
    // bytes the code page leaves undefined, or that decode to a character
    // another byte stands for, must still read as the decoded text.
    for (const int codepage : {1250, 852, 437}) {
        SCOPED_TRACE(codepage);
        const QString name = dir.File(QStringLiteral("BAJTY%1.DB").arg(codepage));
        const QString placeholder(128, QLatin1Char('#'));
        WriteParadoxFixture(name, ParadoxFixture{QStringLiteral("A:A128, B:A128"), 0, codepage, QString(),
                                                 {{placeholder, placeholder}}});
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf(QByteArray(256, '#'));
        ASSERT_GE(at, 0);
        for (int i = 0; i < 256; ++i)
            bytes[at + i] = char(i == 0 ? 1 : i);  // every byte once, no terminator
        file.seek(0);
        file.write(bytes);
        file.close();

        const ParadoxContent read = ReadParadoxFile(name);
        ParadoxTable t(name);
        t.Open();
        for (const char* field : {"A", "B"}) {
            const QString expected = read.rows.at(0).at(field[0] == 'A' ? 0 : 1).toString();
            ASSERT_EQ(expected.size(), 128);
            EXPECT_EQ(t.FieldByName(QLatin1String(field)).AsString(), expected) << field;
        }
    }
}

// Overwrites the first "1a" of the file with "1b" in place, then puts the
// file's access and modification times back: only the change time tells.
void ChangeInPlaceKeepingTimes(const QString& path)
{
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype at = bytes.indexOf("1a");
    ASSERT_GE(at, 0);
    bytes[at + 1] = 'b';
    f.seek(0);
    f.write(bytes);
    f.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST_F(ParadoxTableTest, ATableOpenedAgainReadsItsFileAnewWhenTheFileChanged)
{
    // A table opened again over its unchanged file takes up the rows it
    // kept; every change of the file while it was closed is read.
    struct Case {
        const char* name;
        std::function<void(const QString& path)> change;
        QString firstOdd;  // empty: opening fails
    };
    const auto rewriteThroughAnotherTable = [](const QString& path) {
        ParadoxTable other(path);
        other.Open();
        other.Edit();
        other.FieldByName(QStringLiteral("ODD")).SetAsString(QStringLiteral("9z"));
        other.Post();
        other.Close();
    };
    const Case cases[] = {
        {"unchanged", [](const QString&) {}, QStringLiteral("1a")},
        {"rewritten by another table", rewriteThroughAnotherTable, QStringLiteral("9z")},
        {"changed in place, times put back", ChangeInPlaceKeepingTimes, QStringLiteral("1b")},
        {"deleted", [](const QString& path) { QFile::remove(path); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.File(QStringLiteral("ZNOVU.DB"));
        QFile::remove(path);
        QFile::remove(dir.File(QStringLiteral("ZNOVU.PX")));
        WriteParadoxFixture(path, Oddeleni());
        ParadoxTable t(path);
        t.Open();
        EXPECT_EQ(t.FieldByName(QStringLiteral("ODD")).AsString(), QStringLiteral("1a"));
        t.Next();
        const Bookmark before = t.GetBookmark();
        t.Close();
        c.change(path);
        if (c.firstOdd.isEmpty()) {
            EXPECT_THROW(t.Open(), EDatabaseError);
            continue;
        }
        t.Open();
        ASSERT_EQ(t.RecordCount(), 3);
        EXPECT_TRUE(t.Bof());
        EXPECT_EQ(t.FieldByName(QStringLiteral("ODD")).AsString(), c.firstOdd);
        t.Last();
        EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), kZlutoucky);
        // A bookmark of the earlier opening names no row.
        EXPECT_FALSE(t.BookmarkValid(before));
        // Own changes go to the file and are what the next opening reads.
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("ODD")).SetAsString(QStringLiteral("7q"));
        t.Post();
        t.Close();
        t.Open();
        EXPECT_EQ(t.FieldByName(QStringLiteral("ODD")).AsString(), QStringLiteral("7q"));
        EXPECT_EQ(ReadParadoxFile(path).rows.at(0).at(1).toString(), QStringLiteral("7q"));
        t.Close();
    }
}

TEST_F(ParadoxTableTest, ATableOpenedAgainMakesTheChecksOfOpeningAgain)
{
    // Kept rows are no way round the checks: a password no longer given
    // refuses the table, and another file named is read.
    const QString path = dir.File(QStringLiteral("TAJNA.DB"));
    ParadoxFixture f = Oddeleni();
    f.password = QStringLiteral("heslo");
    WriteParadoxFixture(path, f);
    Session().AddPassword(QStringLiteral("heslo"));
    ParadoxTable t(path);
    t.Open();
    t.Close();
    Session().RemovePassword(QStringLiteral("heslo"));
    EXPECT_THROW(t.Open(), EDatabaseError);
    Session().AddPassword(QStringLiteral("heslo"));
    t.Open();
    EXPECT_EQ(t.RecordCount(), 3);
    t.Close();

    // An index damaged while the table was closed is rebuilt on opening,
    // its .DB unchanged.
    t.Open();
    t.Edit();
    t.FieldByName(QStringLiteral("ODD")).SetAsString(QStringLiteral("8x"));
    t.Post();
    t.Close();
    const QString px = dir.File(QStringLiteral("TAJNA.PX"));
    ASSERT_TRUE(QFileInfo::exists(px));
    {
        QFile damaged(px);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("poskozeny index");
    }
    t.Open();
    t.Close();
    EXPECT_FALSE(RepairParadoxPrimaryIndex(path, ReadParadoxFile(path).header));
    EXPECT_EQ(ReadParadoxRaw(path, true).rows.size(), size_t(3));

    WriteParadoxFixture(dir.File(QStringLiteral("JINA.DB")),
                        ParadoxFixture{QStringLiteral("ID:N, ODD:A4"), 1, 1250, QString(), {{5.0, "5"}}});
    t.SetTableName(dir.File(QStringLiteral("JINA.DB")));
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ODD")).AsString(), QStringLiteral("5"));
}

TEST_F(ParadoxTableTest, EncryptedTablesOpenWithASessionPasswordAndStayEncrypted)
{
    for (const QString& password : {QStringLiteral("8KQ7W19"), QStringLiteral("qv")}) {
        SCOPED_TRACE(password.toStdString());
        Session().Reset();
        ParadoxFixture f{QStringLiteral("ID:N, NAZEV:A10"), 1, 1250, password, {{1.0, "jedna"}, {2.0, "dvě"}}};
        const QString path = WriteParadoxFixture(dir.File(QStringLiteral("TAJNA.DB")), f);
        ASSERT_EQ(ReadParadoxRaw(path).encryption, ParadoxPasswordChecksum(password));

        ParadoxTable t(path);
        EXPECT_THROW(t.Open(), EDatabaseError);
        EXPECT_FALSE(t.Active());

        Session().AddPassword(QStringLiteral("jine"));
        Session().AddPassword(password);
        t.Open();
        t.Last();
        EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("dvě"));
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(3);
        t.FieldByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("tři"));
        t.Post();
        t.Close();

        const auto raw = ReadParadoxRaw(path, true);
        EXPECT_EQ(raw.encryption, ParadoxPasswordChecksum(password));
        ASSERT_EQ(raw.rows.size(), 3u);
        EXPECT_EQ(raw.rows[2][1].toString(), QStringLiteral("tři"));
    }
}

TEST_F(ParadoxTableTest, PostedRowsReachTheFileOnFlushAndCloseWithTheirPrimaryIndex)
{
    const QString path = WriteParadoxFixture(dir.File(QStringLiteral("ODDELENI.DB")), Oddeleni());
    ParadoxTable t(path);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("0"));
    t.FieldByName(QStringLiteral("ODD")).SetAsString(QStringLiteral("0x"));
    t.Post();
    t.FlushBuffers();

    {
        ParadoxTable second(path);
        second.Open();
        EXPECT_EQ(second.RecordCount(), 4);
        EXPECT_EQ(second.FieldByName(QStringLiteral("ODD")).AsString(), QStringLiteral("0x"));
    }

    t.FindKey({2});
    t.Edit();
    t.FieldByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("Upraveno"));
    t.Post();
    t.Close();

    // pxlib reads the table through its new .PX; rows lie in key order.
    const auto raw = ReadParadoxRaw(path, true);
    EXPECT_EQ(raw.keyFields, 1);
    ASSERT_EQ(raw.rows.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(raw.rows[size_t(i)][0].toDouble(), double(i));
    EXPECT_EQ(raw.rows[2][2].toString(), QStringLiteral("Upraveno"));
    EXPECT_EQ(raw.rows[3][2].toString(), kZlutoucky);
    EXPECT_EQ(raw.rows[3][6].toDate(), QDate(2021, 6, 30));
    EXPECT_EQ(raw.rows[3][3].toInt(), 7);
    EXPECT_FALSE(raw.rows[2][4].isValid());  // a null stays blank

    t.Open();
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_TRUE(t.FindKey({2}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Upraveno"));
}

TEST_F(ParadoxTableTest, ACrashBeforeTheRenameLeavesTheOldTable)
{
    const QString path = WriteParadoxFixture(dir.File(QStringLiteral("ODDELENI.DB")), Oddeleni());
    const auto before = ReadParadoxRaw(path);
    ParadoxTable t(path);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(9);
    t.Post();
    SetParadoxBeforeReplaceHook([](const QString&) { throw EInOutError(QStringLiteral("simulated crash")); });
    EXPECT_THROW(t.FlushBuffers(), EInOutError);

    const auto after = ReadParadoxRaw(path);
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{QStringLiteral("ODDELENI.DB")});

    // The row is still held and reaches the file once writing succeeds.
    SetParadoxBeforeReplaceHook(nullptr);
    t.Close();
    EXPECT_EQ(ReadParadoxRaw(path).rows.size(), 4u);
}

// A rewrite removes the old files the new table has no counterpart of (its
// secondary indexes; its .PX when it has no key), and only its own. When one
// of them cannot be removed, the write fails naming it before anything is
// replaced: every file stays as it was, no stale index beside a new table,
// and the rows are held until a later write succeeds.
TEST_F(ParadoxTableTest, ARewriteRemovesStaleIndexesOrFailsBeforeReplacingAnything)
{
    const struct {
        const char* nazev;
        int klice;              // key fields of the table
        const char* odmitnuty;  // the stale file that cannot be removed, or none
    } pripady[] = {
        {"a keyed table", 1, nullptr},
        {"a table without a key", 0, nullptr},
        {"a secondary index that cannot be removed", 1, "NAVRH.YG1"},
        {"another one, its letter case as the .DB's", 1, "Navrh.X02"},
        {"the primary index of a table without a key", 0, "navrh.px"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TempDir d;
        ParadoxFixture popis = Oddeleni();
        popis.keyFields = p.klice;
        const QString path = WriteParadoxFixture(d.File(QStringLiteral("Navrh.db")), popis);
        const QStringList zastarale = {QStringLiteral("Navrh.X02"), QStringLiteral("NAVRH.YG1")};
        for (const QString& jmeno : zastarale)
            d.Write(jmeno, "stale");
        if (p.klice == 0)
            d.Write(QStringLiteral("navrh.px"), "stale");
        d.Write(QStringLiteral("Other.X02"), "keep");
        const QStringList pred = QDir(d.Path()).entryList(QDir::Files | QDir::Hidden);
        std::map<QString, QByteArray> obsah;
        for (const QString& jmeno : pred)
            obsah[jmeno] = d.Read(jmeno);

        ParadoxTable t(d.File(QStringLiteral("NAVRH.DB")));
        t.Open();
        t.First();
        t.Delete();
        if (p.odmitnuty) {
            SetFileWriteHook([&](const QString& cesta) { return QFileInfo(cesta).fileName() != QLatin1String(p.odmitnuty); });
            try {
                t.FlushBuffers();
                ADD_FAILURE() << "the write went on";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Message, QStringLiteral("Soubor %1 nelze odstranit").arg(d.File(QLatin1String(p.odmitnuty))));
            }
            SetFileWriteHook(nullptr);
            EXPECT_EQ(QDir(d.Path()).entryList(QDir::Files | QDir::Hidden), pred);
            for (const QString& jmeno : pred)
                EXPECT_TRUE(d.Read(jmeno) == obsah[jmeno]) << jmeno.toStdString() << " changed";
        }
        // (Again) with nothing refused: the held rows reach the file and
        // the stale files go.
        t.Close();
        EXPECT_EQ(ReadParadoxRaw(path).rows.size(), 2u);
        const QStringList zustane = p.klice > 0
            ? QStringList{QStringLiteral("Navrh.db"), QStringLiteral("Navrh.px"), QStringLiteral("Other.X02")}
            : QStringList{QStringLiteral("Navrh.db"), QStringLiteral("Other.X02")};
        EXPECT_EQ(QDir(d.Path()).entryList(QDir::Files | QDir::Hidden), zustane);
    }
}

// A table is deleted whole, every file of it found in any letter case, or
// not at all: when one of its files cannot be removed, every file stays as
// it was and nothing is left aside. Other tables' files stay either way.
TEST_F(ParadoxTableTest, ATableIsDeletedWholeOrNotAtAll)
{
    const struct {
        const char* odmitnuty;  // the file whose removal is refused, or none
    } pripady[] = {{nullptr}, {"navrh.px"}, {"NAVRH.yg1"}, {"Navrh.MB"}, {"Navrh.DB"}};
    const QStringList ostatni = {QStringLiteral("Navrh2.DB"), QStringLiteral("Other.X02"),
                                 QStringLiteral("Navrh.txt")};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.odmitnuty ? p.odmitnuty : "none");
        TempDir d;
        WriteParadoxFixture(d.File(QStringLiteral("Navrh.DB")), Oddeleni());
        for (const char* jmeno : {"navrh.px", "Navrh.MB", "NAVRH.yg1", "Navrh.X02", "Navrh.val"})
            d.Write(QLatin1String(jmeno), jmeno);
        for (const QString& jmeno : ostatni)
            d.Write(jmeno, "keep");
        QStringList pred = QDir(d.Path()).entryList(QDir::Files | QDir::Hidden);
        std::map<QString, QByteArray> obsah;
        for (const QString& jmeno : pred) {
            QFile f(d.File(jmeno));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            obsah[jmeno] = f.readAll();
        }
        SetFileWriteHook([&](const QString& cesta) {
            return !p.odmitnuty || QFileInfo(cesta).fileName() != QLatin1String(p.odmitnuty);
        });
        ParadoxTable t(d.File(QStringLiteral("NAVRH.DB")));
        if (p.odmitnuty) {
            EXPECT_THROW(t.DeleteTable(), EDatabaseError);
        } else {
            EXPECT_NO_THROW(t.DeleteTable());
        }
        SetFileWriteHook(nullptr);
        QStringList po = QDir(d.Path()).entryList(QDir::Files | QDir::Hidden);
        QStringList zustanou = p.odmitnuty ? pred : ostatni;
        po.sort();
        zustanou.sort();
        EXPECT_EQ(po, zustanou);
        for (const QString& jmeno : po) {
            QFile f(d.File(jmeno));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), obsah[jmeno]) << jmeno.toStdString();
        }
    }
    // An index left without its table goes with the table's name.
    dir.Write(QStringLiteral("TBDUVTO.PX"), "orphan");
    EXPECT_TRUE(RemoveParadoxTable(dir.File(QStringLiteral("TbDuvTO.db"))));
    EXPECT_TRUE(RemoveParadoxTable(dir.File(QStringLiteral("TbDuvTO.db"))));
    EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ParadoxTableTest, CreateAddPrimaryIndexEmptyAndDelete)
{
    ParadoxTable t(dir.File(QStringLiteral("ORGUR")));
    t.GetFieldDefs().Clear();
    t.GetFieldDefs().Add(QStringLiteral("KOD"), FieldType::Integer, 0, true);
    t.GetFieldDefs().Add(QStringLiteral("POPIS"), FieldType::String, 20, true);
    t.CreateTable();
    ASSERT_TRUE(QFileInfo::exists(dir.File(QStringLiteral("ORGUR.DB"))));

    // The primary index needs the table in exclusive use.
    t.Open();
    EXPECT_THROW(t.AddIndex(QStringLiteral("ccc"), QStringLiteral("KOD"), ixPrimary), EDatabaseError);
    t.Close();
    t.SetExclusive(true);
    t.Open();
    t.AddIndex(QStringLiteral("ccc"), QStringLiteral("KOD"), ixPrimary);
    t.Close();
    t.SetExclusive(false);

    t.Open();
    for (int kod : {5, 1, 3}) {
        t.Append();
        t.FieldByName(QStringLiteral("KOD")).SetAsInteger(kod);
        t.FieldByName(QStringLiteral("POPIS")).SetAsString(QStringLiteral("kód %1").arg(kod));
        t.Post();
    }
    // Keys stay unique.
    t.Append();
    t.FieldByName(QStringLiteral("POPIS")).SetAsString(QStringLiteral("x"));
    t.FieldByName(QStringLiteral("KOD")).SetAsInteger(3);
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_EQ(t.State(), DataSetState::Insert);
    t.Cancel();
    t.Close();

    auto raw = ReadParadoxRaw(dir.File(QStringLiteral("ORGUR.DB")), true);
    EXPECT_EQ(raw.keyFields, 1);
    ASSERT_EQ(raw.rows.size(), 3u);
    EXPECT_EQ(raw.rows[0][0].toInt(), 1);
    EXPECT_EQ(raw.rows[2][0].toInt(), 5);
    EXPECT_EQ(raw.fieldLengths, (std::vector<int>{4, 20}));

    // Creating again replaces the table.
    t.EmptyTable();
    EXPECT_TRUE(ReadParadoxRaw(dir.File(QStringLiteral("ORGUR.DB"))).rows.empty());
    t.CreateTable();
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
    t.Close();

    t.DeleteTable();
    EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::Files).isEmpty());
    EXPECT_THROW(t.DeleteTable(), EDatabaseError);
    EXPECT_THROW(t.Open(), EDatabaseError);
}

// A repeated key is its own kind of database error and names the key: a
// post that repeats it, and a primary index added to a filled table whose
// rows share it (the table then keeps its rows in written order and no key).
TEST_F(ParadoxTableTest, KeyViolationsNameTheSharedKey)
{
    ParadoxTable t(dir.File(QStringLiteral("DVOJI")));
    t.GetFieldDefs().Clear();
    t.GetFieldDefs().Add(QStringLiteral("ODD"), FieldType::Integer);
    t.GetFieldDefs().Add(QStringLiteral("DIL"), FieldType::String, 1);
    t.GetFieldDefs().Add(QStringLiteral("POPIS"), FieldType::String, 20);
    t.CreateTable();
    t.Open();
    const auto pridej = [&t](int odd, const QString& dil, const QString& popis) {
        t.Append();
        t.FieldByName(QStringLiteral("ODD")).SetAsInteger(odd);
        t.FieldByName(QStringLiteral("DIL")).SetAsString(dil);
        t.FieldByName(QStringLiteral("POPIS")).SetAsString(popis);
        t.Post();
    };
    pridej(7, QStringLiteral("b"), QStringLiteral("první"));
    pridej(3, QStringLiteral("a"), QStringLiteral("druhý"));
    pridej(7, QStringLiteral("bc"), QStringLiteral("třetí"));  // cut to "b"
    t.Close();
    try {
        t.AddIndex(QStringLiteral("IDent"), QStringLiteral("ODD;DIL"), ixPrimary);
        ADD_FAILURE() << "no key violation";
    } catch (const EKeyViolation& e) {
        EXPECT_EQ(e.Key, (QStringList{"7", "b"}));
        EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Porušení klíče")));
    }
    EXPECT_FALSE(t.Active());
    auto raw = ReadParadoxRaw(dir.File(QStringLiteral("DVOJI.DB")), false);
    EXPECT_EQ(raw.keyFields, 0);
    ASSERT_EQ(raw.rows.size(), 3u);
    EXPECT_EQ(raw.rows[2][2].toString(), QStringLiteral("třetí"));

    // Without the third row the index goes on, and a post repeating a key
    // is refused with it.
    t.SetExclusive(true);
    t.Open();
    t.Last();
    t.Delete();
    t.AddIndex(QStringLiteral("IDent"), QStringLiteral("ODD;DIL"), ixPrimary);
    t.Append();
    t.FieldByName(QStringLiteral("ODD")).SetAsInteger(3);
    t.FieldByName(QStringLiteral("DIL")).SetAsString(QStringLiteral("a"));
    try {
        t.Post();
        ADD_FAILURE() << "no key violation";
    } catch (const EKeyViolation& e) {
        EXPECT_EQ(e.Key, (QStringList{"3", "a"}));
    }
    EXPECT_EQ(t.State(), DataSetState::Insert);
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 2);
    t.Close();
}

TEST_F(ParadoxTableTest, ReadOnlyTablesRefuseChangesAndAreNotRewritten)
{
    const QString path = WriteParadoxFixture(dir.File(QStringLiteral("ODDELENI.DB")), Oddeleni());
    ParadoxTable t(path);
    t.SetReadOnly(true);
    t.Open();
    EXPECT_THROW(t.Edit(), EDatabaseError);
    EXPECT_THROW(t.Append(), EDatabaseError);
    EXPECT_THROW(t.Delete(), EDatabaseError);
    EXPECT_THROW(t.SetReadOnly(false), EDatabaseError);  // only while closed
    t.Close();
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("ODDELENI.PX"))));
}

TEST_F(ParadoxTableTest, DatabaseNameStandsForItsFolder)
{
    dir.MakeDir(QStringLiteral("CISELNIK"));
    WriteParadoxFixture(dir.File(QStringLiteral("CISELNIK/CIS_LT.DB")), Oddeleni());
    Session().SetDatabaseFolder(QStringLiteral("DB_CIS98"), dir.File(QStringLiteral("CISELNIK")));
    ParadoxTable t(QStringLiteral("Cis_LT.db"), QStringLiteral("DB_CIS98"));
    t.Open();
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.TableName(), QStringLiteral("Cis_LT.db"));
    EXPECT_EQ(t.DatabaseName(), QStringLiteral("DB_CIS98"));
}

}  // namespace

namespace {

// Enough rows for many data blocks and a two-level primary index.
TEST_F(ParadoxTableTest, LargeTablesSpanManyBlocksAndStayReadableThroughTheirIndex)
{
    Session().AddPassword(QStringLiteral("qv"));
    for (const QString& password : {QString(), QStringLiteral("qv")}) {
        SCOPED_TRACE(password.toStdString());
        ParadoxFixture f{QStringLiteral("ID:I, KOD:A6"), 1, 1250, password, {{1, "první"}}};
        const QString path = WriteParadoxFixture(dir.File(QStringLiteral("VELKA.DB")), f);
        constexpr int kRows = 20000;
        {
            ParadoxTable t(path);
            t.Open();
            for (int i = kRows; i >= 2; --i) {
                t.Append();
                t.FieldByName(QStringLiteral("ID")).SetAsInteger(i);
                t.FieldByName(QStringLiteral("KOD")).SetAsString(QStringLiteral("k%1").arg(i));
                t.Post();
            }
        }  // closing writes
        const auto raw = ReadParadoxRaw(path, true);
        EXPECT_EQ(raw.encryption, password.isEmpty() ? 0u : ParadoxPasswordChecksum(password));
        ASSERT_EQ(int(raw.rows.size()), kRows);
        bool ordered = true;
        for (int i = 0; i < kRows; ++i)
            ordered = ordered && raw.rows[size_t(i)][0].toInt() == i + 1;
        EXPECT_TRUE(ordered);
        EXPECT_EQ(raw.rows[kRows - 1][1].toString(), QStringLiteral("k%1").arg(kRows));

        ParadoxTable again(path);
        again.Open();
        EXPECT_EQ(again.RecordCount(), kRows);
        EXPECT_TRUE(again.FindKey({12345}));
        EXPECT_EQ(again.FieldByName(QStringLiteral("KOD")).AsString(), QStringLiteral("k12345"));
    }
}

}  // namespace

// The session's observer hears of every table file created, in order, and
// of nothing else: opening, posting and flushing create no table.
TEST(ParadoxSessionHook, TellsOfCreatedTablesInOrder)
{
    TempDir dir;
    QStringList vytvorene;
    auto predchozi = lhp::Session().SetTableCreatedHook([&](const QString& cesta) { vytvorene << cesta; });
    for (const char* jmeno : {"B.DB", "A.DB", "B.DB"}) {
        auto t = lhp::NewTable(dir.File(QLatin1String(jmeno)));
        t->GetFieldDefs().Add(QStringLiteral("Kod"), lhp::FieldType::String, 10);
        t->CreateTable();
        t->Open();
        t->Append();
        t->FieldByName(QStringLiteral("Kod")).SetAsString(QStringLiteral("x"));
        t->Post();
        t->Close();
    }
    auto t = lhp::NewTable(dir.File(QStringLiteral("A.DB")));
    t->Open();
    t->Close();
    lhp::Session().SetTableCreatedHook(std::move(predchozi));
    EXPECT_EQ(vytvorene, (QStringList{dir.File("B.DB"), dir.File("A.DB"), dir.File("B.DB")}));
}
