/*
 * Drives the progress window, its close-confirmation box and the prompt dialog through real
 * widgets. Modal calls block, so each test queues a zero-delay timer before the call. The timer
 * fires inside the dialog's own event loop, finds the visible top-level window of the wanted type,
 * and then clicks, closes or reads it. The progress tests cover the default maximum of 100, the
 * wait cursor tied to the window's lifetime, and closing that only raises a request. One test
 * reaches the window through the installed user-interaction service and puts the previous service
 * back when the scope ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "sources/ui/DotazZad.h"
#include "sources/ui/F_gauge.h"
#include "sources/ui/FormsUserInteraction.h"
#include "tests/support/Scoped.h"

namespace {

// Returns the first visible top-level widget of the given type, or null; hidden widgets are
// skipped.
template <class Dialog>
Dialog* ActiveDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

void PressEscape(QWidget* w)
{
    // sendEvent delivers the key press to the widget synchronously, and no release event follows.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

TEST(ProgressWindow, RunsToAHundredUntilAMaximumIsSetAndIgnoresPositionsWithoutOne)
{
    TF_gaugeForm form;
    form.show();
    EXPECT_EQ(form.MaxValue(), 100);
    form.SetProgress(40);
    EXPECT_EQ(form.Progress(), 40);
    // With a maximum of 0 and then -5, the positions 10 and 3 are ignored and the progress stays
    // at 40; only after the positive maximum 1000 is set does 700 take effect.
    form.SetMaxValue(0);
    form.SetProgress(10);
    EXPECT_EQ(form.Progress(), 40);
    form.SetMaxValue(-5);
    form.SetProgress(3);
    EXPECT_EQ(form.Progress(), 40);
    form.SetMaxValue(1000);
    form.SetProgress(700);
    EXPECT_EQ(form.Progress(), 700);
}

TEST(ProgressWindow, HourglassWhileShownAndACloseOnlyRaisesTheRequest)
{
    // Records whether an override cursor was already set, so the later checks compare against that
    // state instead of assuming none.
    const int before = QApplication::overrideCursor() ? 1 : 0;
    {
        TF_gaugeForm form;
        form.show();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Closing does not destroy anything here; it only raises the request that DoCloseQuery
        // reports afterwards.
        EXPECT_FALSE(form.DoCloseQuery());
        form.close();
        EXPECT_TRUE(form.DoCloseQuery());
        EXPECT_EQ(QApplication::overrideCursor() ? 1 : 0, before);
    }
    {
        // Destroyed while shown: the cursor comes back too.
        TF_gaugeForm form;
        form.show();
    }
    EXPECT_EQ(QApplication::overrideCursor() ? 1 : 0, before);
}

TEST(ProgressWindow, RealyCloseAnsweredCancelIsFalseAndOkTrue)
{
    // Each case answers the modal box with one button: Cancel must give false and Ok true.
    for (auto [button, expected] : {std::pair{QMessageBox::Cancel, false}, std::pair{QMessageBox::Ok, true}}) {
        // The init-capture copies the structured binding, which a lambda cannot capture directly
        // before C++20.
        QTimer::singleShot(0, [button = button] {
            QMessageBox* box = ActiveDialog<QMessageBox>();
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        });
        EXPECT_EQ(TF_gaugeForm::RealyClose(QString::fromUtf8("Ukončit načítání?")), expected);
    }
}

TEST(ProgressWindow, ThroughTheServiceAtItsPlaceAndWithTheCloseRequest)
{
    auto service = std::make_shared<QtFormsUserInteraction>();
    // InstallUserInteraction returns the previous service, and the scope guard reinstalls it even
    // when an assertion ends the test early.
    auto previous = lhp::InstallUserInteraction(service);
    lhp::test::AtScopeExit restore([&previous] { lhp::InstallUserInteraction(previous); });
    // The title is compared verbatim, double space included.
    lhp::UI().ProgressStart(QString::fromUtf8("Načítám  z ISHVOZD98 oddělení 12"));
    ASSERT_NE(service->Gauge(), nullptr);
    EXPECT_EQ(service->Gauge()->windowTitle(), QString::fromUtf8("Načítám  z ISHVOZD98 oddělení 12"));
    EXPECT_EQ(service->Gauge()->MaxValue(), 100);
    lhp::UI().ProgressSetMaximum(1000);
    lhp::UI().ProgressMove(200, 200);
    lhp::UI().ProgressStep(250, QString());
    EXPECT_EQ(service->Gauge()->Progress(), 250);
    EXPECT_EQ(service->Gauge()->pos(), QPoint(200, 200));
    EXPECT_FALSE(lhp::UI().ProgressAborted());
    // Closing the gauge is what ProgressAborted reports from then on. ProgressEnd then releases
    // the window, leaving Gauge null.
    service->Gauge()->close();
    EXPECT_TRUE(lhp::UI().ProgressAborted());
    lhp::UI().ProgressEnd();
    EXPECT_EQ(service->Gauge(), nullptr);
}

TEST(Prompt, EachWayOfClosingGivesItsAnswer)
{
    // Each case pairs one way of ending the dialog with the expected answer and Edit1 text. The
    // cancelled cases leave Edit1 as requested, so the request text comes back.
    struct Case {
        const char* name;
        std::function<void(TFdotazZad&)> act;
        bool odpoved;
        QString edit1;
    } cases[] = {
        {"Escape", [](TFdotazZad& f) { PressEscape(&f); }, false, QStringLiteral("zdroj")},
        {"close box", [](TFdotazZad& f) { f.close(); }, false, QStringLiteral("zdroj")},
        {"Storno", [](TFdotazZad& f) { f.CancelBtn->click(); }, false, QStringLiteral("zdroj")},
        {"Aplikuj after emptying Edit1",
         [](TFdotazZad& f) {
             f.Edit1->clear();
             f.OKBtn->click();
         },
         true, QString()},
    };
    for (const Case& c : cases) {
        lhp::PromptRequest r;
        r.caption = QString::fromUtf8("Vyhledání řetězce");
        r.label1 = QString::fromUtf8("Zadej název nového adresáře:");
        r.edit1 = QStringLiteral("zdroj");
        r.showEdit2 = false;
        // c is captured by reference; it lives in the array, which outlives the blocking dialog
        // call.
        QTimer::singleShot(0, [&c] {
            TFdotazZad* form = ActiveDialog<TFdotazZad>();
            ASSERT_NE(form, nullptr);
            c.act(*form);
        });
        const lhp::PromptAnswer a = DotazZadDialog(r);
        EXPECT_EQ(a.odpoved, c.odpoved) << c.name;
        EXPECT_EQ(a.edit1, c.edit1) << c.name;
    }
}

TEST(Prompt, ShowsTheRequestsTextsAndHidesWhatTheCallerDoesNotNeed)
{
    lhp::PromptRequest r;
    r.caption = QString::fromUtf8("Vyhledání řetězce");
    r.label1 = QString::fromUtf8("Zadej název nového adresáře:");
    r.edit1 = QStringLiteral("zdroj");
    r.showEdit2 = false;
    r.checked = true;
    // Asks for Edit1 to hold the focus, which the timer checks through focusWidget.
    r.active = lhp::PromptRequest::Control::Edit1;
    QString caption, label1, label2;
    // The flags start opposite to the expected values, so the checks fail if the timer never ran.
    bool edit2Visible = true, checkVisible = true, edit1Focused = false;
    QTimer::singleShot(0, [&] {
        TFdotazZad* form = ActiveDialog<TFdotazZad>();
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        label1 = form->Label1->text();
        label2 = form->Label2->text();
        edit2Visible = form->Edit2->isVisible();
        checkVisible = form->CheckBox1->isVisible();
        edit1Focused = form->focusWidget() == form->Edit1;
        form->OKBtn->click();
    });
    const lhp::PromptAnswer a = DotazZadDialog(r);
    EXPECT_TRUE(a.odpoved);
    EXPECT_EQ(a.edit1, QStringLiteral("zdroj"));
    EXPECT_TRUE(a.checked);
    EXPECT_EQ(caption, QString::fromUtf8("Vyhledání řetězce"));
    EXPECT_EQ(label1, QString::fromUtf8("Zadej název nového adresáře:"));
    // No label2 was requested, so Label2 stays empty.
    EXPECT_EQ(label2, QString());
    EXPECT_FALSE(edit2Visible);
    EXPECT_FALSE(checkVisible);
    EXPECT_TRUE(edit1Focused);
}
