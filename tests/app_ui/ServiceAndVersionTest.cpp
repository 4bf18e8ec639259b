// The program's on-screen service (source picker, end request) and the
// version box.
#include "app/ui/QuibUserInteraction.h"
#include "app/ui/Utabver.h"

#include "tests/app_ui/Support.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using lhp::test::StavOkna;
using lhp::test::TempDir;

namespace {

QFileDialog* OtevrenyDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

}  // namespace

// The source picker is a folder dialog that starts in the folder asked for;
// closing it without a folder answers "nothing chosen".
TEST(ProgramService, SourcePickerIsAFolderDialog)
{
    TempDir dir;
    const QString start = dir.MakeDir(QStringLiteral("data"));
    const QString jina = dir.MakeDir(QStringLiteral("jina"));
    const struct {
        const char* nazev;
        bool potvrdit;
        QString odpoved;
    } pripady[] = {{"chosen", true, jina}, {"closed", false, lhp::kNicSeNevybralo}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QtQuibUserInteraction ui;
        lhp::SourcePickerRequest r;
        r.caption = QStringLiteral("Vyber zdroj dat");
        r.startFolder = start;
        QString startDialogu, titulek;
        QTimer::singleShot(0, [&] {
            QFileDialog* d = OtevrenyDialog();
            ASSERT_NE(d, nullptr);
            startDialogu = d->directory().absolutePath();
            titulek = d->windowTitle();
            if (p.potvrdit) {
                d->setDirectory(jina);
                QMetaObject::invokeMethod(d, "accept");
            } else {
                d->reject();
            }
        });
        EXPECT_EQ(ui.PickSource(r), p.odpoved);
        EXPECT_EQ(startDialogu, start);
        EXPECT_EQ(titulek, r.caption);
    }
}

// An end request inside the loop ends it when control gets back there.
TEST(ProgramService, EndRequestEndsTheLoop)
{
    QtQuibUserInteraction ui;
    bool poPozadavku = false;
    QTimer::singleShot(0, [&] {
        ui.RequestEnd();
        poPozadavku = true;  // the request returns to its caller first
    });
    QTimer pojistka;
    pojistka.setSingleShot(true);
    bool vyprselo = false;
    QObject::connect(&pojistka, &QTimer::timeout, [&] {
        vyprselo = true;
        QApplication::exit(1);
    });
    pojistka.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(vyprselo);
    EXPECT_TRUE(poPozadavku);
    EXPECT_TRUE(ui.EndRequested());
}

// The version box shows the version text when shown.
TEST(VersionBox, ShowsTheVersionText)
{
    StavOkna stav;
    StavHlavnihoOkna().Verze = QStringLiteral("2.4.1");
    TFTabVer box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Quib"));
    box.show();
    EXPECT_EQ(box.Label1->text(), QStringLiteral("2.4.1"));
    box.BOK->click();
    EXPECT_FALSE(box.isVisible());
}

// The print notice is a small window with its caption while it is shown;
// closing it takes it away, and closing twice is harmless.
TEST(ProgramService, PrintNotice)
{
    const auto notice = [] () -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FHlTisk") && w->isVisible())
                return w;
        return nullptr;
    };
    QtQuibUserInteraction ui;
    ui.ShowPrintNotice();
    QWidget* okno = notice();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->size(), QSize(277, 88));
    auto* panel = okno->findChild<QLabel*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), QString::fromUtf8("Posílám sestavu na tiskárnu"));
    ui.ClosePrintNotice();
    ui.ClosePrintNotice();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(notice(), nullptr);
}
