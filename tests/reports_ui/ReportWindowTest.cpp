// The report window on real page pictures, headless: its layout and page
// controls, closing it while it prints, and the print-all step of table 6,
// which lays the report out on a page picture of a window never shown.
#include "reports/USestCanvas.h"
#include "reports/ui/OknoSestavy.h"
#include "reports/ui/OknoFormulare.h"

#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/paint/PainterCanvas.h"

#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using lhp::test::AtScopeExit;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// The one action the message hook runs next. A function-local static lets a hook added only once
// reach whatever the current test stores here.
std::function<void()>& PriZpravach()
{
    static std::function<void()> f;
    return f;
}

struct Sestava {
    TempDir dir;
    // Points the working folder at the fresh temporary folder, with a trailing slash; ScopedValue
    // puts the old text back when the fixture ends.
    ScopedValue<QString> pracovni{QuibGlo().AdresarPracovni, dir.Path() + QLatin1Char('/')};
    ScopedValue<QString> od{QuibGlo().VypLHC_OD, QString()}, rokDo{QuibGlo().VypLHC_DO, QString()};
    std::shared_ptr<TOknaProgramu> predtim = NastavOknaProgramu(nullptr);
    std::shared_ptr<lhp::RecordingPrinter> tiskarna = std::make_shared<lhp::RecordingPrinter>();
    // Declared last, so it is destroyed first, while predtim, tiskarna and the ScopedValues still
    // hold their values. It closes the forms, drops the printer, picture factory and session
    // setup, and delivers deferred deletes so no widget outlives the test.
    AtScopeExit zpet{[this] {
        PriZpravach() = {};
        ZavriVsechnyFormulare();
        NastavVyrobceOkna(QStringLiteral("TFSestCanvas"), {});
        NastavOknaProgramu(predtim);
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
        lhp::Session().Reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }};

    explicit Sestava(int radku)
    {
        // The hook is added once for the whole run; every later fixture reuses it, and each test
        // only sets or clears the action in PriZpravach.
        static bool hacek = false;
        if (!hacek) {
            hacek = true;
            lhp::AddPendingMessageHook([] {
                if (PriZpravach())
                    std::exchange(PriZpravach(), {})();
            });
        }
        InstalujRegistrFormularu();
        lhp::SetPrinter(tiskarna);
        lhp::SetPagePictureFactory(std::make_shared<lhp::ImagePagePictureFactory>());
        lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
        // Writes a table 6 with the eight table 6 columns. Each row gets the name KU01, KU02 and
        // so on, the code 600000 plus its number, and 1.5 in Porostni_v. For 37 rows that column
        // sums to 55.5.
        lhp::test::ParadoxFixture t{QStringLiteral("Nazev:A20, Kod:I, Porostni:N, Bezlesi:N, Jine_poz:N, "
                                                   "Porostni_v:N, Bezlesi_v:N, Jine_poz_v:N"),
                                    0, 1250, QString(), {}};
        for (int i = 1; i <= radku; ++i)
            t.rows.push_back({QStringLiteral("KU%1").arg(i, 2, 10, QLatin1Char('0')), 600000 + i, 0.0, 0.0, 0.0,
                              1.5, 0.0, 0.0});
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TABULKA6.DB")), t);
    }
};

bool ViditelneOkno()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

// The highest page number among the recorded items, which the tests read as the number of pages
// printed.
int Stran(lhp::RecordingPrinter& t)
{
    int stran = 0;
    for (const auto& i : t.Recorded().Items())
        stran = std::max(stran, i.page);
    return stran;
}

}  // namespace

// The print-all step paginates on a real page picture of a window that is
// never made, and prints both pages.
TEST(ReportWindow, PrintAllStepWithoutAWindow)
{
    Sestava s(37);
    InstalujOknoSestavy();
    lhp::ScopedRecordingUI ui;
    // The test opens and closes the print document itself around the print-all step.
    s.tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniSestavuTab6(pokracovat);
    s.tiskarna->EndDoc();
    EXPECT_TRUE(pokracovat);
    EXPECT_EQ(Stran(*s.tiskarna), 2);
    const std::vector<QString> texty = s.tiskarna->Recorded().Texts();
    // The total of the 37 rows, 37 × 1.5 = 55.50, is printed once with the decimal comma.
    EXPECT_EQ(std::count(texty.begin(), texty.end(), QStringLiteral("  55,50")), 1);
    EXPECT_TRUE(OtevreneFormulare().empty());
    EXPECT_FALSE(ViditelneOkno());
}

