// The selection window for parts of a unit on screen, over an SQLite store
// behind the data source "LHP", and its two dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "sources/ui/Startup.h"
#include "sources/ui/UDtbVyb.h"
#include "sources/ui/UUkonTrans.h"
#include "sources/ui/UVyODDID.h"
#include "tests/support/SqlFixtures.h"

namespace {

// Uses dynamic_cast, so it matches any visible top-level widget of that C++ type, returning the
// first one or null.
template <class Okno>
Okno* Otevrene()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = dynamic_cast<Okno*>(w); o && o->isVisible())
            return o;
    return nullptr;
}

// Collects every visible selection window; the tests use the count to see whether a second window
// opened.
std::vector<TFDtbVybOkno*> OknaVyberu()
{
    std::vector<TFDtbVybOkno*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = dynamic_cast<TFDtbVybOkno*>(w); o && o->isVisible())
            out.push_back(o);
    return out;
}

}  // namespace

TEST(TransactionDialog, OnlyAnoCommits)
{
    // Each case ends the transaction dialog one way. Only the ANO button counts as yes; NE and
    // closing the window both give false.
    const struct {
        const char* jak;
        std::function<void(TFUkonTrans&)> akce;
        bool ano;
    } pripady[] = {
        {"ANO", [](TFUkonTrans& d) { d.ButAno->click(); }, true},
        {"NE", [](TFUkonTrans& d) { d.ButNe->click(); }, false},
        {"closed", [](TFUkonTrans& d) { d.close(); }, false},
    };
    for (const auto& p : pripady) {
        QTimer::singleShot(0, [&p] {
            auto* d = Otevrene<TFUkonTrans>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ukončení transakce"));
            p.akce(*d);
        });
        // A null parent is passed; the timer reaches the dialog through the top-level widget list
        // instead.
        EXPECT_EQ(UkonceniTransakceAno(nullptr), p.ano) << p.jak;
    }
}

TEST(OddIdDialog, ShowsTheIdsAndGivesTheEditedOne)
{
    QTimer::singleShot(0, [] {
        auto* d = Otevrene<TFVyODDID>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Výběr ODD_ID"));
        EXPECT_EQ(d->LODD->text(), QStringLiteral("5"));
        ASSERT_EQ(d->DBGrid1->count(), 2);
        EXPECT_EQ(d->DBGrid1->item(1)->text(), QStringLiteral("9"));
        EXPECT_EQ(d->EODD_IDNove->text(), QStringLiteral("5"));
        // The edited text " 9 " comes back as "9", so the result is trimmed.
        d->EODD_IDNove->setText(QStringLiteral(" 9 "));
        d->accept();
    });
    // The arguments are the current ID, the list of IDs the grid shows, and the initial edit text.
    EXPECT_EQ(VyberODD_IDOkno(nullptr, QStringLiteral("5"), {QStringLiteral("5"), QStringLiteral("9")}, QStringLiteral("5")),
              QStringLiteral("9"));
}

