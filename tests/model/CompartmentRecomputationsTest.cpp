// Whole-compartment recomputations: stocks and shares of storeys that do
// not cover their group, tending and thinning areas of layered groups,
// felling and thinning areas near the group's area, felling volumes from
// the stocks, site indexes, thinnings of rows thinned whole, stocks that
// look entered with bark, the bark check and the reduced stocking of the
// pollution-zone management sets.
#include "model/E_LesOdd.h"
#include "forest_base/BarkConversion.h"
#include "model/PruchodOddeleni.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"
#include "tests/support/Scoped.h"

#include <cmath>

using lhp::fixtures::PlanFixture;

namespace {

using CompartmentRecomputations = ModelTest;

// A group of `plocha` ha with one storey of `plochaEtaze` ha, 80 years,
// stocking 8, and one spruce row of share 100.
struct Skupina {
    PlanFixture plan{"ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"};
    TPorostniSkupina* s = plan.Skupina();
    TEtaz* e = plan.Etaz();
    TDrevina* d = plan.Drevina();
    Skupina(double plocha, double plochaEtaze)
    {
        s->FPlocha = plocha;
        e->FETAZ_PS = plochaEtaze;
        e->FVEK = 80;
        e->FZAKM = 8;
        d->FZAST = 100;
        d->FTLOUSTKA = 30;
        d->FVYSKA = 25;
        e->VlastnostiMNCreate();
        d->VlastnostiMNCreate();
    }
};

}  // namespace

TEST_F(CompartmentRecomputations, StocksOfPartialStoreys)
{
    struct Pripad {
        double plochaEtaze;
        int32_t ha, celkem;
        int32_t ocekavaneHa, ocekavaneCelkem;
    } pripady[] = {
        // Covers the group at three decimals: left, though the stocks disagree.
        {2.0004, 100, 999, 100, 999},
        {0.5, 100, 75, 150, 50},
        // No area of its own: passed by.
        {0, 100, 75, 100, 75},
    };
    for (const Pripad& c : pripady) {
        for (bool naHa : {true, false}) {
            Skupina g(2.0, c.plochaEtaze);
            g.d->FDR_ZAS_HA = c.ha;
            g.d->FDR_ZAS_CEL = c.celkem;
            if (naHa)
                g.plan.Oddeleni()->prepoctiDR_ZAS_HA();
            else
                g.plan.Oddeleni()->prepoctiDR_ZAS_CEL();
            EXPECT_EQ(g.d->FDR_ZAS_HA, naHa ? c.ocekavaneHa : c.ha) << c.plochaEtaze;
            EXPECT_EQ(g.d->FDR_ZAS_CEL, naHa ? c.celkem : c.ocekavaneCelkem) << c.plochaEtaze;
        }
    }
}

