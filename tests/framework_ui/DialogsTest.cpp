/*
 * Drives the modal question and yes/no dialogs with a zero-delay timer queued before each modal
 * call. The timer fires inside the dialog's event loop, finds the visible dialog, and clicks a
 * button or closes it. The service tests install the Qt user interaction and restore the previous
 * one at scope exit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "framework/Dotaz.h"
#include "framework/ui/AnoNe.h"
#include "framework/ui/DotazF1.h"
#include "framework/ui/QtUserInteraction.h"
#include "tests/support/Scoped.h"

#include <QPlainTextEdit>
#include <QLabel>

namespace {

// Clicks a button of the modal dialog once its event loop runs.
void ClickLater(std::function<QPushButton*()> button)
{
    // The button is looked up only when the timer fires, once the dialog exists; a null result
    // clicks nothing.
    QTimer::singleShot(0, [button] {
        if (QPushButton* b = button())
            b->click();
    });
}

// Returns the first visible top-level widget of the given type, or nullptr when none is shown.
template <class Dialog>
Dialog* ActiveDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

}  // namespace

TEST(QuestionForm, EachButtonGivesItsAnswerPair)
{
    struct Case {
        // A pointer to member, so each row can name which button of a fresh form to click.
        QPushButton* TdotazF1::*button;
        bool odpoved;
        bool vsem;
    } cases[] = {
        {&TdotazF1::OKBtn, true, false},
        {&TdotazF1::CancelBtn, false, false},
        {&TdotazF1::ButAnoVsem, true, true},
        {&TdotazF1::ButNeVsem, false, true},
    };
    for (const Case& c : cases) {
        TdotazF1 form;
        form.ButAnoVsem->show();
        form.ButNeVsem->show();
        form.odpoved = !c.odpoved;  // showing the form clears the answers
        form.vsem = !c.vsem;
        // Capturing by reference holds because exec blocks until the click has closed the form.
        ClickLater([&form, &c] { return form.*(c.button); });
        form.exec();
        EXPECT_EQ(form.odpoved, c.odpoved);
        EXPECT_EQ(form.vsem, c.vsem);
    }
}

TEST(QuestionForm, ClosedWithoutAButtonAnswersNo)
{
    TdotazF1 form;
    form.odpoved = true;
    QTimer::singleShot(0, [&form] { form.close(); });
    form.exec();
    EXPECT_FALSE(form.odpoved);
    EXPECT_FALSE(form.vsem);
}

TEST(QuestionForm, ThroughTheServiceWithTheRequestsTexts)
{
    auto previous = lhp::InstallUserInteraction(std::make_shared<QtUserInteraction>());
    lhp::test::AtScopeExit restore([&previous] { lhp::InstallUserInteraction(previous); });
    lhp::QuestionRequest r;
    r.caption = QStringLiteral("Dotaz");
    r.line1 = QStringLiteral("Soubor \"x.Kru\"");
    r.showNoToAll = true;
    QString caption, line1;
    // Starts true so the check proves the dialog hid yes-to-all when only no-to-all was asked for.
    bool yesToAllVisible = true;
    QTimer::singleShot(0, [&] {
        TdotazF1* form = ActiveDialog<TdotazF1>();
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        line1 = form->Label1->text();
        yesToAllVisible = form->ButAnoVsem->isVisible();
        form->ButNeVsem->click();
    });
    const lhp::QuestionAnswer a = DotazF1(r);
    EXPECT_FALSE(a.odpoved);
    EXPECT_TRUE(a.vsem);
    EXPECT_EQ(caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(line1, QStringLiteral("Soubor \"x.Kru\""));
    EXPECT_FALSE(yesToAllVisible);
}

TEST(YesNoBox, AnoAnswersTrueAndTheTextStandsBelowAnEmptyLine)
{
    auto previous = lhp::InstallUserInteraction(std::make_shared<QtUserInteraction>());
    lhp::test::AtScopeExit restore([&previous] { lhp::InstallUserInteraction(previous); });
    for (bool yes : {true, false}) {
        QString memo;
        QTimer::singleShot(0, [&memo, yes] {
            TAnoNeDialog* d = ActiveDialog<TAnoNeDialog>();
            ASSERT_NE(d, nullptr);
            memo = d->Memo1->toPlainText();
            (yes ? d->ButAno : d->ButNe)->click();
        });
        EXPECT_EQ(DotazAnoNe(QString::fromUtf8("Uložit změny?")), yes);
        // The memo is expected to show the question below an empty line.
        EXPECT_EQ(memo, QString::fromUtf8("\nUložit změny?"));
    }
}
