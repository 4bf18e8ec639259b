// File-system elements over temporary trees: listing, fingerprint, file
// properties, renaming, drives, the file-named models.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/FileElements.h"
#include "framework/KruvoUtils.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

using lhp::test::TempDir;

namespace {

// Sets the modification time of a file or folder.
void SetTime(const QString& path, const QDateTime& t)
{
    // Both entries get the same whole seconds. Index 0 is the access time and index 1 the
    // modification time. Zero nanoseconds let the stored time compare exactly with a QDateTime
    // built from whole seconds.
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = t.toSecsSinceEpoch();
    times[0].tv_nsec = times[1].tv_nsec = 0;
    // AT_FDCWD resolves a relative path against the working directory, and flag 0 follows links. A
    // failure stops the calling test and prints the path.
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

// Names come in the order the entity holds its elements, so comparing them also checks the listing
// order.
QStringList ChildNames(TEntity* e)
{
    QStringList names;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        names << e->Get(i)->GetName();
    return names;
}

TElement* Child(TEntity* e, const QString& name)
{
    return e->FindElementName(name);
}

QString ClassOf(TElement* e)
{
    // A missing child gives "-" instead of a null dereference, so a failed lookup shows up as a
    // plain mismatch.
    return e ? e->ClassName() : QString("-");
}

// Every element below `e`, folders included, with its depth-first path.
void Walk(TEntity* e, const QString& prefix, QStringList& out)
{
    // Depth-first: each folder's descendants follow it directly, before its next sibling, so
    // "data/deep/Lhc.db" comes before "data/PP.FST".
    for (int32_t i = 0; i < e->GetCount(); ++i) {
        TElement* c = e->Get(i);
        out << prefix + c->GetName();
        // Only entities are descended into; file elements are leaves.
        if (auto* sub = dynamic_cast<TEntity*>(c))
            Walk(sub, prefix + c->GetName() + "/", out);
    }
}

// 2024 + 3 + 15 + 10 + 20 + 30 = 2102. The fingerprint expectations below add these date and time
// fields, not a timestamp.
const QDateTime kT1(QDate(2024, 3, 15), QTime(10, 20, 30));  // fields sum 2102
const QDateTime kT2(QDate(2023, 1, 2), QTime(3, 4, 5));      // fields sum 2038

}  // namespace

TEST(DirectoryListing, ListsTheTreeWithFileKinds)
{
    TempDir t;
    t.Write("LHC.DB", "abc");
    t.Write("X.PAS", "[Unit_Description]\nDescription=Jednotka\n");
    t.Write("data/PP.FST", "12345");
    t.Write("data/x.pas", "");
    t.Write("data/deep/Lhc.db", "");
    t.MakeDir("empty");

    Owned<TDirectoryElement> d(new TDirectoryElement);
    d->SetFileName(t.Path());
    EXPECT_TRUE(d->GetExists());
    // The expected order puts folders before files, each group sorted by name. The empty folder is
    // listed too.
    EXPECT_EQ(ChildNames(d.get()), QStringList({"data", "empty", "LHC.DB", "X.PAS"}));
    EXPECT_EQ(ClassOf(Child(d.get(), "data")), "TDirectoryElement");
    EXPECT_EQ(ClassOf(Child(d.get(), "LHC.DB")), "TFileElement");
    // The upper-case .PAS file becomes a unit element, while the lower-case data/x.pas stays a
    // plain file element.
    EXPECT_EQ(ClassOf(Child(d.get(), "X.PAS")), "TPascalUnitElement");
    // Description is read from the [Unit_Description] section written above. A key the file lacks
    // reads as an empty string.
    EXPECT_EQ(Child(d.get(), "X.PAS")->GetPropertyStringByName("Description"), "Jednotka");
    EXPECT_EQ(Child(d.get(), "X.PAS")->GetPropertyStringByName("Topic"), "");

    auto* data = static_cast<TDirectoryElement*>(Child(d.get(), "data"));
    EXPECT_EQ(ClassOf(Child(data, "x.pas")), "TFileElement");
    EXPECT_EQ(data->GetFileName(), t.Path() + "/data");
    EXPECT_TRUE(data->GetAttrDirectory());
    auto* pp = static_cast<TFileElement*>(Child(data, "PP.FST"));
    EXPECT_EQ(pp->GetFileName(), t.Path() + "/data/PP.FST");
    EXPECT_EQ(pp->GetFileSize(), 5);
    EXPECT_FALSE(pp->GetAttrDirectory());
    EXPECT_EQ(pp->GetPropertyStringByName("UpperExt"), "FST");
    // The file's owner is the folder element that listed it, not the top folder.
    EXPECT_TRUE(pp->IsMyOwner(data));

    QStringList all;
    Walk(d.get(), "", all);
    EXPECT_EQ(all, QStringList({"data", "data/deep", "data/deep/Lhc.db", "data/PP.FST", "data/x.pas", "empty",
                                "LHC.DB", "X.PAS"}));
}

TEST(DirectoryListing, FingerprintSumsNamesSizesAndTimesLeavingOutVolatileFiles)
{
    TempDir t;
    SetTime(t.Write("a.txt", "abc"), kT1);
    SetTime(t.Write("sub/b.txt", "12345"), kT1);
    SetTime(t.Write("MIND.MIX", "zzzz"), kT1);
    SetTime(t.Write("sub/mapa.tfe", "zzzz"), kT1);
    SetTime(t.Write("sub/Mapa.Jge", "zzzz"), kT1);
    // The folder time is set last, because writing files into sub changes its modification time.
    SetTime(t.File("sub"), kT2);

    Owned<TDirectoryElement> d(new TDirectoryElement);
    d->SetFileName(t.Path());
    auto* sub = static_cast<TDirectoryElement*>(Child(d.get(), "sub"));
    ASSERT_NE(sub, nullptr);
    // Each counted file adds SoucetKoduZnaku of its upper-cased name, its size and the kT1 fields.
    // mapa.tfe and Mapa.Jge add nothing, whatever their letter case.
    const double subSum = SoucetKoduZnaku("B.TXT") + 5 + 2102;
    EXPECT_EQ(sub->FCheckSum, subSum);
    // The top sum holds the whole sub sum plus sub's own name, a folder size of 0 and the kT2
    // fields, 2038, then a.txt's terms. MIND.MIX is left out.
    EXPECT_EQ(d->FCheckSum, subSum + SoucetKoduZnaku("SUB") + 0 + 2038 + SoucetKoduZnaku("A.TXT") + 3 + 2102);
    // A file's own checksum has no name term: size 3 plus 2102 gives 2105.
    EXPECT_EQ(static_cast<TFileElement*>(Child(d.get(), "a.txt"))->GetFileCheckSum(), 3 + 2102);
    // The excluded files are still listed.
    EXPECT_NE(Child(d.get(), "MIND.MIX"), nullptr);
    // The CheckSum property shows the same value as text and converts back without loss.
    EXPECT_EQ(d->GetPropertyStringByName("CheckSum").toDouble(), d->FCheckSum);
}

TEST(DirectoryListing, SamePathInAnotherCaseListsOnceAnotherPathListsAgain)
{
    TempDir t;
    t.Write("one/a.txt", "");
    t.Write("two/b.txt", "");
    Owned<TDirectoryElement> d(new TDirectoryElement);
    d->SetFileName(t.File("one"));
    ASSERT_EQ(ChildNames(d.get()), QStringList({"a.txt"}));
    // A relist would drop this marker. A count of 2 (a.txt and the marker) therefore proves the
    // next two calls did not list again.
    d->AddElement(new TOwnerElement);  // a marker: survives only when nothing is listed again
    d->SetFileName(t.File("one"));
    // The upper-case spelling counts as the same path even where the file system tells cases
    // apart. The first spelling is kept as the file name.
    d->SetFileName(t.Path() + "/ONE");
    EXPECT_EQ(d->GetCount(), 2);
    EXPECT_EQ(d->GetFileName(), t.File("one"));

    // A different path drops the marker and lists the new folder.
    d->SetFileName(t.File("two"));
    EXPECT_EQ(ChildNames(d.get()), QStringList({"b.txt"}));

    // A missing folder lists nothing and has no fingerprint.
    d->SetFileName(t.File("none"));
    EXPECT_EQ(d->GetCount(), 0);
    EXPECT_FALSE(d->GetExists());
    EXPECT_EQ(d->FCheckSum, 0);
}

TEST(DirectoryListing, SubfolderElementDoesNotListOnItsOwn)
{
    TempDir t;
    t.Write("sub/a.txt", "");
    t.Write("other/b.txt", "");
    Owned<TDirectoryElement> d(new TDirectoryElement);
    d->SetFileName(t.Path());
    auto* sub = static_cast<TDirectoryElement*>(Child(d.get(), "sub"));
    // A folder element that has an owner ignores a new path and keeps its own folder and children.
    sub->SetFileName(t.File("other"));
    EXPECT_EQ(sub->GetFileName(), t.File("sub"));
    EXPECT_EQ(ChildNames(sub), QStringList({"a.txt"}));
}

TEST(DirectoryListing, DirOnlyHoldsFoldersDownToTheBottom)
{
    TempDir t;
    t.Write("a/b/c/file.txt", "");
    t.Write("a/file.txt", "");
    t.Write("file.txt", "");
    Owned<TDirectoryElement> d(new TDirectoryElement);
    // The flag is set before the path, so the first listing already leaves out files.
    d->SetPropertyBooleanByName("DirOnly", true);
    d->SetFileName(t.Path());
    QStringList all;
    Walk(d.get(), "", all);
    EXPECT_EQ(all, QStringList({"a", "a/b", "a/b/c"}));
    // This goes from a to its only child b, then to b's only child c. Each holds one folder, since
    // files are left out.
    auto* c = static_cast<TDirectoryElement*>(
        static_cast<TEntity*>(static_cast<TEntity*>(Child(d.get(), "a"))->Get(0))->Get(0));
    // The flag is passed down to nested folder elements, not only read by the top one.
    EXPECT_TRUE(c->FDirOnly);
}

TEST(DirectoryListing, NeverFollowsFolderLinks)
{
    TempDir t;
    t.Write("data/a.txt", "");
    // QFile::link makes a symbolic link here. Following it would recurse through the top folder
    // without end.
    ASSERT_TRUE(QFile::link(t.Path(), t.File("data/loop")));  // a cycle back to the top
    t.Write("outside/b.txt", "");
    ASSERT_TRUE(QFile::link(t.File("outside"), t.File("data/elsewhere")));
    Owned<TDirectoryElement> d(new TDirectoryElement);
    d->SetFileName(t.File("data"));
    EXPECT_EQ(ChildNames(d.get()), QStringList({"a.txt", "elsewhere", "loop"}));
    auto* loop = static_cast<TDirectoryElement*>(Child(d.get(), "loop"));
    EXPECT_EQ(ClassOf(loop), "TDirectoryElement");
    // A linked folder still appears as a folder element, but nothing is listed inside it, whether
    // the link loops or points elsewhere.
    EXPECT_EQ(loop->GetCount(), 0);
    EXPECT_EQ(static_cast<TEntity*>(Child(d.get(), "elsewhere"))->GetCount(), 0);
}

TEST(FileElement, ExtensionReadAndReplaced)
{
    struct Case {
        const char* path;
        const char* ext;
    };
    // A dot in the folder part is no extension, a trailing dot gives an empty one, and only the
    // last dot counts ("gz").
    const Case reads[] = {{"/d/b.txt", "txt"}, {"/d/b.", ""}, {"/d/b", ""}, {"/d.x/b", ""}, {"/d/b.tar.gz", "gz"}};
    Owned<TFileElement> f(new TFileElement);
    for (const Case& c : reads) {
        f->SetFileName(c.path);
        EXPECT_EQ(f->GetPropertyStringByName("FileExt"), c.ext) << c.path;
    }
    // Each row holds a start path, a new extension and the expected path. The leading dot is
    // optional, and a name without an extension gets one added.
    const char* sets[][3] = {{"/d/b.dat", "txt", "/d/b.txt"},
                             {"/d/b.dat", ".txt", "/d/b.txt"},
                             {"/d/b", "txt", "/d/b.txt"},
                             {"/d.x/b", ".txt", "/d.x/b.txt"}};
    for (const auto& s : sets) {
        f->SetFileName(s[0]);
        f->SetPropertyStringByName("FileExt", s[1]);
        EXPECT_EQ(f->GetFileName(), s[2]) << s[0] << " " << s[1];
    }
    f->SetFileName("/d/Smrk.Dat");
    EXPECT_EQ(f->GetName(), "Smrk.Dat");
    EXPECT_EQ(f->GetPropertyStringByName("UpperName"), "SMRK.DAT");
    EXPECT_EQ(f->GetPropertyStringByName("FilePath"), "/d/");
    EXPECT_EQ(f->GetPropertyStringByName("Name"), "Smrk.Dat");
}

TEST(FileElement, RenameMovesTheFileOnlyWhenTheNameIsFree)
{
    TempDir t;
    t.Write("a.txt", "A");
    t.Write("b.txt", "B");
    t.Write("C.txt", "C");
    Owned<TFileElement> f(new TFileElement);
    f->SetFileName(t.File("a.txt"));
    // ReadInfo fills FSearchRec from disk, and the rename below must keep that entry in step.
    f->SetPropertyBooleanByName("ReadInfo", true);

    // c.TXT is refused although only C.txt exists, so the free-name check ignores letter case. A
    // refused rename touches no file.
    for (const char* taken : {"b.txt", "c.TXT"}) {
        f->SetName(taken);
        EXPECT_EQ(f->GetName(), "a.txt") << taken;
        EXPECT_EQ(f->GetFileName(), t.File("a.txt"));
        EXPECT_EQ(t.Read("b.txt"), "B");
        EXPECT_EQ(t.Read("C.txt"), "C");
    }
    f->SetName("d.txt");
    EXPECT_EQ(f->GetName(), "d.txt");
    EXPECT_EQ(f->GetFileName(), t.File("d.txt"));
    EXPECT_EQ(f->FSearchRec.Name, "d.txt");
    // The contents follow the new name and the old one is gone, so the rename moves the file on
    // disk.
    EXPECT_EQ(t.Read("d.txt"), "A");
    EXPECT_FALSE(QFileInfo::exists(t.File("a.txt")));
    // Another case of its own name is allowed.
    f->SetName("D.TXT");
    EXPECT_EQ(t.Read("D.TXT"), "A");
}

TEST(FileElement, RenameRefusesNamesThatLeaveTheFolder)
{
    TempDir t;
    t.MakeDir("sub");
    t.Write("a.txt", "A");
    Owned<TFileElement> f(new TFileElement);
    // The element is pointed at sub/a.txt before the file is moved there, so setting a path does
    // not need the file to exist.
    f->SetFileName(t.File("sub/a.txt"));
    ASSERT_TRUE(QFile::rename(t.File("a.txt"), t.File("sub/a.txt")));
    // Each rejected name holds a separator of either kind, is absolute, is "." or "..", or is
    // empty.
    for (const char* name : {"../a.txt", "..", ".", "x/a.txt", "/tmp/a.txt", "..\\a.txt", ""}) {
        // A fresh recorder for each name means each rejection must show exactly one message, with
        // the refused name inserted.
        lhp::ScopedRecordingUI ui;
        f->SetPropertyStringByName("Name", QString::fromUtf8(name));
        EXPECT_EQ(f->GetFileName(), t.File("sub/a.txt")) << name;
        EXPECT_EQ(t.Read("sub/a.txt"), "A") << name;
        EXPECT_EQ(ui->Messages(),
                  QStringList{QStringLiteral("Soubor nelze přejmenovat na '%1': jméno nesmí obsahovat cestu").arg(name)})
            << name;
    }
    // No rejected rename left a file in the parent folder.
    EXPECT_EQ(QDir(t.Path()).entryList(QDir::Files), QStringList());
    // A name merely starting with dots stays in the folder and is allowed.
    f->SetName("..a.txt");
    EXPECT_EQ(t.Read("sub/..a.txt"), "A");
}

TEST(FileElement, TimeSizeAndAttributesFromTheEntry)
{
    TempDir t;
    const QString path = t.Write("a.txt", "hello");
    SetTime(path, kT1);

    Owned<TFileElement> f(new TFileElement);
    f->SetFileName(path);
    // An element made by hand has read nothing from disk until ReadInfo is switched on.
    EXPECT_EQ(f->GetFileSize(), 0);  // made by hand: an empty entry
    f->SetPropertyBooleanByName("ReadInfo", true);
    EXPECT_EQ(f->GetFileSize(), 5);
    EXPECT_TRUE(f->GetExists());
    // Day and month appear without leading zeros; minutes and seconds have two digits.
    EXPECT_EQ(f->GetPropertyStringByName("FileTimeString"), "15.3.2024 10:20:30");
    EXPECT_EQ(f->GetFileCheckSum(), 5 + 2102);
    EXPECT_FALSE(f->GetAttrReadOnly());

    // Setting the time re-dates the file; the text form converts both ways.
    f->SetPropertyStringByName("FileTimeString", "1.2.2020 8:09:10");
    EXPECT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2020, 2, 1), QTime(8, 9, 10)));
    // A date alone sets midnight and is shown back without a time part.
    f->SetPropertyStringByName("FileTimeString", "3.4.2021");
    EXPECT_EQ(f->GetPropertyStringByName("FileTimeString"), "3.4.2021");
    EXPECT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2021, 4, 3), QTime(0, 0)));
    // Text that is no date leaves both the stored time and the file unchanged.
    f->SetPropertyStringByName("FileTimeString", "neplatné datum");
    EXPECT_EQ(f->GetPropertyStringByName("FileTimeString"), "3.4.2021");

    // A read-only mark takes away the write permissions, and back.
    f->SetPropertyBooleanByName("AttrReadOnly", true);
    // Read-only maps to taking away the owner write permission on disk.
    EXPECT_EQ(f->GetAttributes(), faReadOnly);
    EXPECT_FALSE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    f->SetPropertyBooleanByName("AttrArchive", true);
    // The archive bit has no permission to map to, but it is kept alongside read-only.
    EXPECT_EQ(f->GetPropertyLongIntByName("Attributes"), faReadOnly | faArchive);
    f->SetPropertyBooleanByName("AttrReadOnly", false);
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(f->GetAttributes(), faArchive);

    // A missing file: nothing exists, the time set is only stored.
    f->SetFileName(t.File("missing.txt"));
    EXPECT_FALSE(f->GetExists());
    // On a missing file the time is kept in the element only, and no file is created.
    f->SetPropertyStringByName("FileTimeString", "5.6.2022 1:02:03");
    EXPECT_EQ(f->GetPropertyStringByName("FileTimeString"), "5.6.2022 1:02:03");
    EXPECT_FALSE(QFileInfo::exists(t.File("missing.txt")));
}