TEST_F(CompartmentRecomputations, SharesAndPartialAreasOfStoreys)
{
    Skupina g(2.0, 0.5);
    g.plan.Oddeleni()->prepoctiPodil_EtAEtaz_PS();
    EXPECT_EQ(g.e->FPODIL_ET, 25);

    // A blue share gives the area instead; a blue area too leaves both.
    g.e->FPODIL_ET = 30;
    g.e->SetBarva(QStringLiteral("PODIL_ET"), BarvaModra);
    g.plan.Oddeleni()->prepoctiPodil_EtAEtaz_PS();
    EXPECT_DOUBLE_EQ(g.e->FETAZ_PS, 0.6);
    g.e->FETAZ_PS = 0.5;
    g.e->SetBarva(QStringLiteral("ETAZ_PS"), BarvaModra);
    g.plan.Oddeleni()->prepoctiPodil_EtAEtaz_PS();
    EXPECT_EQ(g.e->FPODIL_ET, 30);
    EXPECT_DOUBLE_EQ(g.e->FETAZ_PS, 0.5);

    Skupina z(2.0, 0.5);
    z.d->FDR_ZAS_CEL = 60;
    z.e->FZAKM = 3;
    z.plan.Oddeleni()->prepoctiPodil_ET_parcPl_ZakmNaPS_ET();
    EXPECT_EQ(z.e->FPODIL_ET, 25);
    EXPECT_EQ(z.e->FZAKM, 12);
    EXPECT_EQ(z.d->FDR_ZAS_HA, 120);
    // Without any stock the stocking stops at 10.
    Skupina bez(2.0, 0.5);
    bez.d->FDR_ZAS_CEL = 0;
    bez.plan.Oddeleni()->prepoctiPodil_ET_parcPl_ZakmNaPS_ET();
    EXPECT_EQ(bez.e->FZAKM, 10);

    Skupina c(2.0, 0.5);
    c.d->FDR_ZAS_HA = 200;
    c.plan.Oddeleni()->prepoctiPodil_ET_parcPl_ZAS_CEL_NaPS_ET();
    EXPECT_EQ(c.e->FPODIL_ET, 25);
    EXPECT_EQ(c.d->FDR_ZAS_CEL, 100);

    // A group without an area cannot give a share: the error reaches the
    // caller.
    Skupina bezPlochy(0, 0.5);
    EXPECT_THROW(bezPlochy.plan.Oddeleni()->prepoctiPodil_EtAEtaz_PS(), Exception);

    Skupina jedna(1.5, 0.7);
    jedna.e->FPODIL_ET = 40;
    jedna.plan.Oddeleni()->UJednoEtPSKDejPodil100aPlochuEtRovnouPSK_P();
    EXPECT_EQ(jedna.e->FPODIL_ET, 100);
    EXPECT_DOUBLE_EQ(jedna.e->FETAZ_PS, 1.5);
}

TEST_F(CompartmentRecomputations, TendingAndThinningAreasOfLayeredGroups)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2; ETAZ 1; ETAZ 2; ETAZ 3"));
    TPorost* p = plan.Porost();
    auto nastav = [](TEtaz* e, const char* vedle) {
        e->FETAZ_PS = 0.8;
        e->FZAKM = 5;
        e->FPRO_P = 0.8;
        e->FTV_P = 0.8;
        e->FEtVedle = QLatin1String(vedle);
    };
    TEtaz* jedina = p->GetIPorostniSkupina(0)->GetIEtaz(0);
    TPorostniSkupina* s = p->GetIPorostniSkupina(1);
    nastav(jedina, "");
    nastav(s->GetIEtaz(0), "");
    nastav(s->GetIEtaz(1), "A");
    nastav(s->GetIEtaz(2), "");
    s->GetIEtaz(2)->FTV_P = 0.3;
    plan.Oddeleni()->PlVychEtaz();
    EXPECT_DOUBLE_EQ(jedina->FPRO_P, 0.8);
    EXPECT_DOUBLE_EQ(s->GetIEtaz(0)->FPRO_P, 0.4);
    EXPECT_DOUBLE_EQ(s->GetIEtaz(0)->FTV_P, 0.4);
    EXPECT_DOUBLE_EQ(s->GetIEtaz(1)->FTV_P, 0.8);
    EXPECT_DOUBLE_EQ(s->GetIEtaz(2)->FPRO_P, 0.4);
    EXPECT_DOUBLE_EQ(s->GetIEtaz(2)->FTV_P, 0.3);
}

TEST_F(CompartmentRecomputations, FellingAndThinningAreasNearTheGroupsArea)
{
    struct Pripad {
        double plocha;
        double opravena;
    } pripady[] = {{2.02, 2.0}, {2.05, 2.05}, {1.995, 2.0}, {1.98, 1.98}, {0.001, 0.001}, {2.0005, 2.0005}};
    for (const Pripad& c : pripady) {
        Skupina g(2.0, 2.0);
        g.e->FTV_P = c.plocha;
        g.e->FTO_P = c.plocha;
        g.d->FDR_ZAS_CEL = 700;
        g.d->FDR_TO = 300;
        g.plan.Oddeleni()->OpravTezbyCele();
        EXPECT_DOUBLE_EQ(g.e->FTV_P, c.opravena) << c.plocha;
        EXPECT_DOUBLE_EQ(g.e->FTO_P, c.opravena) << c.plocha;
        // A felling that takes the whole area takes the whole stock.
        EXPECT_EQ(g.d->FDR_TO, c.opravena != c.plocha ? 700 : 300) << c.plocha;
    }
}

