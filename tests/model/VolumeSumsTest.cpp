// The storey volume sums and values built on the species rows, and the
// totals of plan elements over their subtrees.
#include "model/E_LesOdd.h"
#include "forest_base/YieldTables.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using VolumeSums = ModelTest;

}  // namespace

// The storey sums simply add up the rows: 110 + 115 = 225 and 60 + 40 = 100. With the switch on,
// each row's volume is converted per species before summing, and TezbyCelkem is the converted TO
// plus TV, 10 + 20.
TEST_F(VolumeSums, StoreySumsFollowTheBarkSwitch)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK");
    TEtaz* et = plan.Etaz();
    TDrevina* sm = et->GetIDrevina(0);
    TDrevina* bk = et->GetIDrevina(1);
    sm->FDR_ZAS_CEL = 110;
    bk->FDR_ZAS_CEL = 115;
    sm->FZAST = 60;
    bk->FZAST = 40;
    sm->FDR_TO = 11;
    bk->FDR_TV = 23;
    EXPECT_EQ(et->GetPropertyIntByName("Etaz_ZAS_CELK"), 225);
    EXPECT_EQ(et->GetPropertyIntByName("ZastoupeniDrevin"), 100);
    PocitatOdkorneneZasoby = true;
    // 110 x 0.90909 = 100; 115 x 0.86956 = 100; 11 x 0.90909 = 10; 23 x 0.86956 = 20.
    EXPECT_EQ(et->GetPropertyIntByName("Etaz_ZAS_CELK"), 200);
    EXPECT_EQ(et->GetPropertyIntByName("Etaz_TO"), 10);
    EXPECT_EQ(et->GetPropertyIntByName("Etaz_TV"), 20);
    EXPECT_EQ(et->GetPropertyIntByName("TezbyCelkem"), 30);
}

// With no rows, every sum and the computed stocking read 0 even though the storey has an area of
// 2.
TEST_F(VolumeSums, StoreyWithoutRows)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TEtaz* et = plan.Etaz();
    et->FETAZ_PS = 2;
    for (const char* p : {"Etaz_ZAS_CELK", "Etaz_ZAS_HA", "ZastoupeniDrevin", "Etaz_POCET_KMENU", "Etaz_TV",
                          "Etaz_TO", "NejmensiTabulkovaZasoba", "ZasobaCelkem", "TezbyCelkem"})
        EXPECT_EQ(et->GetPropertyIntByName(p), 0) << p;
    EXPECT_DOUBLE_EQ(CtiFloat(et, "PocitaneZakmeneniFlo"), 0);
}

// Computed stocking compares the rows' reduced area with the storey area. 0.005 ha on 0.005 gives
// 10 and on 0.01 gives 5, while an area below the reduced area, 0.004, gives 0.
TEST_F(VolumeSums, ComputedStockingNeedsAStoreyArea)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TEtaz* et = plan.Etaz();
    TDrevina* d = plan.Drevina();
    d->FZAS_TAB_HA = 400;
    d->FDR_ZAS_CEL = 2;  // reduced area 2 / 400 = 0.005 ha
    struct Case {
        double plocha;
        double zakmeneni;
    } cases[] = {{0.004, 0}, {0.005, 10}, {0.01, 5}};
    for (const Case& c : cases) {
        et->FETAZ_PS = c.plocha;
        EXPECT_DOUBLE_EQ(CtiFloat(et, "PocitaneZakmeneniFlo"), c.zakmeneni) << c.plocha;
    }
}

TEST_F(VolumeSums, ReducedAreasAndSharesOfARow)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TEtaz* et = plan.Etaz();
    TDrevina* d = plan.Drevina();
    et->FETAZ_PP = 2.5;
    d->FZAST = 40;
    d->FDR_TO = 50;
    // Without a table stock: 40 x 2.5 / 100 = 1.0 ha; no felling area.
    EXPECT_DOUBLE_EQ(d->GetRedukovanaPlochaDrDleZasoby(), 1.0);
    EXPECT_DOUBLE_EQ(d->GetRedukovanaPlochaDrevT0(), 0);
    // Without a table stock the reduced area by stock still comes from the share and the storey
    // area, but the felling area stays 0.
    EXPECT_EQ(d->GetZastoupenizRedukPl(), 0);  // ZAKM 0

    // With one: 300 / 400 = 0.75 ha, felling 50 / 400 = 0.125 ha, and the
    // result does not depend on the bark switch.
    d->FZAS_TAB_HA = 400;
    d->FDR_ZAS_CEL = 300;
    et->FZAKM = 10;
    et->FETAZ_PS = 1.5;
    // Both switch states give the same reduced areas, and the getters leave the global switch as
    // they found it.
    for (bool odkorneno : {false, true}) {
        PocitatOdkorneneZasoby = odkorneno;
        EXPECT_DOUBLE_EQ(d->GetRedukovanaPlochaDrDleZasoby(), 0.75);
        EXPECT_DOUBLE_EQ(d->GetRedukovanaPlochaDrevT0(), 0.125);
        EXPECT_DOUBLE_EQ(et->GetRedukovanaPlochaEtDleZasoby(), 0.75);
        EXPECT_EQ(PocitatOdkorneneZasoby, odkorneno);
    }
    // 0.75 x 100 / (10 x 1.5 / 10) = 50.
    EXPECT_EQ(d->GetZastoupenizRedukPl(), 50);
    // 400 x 40 / 100 x 10 / 10 x 1.5 = 240.
    PocitatOdkorneneZasoby = false;
    // The loop left the switch on, so it is turned off before this stock is read.
    EXPECT_EQ(d->GetDR_ZAS_CELzeZASTaZAKM(), 240);
}