TEST(Drives, TypeTexts)
{
    struct Case {
        const char* root;
        TDriveType type;
        const char* text;
    };
    // Only roots A and B read as floppy disks; other removable roots, letters or paths, read as
    // "Removable disk". Texts are compared exactly, trailing blank included.
    const Case cases[] = {
        {"A", TDriveType::Removable, "Floppy disk"}, {"b", TDriveType::Removable, "Floppy disk"},
        {"E", TDriveType::Removable, "Removable disk"}, {"/media/usb", TDriveType::Removable, "Removable disk"},
        {"C", TDriveType::Unknown, "UnKnown"},        {"C", TDriveType::DontExists, "not found "},
        {"C", TDriveType::HardDisk, "HD"},            {"N", TDriveType::Network, "REMOTE disk"},
        {"D", TDriveType::CDROM, "CDROM"},            {"R", TDriveType::RAM, "RAM Disk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DriveTypeText(c.root, c.type), c.text) << c.root;
    // Both a path that does not exist and an empty root are reported as not existing.
    EXPECT_EQ(DriveTypeOfRoot("/no/such/folder"), TDriveType::DontExists);
    EXPECT_EQ(DriveTypeOfRoot(""), TDriveType::DontExists);
}

TEST(Drives, ActivatingListsSwitchingOffFreesAndOnAgainListsAgain)
{
    TempDir t;
    t.Write("sub/a.txt", "");
    Owned<TLogicalDriveElement> drive(new TLogicalDriveElement);
    // RootName is set before switching on, which does the listing. The display name set next
    // leaves the root alone.
    drive->SetPropertyStringByName("RootName", t.Path());
    drive->SetName("Pokusný disk");
    EXPECT_EQ(drive->GetName(), "Pokusný disk");
    drive->SetPropertyBooleanByName("Active", true);
    EXPECT_EQ(ChildNames(drive.get()), QStringList({"sub"}));
    // The file name is the root with a trailing slash added.
    EXPECT_EQ(drive->GetFileName(), t.Path() + "/");
    // Activation lists below the first level too, so sub already holds a.txt.
    EXPECT_EQ(static_cast<TEntity*>(drive->Get(0))->GetCount(), 1);
    drive->SetPropertyBooleanByName("Active", false);
    // Switching off frees every child element.
    EXPECT_EQ(drive->GetCount(), 0);
    drive->SetPropertyBooleanByName("Active", true);
    EXPECT_EQ(ChildNames(drive.get()), QStringList({"sub"}));
    EXPECT_NE(drive->GetDriveType(), TDriveType::DontExists);
}

TEST(Drives, ComputerHoldsOneDriveElementPerMountPointRootFirst)
{
    Owned<TLocalComputerElement> pc(new TLocalComputerElement);
    // The test needs at least one mount point, and it expects the first element to be the root
    // "/".
    ASSERT_GE(pc->GetCount(), 1);
    auto* root = static_cast<TLogicalDriveElement*>(pc->Get(0));
    EXPECT_EQ(root->FRootName, "/");
    // The display name is the root, a blank and the drive type text.
    EXPECT_EQ(root->GetName(), "/ " + root->GetDriveTypeString());
    EXPECT_FALSE(root->GetActive());
    // Drives start inactive, so building the computer lists no folders.
    EXPECT_EQ(root->GetCount(), 0);
}

namespace {

// LoadFromFile throws EInOutError when fail is set, so the error code of a failed load can be
// checked. Otherwise it records the name it was asked to load.
class TFailingLoad : public TFileBasedEntity {
public:
    QString loaded;
    bool fail = false;
    void LoadFromFile(const QString& aFileName) override
    {
        if (fail)
            throw EInOutError("nelze číst");
        loaded = aFileName;
    }
};

}  // namespace

TEST(FileBasedEntity, ErrorTellsHowLoadingWent)
{
    TempDir t;
    const QString path = t.Write("data.kru", "x");
    Owned<TFailingLoad> e(new TFailingLoad);
    struct Case {
        QString name;
        bool fail;
        int32_t error;
    };
    // Each row gives a name, whether loading throws, and the expected error code. An empty name
    // gives 11, a missing file 12, a throwing load 13 and a successful load 0.
    const Case cases[] = {{"", false, 11}, {t.File("none.kru"), false, 12}, {path, true, 13}, {path, false, 0}};
    for (const Case& c : cases) {
        e->fail = c.fail;
        e->SetPropertyStringByName("FileName", c.name);
        EXPECT_EQ(e->GetPropertyLongIntByName("Error"), c.error) << c.name.toStdString();
        // The name is kept whatever the outcome.
        EXPECT_EQ(e->GetFileName(), c.name);
    }
    // The last row loads successfully, so loaded ends with the written file's path.
    EXPECT_EQ(e->loaded, path);
}

TEST(FileModels, PathReplacesTheFolderPart)
{
    Owned<TFilePathModel> m(new TFilePathModel);
    m->SetPropertyStringByName("FileName", "/data/lhp/plan.kru");
    // The folder part keeps its trailing slash.
    EXPECT_EQ(m->GetPropertyStringByName("Path"), "/data/lhp/");
    // A path without a trailing slash is still joined to the file name with "/".
    m->SetPropertyStringByName("Path", "/jinde");
    EXPECT_EQ(m->GetFileName(), "/jinde/plan.kru");
    m->SetPropertyStringByName("Path1", "/x");
    // Path1 is stored as given and leaves the file name alone.
    EXPECT_EQ(m->FPath1, "/x");
}

TEST(FileModels, PascalUnitsCreateTheirListsOnce)
{
    Owned<TPascalUnits> u(new TPascalUnits);
    // A list is made on first request, and the same pointer comes back on later calls.
    TOwnerEntity* admins = u->GetAdmins();
    ASSERT_NE(admins, nullptr);
    EXPECT_EQ(admins->GetName(), "Admins");
    EXPECT_EQ(u->GetAdmins(), admins);
    EXPECT_EQ(u->GetTechTopics()->GetName(), "Tech topics");
    u->GetTopics();
    u->GetUnits();
    // The four getters together leave exactly four child lists.
    EXPECT_EQ(u->GetCount(), 4);
}

TEST(FileElements, ClassesAreRegistered)
{
    for (const char* name : {"TFileElement", "TDirectoryElement", "TLogicalDriveElement", "TLocalComputerElement",
                             "TTextFileElement", "TFileModel", "TFilePathModel", "TFileBasedEntity",
                             "TPascalUnitElement", "TPascalUnits"})
        EXPECT_NE(GetKruvoClass(name), nullptr) << name;
}

TEST(DirectoryListing, LargeFilesAndUnitNamedFoldersKeepSoundValues)
{
    TempDir t;
    {
        QFile big(t.File("big.dat"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // 3 << 30 is 3 GiB, beyond INT32_MAX. Where resize cannot make the file, the test is
        // skipped rather than failed.
        if (!big.resize(int64_t(3) << 30))  // sparse where the file system allows
            GTEST_SKIP() << "no room for a large sparse file";
    }
    t.Write("src.PAS/inner.txt", "");
    Owned<TDirectoryElement> d(new TDirectoryElement);
    d->SetFileName(t.Path());
    // The size property shows the largest value it holds, not a wrapped one;
    // the fingerprint counts the whole size.
    auto* big = static_cast<TFileElement*>(Child(d.get(), "big.dat"));
    // The 32-bit size property stops at INT32_MAX.
    EXPECT_EQ(big->GetFileSize(), INT32_MAX);
    // The checksum uses the full 64-bit size.
    EXPECT_GE(big->GetFileCheckSum(), double(int64_t(3) << 30));
    // A folder named like a unit source stays a listed folder.
    auto* src = Child(d.get(), "src.PAS");
    // A folder named like a unit source is listed as a folder with its one file, not as a unit
    // element.
    EXPECT_EQ(ClassOf(src), "TDirectoryElement");
    EXPECT_EQ(static_cast<TEntity*>(src)->GetCount(), 1);
}
