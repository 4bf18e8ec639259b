// The program's on-screen service (source picker, end request) and the
// version box.
#include "app/ui/QuibUserInteraction.h"
#include "app/ui/Utabver.h"
#include "platform/AppMessages.h"
#include "storage/ui/Sp_vyhso.h"

#include "tests/app_ui/Support.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

using lhp::test::StavOkna;
using lhp::test::TempDir;

namespace {

TS_VyhlSoub1* OtevrenyVyber()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TS_VyhlSoub1*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs the script on the picker once it is shown: the on-screen service lets
// events run while the picker is being made, so it is looked for again every
// few milliseconds. One the script leaves open is left with "Opustit".
void PriOtevreni(std::function<void(TS_VyhlSoub1&)> skript, int pokusu = 500)
{
    QTimer::singleShot(pokusu == 500 ? 0 : 10, [skript, pokusu] {
        TS_VyhlSoub1* d = OtevrenyVyber();
        if (!d) {
            if (pokusu > 0)
                PriOtevreni(skript, pokusu - 1);
            else
                ADD_FAILURE() << "the picker is not shown";
            return;
        }
        skript(*d);
        if (d->isVisible())
            d->CancelBtn->click();
    });
}

}  // namespace

// The service's source picker is `TS_VyhlSoub1` as the request sets it up:
// the start-up's request ("Obecné hledání", the known sources hidden, the
// "ALIAS" button) and a data module's (the list shown, "*.DB"). "Vybrat"
// answers the folder list's folder, leaving it "nothing chosen".
TEST(ProgramService, SourcePickerShowsTheRequestedPicker)
{
    TempDir dir;
    lhp::test::ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    lhp::test::ScopedValue<bool> seznam(PouzivatSeznamZdroju, true);
    const QString start = dir.MakeDir(QStringLiteral("data"));
    const QString jina = dir.MakeDir(QStringLiteral("jina"));
    const struct {
        const char* nazev;
        const char* titulek;
        bool seznamZdroju, alias;
        const char* maska;
        bool potvrdit;
        QString odpoved;
    } pripady[] = {
        {"start-up, chosen", "Obecné hledání", false, true, "*.*", true, jina},
        {"start-up, left", "Obecné hledání", false, true, "*.*", false, lhp::kNicSeNevybralo},
        {"data module, chosen", "Vyhledej adresář dat roda.", true, false, "*.DB", true, jina},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QtQuibUserInteraction ui;
        lhp::SourcePickerRequest r;
        r.caption = QString::fromUtf8(p.titulek);
        r.startFolder = start;
        r.mask = QString::fromUtf8(p.maska);
        r.showKnownSources = p.seznamZdroju;
        r.showAlias = p.alias;
        QString startDialogu, titulek, maska;
        bool seznamViditelny = !p.seznamZdroju, aliasViditelny = !p.alias;
        PriOtevreni([&](TS_VyhlSoub1& dialog) {
            TS_VyhlSoub1* d = &dialog;
            startDialogu = d->DirectoryListBox1->Directory();
            titulek = d->windowTitle();
            maska = d->FileListBox1->Mask();
            seznamViditelny = d->PanelStrGrm->isVisible();
            aliasViditelny = d->ButAlias->isVisible();
            if (p.potvrdit) {
                d->DirectoryListBox1->SetDirectory(jina);
                d->OKBtn->click();
            } else {
                d->CancelBtn->click();
            }
        });
        EXPECT_EQ(ui.PickSource(r), p.odpoved);
        EXPECT_EQ(startDialogu, start);
        EXPECT_EQ(titulek, r.caption);
        EXPECT_EQ(maska, r.mask);
        EXPECT_EQ(seznamViditelny, p.seznamZdroju);
        EXPECT_EQ(aliasViditelny, p.alias);
    }
    lhp::AppMessageQueue::Instance().Drain();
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

// The wait window of the Word export: on top, not modal, its lines as set;
// the button calls the handler and leaves the window open; a new window
// replaces the open one.
TEST(ProgramService, WaitWindow)
{
    const auto okna = [] {
        QList<QWidget*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FInfo") && w->isVisible())
                v << w;
        return v;
    };
    const auto text = [](QWidget* okno, const char* jmeno) {
        auto* l = okno->findChild<QLabel*>(QLatin1String(jmeno));
        return l ? l->text() : QStringLiteral("<none>");
    };
    QtQuibUserInteraction ui;
    int stisky = 0;
    const lhp::WaitWindowRequest request{QStringLiteral("MS Word"), QStringLiteral("Varování"),
                                         QString::fromUtf8("Přeruš"), [&stisky] { ++stisky; }};
    ui.WaitWindowOpen(request);
    ui.WaitWindowOpen(request);
    ASSERT_EQ(okna().size(), 1);
    QWidget* okno = okna()[0];
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("MS Word"));
    EXPECT_EQ(okno->size(), QSize(431, 123));
    EXPECT_TRUE(okno->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(okno->isModal());
    ui.WaitWindowSetLine(lhp::WaitLine::Activity, QStringLiteral("A"));
    ui.WaitWindowSetLine(lhp::WaitLine::Step, QStringLiteral("B"));
    EXPECT_EQ(text(okno, "Label3"), QStringLiteral("Varování"));
    EXPECT_EQ(text(okno, "Label1"), QStringLiteral("A"));
    EXPECT_EQ(text(okno, "Label2"), QStringLiteral("B"));
    auto* tlacitko = okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_EQ(tlacitko->text(), QString::fromUtf8("Přeruš"));
    tlacitko->click();
    EXPECT_EQ(stisky, 1);
    EXPECT_TRUE(okno->isVisible());
    ui.WaitWindowClose();
    ui.WaitWindowClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okna().isEmpty());
}