// The volume is stored only as a percentage of the row's total stock. With no stock the write is
// lost. With 400, reading back gives 12 % of 400 = 48, not the 50 written.
TEST_F(VolumeSums, DeadWoodVolumeIsStoredAsItsPercentage)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TDrevina* d = plan.Drevina();
    d->SetPropertyIntByName("OBJ_SOUS", 50);
    EXPECT_EQ(d->FPROC_SOUS, 0);
    EXPECT_EQ(d->GetPropertyIntByName("OBJ_SOUS"), 0);
    d->FDR_ZAS_CEL = 400;
    d->SetPropertyIntByName("OBJ_SOUS", 50);
    EXPECT_EQ(d->FPROC_SOUS, 12);  // 50 / 400 x 100 = 12.5, halves to even
    EXPECT_EQ(d->GetPropertyIntByName("OBJ_SOUS"), 48);
}

// PROC_HS and ProcentoTODleObmObn must agree for each case. A regeneration period of 65 reads the
// same table entry as 60, and periods of 4 and 75 read 0.
TEST_F(VolumeSums, FellingPercentageAgeClassAndStoreyByAge)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TEtaz* et = plan.Etaz();
    struct Proc {
        int vek, obmyti, obnova, procento;
    } procenta[] = {
        {100, 100, 4, 0},                                            // row Round(0.4) = 0
        {100, 100, 65, ProcentoZasahuZTabulky(100, 100, 60)},        // Round(6.5) = 6
        {100, 100, 75, 0},                                           // row 8
        {120, 100, 30, ProcentoZasahuZTabulky(120, 100, 30)},
    };
    for (const Proc& c : procenta) {
        et->FVEK = c.vek;
        et->FOBMYTI = c.obmyti;
        et->FOBN_DOBA = c.obnova;
        EXPECT_EQ(et->GetPropertyIntByName("PROC_HS"), c.procento) << c.obnova;
        EXPECT_EQ(et->GetPropertyIntByName("ProcentoTODleObmObn"), c.procento) << c.obnova;
    }
    // Makes sure the 65 case does not pass trivially with 0 on both sides.
    EXPECT_GT(ProcentoZasahuZTabulky(100, 100, 60), 0);

    // The age class rises by one for each started ten years: 1 to 10 give 1, 11 gives 2 and 105
    // gives 11. EtazPodleVeku puts the class right-aligned in two characters and then the storey's
    // suffix letter or a space, so age 35 in storey "1a" gives " 4a".
    struct Vek {
        int vek;
        const char* etaz;
        int stupen;
        const char* podleVeku;
    } veky[] = {{0, "1", 0, " 0 "}, {1, "1", 1, " 1 "}, {10, "1", 1, " 1 "}, {11, "1", 2, " 2 "},
                {35, "1a", 4, " 4a"}, {105, "1", 11, "11 "}};
    for (const Vek& c : veky) {
        et->FVEK = c.vek;
        et->FETAZ = QLatin1String(c.etaz);
        EXPECT_EQ(et->GetPropertyIntByName("VekovyStupen"), c.stupen) << c.vek;
        EXPECT_EQ(et->GetPropertyStringByName("EtazPodleVeku"), QLatin1String(c.podleVeku)) << c.vek;
    }
}

// With no areas, 10 appears only when TO exceeds TV, and equal volumes give 0. Once a thinning
// area is set, the areas decide alone: a larger thinning area gives 11, and equal areas give 12
// even with volumes present.
TEST_F(VolumeSums, KindOfIntervention)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TEtaz* et = plan.Etaz();
    TDrevina* d = plan.Drevina();
    struct Case {
        int to, tv;
        double tvP, proP;
        int druh;
    } cases[] = {{6, 5, 0, 0, 10}, {5, 5, 0, 0, 0}, {0, 0, 1, 0.5, 11}, {0, 0, 0.5, 0.5, 12}, {5, 5, 0.5, 0.5, 12}};
    for (const Case& c : cases) {
        d->FDR_TO = c.to;
        d->FDR_TV = c.tv;
        et->FTV_P = c.tvP;
        et->FPRO_P = c.proP;
        EXPECT_EQ(et->GetPropertyIntByName("DruhVykonu"), c.druh) << c.to << " " << c.tv << " " << c.tvP;
    }
}

