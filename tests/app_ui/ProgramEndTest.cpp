// "Konec": every other window of the program closes first, each asking what
// it asks on closing, and then the main window; a window that refuses to
// close keeps itself and the main window open, so the program runs on.
#include "app/ui/Uquibmn.h"

#include "tests/app_ui/Support.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "graphics/ui/F_stdtxt.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWidget>

using lhp::test::ScopedProgramFolder;
using lhp::test::StavOkna;
using lhp::test::TempDir;
using lhp::test::ZaznamVystupu;

namespace {

QStringList OtevrenaOkna()
{
    QStringList r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r << w->objectName();
    r.sort();
    return r;
}

}  // namespace

TEST(ProgramEnd, KonecClosesEveryWindowAfterItsQuestion)
{
    const struct {
        const char* nazev;
        bool zmeneno;  // the text window's text was changed
        bool bezi;     // a rendering writes into the text window
        QStringList otazky;
        bool konec;  // every window closed; else the main and the text window stay
    } pripady[] = {
        {"a grid and a text window", false, false, {}, true},
        {"a changed text", true, false, {QString::fromUtf8("Obsah souboru byl změněn ... uložit?")}, true},
        {"a rendering still writes", false, true, {}, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TempDir dir;
        ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
        StavOkna stav;
        lhp::ScopedRecordingUI ui;
        NastavKancelarskeVystupy(std::make_shared<ZaznamVystupu>());
        TFQuibMn okno;
        okno.show();
        ui->Clear();
        // A grid of the "Databáze" menu stands for any window of the program.
        auto mrizka = std::make_unique<QWidget>();
        mrizka->setObjectName(QStringLiteral("Mrizka"));
        mrizka->show();
        QPointer<TStdtxtForm> text = new TStdtxtForm;
        text->setObjectName(QStringLiteral("Text"));
        text->SetModified(p.zmeneno);
        text->Busy = p.bezi;
        text->show();

        okno.Konec1->trigger();

        QStringList otazky;
        for (const auto& h : ui->History())
            if (h.kind == QStringLiteral("yesno"))
                otazky << h.text;
        EXPECT_EQ(otazky, p.otazky);
        if (p.konec) {
            EXPECT_EQ(OtevrenaOkna(), QStringList{});
        } else {
            // The windows closed before the refusing one stay closed.
            EXPECT_TRUE(okno.isVisible());
            EXPECT_TRUE(text && text->isVisible());
        }
        if (text) {
            text->Busy = false;
            text->SetModified(false);
            text->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
