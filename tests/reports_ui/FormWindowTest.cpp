// A form's window on a widget: shown with the form's caption, closed with
// the form either way round, and freed only once control is back in the
// event loop.
#include "reports/ui/OknoFormulare.h"

#include "app/Uquibglo.h"
#include "tests/support/Scoped.h"

#include <gtest/gtest.h>

#include <QApplication>

using lhp::test::AtScopeExit;

TEST(FormWindow, TheWindowFollowsTheForm)
{
    // The earlier program-windows setting is kept in predtim and put back by the scope-exit guard,
    // together with closing every form and clearing the window maker of the test class, so later
    // tests start from what was there before.
    auto predtim = NastavOknaProgramu(nullptr);
    InstalujRegistrFormularu();
    // Registers a window maker for the test class that builds a bare QWidget, so Show gives the
    // form a Qt window whose widget the test can inspect.
    NastavOknoTridy(QStringLiteral("TFZkouska"), [](TFormular&) { return new QWidget; });
    AtScopeExit zpet([&predtim] {
        ZavriVsechnyFormulare();
        NastavOknoTridy(QStringLiteral("TFZkouska"), {});
        NastavOknaProgramu(predtim);
    });

    // Runs the same steps twice, closing once through the widget and once through the form; both
    // ways must leave no form of that class.
    for (const bool uzivatel : {true, false}) {
        SCOPED_TRACE(uzivatel ? "closed by the user" : "closed by the program");
        TFormular& f = VytvorFormular<TFormular>(QStringLiteral("TFZkouska"));
        f.SetCaption(QStringLiteral("LHP - Zkouška"));
        f.Show();
        auto* okno = dynamic_cast<TOknoFormulareQt*>(f.Okno());
        ASSERT_NE(okno, nullptr);
        QPointer<QWidget> widget = okno->Widget();
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->windowTitle(), QString::fromUtf8("LHP - Zkouška"));
        EXPECT_EQ(widget->objectName(), QStringLiteral("FZkouska"));

        if (uzivatel)
            widget->close();
        else
            f.Close();
        EXPECT_FALSE(ExistujeFormular(QStringLiteral("TFZkouska")));
        // Closing only hides the widget: it survives until deferred deletes are delivered, which
        // the QPointer shows by turning null.
        ASSERT_FALSE(widget.isNull());
        EXPECT_FALSE(widget->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(widget.isNull());
    }
}
