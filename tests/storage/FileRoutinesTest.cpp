// File routines for data folders: the first file of a kind, copying a
// folder's files and the working copy of a table in the program folder.
#include "tests/support/TempDir.h"

#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "storage/Sp_vyhso.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace lhp::test {

// Only names ending in the extension after a dot match, in any case, so "s3db" alone does not.
// Order ignores case: "b.s3db" comes before "C.s3db", and "Plan" before "zdroj". Only the file
// name is returned, or an empty string when nothing matches or the folder is missing.
TEST(FileRoutines, FirstFileIsTheFirstInNameOrderIgnoringCase)
{
    struct Case {
        QStringList soubory;
        const char* prvni;
    } cases[] = {
        {{}, ""},
        {{"a.txt", "s3db"}, ""},
        {{"b.s3db", "C.s3db"}, "b.s3db"},
        {{"zdroj.S3DB", "Plan.s3db", "a.db"}, "Plan.s3db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soubory.join(QLatin1Char(',')).toStdString());
        TempDir dir;
        for (const QString& f : c.soubory)
            dir.Write(f, "x");
        dir.MakeDir(QStringLiteral("a.s3db.d"));
        EXPECT_EQ(NajdiPrvniSoubor(QStringLiteral("s3db"), dir.Path()), QString::fromLatin1(c.prvni));
    }
    EXPECT_EQ(NajdiPrvniSoubor(QStringLiteral("s3db"), QStringLiteral("/nonexistent/folder")), QString());
}

TEST(FileRoutines, FolderContentsCopyOnlyTopLevelFilesOverwriting)
{
    TempDir dir;
    dir.Write(QStringLiteral("z/a.db"), "new");
    dir.Write(QStringLiteral("z/sub/b.db"), "deep");
    dir.Write(QStringLiteral("c/a.db"), "old");
    // Only files directly in the source are copied, overwriting the target's files. The sub folder
    // and its b.db stay behind.
    ZkopirujObsahAdresare(dir.File(QStringLiteral("z")), dir.File(QStringLiteral("c")));
    EXPECT_EQ(dir.Read(QStringLiteral("c/a.db")), QByteArray("new"));
    EXPECT_EQ(QDir(dir.File(QStringLiteral("c"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("a.db")});
    // A missing source copies nothing and reports nothing.
    ZkopirujObsahAdresare(dir.File(QStringLiteral("nic")), dir.File(QStringLiteral("c")));
}

// Folders come from Windows: a target file in other letter case is the same
// file and is overwritten, not doubled.
TEST(FileRoutines, FolderContentsOverwriteATargetInOtherCase)
{
    TempDir dir;
    dir.Write(QStringLiteral("z/oddeleni.db"), "new");
    dir.Write(QStringLiteral("c/ODDELENI.DB"), "old");
    // The target keeps its upper-case name and gets the new content.
    ZkopirujObsahAdresare(dir.File(QStringLiteral("z")), dir.File(QStringLiteral("c")));
    EXPECT_EQ(QDir(dir.File(QStringLiteral("c"))).entryList(QDir::Files), QStringList{QStringLiteral("ODDELENI.DB")});
    EXPECT_EQ(dir.Read(QStringLiteral("c/ODDELENI.DB")), QByteArray("new"));
}

TEST(FileRoutines, WorkingCopyTravelsWithItsPrimaryIndexAndComesBack)
{
    TempDir dir;
    const QString saved = ProgramFolder();
    // The program folder is pointed at a temporary folder and restored at the end.
    SetProgramFolder(dir.MakeDir(QStringLiteral("program")));
    const QString data = dir.MakeDir(QStringLiteral("data"));
    ParadoxHeader h;
    h.fields = {FieldDef{QStringLiteral("ID"), FieldType::Integer, 0, true},
                FieldDef{QStringLiteral("ETAZ"), FieldType::String, 2, false}};
    h.keyFields = 1;
    h.codepage = 1250;
    const std::vector<QVariant> r1{1, QStringLiteral("1")};
    WriteParadoxFile(data + QStringLiteral("/ETAZ.DB"), h, QString(), {&r1});
    // Writing a keyed table also writes its primary index ETAZ.PX.
    ASSERT_TRUE(QFile::exists(data + QStringLiteral("/ETAZ.PX")));

    const QString kopie = ZkopirujTabulkuDoAdresareProgramu(data + QStringLiteral("/ETAZ.DB"));
    // The copy gets lower-case extensions, .db, and its index .px beside it.
    EXPECT_EQ(kopie, ProgramFolder() + QStringLiteral("/ETAZ.db"));
    EXPECT_TRUE(QFile::exists(ProgramFolder() + QStringLiteral("/ETAZ.px")));
    {
        auto t = NewTable(kopie);
        t->Open();
        t->Append();
        t->FieldByName(QStringLiteral("ID")).SetAsInteger(2);
        t->FieldByName(QStringLiteral("ETAZ")).SetAsString(QStringLiteral("2"));
        t->Post();
        t->Close();
    }
    // Returning the table moves it back: the program folder ends up with no files, and the row
    // added to the copy is in the data folder's table.
    VratTabulkuZAdresareProgramu(data + QStringLiteral("/ETAZ.DB"));
    EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::Files), QStringList());
    auto t = NewTable(data + QStringLiteral("/ETAZ.DB"));
    t->Open();
    QStringList etaze;
    for (t->First(); !t->Eof(); t->Next())
        etaze << t->FieldByName(QStringLiteral("ETAZ")).AsString();
    EXPECT_EQ(etaze, QStringList({"1", "2"}));
    t->Close();
    SetProgramFolder(saved);
}

}  // namespace lhp::test