// The totals cover the element's whole subtree. Stock is 200 + 300 = 500. Thinning is 7 + 9 = 16,
// and all fellings are 20 + 16 = 36. VychovaDo40let adds 0.5 + 0.25 from the only storey under 40.
TEST_F(VolumeSums, TotalsStartWithTheElementAndSkipDeletedChildren)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; PSK 2; ETAZ 1; DR SM");
    JakoNactene(plan.Oddeleni());
    TPorost* por = plan.Porost();
    TEtaz* prvni = por->GetIPorostniSkupina(0)->GetIEtaz(0);
    TEtaz* druha = por->GetIPorostniSkupina(1)->GetIEtaz(0);
    prvni->GetIDrevina(0)->FDR_ZAS_CEL = 200;
    prvni->GetIDrevina(0)->FDR_TO = 20;
    prvni->GetIDrevina(0)->FDR_TV = 7;
    druha->GetIDrevina(0)->FDR_ZAS_CEL = 300;
    druha->GetIDrevina(0)->FDR_TV = 9;
    druha->FVEK = 30;
    druha->FTV_P = 0.5;
    druha->FPRO_P = 0.25;

    // A storey counts its own stock.
    EXPECT_EQ(prvni->GetPropertyIntByName("ZasobaCelkem"), 200);
    EXPECT_EQ(por->GetPropertyIntByName("ZasobaCelkem"), 500);
    EXPECT_EQ(plan.Oddeleni()->GetPropertyIntByName("ZasobaCelkem"), 500);
    EXPECT_EQ(por->GetPropertyIntByName("TezbyVychovne"), 16);
    EXPECT_EQ(por->GetPropertyIntByName("TezbyCelkem"), 36);
    EXPECT_DOUBLE_EQ(CtiFloat(por, "VychovaDo40let"), 0.75);

    // After group 2 moves into the twin set, the totals count only the live children: 200, 7 and
    // 27. The under-40 area drops to 0 because the young storey has gone.
    por->PresunDoSmazPorostniSkupinu(por->GetIPorostniSkupina(1));
    ASSERT_EQ(por->GetSmazanyPorostniSkupinaMN()->GetCount(), 1);
    for (TLesniPrvek* prvek : {static_cast<TLesniPrvek*>(por), static_cast<TLesniPrvek*>(plan.Oddeleni())}) {
        SCOPED_TRACE(prvek->ClassType()->ClassName().toStdString());
        EXPECT_EQ(prvek->GetPropertyIntByName("ZasobaCelkem"), 200);
        EXPECT_EQ(prvek->GetPropertyIntByName("TezbyVychovne"), 7);
        EXPECT_EQ(prvek->GetPropertyIntByName("TezbyCelkem"), 27);
        EXPECT_DOUBLE_EQ(CtiFloat(prvek, "VychovaDo40let"), 0);
        // The stores still find the deleted group.
        EXPECT_TRUE(prvek->GetPropertyBooleanByName("MaSmazanyRekurz"));
    }
}

// Spruce and Douglas fir count as conifers, so thinning is 10 + 5 = 15 and other fellings 1 + 4 =
// 5. Beech alone gives the broadleaf 20 and 2. The fir afforestation counts as conifer and the
// beech one as broadleaf.
TEST_F(VolumeSums, ConiferAndBroadleafSplits)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; DR DG; ZAL JD; ZAL BK");
    TEtaz* et = plan.Etaz();
    const int32_t tv[] = {10, 20, 5};
    const int32_t to[] = {1, 2, 4};
    for (int32_t i = 0; i < 3; ++i) {
        et->GetIDrevina(i)->FDR_TV = tv[i];
        et->GetIDrevina(i)->FDR_TO = to[i];
    }
    et->GetIZalesneni(0)->FZAL_P = 0.25;
    et->GetIZalesneni(1)->FZAL_P = 0.5;
    TDrevinaMN* dr = et->GetDrevinaMN();
    EXPECT_DOUBLE_EQ(CtiFloat(dr, "TV_jehlicnata"), 15);  // spruce and Douglas fir
    EXPECT_DOUBLE_EQ(CtiFloat(dr, "TO_jehlicnata"), 5);
    EXPECT_DOUBLE_EQ(CtiFloat(dr, "TV_listnata"), 20);
    EXPECT_DOUBLE_EQ(CtiFloat(dr, "TO_listnata"), 2);
    EXPECT_DOUBLE_EQ(CtiFloat(et->GetZalesneniMN(), "Pl_Jehlicnata"), 0.25);
    EXPECT_DOUBLE_EQ(CtiFloat(et->GetZalesneniMN(), "Pl_Listnata"), 0.5);
    EXPECT_TRUE(et->GetIZalesneni(0)->GetPropertyBooleanByName("Jehlicnaty_ZAL"));
}
