// The thinning of a species row: how it was entered, the control value of
// the volume per hectare, the recomputation from the entered value, and the
// storey's thinning area that triggers it.
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using ThinningRow = ModelTest;

// One row's thinning inputs: zpusob is the entry kind as stored text, plocha goes onto the storey,
// and the other values are written straight into the row's fields.
struct Probirka {
    const char* zpusob;  // ZpZadTV
    int32_t zasobaHa;
    int32_t procento;
    int32_t objemHa;
    int32_t celkem;
    double plocha;  // the storey's TV_P
};

// Builds a one-row plan and fills it from p. The returned row belongs to the plan, so the pointer
// is only usable while that plan lives.
TDrevina* Radek(PlanFixture& plan, const Probirka& p)
{
    plan.Pridej("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    plan.Etaz()->FTV_P = p.plocha;
    TDrevina* d = plan.Drevina();
    d->FZpZadTV = QLatin1String(p.zpusob);
    d->FDR_ZAS_HA = p.zasobaHa;
    d->FN_ProcentoTV = p.procento;
    d->FN_ObjemHaTV = p.objemHa;
    d->FDR_TV = p.celkem;
    return d;
}

}  // namespace

// The stored kind is a digit in text. "1", "2" and " 3" read as the three kinds, and the leading
// space is accepted. Anything else, such as "4", an empty string or letters, reads as by
// percentage.
TEST_F(ThinningRow, EntryKindReadsTheStoredNumber)
{
    struct Case {
        const char* ulozeno;
        TZpZadTV cteni;
    } cases[] = {
        {"1", TVDleProc}, {"2", TVDleHA}, {" 3", TVDleCEL}, {"4", TVDleProc}, {"", TVDleProc}, {"ab", TVDleProc},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh row that stands alone, outside any plan.
        Owned<TDrevina> d(new TDrevina);
        d->FZpZadTV = QLatin1String(c.ulozeno);
        EXPECT_EQ(d->GetZpZadTVT(), c.cteni) << c.ulozeno;
    }
    Owned<TDrevina> d(new TDrevina);
    // The enum-named property writes the matching digit, and reading it back gives the enum name
    // again.
    d->SetPropertyStringByName("ZpZadTVT", "TVDleCEL");
    EXPECT_EQ(d->FZpZadTV, "3");
    EXPECT_EQ(d->GetPropertyStringByName("ZpZadTVT"), "TVDleCEL");
    d->SetZpZadTVT(TVDleProc);
    EXPECT_EQ(d->FZpZadTV, "1");
}

// Kind 1 derives the value from the stock per hectare and the percentage. Kind 2 returns the
// entered volume per hectare. Kind 3 divides the total by the storey's thinning area and rounds
// halves to even. An area as small as 0.0009 gives 0.
TEST_F(ThinningRow, ControlValueOfTheVolumePerHectare)
{
    struct Case {
        Probirka p;
        int32_t kontrolni;
    } cases[] = {
        {{"1", 250, 10, 7, 0, 0}, 25},     // 250 / 100 * 10
        {{"2", 250, 10, 33, 0, 0}, 33},    // as entered
        {{"3", 250, 10, 7, 51, 2}, 26},    // 51 / 2 = 25.5, halves to even
        {{"3", 250, 10, 7, 49, 2}, 24},    // 24.5
        {{"3", 250, 10, 7, 51, 0.0009}, 0},  // no thinning area
        {{"", 250, 10, 7, 51, 2}, 7},      // any other kind: the stored value
        {{"x", 250, 10, 7, 51, 2}, 7},
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        TDrevina* d = Radek(plan, c.p);
        // The kind and the total are streamed so that a failing case can be told apart.
        EXPECT_EQ(d->GetPropertyIntByName("KontrolniN_ObjemHaTV"), c.kontrolni) << c.p.zpusob << " " << c.p.celkem;
    }
}

