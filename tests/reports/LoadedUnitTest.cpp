// The loaded forest unit as the title page and tables 1 and 7 reach it: the
// program's own when loaded, else one made once over the data folder.
#include "reports/LesniCelekSestav.h"

#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "platform/UserInteraction.h"

#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

TEST(LoadedUnit, MadeOverTheDataFolderWhenNoneIsLoaded)
{
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    const QString data = dir.MakeDir(QStringLiteral("PRAZDNA"));
    dir.Write(QStringLiteral("PRAZDNA/README.TXT"), QByteArray("x"));
    lhp::ScopedRecordingUI ui;
    TFQuibGlo& glo = QuibGlo();
    ScopedValue<QString> adresar(glo.AdresarDat, data);
    ASSERT_FALSE(glo.LesniCelek);
    AtScopeExit bezCelku([&glo] { glo.LesniCelek.reset(); });

    TLesniCelek* celek = LesniCelekVzdy();
    ASSERT_NE(celek, nullptr);
    EXPECT_EQ(celek, glo.LesniCelek.get());
    EXPECT_EQ(celek->GetTypDatLHP(), NeniLHP);
    EXPECT_EQ(LesniCelekVzdy(), celek);
    EXPECT_TRUE(ui->History().empty());
}
