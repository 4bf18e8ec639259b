// The program folder and the demo stores that the build makes: the folder
// beside the program holds what the program reads from it, and a copy of
// it opens each demo store through the main window's start.
#include "app/ui/Uquibmn.h"

#include "tests/app_ui/Support.h"
#include "tests/support/TempDir.h"

#include "export/ui/OknoWordOle.h"
#include "platform/AppMessages.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using lhp::test::ScopedProgramFolder;
using lhp::test::StavOkna;
using lhp::test::TempDir;
using lhp::test::kVestaveneDemo;
using lhp::test::kVestavenyProgram;
using lhp::test::Zkopiruj;

// What the program reads from its folder and the demo's two stores are
// where the build puts them.
TEST(BuiltProgramFolder, HoldsTheCodeListsVolumeTablesTemplatesAndDemoStores)
{
    QStringList chybi;
    const auto over = [&chybi](const QString& cesta) {
        if (!QFileInfo::exists(cesta))
            chybi << cesta;
    };
    for (const char* soubor :
         {"CISELNIK/CIS_NALEKomb.DB", "CISELNIK/ZVL_STBzOchr.DB", "CiselLITE/ciselniky.s3db", "ObjULT/ULT_Dreviny.txt"})
        over(QDir(kVestavenyProgram).filePath(QString::fromUtf8(soubor)));
    const QDir ult(QStringLiteral(LHP_SOURCE_DIR "/data/demo/ObjULT"));
    for (const QString& soubor : ult.entryList(QDir::Files))
        over(QDir(kVestavenyProgram).filePath(QStringLiteral("ObjULT/") + soubor));
    const QDir sablony(QStringLiteral(LHP_SOURCE_DIR "/data/templates"));
    int pocet = 0;
    for (const QString& slozka : sablony.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(sablony.filePath(slozka + QStringLiteral("/document.xml")))) {
            over(QDir(kVestavenyProgram).filePath(slozka + QStringLiteral(".docx")));
            ++pocet;
        }
    EXPECT_GT(pocet, 0);
    for (const char* soubor : {"db98/data/LHC/LHC.DB", "db98/data/PHS/phs.ini", "sqlite/data/LHC/plan.s3db"})
        over(QDir(kVestaveneDemo).filePath(QString::fromUtf8(soubor)));
    EXPECT_EQ(chybi, QStringList());
}

// A copy of the built program folder opens each demo store chosen in the
// source picker: the unit's header in the window, no end request, and the
// Word item enabled by the templates beside the program.
TEST(BuiltProgramFolder, OpensEachDemoStoreAtStart)
{
    for (const char* druh : {"db98", "sqlite"}) {
        SCOPED_TRACE(druh);
        TempDir dir;
        const QString program = dir.File(QStringLiteral("program"));
        const QString demo = dir.File(QStringLiteral("demo"));
        ASSERT_TRUE(Zkopiruj(kVestavenyProgram, program));
        ASSERT_TRUE(Zkopiruj(QDir(kVestaveneDemo).filePath(QString::fromUtf8(druh) + QStringLiteral("/data")),
                             demo + QStringLiteral("/data")));
        ScopedProgramFolder slozka(program);
        StavOkna stav;
        lhp::ScopedRecordingUI ui;
        ui->QueueSource(demo + QStringLiteral("/data/LHC"));
        NastavKancelarskeVystupy(std::make_shared<TKancelarskeVystupyOkna>());

        {
            TFQuibMn okno;
            okno.show();
            EXPECT_EQ(ui->SourceRequests().size(), 1u);
            EXPECT_EQ(ui->EndRequests(), 0);
            EXPECT_EQ(okno.ELHCKod->text(), QStringLiteral("990001"));
            EXPECT_EQ(okno.ELHCNaz->text(), QString::fromUtf8("Ukázkový lesní celek"));
            EXPECT_TRUE(okno.Dokumentword1->isEnabled());
            // Only the management-set object files the demo lacks may be
            // reported, and the SQLite module's notes of the files it opened.
            for (const QString& zprava : ui->Messages())
                EXPECT_TRUE(zprava.endsWith(QString::fromUtf8(".Kru\" neexistuje.")) ||
                            zprava.startsWith(QString::fromUtf8("vcl běží")) ||
                            zprava.startsWith(QString::fromUtf8("PHS běží")))
                    << zprava.toStdString();
            okno.close();
        }
        NastavKancelarskeVystupy(nullptr);
        lhp::AppMessageQueue::Instance().Drain();
    }
}
