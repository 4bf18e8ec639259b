// The login dialog of the enterprise source, offscreen: its buttons, and the
// connect routine asking through it after a failed attempt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "forest_base/SpOraQRD.h"
#include "forest_base/ui/VybBase.h"
#include "platform/UserInteraction.h"
#include "tests/support/SqlFixtures.h"

namespace {

// Runs `action` on the visible login dialog once its event loop runs.
void NaDialogu(std::function<void(TFVybBase*)> action)
{
    // A zero-delay single shot fires only once an event loop runs, so scheduling it before exec()
    // makes the action run inside the dialog's own modal loop.
    QTimer::singleShot(0, [action] {
        // The dialog is found by type and visibility among top-level widgets, so it also finds one
        // made inside the code under test; with none visible the action is dropped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TFVybBase*>(w); d && d->isVisible()) {
                action(d);
                return;
            }
    });
}

}  // namespace

TEST(LoginDialog, ButtonsSetTheChoiceAndClose)
{
    TFVybBase form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vyběr database LHP :"));
    EXPECT_EQ(form.EPassword->echoMode(), QLineEdit::Password);
    // Preset to true so the check in the action proves that showing the dialog clears the choice.
    form.vybrano = true;
    NaDialogu([](TFVybBase* d) {
        EXPECT_FALSE(d->vybrano);  // cleared when shown
        d->Storno->click();
    });
    form.exec();
    EXPECT_FALSE(form.vybrano);
    EXPECT_FALSE(form.isVisible());
    // The same dialog is shown a second time; OK sets the choice.
    NaDialogu([](TFVybBase* d) { d->OK->click(); });
    form.exec();
    EXPECT_TRUE(form.vybrano);
}

TEST(LoginDialog, TheConnectRoutineAsksThroughTheDialog)
{
    lhp::test::OdbcFixture odbc;
    if (!odbc.Available())
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    lhp::test::WriteSqliteFile(odbc.SourceFile(QStringLiteral("QRD")), {QStringLiteral("create table C_KU (KOD INTEGER)")});
    // Registers the dialog as the connect routine's prompt; SetDialogPrihlaseni({}) at the end
    // clears the prompt again for later tests.
    InstallVybBase();
    lhp::ScopedRecordingUI ui;
    Owned<TFOraQRD> form(new TFOraQRD);
    QString offered;
    NaDialogu([&](TFVybBase* d) {
        offered = d->EAlias->text() + QLatin1Char('/') + d->EUserName->text();
        d->EAlias->setText(QStringLiteral("QRD"));
        d->EPassword->setText(QStringLiteral("heslo"));
        d->OK->click();
    });
    // No source NENI exists, so the first attempt fails and the routine asks through the dialog,
    // prefilled as alias/user.
    EXPECT_TRUE(ConnectDatabaseNaAno(&form->QRD_Database, QStringLiteral("LHP"), QStringLiteral("NENI")));
    EXPECT_EQ(offered, QStringLiteral("NENI/LHP"));
    // The password typed in the dialog becomes the third connection parameter.
    EXPECT_EQ(form->QRD_Database.Params().value(2), QStringLiteral("PASSWORD=heslo"));
    form->QRD_Database.Close();

    // Cancelling makes the connect routine report failure.
    NaDialogu([](TFVybBase* d) { d->Storno->click(); });
    EXPECT_FALSE(ConnectDatabaseNaAno(&form->QRD_Database, QStringLiteral("LHP"), QStringLiteral("NENI")));
    SetDialogPrihlaseni({});
}