TEST_F(ThinningRow, RecomputationStartsFromTheLastBlueValue)
{
    struct Case {
        const char* popis;
        Probirka p;
        std::initializer_list<const char*> modre;
        const char* zpusob;
        int32_t procento, objemHa, celkem;
    } cases[] = {
        // Nothing blue: by percentage, whatever was stored.
        {"nic", {"3", 250, 10, 0, 0, 2}, {}, "1", 10, 25, 50},
        {"procento", {"2", 250, 10, 0, 0, 1.5}, {"N_ProcentoTV"}, "1", 10, 25, 38},  // 37.5
        {"na hektar", {"1", 200, 0, 30, 0, 1.5}, {"N_ObjemHaTV"}, "2", 15, 30, 45},
        {"na hektar bez zásoby", {"1", 0, 9, 30, 0, 1}, {"N_ObjemHaTV"}, "2", 0, 30, 30},
        {"celkem", {"1", 200, 0, 0, 100, 4}, {"N_ProcentoTV", "DR_TV"}, "3", 12, 25, 100},  // 12.5
        {"celkem, poslední modrá vyhrává", {"1", 200, 0, 30, 100, 4}, {"DR_TV", "N_ObjemHaTV"}, "3", 12, 25, 100},
        {"plocha 0,001", {"1", 200, 5, 9, 100, 0.001}, {"DR_TV"}, "3", 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popis);
        PlanFixture plan;
        TDrevina* d = Radek(plan, c.p);
        // Colour marks need the row's property set, so it is created only for the cases that
        // colour a field.
        if (c.modre.size() != 0) {
            d->VlastnostiMNCreate();
            for (const char* pole : c.modre)
                d->SetBarva(QLatin1String(pole), BarvaModra);
        }
        d->vypoctiTVDleZpZadTV();
        EXPECT_EQ(d->FZpZadTV, c.zpusob);
        EXPECT_EQ(d->FN_ProcentoTV, c.procento);
        EXPECT_EQ(d->FN_ObjemHaTV, c.objemHa);
        EXPECT_EQ(d->FDR_TV, c.celkem);
        // Every case changes at least one field, so the row is marked edited.
        EXPECT_TRUE(d->GetBylEditovan());
    }

    // Nothing changed: not marked edited; the bark switch comes back on.
    PlanFixture plan;
    // The stored values are already consistent: 250 x 10 / 100 = 25 and 25 x 2 = 50. The
    // recomputation therefore finds nothing to change.
    TDrevina* d = Radek(plan, {"1", 250, 10, 25, 50, 2});
    TStrazOdkorneni sKurou(true);
    d->vypoctiTVDleZpZadTV();
    EXPECT_FALSE(d->GetBylEditovan());
    EXPECT_EQ(d->FDR_TV, 50);
    EXPECT_TRUE(PocitatOdkorneneZasoby);
}

// Writing the storey's thinning area recomputes each row's total from its percentage. Spruce gives
// 300 x 10 / 100 x 2 = 60 and beech 100 x 10 / 100 x 2 = 20.
TEST_F(ThinningRow, ANewThinningAreaRecomputesEveryRow)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK");
    TEtaz* etaz = plan.Etaz();
    const int32_t zasoby[] = {300, 100};
    for (int32_t i = 0; i < 2; ++i) {
        etaz->GetIDrevina(i)->FDR_ZAS_HA = zasoby[i];
        etaz->GetIDrevina(i)->FN_ProcentoTV = 10;
    }
    PisFloat(etaz, "TV_P_DEZ", 2);
    EXPECT_DOUBLE_EQ(etaz->FTV_P, 2);
    EXPECT_EQ(etaz->GetIDrevina(0)->FDR_TV, 60);
    EXPECT_EQ(etaz->GetIDrevina(1)->FDR_TV, 20);
    EXPECT_TRUE(etaz->GetIDrevina(1)->GetBylEditovan());

    // The same area again changes nothing.
    etaz->GetIDrevina(0)->SetBylEditovan(false);
    // A deliberately wrong total of 1 shows that rewriting the same area skips recomputation
    // altogether.
    etaz->GetIDrevina(0)->FDR_TV = 1;
    PisFloat(etaz, "TV_P_DEZ", 2);
    EXPECT_EQ(etaz->GetIDrevina(0)->FDR_TV, 1);
    EXPECT_FALSE(etaz->GetIDrevina(0)->GetBylEditovan());

    // DR_TVPodlePlochy recomputes without marking an unchanged row.
    etaz->FTV_P = 3;
    // This reads FTV_P directly, so setting the field without the property write is enough: 30 x 3
    // = 90 and 10 x 3 = 30.
    etaz->DR_TVPodlePlochy();
    EXPECT_EQ(etaz->GetIDrevina(0)->FDR_TV, 90);
    EXPECT_EQ(etaz->GetIDrevina(1)->FDR_TV, 30);
}

TEST_F(ThinningRow, WithoutTheStandRulesNoPercentageIsProposed)
{
    // The model alone has no thinning table: it says so instead of a 0.
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    // Without the stand rules this raises Exception rather than returning a proposed percentage.
    EXPECT_THROW(plan.Drevina()->GetSpocteneN_ProcentoTV(), Exception);
}
