/*
 * Tests how Windows-style paths become native ones. A drive letter goes through a mapping table,
 * backslashes turn into slashes, and each part of the name takes the spelling of an existing file
 * or folder whatever its case. The fixture holds a temporary folder and clears the drive mappings
 * after every test, so no mapping leaks into the next one.
 */
#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "tests/support/TempDir.h"

using namespace lhp;

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { ClearDriveMappings(); }
    test::TempDir tmp;
};

TEST_F(PathsTest, DriveLetterMapsThroughTheTableAndFindsFilesWithoutCase)
{
    tmp.Write(QStringLiteral("DATA/LHC.DB"), "x");
    SetDriveMapping(QLatin1Char('C'), tmp.Path());
    // The name as asked for differs in case from the file written, and the result takes the
    // spelling on disk, DATA/LHC.DB.
    EXPECT_EQ(NativePath(QStringLiteral("C:\\DATA\\Lhc.db")), tmp.Path() + QStringLiteral("/DATA/LHC.DB"));
    EXPECT_EQ(NativePath(QStringLiteral("c:\\data\\lhc.db")), tmp.Path() + QStringLiteral("/DATA/LHC.DB"));
    // Nothing of it exists: the path as written.
    EXPECT_EQ(NativePath(QStringLiteral("C:\\NIC\\Soubor.db")), tmp.Path() + QStringLiteral("/NIC/Soubor.db"));
    // The folder exists, the file not: the folder as found, the name as written.
    EXPECT_EQ(NativePath(QStringLiteral("C:\\data\\Novy.db")), tmp.Path() + QStringLiteral("/DATA/Novy.db"));
}

TEST_F(PathsTest, NativeForms)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"C:\\DATA\\a.db", "/DATA/a.db"},  // unmapped letters map to "/"
        {"D:", "/"},
        {"data\\a.ini", "data/a.ini"},
        {"\\\\server\\share\\x", "//server/share/x"},
        {"/already/native", "/already/native"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToNativeForm(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_TRUE(IsAbsolutePath(QStringLiteral("/x")));
    EXPECT_FALSE(IsAbsolutePath(QStringLiteral("x/y")));
}

TEST_F(PathsTest, ProgramFolderCanBePointedElsewhere)
{
    const QString before = ProgramFolder();
    SetProgramFolder(tmp.Path() + QStringLiteral("/"));
    // The trailing slash passed in is not kept in the folder reported back.
    EXPECT_EQ(ProgramFolder(), tmp.Path());
    // An empty folder brings back the one reported before.
    SetProgramFolder(QString());
    EXPECT_EQ(ProgramFolder(), before);
}
