// The run's progress window: its fixed texts, the abort button and the
// flag's life across showing and closing.
#include <gtest/gtest.h>

#include "app/Uquibglo.h"
#include "app/SpustVypocet.h"
#include "forest_unit/TLesniCelek.h"
#include "app/ui/TFHlaska1.h"
#include "platform/UserInteraction.h"
#include "tests/support/Scoped.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using lhp::test::ScopedValue;

TEST(RunProgressWindow, FixedTextsAndTheHiddenBarkNotice)
{
    TFHlaska1 okno;
    EXPECT_EQ(okno.Label1->text(), QString::fromUtf8("Načítání dat prostřednictvím KRUVO modelu"));
    EXPECT_EQ(okno.LSKurou->text(), QString::fromUtf8("Zásoby a těžby se počítají s kůrou !"));
    EXPECT_EQ(okno.BitBtn1->text(), QString::fromUtf8("Zruš"));
    EXPECT_TRUE(okno.Edit1->isReadOnly());
    EXPECT_EQ(okno.Gauge1->value(), 0);
    EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
    okno.Zobraz();
    EXPECT_FALSE(okno.LSKurou->isVisible());
    okno.NastavSKurou(true);
    EXPECT_TRUE(okno.LSKurou->isVisible());
    okno.Zavri();
}

TEST(RunProgressWindow, CancelSetsTheAbortFlagShowingClearsItClosingEmptiesThePhaseLine)
{
    ScopedValue<bool> prerusit(QuibGlo().PrerusitVypocet, true);
    TFHlaska1 okno;
    okno.Zobraz();
    EXPECT_FALSE(QuibGlo().PrerusitVypocet);
    okno.NastavText(QString::fromUtf8("Probíhá výpočet - 1. fáze"));
    okno.BitBtn1->click();
    EXPECT_TRUE(QuibGlo().PrerusitVypocet);
    EXPECT_TRUE(okno.Zobrazeno());  // the run closes it, not the button
    okno.Zavri();
    EXPECT_FALSE(okno.Zobrazeno());
    EXPECT_EQ(okno.Edit1->text(), QString());
    EXPECT_TRUE(QuibGlo().PrerusitVypocet);
}

TEST(RunProgressWindow, GaugeFollowsTheCompartmentCountAndStaysEmptyWithoutCompartments)
{
    TFHlaska1 okno;
    okno.NastavMaximum(4);
    okno.NastavPostup(3);
    EXPECT_EQ(okno.Gauge1->maximum(), 4);
    EXPECT_EQ(okno.Gauge1->value(), 3);
    okno.NastavMaximum(0);
    okno.NastavPostup(0);
    EXPECT_EQ(okno.Gauge1->value(), 0);
    EXPECT_GT(okno.Gauge1->maximum(), okno.Gauge1->minimum());  // no busy indicator
}

// The computation command, once the run is installed, runs it with this
// window below the main window; the window is closed when the run ends.
TEST(RunProgressWindow, InstalledRunStartsFromTheCommandHook)
{
    QWidget hlavni;
    hlavni.setGeometry(100, 80, 500, 300);
    hlavni.show();
    auto predtim = NastavSpustVypocet({});
    InstalujVypocet(&hlavni);
    auto* okno = dynamic_cast<TFHlaska1*>(&PrubehVypoctu());
    ASSERT_NE(okno, nullptr);
    // No unit is loaded: the run reports that and ends.
    auto jednotka = std::move(QuibGlo().LesniCelek);
    lhp::ScopedRecordingUI ui;
    SpustVypocet();
    QuibGlo().LesniCelek = std::move(jednotka);
    EXPECT_EQ(ui->Messages().size(), 1);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(QuibGlo().VypocetBezi);
    const QRect r = hlavni.frameGeometry();
    EXPECT_EQ(okno->pos(), QPoint(r.left() + 20, r.top() + r.height() + 10));
    NastavPrubehVypoctu(nullptr);
    NastavSpustVypocet(predtim);
}
