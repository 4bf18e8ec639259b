// The program speaks Czech in the toolkit's own dialogs too, and its main
// window is wide enough for every item of its menu bar.
#include "app/ui/PrekladyQt.h"
#include "app/ui/Uquibmn.h"

#include "tests/app_ui/Support.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QToolButton>
#include <QTranslator>

using lhp::test::ScopedProgramFolder;
using lhp::test::StavOkna;
using lhp::test::TempDir;
using lhp::test::ZaznamVystupu;

// With the system's Qt translations (package qt6-translations-l10n,
// installed by scripts/setup) the print dialog's texts are Czech.
TEST(Language, TheToolkitsDialogsSpeakCzech)
{
    const QString soubor = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
    if (!QFile::exists(soubor)) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            ADD_FAILURE() << "qt6-translations-l10n is not installed, and CI=true asks for it";
        GTEST_SKIP() << soubor.toStdString() << " is not installed";
    }
    const QString anglicky = QCoreApplication::translate("QPrintDialog", "Print");
    QTranslator* preklad = NactiPrekladyQt(*QCoreApplication::instance());
    ASSERT_NE(preklad, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QString::fromUtf8("Tisk"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Zrušit"));
    QCoreApplication::removeTranslator(preklad);
    delete preklad;
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), anglicky);
}

// At the default font no item of the menu bar goes behind its extension
// button: each lies whole inside the bar.
TEST(MainWindowSize, EveryMenuBarItemIsVisible)
{
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    StavOkna stav;
    lhp::ScopedRecordingUI ui;
    NastavKancelarskeVystupy(std::make_shared<ZaznamVystupu>());
    TFQuibMn okno;
    okno.show();
    QMenuBar* lista = okno.menuBar();
    for (QAction* a : lista->actions()) {
        SCOPED_TRACE(a->text().toStdString());
        const QRect misto = lista->actionGeometry(a);
        EXPECT_FALSE(misto.isEmpty());
        EXPECT_TRUE(lista->rect().contains(misto)) << misto.right() << " > " << lista->rect().right();
    }
    for (QToolButton* b : lista->findChildren<QToolButton*>())
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    okno.close();
}