// The window: its size, the page picture, the page list and buttons, the
// hidden print range, and "Návrat".
TEST(ReportWindow, LayoutAndPageControls)
{
    Sestava s(37);
    InstalujOknoSestavy();
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuTab6();
    auto* f = NajdiFormular<TFSestCanvas>(QStringLiteral("TFSestCanvas"));
    ASSERT_NE(f, nullptr);
    auto* okno = dynamic_cast<TOknoFormulareQt*>(f->Okno());
    ASSERT_NE(okno, nullptr);
    QPointer<QWidget> w = okno->Widget();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("LHP - Tabulka 6"));
    EXPECT_EQ(w->size(), QSize(809, 462));
    EXPECT_EQ(w->minimumSize(), QSize(600, 300));
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Panel1"))->height(), 55);
    const auto* obraz = w->findChild<QLabel*>(QStringLiteral("Image1"));
    // The label shows the picture from the image factory at its own size, larger than the 809 ×
    // 462 window.
    EXPECT_EQ(obraz->pixmap().size(), QSize(816, 1152));
    auto* stranka = w->findChild<QComboBox*>(QStringLiteral("CBStranka"));
    EXPECT_EQ(stranka->count(), 2);
    EXPECT_EQ(stranka->currentText(), QStringLiteral("1"));
    for (const char* skryty : {"CBTiskOd", "CBTiskDo", "LabelTiskOd", "LabelTiskDo"})
        EXPECT_FALSE(w->findChild<QWidget*>(QLatin1String(skryty))->isVisible()) << skryty;
    const struct {
        const char* tlacitko;
        const char* napoveda;
        const char* stranka;
    } kroky[] = {
        {"SBNext", "Na následující stránku", "2"},
        {"SBNext", "Na následující stránku", "2"},
        {"SBFirst", "Na první stránku", "1"},
        {"SBPrior", "Na předcházející stránku", "1"},
        {"SBLast", "Na poslední stránku", "2"},
    };
    for (const auto& k : kroky) {
        auto* b = w->findChild<QToolButton*>(QLatin1String(k.tlacitko));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(k.napoveda));
        b->click();
        EXPECT_EQ(stranka->currentText(), QLatin1String(k.stranka));
        // The form's page number follows the page list after every click.
        EXPECT_EQ(f->cisloStr, stranka->currentText().toInt());
    }
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("BBTisk"))->text(), QStringLiteral("Tisk"));
    w->findChild<QPushButton*>(QStringLiteral("BBClose"))->click();
    EXPECT_TRUE(OtevreneFormulare().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// "Návrat" pressed while "Tisk" lets messages run: the print goes on to its
// end and the window goes afterwards.
TEST(ReportWindow, ClosedWhilePrinting)
{
    Sestava s(37);
    InstalujOknoSestavy();
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuTab6();
    auto* f = NajdiFormular<TFSestCanvas>(QStringLiteral("TFSestCanvas"));
    ASSERT_NE(f, nullptr);
    QPointer<QWidget> w = dynamic_cast<TOknoFormulareQt*>(f->Okno())->Widget();
    // Stores an action that clicks Návrat from inside the message pump during printing. It
    // captures the QPointer by value, so the action still finds the widget.
    PriZpravach() = [w] { w->findChild<QPushButton*>(QStringLiteral("BBClose"))->click(); };
    ui->QueueAnswer(lhp::Answer::Ok);
    w->findChild<QPushButton*>(QStringLiteral("BBTisk"))->click();
    // One document with both pages, and the form gone afterwards: the close took effect only once
    // the print had finished.
    EXPECT_EQ(s.tiskarna->Documents(), 1);
    EXPECT_EQ(Stran(*s.tiskarna), 2);
    EXPECT_TRUE(OtevreneFormulare().empty());
}
