// A forest unit over the enterprise source (fixture database behind the
// data source "QRD", the SQLite ODBC driver): the code pair asked for, the
// compartment list without compartment 0, the walk along the list, the load
// by number and the container's name lookups through the source.
#include <gtest/gtest.h>

#include "forest_base/CiselKruvo.h"
#include "forest_base/SpOraQRD.h"
#include "forest_unit/TLesniCelek.h"
#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/store/ServerStore.h"
#include "tests/support/SqlFixtures.h"

using namespace lhp::fixtures;

namespace {

class EnterpriseUnit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests are skipped rather than failed when the ODBC driver is not installed.
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        // The program's form may hold a connection to an earlier file.
        FOraQRD()->QRD_Database.Close();
        // The store describes compartments 0, 3, 12 and 103, each stand with OLH 12 and MAJ_KOD 1.
        // The C_054 row for LHC_ID 77 with KOD 12 supplies the name that OLH_nazev resolves to.
        StoreDescription d;
        d.lhc = QVariantMap{{QStringLiteral("LHC_NAZ"), QStringLiteral("Podnik")}};
        auto porost = [](const char* por) {
            return Porost(QString::fromLatin1(por), {}, QVariantMap{{QStringLiteral("OLH"), QStringLiteral("12")},
                                                                    {QStringLiteral("MAJ_KOD"), QStringLiteral("1")}});
        };
        // Rows in compartment order, as the store keeps them.
        d.strom = {Oddeleni(0, {Dilec("x", {porost("9")})}),
                   Oddeleni(3, {Dilec("a", {porost("1")}), Dilec("b", {porost("2")})}),
                   Oddeleni(12, {Dilec("a", {porost("1")})}), Oddeleni(103, {Dilec("c", {porost("1")})})};
        d.radky[QStringLiteral("C_054")] = {
            QVariantMap{{QStringLiteral("LHC_ID"), 77}, {QStringLiteral("KOD"), 12},
                        {QStringLiteral("JMENO"), QStringLiteral("Ing. Dvořák")}}};
        // The file behind the source "QRD" is written for LHC code 123 and id 77, the same pair
        // the tests answer at the prompt.
        lhp::test::WriteSqliteFile(odbc.SourceFile(QStringLiteral("QRD")), EnterpriseStoreStatements(d, 123, 77));
        c.reset(new TLesniCelek);
        c->SetTypDatLHP(OraQRD);
    }
    void TearDown() override
    {
        // The code lists are detached from the source before the shared connection is closed, so
        // the next test starts without a link to this file.
        if (c)
            c->GetCiselKruvo()->SetLOraQRD(nullptr);
        FOraQRD()->QRD_Database.Close();
    }

    lhp::test::OdbcFixture odbc;
    Owned<TLesniCelek> c;
};

lhp::PromptAnswer Kody(const char* kod, const char* id)
{
    // An accepted answer carrying the code and the id, the two values the prompt asks for.
    return {true, QString::fromLatin1(kod), QString::fromLatin1(id), false};
}

}  // namespace

TEST_F(EnterpriseUnit, AsksForTheCodesListsAndWalksTheCompartments)
{
    lhp::ScopedRecordingUI ui;
    ui->QueuePrompt(Kody("123", "77"));
    // Loading the code lists asks for the pair. The first compartment reuses it, as the single
    // recorded prompt shows.
    c->NactiCiselKruvoZOraclu();
    c->nactiPrvniOddeleni();
    ASSERT_EQ(ui->PromptRequests().size(), 1u) << "asked once, for the list and the first compartment";
    EXPECT_EQ(ui->PromptRequests()[0].label1, QStringLiteral("LHC_KOD :"));
    EXPECT_EQ(ui->PromptRequests()[0].label3, QStringLiteral("LHC_KOD_ID :"));
    EXPECT_EQ(c->GetLHC()->FLHC_NAZ, QStringLiteral("Podnik"));
    ASSERT_TRUE(c->GetSeznamOddeleni());
    EXPECT_EQ(*c->GetSeznamOddeleni(),
              (QStringList{QStringLiteral("  3"), QStringLiteral(" 12"), QStringLiteral("103")}))
        << "compartment 0 is not listed";

    QList<int> nactena;
    ASSERT_TRUE(c->GetLHC()->GetOddeleni());
    nactena << c->GetLHC()->GetOddeleni()->FODD;
    TPorost* por = c->GetLHC()->GetOddeleni()->GetIDilec(0)->GetIPorost(0);
    EXPECT_EQ(PropertyStringOf(por, QStringLiteral("OLH_nazev")), QStringLiteral("Ing. Dvořák"));
    // The walk is limited to ten steps, so a list that never ends fails the check instead of
    // hanging.
    for (int krok = 0; krok < 10 && !c->KonecOddeleni(); ++krok) {
        c->nactiOddeleni(true);
        nactena << c->GetLHC()->GetOddeleni()->FODD;
    }
    EXPECT_EQ(nactena, (QList<int>{3, 12, 103})) << "each listed compartment once, compartment 0 never";
    EXPECT_TRUE(c->KonecOddeleni());

    // Loads by number outside the walk. Compartment 4 is not in the store, so it gives a null
    // result.
    Owned<TOddeleni> tri = c->OddeleniDleCislaBezTransformace(3);  // by number
    ASSERT_TRUE(tri);
    EXPECT_EQ(tri->GetDilecMN()->GetPocetPrvku(), 2);
    EXPECT_FALSE(c->OddeleniDleCislaBezTransformace(4));
}

TEST_F(EnterpriseUnit, WithoutTheCodesNothingIsLoaded)
{
    struct Case {
        const char* nazev;
        lhp::PromptAnswer odpoved;
        int zprav;
    } cases[] = {
        {"Storno", lhp::PromptAnswer{}, 0},
        {"no whole number", Kody("123", "x"), 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nazev);
        lhp::ScopedRecordingUI ui;
        c.reset(new TLesniCelek);
        c->SetTypDatLHP(OraQRD);
        // The answer is queued twice because both the list and the first compartment may ask.
        // Storno produces no message; the non-numeric id produces two messages in all.
        for (int i = 0; i < 2; ++i)
            ui->QueuePrompt(k.odpoved);
        c->nactiPrvniOddeleni();
        EXPECT_EQ(c->GetLHC()->GetOddeleni(), nullptr);
        // The id stays 0 when no valid pair was given, and the walk counts as finished.
        EXPECT_EQ(c->GetLHC()->FLHC_KOD_ID, 0);
        EXPECT_TRUE(c->KonecOddeleni());
        EXPECT_EQ(static_cast<int>(ui->Messages().size()), 2 * k.zprav);
    }
}
