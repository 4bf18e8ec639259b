/*
 * Tests the system routines against real files in temporary folders. It covers the folder write
 * probe, removal of Paradox lock files (including one held by another process), reading and
 * writing one ini value, message, beep and progress output through a recording user interface,
 * version blocks read by TFileVersion, and Paradox tables prepared for reading. Scoped helpers
 * restore the program folder, the recording interface and the registered version blocks when a
 * test ends; the database test resets the session itself.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QVariant>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/E_Class.h"
#include "framework/FileVersion.h"
#include "framework/SystemRoutines.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"
#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

TEST(FolderWriteTest, WritableReadOnlyAndAUsersFile)
{
    lhp::test::TempDir tmp;
    // The probe works with or without a trailing separator and leaves no probe file behind.
    EXPECT_TRUE(LzeZapisovat(tmp.Path() + QStringLiteral("/")));
    EXPECT_TRUE(LzeZapisovat(tmp.Path()));  // the separator is inserted
    EXPECT_FALSE(QFileInfo::exists(tmp.File(QStringLiteral("testZapi.pok"))));

    // A user's file of the probe's name survives the test.
    tmp.Write(QStringLiteral("testZapi.pok"), "moje data");
    EXPECT_TRUE(LzeZapisovat(tmp.Path()));
    EXPECT_EQ(tmp.Read(QStringLiteral("testZapi.pok")), QByteArray("moje data"));
    QFile::remove(tmp.File(QStringLiteral("testZapi.pok")));

    if (geteuid() != 0) {  // root may write anywhere
        // Owner read and execute only: the probe must fail and leave no file in the folder.
        const QString ro = tmp.MakeDir(QStringLiteral("ro"));
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(LzeZapisovat(ro));
        EXPECT_TRUE(QDir(ro).entryList(QDir::Files).isEmpty());
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A folder that does not exist gives false.
    EXPECT_FALSE(LzeZapisovat(tmp.File(QStringLiteral("missing/folder"))));
}

TEST(ParadoxLocks, RemovedFromTheThreeFoldersUnlessHeld)
{
    lhp::test::TempDir tmp;
    // The program folder points at prog for this test only; prog/ciselnik is one of the folders
    // cleared below.
    lhp::test::ScopedProgramFolder program(tmp.MakeDir(QStringLiteral("prog")));
    // Lock files in different letter cases; all of them are expected to go.
    tmp.Write(QStringLiteral("lhc/data/PDOXUSRS.LCK"), "x");
    tmp.Write(QStringLiteral("lhc/data/Paradox.lck"), "x");
    tmp.Write(QStringLiteral("lhc/PHS/Paradox.lck"), "x");
    tmp.Write(QStringLiteral("prog/ciselnik/Pdoxusrs.lck"), "x");
    tmp.Write(QStringLiteral("lhc/data/held/Paradox.lck"), "x");

    // Another process holding the lock file keeps it.
    const QString held = tmp.File(QStringLiteral("lhc/data/held/Paradox.lck"));
    // The child reports through ready that it holds the lock, then waits on done until the parent
    // has made its checks.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    if (child == 0) {
        const int cfd = ::open(QFile::encodeName(held).constData(), O_RDWR);
        // A zeroed flock has l_len 0, which covers the whole file; F_SETLK fails at once instead
        // of waiting.
        struct flock cl {};
        cl.l_type = F_WRLCK;
        cl.l_whence = SEEK_SET;
        const char ok = ::fcntl(cfd, F_SETLK, &cl) == 0 ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        char c;
        (void)!read(done[0], &c, 1);
        // _exit ends the child without running the exit handlers inherited from the test process.
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    // Checking 'y' makes sure the lock is really held before the removal runs; otherwise the held
    // case would prove nothing.
    ASSERT_EQ(ok, 'y');

    // One call on lhc/data is expected to clear lhc/data, lhc/PHS and prog/ciselnik. The call on
    // held must leave its lock file, because the child holds the lock.
    SmazZamkyParadoxu(tmp.File(QStringLiteral("lhc/data")));
    SmazZamkyParadoxu(tmp.File(QStringLiteral("lhc/data/held")));
    EXPECT_FALSE(QFileInfo::exists(tmp.File(QStringLiteral("lhc/data/PDOXUSRS.LCK"))));
    EXPECT_FALSE(QFileInfo::exists(tmp.File(QStringLiteral("lhc/data/Paradox.lck"))));
    EXPECT_FALSE(QFileInfo::exists(tmp.File(QStringLiteral("lhc/PHS/Paradox.lck"))));
    EXPECT_FALSE(QFileInfo::exists(tmp.File(QStringLiteral("prog/ciselnik/Pdoxusrs.lck"))));
    EXPECT_TRUE(QFileInfo::exists(held));
    (void)!write(done[1], "x", 1);
    int status = 0;
    // Writing to done lets the child exit; waitpid then reaps it.
    waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
    // A folder without lock files: nothing happens, nothing is reported.
    lhp::ScopedRecordingUI ui;
    SmazZamkyParadoxu(tmp.File(QStringLiteral("lhc/data")));
    EXPECT_TRUE(ui->History().empty());
}

TEST(IniValues, ReadAndWriteOneValue)
{
    lhp::test::TempDir tmp;
    const QString file = tmp.File(QStringLiteral("identifi.ini"));
    // A missing file gives the default.
    EXPECT_EQ(CtiZIni(file, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("def")), QStringLiteral("def"));
    ZapisDoIni(file, QStringLiteral("A"), QStringLiteral("B"), QString::fromUtf8("hodnota č"));
    // Section and key are matched without regard to case, and accented text comes back unchanged.
    EXPECT_EQ(CtiZIni(file, QStringLiteral("a"), QStringLiteral("b"), QString()), QString::fromUtf8("hodnota č"));
    // Writing into a folder that does not exist throws EInOutError.
    EXPECT_THROW(ZapisDoIni(tmp.File(QStringLiteral("no/such/dir/x.ini")), QStringLiteral("A"), QStringLiteral("B"),
                            QStringLiteral("C")),
                 EInOutError);
}

TEST(Messages, BeepsProgressAndComputerName)
{
    lhp::ScopedRecordingUI ui;
    // The recording interface counts the beeps and keeps the message text.
    HlaskaSPipnutim(QStringLiteral("Pozor"));
    EXPECT_EQ(ui->Beeps(), 32);
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Pozor")});

    // With no box, only a pending run is queued.
    ZobrazPostup(QStringLiteral("krok"), nullptr);
    EXPECT_EQ(ui->PendingRuns(), 1);
    QObject box;
    // The box gets a text property; ZobrazPostup writes the step into it and also queues a run, so
    // two runs are pending.
    box.setProperty("text", QString());
    ZobrazPostup(QStringLiteral("krok 2"), &box);
    EXPECT_EQ(box.property("text").toString(), QStringLiteral("krok 2"));
    EXPECT_EQ(ui->PendingRuns(), 2);

    EXPECT_EQ(DejJmenoPocitace(), lhp::ComputerName());
    EXPECT_EQ(DejVerziProgramu(), lhp::ProgramVersionText());
}

TEST(FileVersion, ReadsTheBlockOrSaysWhatIsMissing)
{
    lhp::test::TempDir tmp;
    Owned<TFileVersion> holder(new TFileVersion);
    TFileVersion& v = *holder;
    // A new object with no file name reports the missing name.
    EXPECT_EQ(v.Error(), QStringLiteral("Empty FileName"));

    const QString plain = tmp.Write(QStringLiteral("plain.bin"), "x");
    v.SetFileName(plain);
    // A file without version data gives "InfoSize=0", and all four numbers are 0.
    EXPECT_EQ(v.Error(), QStringLiteral("InfoSize=0"));
    EXPECT_EQ(v.MajorVersion() + v.MinorVersion() + v.Release() + v.Build(), 0);

    // The registered blocks are cleared when the test ends, so later tests do not see them.
    lhp::test::AtScopeExit forget(lhp::ClearRegisteredVersionBlocks);
    lhp::VersionBlock noLanguage;
    // A block without translations gives "No Language Info", and the numbers stay 0 even though
    // fixed[2] is set.
    noLanguage.fixed[2] = 0x00020003;
    lhp::RegisterVersionBlock(tmp.Write(QStringLiteral("nolang.exe"), "x"), noLanguage);
    v.SetFileName(tmp.File(QStringLiteral("nolang.exe")));
    EXPECT_EQ(v.Error(), QStringLiteral("No Language Info"));
    EXPECT_EQ(v.FileVersion(), QString());
    EXPECT_EQ(v.MajorVersion(), 0);

    lhp::VersionBlock full;
    full.fixed[2] = 0x00020003;
    // The test expects fixed[2] to give major and minor, and fixed[3] release and build.
    // 0x00020003 gives 2 from the high half and 3 from the low half.
    full.fixed[3] = 0x00040005;
    full.translations = {{0x0405, 0x04E2}};
    full.strings[QStringLiteral("\\StringFileInfo\\040504E2\\FileVersion")] = QStringLiteral("2.3.4.5 beta");
    // An empty ProductName is read back as "No ProductName"; CompanyName, which is absent, comes
    // back empty.
    full.strings[QStringLiteral("\\StringFileInfo\\040504E2\\ProductName")] = QString();
    lhp::RegisterVersionBlock(tmp.Write(QStringLiteral("full.exe"), "x"), full);
    v.SetFileName(tmp.File(QStringLiteral("full.exe")));
    EXPECT_EQ(v.Error(), QString());
    EXPECT_EQ(v.MajorVersion(), 2);
    EXPECT_EQ(v.MinorVersion(), 3);
    EXPECT_EQ(v.Release(), 4);
    EXPECT_EQ(v.Build(), 5);
    EXPECT_EQ(v.FileVersion(), QStringLiteral("2.3.4.5 beta"));
    EXPECT_EQ(v.ProductName(), QStringLiteral("No ProductName"));
    EXPECT_EQ(v.CompanyName(), QString());
    EXPECT_EQ(v.Language(), QString::fromUtf8("Čeština"));
    // The same values as published properties; FileName alone can be written.
    EXPECT_EQ(PropertyStringOf(&v, QStringLiteral("FileVersion")), QStringLiteral("2.3.4.5 beta"));
    // Property names match without regard to case, and numbers are read as decimal text.
    EXPECT_EQ(PropertyStringOf(&v, QStringLiteral("majorversion")), QStringLiteral("2"));
    // Writing FileName through the property reloads the data, so the error and Build 0 of the
    // plain file come back.
    SetPropertyStringOf(&v, QStringLiteral("FileName"), plain);
    EXPECT_EQ(v.Error(), QStringLiteral("InfoSize=0"));
    EXPECT_EQ(PropertyStringOf(&v, QStringLiteral("Build")), QStringLiteral("0"));
}

TEST(ParadoxDatabase, PreparedForReadingOpensItsTablesReadOnlyWithoutLockFiles)
{
    lhp::test::TempDir dir;
    const QString folder = dir.MakeDir("data");
    // LHC.DB goes into the alias folder and jinde.DB outside it, so both cases can be checked.
    lhp::test::WriteParadoxFixture(dir.File("data/LHC.DB"),
                                   {.fields = "KOD:I, NAZEV:A10", .keyFields = 1, .rows = {{1, "Les"}}});
    lhp::test::WriteParadoxFixture(dir.File("jinde.DB"),
                                   {.fields = "KOD:I", .keyFields = 1, .rows = {{1}}});
    lhp::Session().SetDatabaseFolder("DB_TEST", folder);

    // After this call a table opened through DB_TEST is read-only, and Edit throws EDatabaseError.
    NastavDatabaziParadox("DB_TEST");
    auto table = lhp::NewTable("lhc", "DB_TEST");
    table->Open();
    EXPECT_TRUE(table->ReadOnly());
    EXPECT_EQ(table->FieldByName("NAZEV").AsString(), "Les");
    EXPECT_THROW(table->Edit(), EDatabaseError);
    table->Close();
    // The same folder reached by a full path is read-only too; another is not.
    auto byPath = lhp::NewTable(dir.File("data/LHC.DB"));
    byPath->Open();
    EXPECT_TRUE(byPath->ReadOnly());
    byPath->Close();
    auto other = lhp::NewTable(dir.File("jinde.DB"));
    other->Open();
    EXPECT_FALSE(other->ReadOnly());
    other->Close();
    // No lock files or .DRO files are left in the database folder after the tables close.
    EXPECT_EQ(QDir(folder).entryList({"*.lck", "*.LCK", "*.DRO"}, QDir::Files), QStringList());
    // Reset keeps the DB_TEST folder setting from reaching later tests.
    lhp::Session().Reset();
}