TEST_F(CompartmentRecomputations, FellingVolumesFromTheStocks)
{
    struct Pripad {
        int32_t ha, celkem, tezba;
        bool modra;
        int32_t ocekavana;
    } pripady[] = {
        {200, 400, 101, false, 101}, {200, 400, 102, false, 100}, {200, 400, 98, false, 100},
        {200, 80, 10, false, 80},    {200, 400, 10, true, 10},
    };
    for (const Pripad& c : pripady) {
        Skupina g(2.0, 2.0);
        g.e->FTO_P = 0.5;
        g.d->FDR_ZAS_HA = c.ha;
        g.d->FDR_ZAS_CEL = c.celkem;
        g.d->FDR_TO = c.tezba;
        if (c.modra)
            g.d->SetBarva(QStringLiteral("DR_TO"), BarvaModra);
        g.plan.Oddeleni()->OpravTezbyDrBile();
        EXPECT_EQ(g.d->FDR_TO, c.ocekavana) << c.tezba << " " << c.celkem;
    }
}

TEST_F(CompartmentRecomputations, RowsThinnedWhole)
{
    Skupina g(2.0, 2.0);
    g.e->FTV_P = 1.0;
    g.d->FDR_ZAS_HA = 250;
    g.d->FDR_ZAS_CEL = 500;
    g.d->FN_ProcentoTV = 20;
    g.d->SetBarva(QStringLiteral("N_ProcentoTV"), BarvaModra);
    g.plan.Oddeleni()->OpravProbirky100();
    EXPECT_EQ(g.d->FDR_TV, 100);

    g.d->FN_ProcentoTV = 100;
    g.plan.Oddeleni()->OpravProbirky100();
    EXPECT_EQ(g.d->FDR_TV, 500);
    EXPECT_EQ(g.d->FN_ObjemHaTV, 250);
}

TEST_F(CompartmentRecomputations, SiteIndexFromHeightAndAge)
{
    for (int32_t vek : {35, 36}) {
        Skupina g(2.0, 2.0);
        g.e->FVEK = vek;
        const int32_t vypoctena = g.d->GetBON_AVypoctena();
        g.d->FBON_A = vypoctena + 2;
        g.d->SetBarva(QStringLiteral("BON_A"), BarvaModra);
        g.plan.Oddeleni()->OpravBonity();
        EXPECT_EQ(g.d->FBON_A, vek > 35 ? g.d->GetBON_AVypoctena() : vypoctena + 2) << vek;
        EXPECT_EQ(g.d->GetBarva(QStringLiteral("BON_A")), vek > 35 ? BarvaZluta : BarvaModra) << vek;
    }
}

TEST_F(CompartmentRecomputations, StocksEnteredWithBarkTakeTheControlValues)
{
    lhp::ScopedRecordingUI ui;
    // Stocks from the yield tables: both readings of one row qualify, so its
    // share counts twice.
    for (double pomer : {1.1, 1.02}) {
        Skupina g(2.0, 2.0);
        const int32_t k1 = g.d->GetKontrolniDR_ZAS_HADleETAZ_PS();
        const int32_t k2 = g.d->GetKontrolniDR_ZAS_CEL();
        ASSERT_GT(k1, 0);
        g.d->FDR_ZAS_HA = static_cast<int32_t>(std::lround(k1 * pomer));
        g.d->FDR_ZAS_CEL = static_cast<int32_t>(std::lround(k2 * pomer));
        const int32_t predHa = g.d->FDR_ZAS_HA;
        g.plan.Oddeleni()->OpravOdkorneni();
        EXPECT_EQ(g.d->FDR_ZAS_HA, pomer > 1.05 ? k1 : predHa) << pomer;
        EXPECT_EQ(g.d->FDR_ZAS_CEL, pomer > 1.05 ? k2 : static_cast<int32_t>(std::lround(k2 * pomer))) << pomer;
    }
    // Rows of share 80 that qualify once each are not enough.
    Skupina g(2.0, 2.0);
    g.d->FZAST = 80;
    g.d->FZPZADZAS = QStringLiteral("1");
    g.d->FDR_ZAS_HA = 100;
    g.d->FDR_ZAS_CEL = 220;
    g.plan.Oddeleni()->OpravOdkorneni();
    EXPECT_EQ(g.d->FDR_ZAS_CEL, 220);
    g.d->FZAST = 81;
    g.plan.Oddeleni()->OpravOdkorneni();
    EXPECT_EQ(g.d->FDR_ZAS_CEL, 200);
}

