/*
 * Tests IniFile against real files in a TempDir. Reads find sections and keys without regard to
 * case, and writes leave every untouched byte and line end of an existing file alone. Missing
 * files and keys give defaults. WriteTogether gathers several changes into one disk write. A file
 * that exists but cannot be read is never replaced. Most checks compare the raw bytes read back,
 * so any change of encoding, line end or line order fails. SetFileWriteHook, ScopedNoFileBytes and
 * AsFilesOwner make writes fail or permissions apply on demand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "tests/support/FilesOwner.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

using namespace lhp;

TEST(IniFile, Windows1250FileKeepsEveryUnchangedByte)
{
    test::TempDir tmp;
    // "Adresář" and "Číselníky" in Windows-1250, CRLF line ends, a comment.
    const QByteArray original =
        "; nastaven\xED\r\n"
        "[Database]\r\n"
        "Adres\xE1\xF8=C:\\LHP\\Data\r\n"
        "\xC8\xEDseln\xEDky = C:\\Cis \r\n"
        "\r\n"
        "[Jin\xE1]\r\n"
        "Kl\xED\xE8=1\r\n";
    const QString path = tmp.Write(QStringLiteral("qmv.ini"), original);

    IniFile ini(path);
    // The code page is detected from the file's own bytes, and later writes reuse it.
    EXPECT_EQ(ini.Encoding(), Codepage::Windows1250);
    // "DATABASE" and a lower-case key with diacritics still match "[Database]" and its key, so
    // lookup ignores case for non-ASCII letters too.
    EXPECT_EQ(ini.ReadString(QStringLiteral("DATABASE"), QString::fromUtf8("adresář"), QString()),
              QStringLiteral("C:\\LHP\\Data"));
    // The stored line has blanks around "=" and a trailing blank, and all of them are trimmed from
    // the returned value.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Database"), QString::fromUtf8("ČÍSELNÍKY"), QString()),
              QStringLiteral("C:\\Cis"));
    EXPECT_EQ(ini.ReadInteger(QString::fromUtf8("jiná"), QString::fromUtf8("klíč"), 0), 1);

    // Only the changed value's line is rewritten. The comment, the blank line, the spacing of the
    // other key and every CRLF stay byte for byte, and the new non-ASCII character goes out in the
    // file's code page.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("database"), QString::fromUtf8("Adresář"), QString::fromUtf8("D:\\Nový")));
    const QByteArray expected =
        "; nastaven\xED\r\n"
        "[Database]\r\n"
        "Adres\xE1\xF8=D:\\Nov\xFD\r\n"
        "\xC8\xEDseln\xEDky = C:\\Cis \r\n"
        "\r\n"
        "[Jin\xE1]\r\n"
        "Kl\xED\xE8=1\r\n";
    EXPECT_EQ(tmp.Read(QStringLiteral("qmv.ini")), expected);
}

TEST(IniFile, MissingFileAndKeysGiveDefaultsAndWritingCreatesTheFile)
{
    test::TempDir tmp;
    const QString path = tmp.File(QStringLiteral("Quib.ini"));
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"), QStringLiteral("CZ")),
              QStringLiteral("CZ"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Sestavy"), QStringLiteral("X"), 7), 7);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Sestavy"), QStringLiteral("X"), true));
    // Reading never creates the file, even for missing keys with defaults.
    EXPECT_FALSE(QFile::exists(path));

    // The first write creates the file. Sections follow the order of their first write, a new
    // section goes at the end, and lines end in CRLF.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("LHC"), QString::fromUtf8("Křtiny")));
    ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Vypoctene LHC"), QStringLiteral("Rok"), 2026));
    ASSERT_TRUE(ini.WriteBool(QStringLiteral("Sestavy"), QStringLiteral("Tisk"), true));
    EXPECT_EQ(tmp.Read(QStringLiteral("Quib.ini")),
              QByteArray("[Vypoctene LHC]\r\nLHC=K\xC5\x99tiny\r\nRok=2026\r\n[Sestavy]\r\nTisk=1\r\n"));

    IniFile again(path);
    // Sections and keys come back in file order. ReadSection matches the section name without
    // case, and ReadSectionValues gives "key=value" strings.
    EXPECT_EQ(again.ReadSections(), (QStringList{QStringLiteral("Vypoctene LHC"), QStringLiteral("Sestavy")}));
    EXPECT_EQ(again.ReadSection(QStringLiteral("vypoctene lhc")), (QStringList{QStringLiteral("LHC"), QStringLiteral("Rok")}));
    EXPECT_EQ(again.ReadSectionValues(QStringLiteral("Vypoctene LHC")),
              (QStringList{QString::fromUtf8("LHC=Křtiny"), QStringLiteral("Rok=2026")}));
    EXPECT_TRUE(again.ValueExists(QStringLiteral("SESTAVY"), QStringLiteral("tisk")));
    // Deleting the only key of Sestavy keeps its header, while EraseSection removes the header
    // with its keys, so only "[Sestavy]\r\n" is left.
    ASSERT_TRUE(again.DeleteKey(QStringLiteral("Sestavy"), QStringLiteral("Tisk")));
    ASSERT_TRUE(again.EraseSection(QStringLiteral("Vypoctene LHC")));
    EXPECT_EQ(tmp.Read(QStringLiteral("Quib.ini")), QByteArray("[Sestavy]\r\n"));
}

TEST(IniFile, ValuesAreTrimmedAndUnquotedAndFileNameFoundWithoutCase)
{
    test::TempDir tmp;
    // The file uses LF-only line ends and has a quoted value with a trailing blank, blanks before
    // a number and a key commented out with ';'.
    tmp.Write(QStringLiteral("PHS.INI"), "[ObecneParametry]\nA = \"x y\" \nB=  12\n;C=3\n");
    // The lower-case name finds PHS.INI on disk, and the later write goes back into that same file
    // rather than a new phs.ini.
    IniFile ini(tmp.File(QStringLiteral("phs.ini")));
    // Outer blanks are trimmed before the quotes are removed, so the blank inside the quotes
    // stays.
    EXPECT_EQ(ini.ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("A"), QString()), QStringLiteral("x y"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ObecneParametry"), QStringLiteral("B"), 0), 12);
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("ObecneParametry"), QStringLiteral("C")));
    // A new key goes after the section's last entry, with the file's line end.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("obecneparametry"), QStringLiteral("D"), QStringLiteral("4")));
    // The new line gets LF like the rest of the file.
    EXPECT_EQ(tmp.Read(QStringLiteral("PHS.INI")), QByteArray("[ObecneParametry]\nA = \"x y\" \nB=  12\n;C=3\nD=4\n"));
}

TEST(IniFile, AGroupOfWritesGoesToDiskOnceAndOnlyWhenItChangedTheFile)
{
    test::TempDir tmp;
    const QByteArray original = "[V\xFDpo\xE8" "et]\r\nA1_LHC=1\r\nA1_Od=2016\r\n";
    const QString path = tmp.Write(QStringLiteral("Quib.ini"), original);
    int zapisy = 0;
    bool povolit = true;
    // The hook counts only writes to this file, and its return value decides whether a write may
    // go ahead; povolit switches it later.
    SetFileWriteHook([&](const QString& p) {
        if (p == path)
            ++zapisy;
        return povolit;
    });
    // Removing the hook at scope exit keeps it from reaching tests that run after this one.
    const test::AtScopeExit bezHaku([] { SetFileWriteHook(nullptr); });
    const QString vypocet = QString::fromUtf8("Výpočet");
    IniFile ini(path);

    // The group's changes are read back at once and reach the disk together.
    EXPECT_TRUE(ini.WriteTogether([&] {
        EXPECT_TRUE(ini.WriteString(vypocet, QStringLiteral("A1_LHC"), QString::fromUtf8("Křtiny")));
        EXPECT_TRUE(ini.DeleteKey(vypocet, QStringLiteral("A1_Od")));
        EXPECT_TRUE(ini.WriteString(QStringLiteral("Program"), QStringLiteral("Verze"), QStringLiteral("2.1")));
        // Nested: with the outer group.
        ini.WriteTogether([&] { ini.WriteInteger(vypocet, QStringLiteral("A1_Do"), 2025); });
        // Reads inside the group already see the pending changes while the disk still holds the
        // original bytes.
        EXPECT_EQ(ini.ReadString(vypocet, QStringLiteral("A1_LHC"), QString()), QString::fromUtf8("Křtiny"));
        EXPECT_EQ(zapisy, 0);
        EXPECT_EQ(tmp.Read(QStringLiteral("Quib.ini")), original);
    }));
    // The whole group, nested part included, took exactly one disk write.
    EXPECT_EQ(zapisy, 1);
    // A1_Od is gone, A1_Do is appended after the section's last key and [Program] goes at the end,
    // all with CRLF.
    const QByteArray zapsano = "[V\xFDpo\xE8" "et]\r\nA1_LHC=K\xF8tiny\r\nA1_Do=2025\r\n[Program]\r\nVerze=2.1\r\n";
    EXPECT_EQ(tmp.Read(QStringLiteral("Quib.ini")), zapsano);

    // Nothing changed: nothing written.
    EXPECT_TRUE(ini.WriteTogether([&] {
        ini.WriteString(vypocet, QStringLiteral("A1_Do"), QStringLiteral("2025"));
        ini.DeleteKey(vypocet, QStringLiteral("A1_Od"));
    }));
    EXPECT_EQ(zapisy, 1);

    // A group cut short by an error keeps what it wrote before the error.
    EXPECT_THROW(ini.WriteTogether([&] {
        ini.WriteString(QStringLiteral("Program"), QStringLiteral("Verze"), QStringLiteral("2.2"));
        throw std::runtime_error("přerušeno");
    }),
                 std::runtime_error);
    EXPECT_EQ(zapisy, 2);
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("Program"), QStringLiteral("Verze"), QString()),
              QStringLiteral("2.2"));

    // A file that cannot be written: the group says so, and the writes
    // after it go to disk one by one again.
    povolit = false;
    // The hook refuses both the group's write and the single write that follows, so the count goes
    // from 2 to 4, both calls answer false, and a fresh IniFile still reads the old value.
    EXPECT_FALSE(ini.WriteTogether([&] { ini.WriteString(vypocet, QStringLiteral("A1_LHC"), QStringLiteral("X")); }));
    EXPECT_FALSE(ini.WriteString(vypocet, QStringLiteral("A1_Do"), QStringLiteral("2030")));
    EXPECT_EQ(zapisy, 4);
    povolit = true;
    EXPECT_EQ(IniFile(path).ReadString(vypocet, QStringLiteral("A1_LHC"), QString()), QString::fromUtf8("Křtiny"));
}

// A write the system refuses after the file is opened (here no byte may be
// written into any file, as on a full disk): the writer answers false and
// the file keeps its bytes, alone or in a group.
TEST(IniFile, AWriteRefusedOnTheWayKeepsTheFile)
{
    test::TempDir tmp;
    const QByteArray original = "[Vypoctene LHC]\r\nA1_LHC_KOD=990001\r\n";
    const QString path = tmp.Write(QStringLiteral("Quib.ini"), original);
    IniFile ini(path);
    const QString sekce = QStringLiteral("Vypoctene LHC");
    bool jednotlive = true, skupina = true;
    {
        // No byte may be written into any file only while this object lives, inside the block.
        const test::ScopedNoFileBytes nic;
        jednotlive = ini.WriteString(sekce, QStringLiteral("A1_LHC_NAZ"), QStringLiteral("Test"));
        skupina = ini.WriteTogether([&] { ini.DeleteKey(sekce, QStringLiteral("A1_LHC_KOD")); });
    }
    EXPECT_FALSE(jednotlive);
    EXPECT_FALSE(skupina);
    EXPECT_EQ(tmp.Read(QStringLiteral("Quib.ini")), original);
    // Listing hidden files too shows only Quib.ini, so a failed write leaves no temporary or
    // leftover file behind.
    EXPECT_EQ(QDir(tmp.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Quib.ini")});
}

// A file that is there but cannot be read (tried as its owner, not with the
// rights of root the tests run with) is not an empty file: reads give the
// defaults, and no write, removal or group replaces it with a file of only
// the keys just written. Once it can be read again, writing works as ever.
TEST(IniFile, AFileThatCannotBeReadIsNotReplaced)
{
    const QString sekce = QStringLiteral("Vypoctene LHC");
    const QByteArray original = "[Vypoctene LHC]\r\nA1_LHC_KOD=990001\r\nDatetimeName=2026121418\r\n";
    // Every kind of change is tried, each against a fresh folder and file, alone and inside a
    // group.
    const struct {
        const char* nazev;
        std::function<bool(IniFile&)> zapis;
    } zapisy[] = {
        {"a new key", [&](IniFile& i) { return i.WriteString(sekce, QStringLiteral("A1_LHC_NAZ"), QStringLiteral("X")); }},
        {"a key of a new section",
         [](IniFile& i) { return i.WriteInteger(QStringLiteral("Program"), QStringLiteral("Verze"), 2); }},
        {"a key it holds", [&](IniFile& i) { return i.WriteBool(sekce, QStringLiteral("A1_LHC_KOD"), true); }},
        {"the removal of a key", [&](IniFile& i) { return i.DeleteKey(sekce, QStringLiteral("A1_LHC_KOD")); }},
        {"the removal of a section", [&](IniFile& i) { return i.EraseSection(sekce); }},
        {"a group of removals",
         [&](IniFile& i) {
             return i.WriteTogether([&] {
                 i.DeleteKey(sekce, QStringLiteral("A1_LHC_KOD"));
                 i.DeleteKey(sekce, QStringLiteral("A1_LHC_NAZ"));
             });
         }},
        {"a group that writes a key", [&](IniFile& i) {
             return i.WriteTogether([&] { i.WriteString(sekce, QStringLiteral("DatetimeName"), QStringLiteral("1")); });
         }},
    };
    // Write-only matters because that file can be opened for writing, yet it still must not be
    // overwritten with only the new keys.
    const struct {
        const char* nazev;
        QFile::Permissions prava;
    } soubory[] = {
        {"mode 000", {}},
        {"write-only (mode 200)", QFile::WriteOwner},
    };
    for (const auto& s : soubory) {
        for (const auto& z : zapisy) {
            SCOPED_TRACE(std::string(s.nazev) + ", " + z.nazev);
            test::TempDir tmp;
            const QString path = tmp.Write(QStringLiteral("Quib.ini"), original);
            ASSERT_TRUE(QFile::setPermissions(path, s.prava));
            bool odpoved = true;
            {
                // AsFilesOwner gives up root rights for the block. Where it cannot, the test is
                // skipped, since root would read the file anyway.
                const test::AsFilesOwner vlastnik;
                if (!vlastnik.Active())
                    GTEST_SKIP() << "the rights of root cannot be given up here";
                IniFile ini(path);
                EXPECT_TRUE(ini.Unreadable());
                EXPECT_EQ(ini.ReadString(sekce, QStringLiteral("A1_LHC_KOD"), QStringLiteral("-")), QStringLiteral("-"));
                odpoved = z.zapis(ini);
            }
            EXPECT_FALSE(odpoved);
            // Read rights are restored so the test itself can compare the bytes.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(tmp.Read(QStringLiteral("Quib.ini")), original);
            EXPECT_EQ(QDir(tmp.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Quib.ini")});
        }
    }

    // A folder of that name is no file to replace either; a file readable
    // again after a reload is written as ever.
    test::TempDir tmp;
    // A folder named like the ini file counts as unreadable too, and the failed write leaves it a
    // folder.
    const QString slozka = tmp.MakeDir(QStringLiteral("Quib.ini"));
    IniFile ini(slozka);
    EXPECT_TRUE(ini.Unreadable());
    EXPECT_FALSE(ini.WriteString(sekce, QStringLiteral("A1_LHC_KOD"), QStringLiteral("1")));
    EXPECT_TRUE(QFileInfo(slozka).isDir());
    const QString path = tmp.Write(QStringLiteral("Jiny.ini"), original);
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    {
        const test::AsFilesOwner vlastnik;
        IniFile znovu(path);
        EXPECT_TRUE(znovu.Unreadable());
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        // Reload reads the file again once its rights allow it, which clears Unreadable, and
        // DeleteKey then rewrites the file without that key.
        znovu.Reload();
        EXPECT_FALSE(znovu.Unreadable());
        EXPECT_TRUE(znovu.DeleteKey(sekce, QStringLiteral("A1_LHC_KOD")));
    }
    EXPECT_EQ(tmp.Read(QStringLiteral("Jiny.ini")), QByteArray("[Vypoctene LHC]\r\nDatetimeName=2026121418\r\n"));
}
