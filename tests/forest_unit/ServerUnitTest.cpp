// A forest unit over the SQL-server store (the data source "LHP", the
// SQLite ODBC driver): the unit picked by its code pair, its first
// compartment, the walk along its compartment list and the load by number.
#include <gtest/gtest.h>

#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "storage/FU_DTB_LES.h"
#include "storage/UDtb_LesKopie.h"
#include "tests/fixtures/store/ServerStore.h"
#include "tests/support/SqlFixtures.h"

using namespace lhp::fixtures;

TEST(ServerUnit, PicksTheUnitAndWalksItsCompartmentsOnce)
{
    lhp::test::OdbcFixture odbc;
    if (!odbc.Available())
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    StoreDescription d;
    d.lhc = QVariantMap{{QStringLiteral("LHC_NAZ"), QStringLiteral("Lhota")}};
    d.strom = {Oddeleni(5, {Dilec("a", {Porost("1", {})}), Dilec("b", {Porost("2", {})})}),
               Oddeleni(6, {Dilec("a", {Porost("1", {})})}), Oddeleni(12, {Dilec("c", {Porost("1", {})})})};
    const QString reason = odbc.WriteLhpStore(ServerStoreStatements(d, 123, 1));
    if (!reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();

    lhp::ScopedRecordingUI ui;
    ui->QueuePrompt({true, QStringLiteral("123"), QStringLiteral("1"), false});
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetTypDatLHP(OraQPX);
    c->nactiPrvniOddeleni();
    ASSERT_EQ(ui->PromptRequests().size(), 1u);
    EXPECT_EQ(ui->PromptRequests()[0].caption, QStringLiteral("Zadej LHC"));
    EXPECT_EQ(c->GetLHC()->FLHC_NAZ, QStringLiteral("Lhota"));
    QList<int> nactena;
    ASSERT_TRUE(c->GetLHC()->GetOddeleni());
    nactena << c->GetLHC()->GetOddeleni()->FODD;
    EXPECT_EQ(c->GetLHC()->GetOddeleni()->GetDilecMN()->GetPocetPrvku(), 2);
    for (int krok = 0; krok < 10 && !c->KonecOddeleni(); ++krok) {
        c->nactiOddeleni(true);
        nactena << c->GetLHC()->GetOddeleni()->FODD;
    }
    EXPECT_EQ(nactena, (QList<int>{5, 6, 12}));
    Owned<TOddeleni> sest = c->OddeleniDleCislaBezTransformace(6);
    ASSERT_TRUE(sest);
    EXPECT_FALSE(c->OddeleniDleCislaBezTransformace(7));

    // With the window "Seznam LHC" installed the unit is its list's row when
    // it closes: no code pair is asked for.
    int okna = 0;
    NastavOknoSeznamuLHC([&okna](TFU_DTB_LES& forma) {
        ++okna;
        nastavQuLHC(*forma.QuLHC, 123, 1);
    });
    Owned<TLesniCelek> zOkna(new TLesniCelek);
    zOkna->SetTypDatLHP(OraQPX);
    zOkna->nactiPrvniOddeleni();
    NastavOknoSeznamuLHC({});
    EXPECT_EQ(okna, 1);
    EXPECT_EQ(ui->PromptRequests().size(), 1u);
    EXPECT_EQ(zOkna->GetLHC()->FLHC_NAZ, QStringLiteral("Lhota"));
    ASSERT_TRUE(zOkna->GetLHC()->GetOddeleni());
    EXPECT_EQ(zOkna->GetLHC()->GetOddeleni()->FODD, 5);

    // A dropped pick loads nothing.
    ui->QueuePrompt(lhp::PromptAnswer{});
    Owned<TLesniCelek> prazdny(new TLesniCelek);
    prazdny->SetTypDatLHP(OraQPX);
    prazdny->nactiPrvniOddeleni();
    EXPECT_EQ(prazdny->GetLHC()->GetOddeleni(), nullptr);
    EXPECT_TRUE(prazdny->KonecOddeleni());
}