TEST_F(CompartmentRecomputations, BarkCheckSumsStocksByTheirControlValues)
{
    // Stock entered per hectare: the control value per hectare is the
    // stock itself, the total one the stock per hectare times the area.
    struct Pripad {
        int32_t celkem;
        int kategorie;  // 0 wrong up, 1 wrong down, 2 under bark, 3 with bark, 4 right
    } pripady[] = {{400, 4}, {OdkorZasobu(400, QStringLiteral("SM")), 2}, {PrikorZasobu(400, QStringLiteral("SM")), 3},
                   {300, 1}, {500, 0}};
    for (const Pripad& c : pripady) {
        Skupina g(2.0, 2.0);
        g.d->FZPZADZAS = QStringLiteral("1");
        g.d->FDR_ZAS_HA = 200;
        g.d->FDR_ZAS_CEL = c.celkem;
        int32_t ha[5] = {-1, -1, -1, -1, -1};
        int32_t cel[5] = {-1, -1, -1, -1, -1};
        g.plan.Oddeleni()->Odkorneni(ha[0], ha[1], ha[2], ha[3], ha[4], cel[0], cel[1], cel[2], cel[3], cel[4]);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ha[i], i == 4 ? 200 : 0) << c.celkem << " " << i;
            EXPECT_EQ(cel[i], i == c.kategorie ? c.celkem : 0) << c.celkem << " " << i;
        }
        EXPECT_EQ(g.d->FDR_ZAS_CEL, c.celkem);
    }
}

TEST_F(CompartmentRecomputations, StockingOfPollutionZoneSetsReduced)
{
    for (auto [vek, hs, snizeno] : {std::tuple{81, "451", true}, {80, "451", false}, {120, "411", false}}) {
        Skupina g(2.0, 2.0);
        g.e->FVEK = vek;
        g.e->FHS = QLatin1String(hs);
        g.d->FDR_ZAS_HA = 1;
        g.plan.Oddeleni()->SnizZakmProPradlu1();
        EXPECT_EQ(g.e->FZAKM, snizeno ? 7 : 8) << vek << " " << hs;
        EXPECT_EQ(g.d->FDR_ZAS_HA, snizeno ? g.d->GetVypoctenaDR_ZAS_HAzTabulek() : 1) << vek << " " << hs;
    }
}

TEST_F(CompartmentRecomputations, StocksFromSharesAndStocking)
{
    Skupina g(2.0, 2.0);
    g.e->FM_Z_ZASOBY = 4;
    g.d->FZAST = 50;
    g.d->FZAS_TAB_HA = 400;
    g.d->SetBarva(QStringLiteral("ZAS_TAB_HA"), BarvaModra);
    g.plan.Oddeleni()->ZasobyZeZastAZakm();
    EXPECT_EQ(g.d->FZAS_TAB_HA, 400);
    EXPECT_EQ(g.d->FDR_ZAS_HA, 160);
    EXPECT_EQ(g.d->FDR_ZAS_CEL, 320);

    g.e->FM_Z_ZASOBY = 1;
    g.d->FDR_ZAS_HA = 5;
    g.plan.Oddeleni()->ZasobyZeZastAZakm();
    EXPECT_EQ(g.d->FDR_ZAS_HA, 5);
}
