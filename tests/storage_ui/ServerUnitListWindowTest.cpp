// The SQL-server store's windows: the code-pair dialog "Zadej LHC", alone
// and as the service's prompt of that caption, and the unit list "Seznam
// LHC" over the data source "LHP" (an SQLite file through the ODBC driver).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "framework/ui/QtUserInteraction.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "storage/FU_DTB_LES.h"
#include "storage/UDtb_LesKopie.h"
#include "storage/ui/SeznamLHC.h"
#include "storage/ui/Startup.h"
#include "storage/ui/UVybLHCID.h"
#include "tests/support/SqlFixtures.h"

namespace {

// Every unit table that Obchod creates; the copy and scan commands work through them, and a test
// can leave one out to make a command fail.
const QStringList kTabulky{"MAJETEK", "POROST",     "PREKRYV", "POROST_SKUP", "PS_V_KU",  "ETAZ",
                           "DREVINA", "SKODY",      "DREV_ZALES", "BEZLESI", "JINE_POZ", "PARC_PL_JP"};

// Three units; 123/1 has 120 stands, 200000/0 a stand group with an
// apostrophe in its text. `bez`: a table the store lacks.
QStringList Obchod(const QString& bez = QString())
{
    // Each table gets the key columns LHC_KOD, LHC_KOD_ID, ODD and DIL; POROST_SKUP also gets POR,
    // PSK, PSK_P and PSK_TEXT. The 120 POROST rows are enough for the copy to log a commit after
    // 100.
    QStringList q;
    q << QStringLiteral("PRAGMA journal_mode=WAL")
      << QStringLiteral("create table LHC (LHC_KOD integer, LHC_KOD_ID integer, LHC_NAZ varchar(40))");
    for (const QString& t : kTabulky) {
        if (t == bez)
            continue;
        QString sloupce = QStringLiteral("LHC_KOD integer, LHC_KOD_ID integer, ODD integer, DIL varchar(5)");
        if (t == QLatin1String("POROST_SKUP"))
            sloupce += QStringLiteral(", POR varchar(5), PSK varchar(20), PSK_P double precision, PSK_TEXT varchar(80)");
        q << QStringLiteral("create table %1 (%2)").arg(t, sloupce);
    }
    q << QStringLiteral("insert into LHC values (123, 1, 'Horní')") << QStringLiteral("insert into LHC values (130, 2, 'Lhota')")
      << QStringLiteral("insert into LHC values (200000, 0, 'Les')");
    for (int i = 1; i <= 120; ++i)
        q << QStringLiteral("insert into POROST values (123, 1, %1, 'a')").arg(i);
    // The doubled quote is the SQL escape for one apostrophe in the stored text.
    q << QStringLiteral("insert into POROST_SKUP values (200000, 0, 5, 'a', '1', '2', 1, 'O''Brien')");
    return q;
}

template <class W>
W* Otevreny()
{
    // Returns the first visible top-level window of type W, or nullptr. The prompt test calls it
    // from a timer while the dialog's own loop runs.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<W*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

QStringList Viditelna(const TFSeznamLHC& okno)
{
    QStringList texty;
    // Collects the texts of the visible buttons in this fixed order, so the expected list in the
    // test must follow the same order.
    for (QPushButton* b : {okno.Button1, okno.Button2, okno.Button7, okno.Button4, okno.Button5, okno.Button6,
                           okno.ButCopyLHC, okno.ButLHCVybery, okno.Button3})
        if (b->isVisible())
            texty << b->text();
    return texty;
}

int Kod(TFU_DTB_LES& forma)
{
    // Reads the unit code from the current record of the form's unit query; the test uses it to
    // check that this record follows the row picked in the window's grid.
    return forma.QuLHC->FieldByName(QStringLiteral("LHC_KOD")).AsInteger();
}

}  // namespace

TEST(CodePairDialog, OkTakesTwoWholeNumbersOnly)
{
    // Leading and trailing spaces are trimmed from both edits. A code that is not a whole number
    // is refused with a message and left as typed, an empty code is refused, and a negative id
    // such as -2 is accepted.
    const struct {
        const char *kod, *id;
        bool vybrano;
        const char *kodPo, *idPo;  // the edits afterwards
    } pripady[] = {
        {" 124 ", "1 ", true, "124", "1"},
        {"12x", "1", false, "12x", "1"},
        {"", "1", false, "", "1"},
        {"124", "-2", true, "124", "-2"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        lhp::ScopedRecordingUI ui;
        TFVybLHCID dialog;
        dialog.show();
        dialog.ELHC_KOD->setText(QString::fromUtf8(p.kod));
        dialog.ELHC_KOD_ID->setText(QString::fromUtf8(p.id));
        dialog.OKBtn->click();
        EXPECT_EQ(dialog.vybrano, p.vybrano);
        EXPECT_EQ(dialog.isVisible(), !p.vybrano) << "a bad entry keeps the dialog open";
        EXPECT_EQ(ui->Messages(), p.vybrano ? QStringList{} : QStringList{QStringLiteral("Zadání není v pořádku.")});
        EXPECT_EQ(dialog.ELHC_KOD->text(), QString::fromUtf8(p.kodPo));
        EXPECT_EQ(dialog.ELHC_KOD_ID->text(), QString::fromUtf8(p.idPo));
        if (!p.vybrano) {
            // After a refusal the dialog is still open, so Storno closes it without a choice.
            dialog.StornoBtn->click();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_FALSE(dialog.vybrano);
        }
    }
}

TEST(CodePairDialog, AnswersTheServicesPromptOfItsCaption)
{
    // Installs the Qt interaction so that a real dialog opens; StartupStorageUi then ties the
    // dialog to the prompt caption "Zadej LHC". The previous interaction is kept so it can be put
    // back at the end.
    auto predchozi = lhp::InstallUserInteraction(std::make_shared<QtUserInteraction>());
    lhp::StartupStorageUi();
    QString titulek, predvyplneno;
    // AskPrompt waits in the dialog's event loop, so this zero-delay timer fires while the dialog
    // is open. It reads the prefilled edits, changes the code and accepts.
    QTimer::singleShot(0, [&] {
        TFVybLHCID* d = Otevreny<TFVybLHCID>();
        ASSERT_NE(d, nullptr);
        titulek = d->windowTitle();
        predvyplneno = d->ELHC_KOD->text() + QLatin1Char('/') + d->ELHC_KOD_ID->text();
        d->ELHC_KOD->setText(QStringLiteral("125"));
        d->OKBtn->click();
    });
    lhp::PromptRequest r;
    r.caption = QStringLiteral("Zadej LHC");
    r.edit1 = QStringLiteral("123");
    r.edit2 = QStringLiteral("1");
    const lhp::PromptAnswer a = lhp::UI().AskPrompt(r);
    EXPECT_TRUE(a.odpoved);
    EXPECT_EQ(a.edit1, QStringLiteral("125"));
    EXPECT_EQ(a.edit2, QStringLiteral("1"));
    EXPECT_EQ(titulek, QStringLiteral("Zadej LHC"));
    EXPECT_EQ(predvyplneno, QStringLiteral("123/1"));

    // A prompt of another caption is not the dialog's.
    r.caption = QStringLiteral("Jiný dotaz");
    EXPECT_FALSE(lhp::UI().AskPrompt(r).odpoved);
    EXPECT_EQ(Otevreny<TFVybLHCID>(), nullptr);

    // Undoes both registrations and restores the previous interaction, so later tests do not get
    // this dialog.
    QtUserInteraction::SetPromptWindow(QStringLiteral("Zadej LHC"), {});
    NastavOknoSeznamuLHC({});
    lhp::InstallUserInteraction(predchozi);
}

namespace {

class ServerUnitListWindow : public ::testing::Test {
protected:
    void Priprav(const QString& bez = QString())
    {
        // Skips when no SQLite ODBC driver is present or when the store is on PostgreSQL.
        // Otherwise the store is written fresh and must report no errors.
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        if (lhp::test::OdbcFixture::LhpOnPostgres())
            GTEST_SKIP() << "the window runs on the file store";
        ASSERT_TRUE(odbc.WriteLhpStore(Obchod(bez)).isEmpty());
        // The window is built over the form and used while both live, so TearDown drops the window
        // before the form.
        forma = std::make_unique<TFU_DTB_LES>();
        okno = std::make_unique<TFSeznamLHC>(*forma);
        okno->show();
    }
    void TearDown() override
    {
        okno.reset();
        forma.reset();
    }

    lhp::test::OdbcFixture odbc;
    lhp::ScopedRecordingUI ui;
    std::unique_ptr<TFU_DTB_LES> forma;
    std::unique_ptr<TFSeznamLHC> okno;
};

}  // namespace

TEST_F(ServerUnitListWindow, ShowsTheListAndRunsTheCommandsOnTheGridsRow)
{
    Priprav();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Seznam LHC"));
    EXPECT_EQ(Viditelna(*okno), (QStringList{QStringLiteral("OprČarka"), QStringLiteral("VybČárka"),
                                             QStringLiteral("Zrus LHC"), QStringLiteral("Zobraz jen LHC"),
                                             QStringLiteral("Kopíruj LHC"), QStringLiteral("LHC výběry"),
                                             QStringLiteral("Přečísluj  LHC ")}));
    EXPECT_EQ(forma->infoedit, okno->Edit1);
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("Tabulka LHC nastavena."));
    ASSERT_EQ(okno->GU_LHC->model()->rowCount(), 3);
    EXPECT_FALSE(okno->DBGrid1->isVisible());

    // The grid's row is the list's row: the delete takes 130/2, and the
    // list comes back on the row it stood on.
    okno->GU_LHC->setCurrentIndex(okno->GU_LHC->model()->index(1, 0));
    EXPECT_EQ(Kod(*forma), 130);
    ui->QueueAnswer(lhp::Answer::Yes);
    okno->Button5->click();
    EXPECT_EQ(okno->GU_LHC->model()->rowCount(), 2);
    EXPECT_EQ(okno->GU_LHC->currentIndex().row(), 1);
    EXPECT_EQ(Kod(*forma), 200000);
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("LHC smazáno"));