TEST(SelectionWindow, OpensOncePerUnitAndFollowsTheGrid)
{
    // Without the SQLite ODBC driver, the test is skipped rather than failed.
    lhp::test::OdbcFixture odbc;
    if (!odbc.Available())
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    // These are the key columns shared by the per-stand tables; the WHERE clause built later names
    // each of them.
    const QString s = QStringLiteral("LHC_KOD integer, LHC_KOD_ID integer, ODD integer, ODD_ID integer, DIL varchar(5), "
                                     "POR varchar(5)");
    // There are two stands in compartment 5/7 and one in 6/6. The compartment grid therefore shows
    // 2 rows, and the stand grid shows 3 rows after ButPOR.
    QStringList obchod{QStringLiteral("create table LHC (LHC_KOD integer, LHC_KOD_ID integer, LHC_NAZ varchar(40))"),
                       QStringLiteral("create table POROST (%1)").arg(s),
                       QStringLiteral("create table PREKRYV (%1, KATEGORIE varchar(5))").arg(s),
                       QStringLiteral("create table BEZLESI (%1, BZL integer, BZL_ID integer)").arg(s),
                       QStringLiteral("create table JINE_POZ (%1, JP integer, JP_ID integer)").arg(s),
                       QStringLiteral("insert into LHC values (123, 1, 'Zdroj')"),
                       QStringLiteral("insert into POROST values (123, 1, 5, 7, 'a', '1')"),
                       QStringLiteral("insert into POROST values (123, 1, 5, 7, 'a', '2')"),
                       QStringLiteral("insert into POROST values (123, 1, 6, 6, 'a', '1')")};
    // The remaining tables get the same key columns plus PSK.
    for (const char* t : {"POROST_SKUP", "PS_V_KU", "ETAZ", "DREV_ZALES", "DREVINA", "SKODY"})
        obchod << QStringLiteral("create table %1 (%2, PSK varchar(20))").arg(QString::fromLatin1(t), s);
    // WriteLhpStore returns an error text, which is empty on success.
    ASSERT_EQ(odbc.WriteLhpStore(obchod), QString());
    lhp::ScopedRecordingUI ui;
    lhp::StartupSourcesUi();
    VyberyLHCZadost z{QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("Zdroj"), QStringLiteral("LHP"),
                      {QStringLiteral("USER NAME=LHP"), QStringLiteral("PASSWORD=")}};
    ASSERT_TRUE(OtevriOknoVyberuLHC(z));
    ASSERT_EQ(OknaVyberu().size(), 1u);
    TFDtbVybOkno* okno = OknaVyberu()[0];
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Výběry 123-1 Zdroj"));
    EXPECT_EQ(okno->DBVyber->rowCount(), 2) << "the compartments";
    EXPECT_FALSE(okno->LMazanol->isVisible());

    // A second open of the same unit fails and leaves one window. The recording UI holds exactly
    // the one message it raised.
    EXPECT_FALSE(OtevriOknoVyberuLHC(z));
    EXPECT_EQ(OknaVyberu().size(), 1u) << "the second window is not shown";
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral(
                                  "Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC.")});

    okno->ButPOR->click();
    ASSERT_EQ(okno->DBVyber->rowCount(), 3);
    // Row 1 is the second stand, 5/7 'a' '2', and the WHERE clause reproduces each of its keys.
    okno->DBVyber->setCurrentCell(1, 0);
    EXPECT_EQ(okno->SWhere(okno->StavVyberu()),
              QStringLiteral("Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='2')"));
    okno->ButDeleteBezBZL->click();
    EXPECT_TRUE(okno->LMazanol->isVisible());
    EXPECT_EQ(okno->InfoEditl->text(), QStringLiteral("Hotovo - Mazání porostu proběhlo."));

    // The emptied stand was offered and kept (the question's default, no).
    EXPECT_EQ(ui->History().back().kind, QStringLiteral("question"));
    // Closing after a deletion asks; NE.
    bool zeptal = false;
    // After a deletion, closing opens the transaction dialog modally. The timer answers NE and
    // records that the question was asked.
    QTimer::singleShot(0, [&zeptal] {
        auto* d = Otevrene<TFUkonTrans>();
        ASSERT_NE(d, nullptr);
        zeptal = true;
        d->ButNe->click();
    });
    okno->close();
    EXPECT_TRUE(zeptal);
    // Closed windows are deleted later. Flushing DeferredDelete removes the window, so the count
    // drops to zero and the same unit can be opened again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(OknaVyberu().empty());
    ASSERT_TRUE(OtevriOknoVyberuLHC(z)) << "after the first window closed";
    ASSERT_EQ(OknaVyberu().size(), 1u);
    OknaVyberu()[0]->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An empty value resets the opener setting before the next test.
    NastavOtevirackuVyberuLHC({});
}