    // The copy's log and progress line.
    okno->GU_LHC->setCurrentIndex(okno->GU_LHC->model()->index(0, 0));
    // The queued prompt answers the copy of row 0 (123/1) with the new codes 124/1. The log then
    // shows the commit after 100 POROST rows and ends with SKODY.
    ui->QueuePrompt({true, QStringLiteral("124"), QStringLiteral("1"), false});
    okno->ButCopyLHC->click();
    const QString log = okno->RichEdit1->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("V tabulce POROST 100 proveden commit"))) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("V tabulce SKODY jsem všechno zkopíroval."))) << log.toStdString();
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("Hotovo - zkopírováno LHC"));

    // "LHC výběry" through the installed opener, for the grid's unit.
    QStringList otevreno;
    // The opener records the unit it was asked to open; it is cleared again before the checks.
    NastavOtevirackuVyberuLHC([&](const VyberyLHCZadost& z) {
        otevreno << z.LHC_KOD + QLatin1Char('/') + z.LHC_KOD_ID;
        return true;
    });
    okno->GU_LHC->setCurrentIndex(okno->GU_LHC->model()->index(1, 0));
    okno->ButLHCVybery->click();
    NastavOtevirackuVyberuLHC({});
    EXPECT_EQ(otevreno, QStringList{QStringLiteral("200000/0")});
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(ServerUnitListWindow, ScanShowsTheDiagnosticGridUntilPressedAgain)
{
    Priprav();
    // Button4 swaps the unit list for the diagnostic grid, and the log shows the condition built
    // from the single POROST_SKUP row. Pressing it again swaps back.
    okno->Button4->click();
    EXPECT_TRUE(okno->DBGrid1->isVisible());
    EXPECT_FALSE(okno->GU_LHC->isVisible());
    EXPECT_EQ(okno->RichEdit1->toPlainText(),
              QStringLiteral("or( LHC_KOD=200000 and(ODD=5) and(DIL='a') and(POR='1') and(PSK='2') )"));
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("LHC 1000000-1000100"));
    okno->Button4->click();
    EXPECT_FALSE(okno->DBGrid1->isVisible());
    EXPECT_TRUE(okno->GU_LHC->isVisible());

    // "OprČarka" reads the listed groups and comes back to the list.
    okno->Button7->click();
    EXPECT_FALSE(okno->DBGrid1->isVisible());
    EXPECT_TRUE(okno->GU_LHC->isVisible());
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(ServerUnitListWindow, AFailedCommandIsReportedAndTheWindowGoesOn)
{
    // Without SKODY, the copy reports one message naming that table. It keeps the log of the
    // tables copied before it and leaves the list and the window in place.
    Priprav(QStringLiteral("SKODY"));
    ui->QueuePrompt({true, QStringLiteral("124"), QStringLiteral("1"), false});
    okno->ButCopyLHC->click();
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].contains(QStringLiteral("SKODY"))) << ui->Messages()[0].toStdString();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->RichEdit1->toPlainText().contains(QStringLiteral("V tabulce DREVINA jsem všechno zkopíroval.")));
    EXPECT_EQ(forma->Query1->DatabaseName(), QStringLiteral("LHP_ORAC")) << "later commands use the main connection";
    EXPECT_EQ(okno->GU_LHC->model()->rowCount(), 3);

    // Closing the window points the progress back where it was.
    okno->close();
    okno.reset();
    EXPECT_EQ(forma->infoedit, nullptr);
}
