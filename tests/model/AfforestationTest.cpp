// The afforestation rows of a storey: the total spread over the rows, the
// shares from the areas, the two gap adjusters, the soil-improving share,
// the storey's prevailing species, and the species areas from the shares.
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using Afforestation = ModelTest;

struct Radek {
    const char* dr;
    int32_t podil;
    double plocha;
};

// A storey with afforestation rows of the given species, shares and areas.
TEtaz* Zalesneni(PlanFixture& plan, std::initializer_list<Radek> radky)
{
    plan.Pridej("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    for (const Radek& r : radky) {
        plan.Pridej(QStringLiteral("ZAL ") + QLatin1String(r.dr));
        plan.Zalesneni()->FZAL_DR_P = r.podil;
        plan.Zalesneni()->FZAL_P = r.plocha;
    }
    return plan.Etaz();
}

std::vector<double> Plochy(TEtaz* etaz)
{
    std::vector<double> v;
    for (int32_t i = 0; i < etaz->GetZalesneniMN()->GetCount(); ++i)
        v.push_back(etaz->GetIZalesneni(i)->FZAL_P);
    return v;
}

std::vector<int32_t> Podily(TEtaz* etaz)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < etaz->GetZalesneniMN()->GetCount(); ++i)
        v.push_back(etaz->GetIZalesneni(i)->FZAL_DR_P);
    return v;
}

}  // namespace

TEST_F(Afforestation, ATotalIsSpreadByTheSharesAndTheLargestShareTakesTheGap)
{
    PlanFixture plan;
    TEtaz* etaz = Zalesneni(plan, {{"SM", 33, 0.03}, {"BK", 33, 0}, {"JD", 34, 0}});
    TZalesneniMN* m = etaz->GetZalesneniMN();
    PisFloat(m, "PlochaZalesneni", 0.1);
    const std::vector<double> plochy = Plochy(etaz);
    EXPECT_DOUBLE_EQ(plochy[0], 0.03);
    EXPECT_DOUBLE_EQ(plochy[1], 0.03);
    EXPECT_NEAR(plochy[2], 0.04, 1e-12);
    EXPECT_NEAR(CtiFloat(m, "PlochaZalesneni"), 0.1, 1e-12);
    EXPECT_EQ(m->GetPropertyIntByName("ProcentoZalesneni"), 100);
    // Only the rows whose area changed are marked edited.
    EXPECT_FALSE(etaz->GetIZalesneni(0)->GetBylEditovan());
    EXPECT_TRUE(etaz->GetIZalesneni(1)->GetBylEditovan());
    // The storey reads the same sum and its ZAL_P_DEZ falls back on it.
    EXPECT_NEAR(CtiFloat(etaz, "ZAL_P_DEZ"), 0.1, 1e-12);
    etaz->FZAL_P_DEZ = 0.0015;  // stored as loaded; the writer would spread it over the rows
    EXPECT_DOUBLE_EQ(etaz->GetZAL_P_DEZ(), 0.0015);
    etaz->FZAL_P_DEZ = 0.001;
    EXPECT_NEAR(etaz->GetZAL_P_DEZ(), 0.1, 1e-12);

    // The total is first rounded to hundredths, halves to even.
    m->SetPlochaZalesneni(0.125);
    EXPECT_NEAR(m->GetPlochaZalesneni(), 0.12, 1e-12);

    // An empty set is left alone.
    PlanFixture prazdny;
    TEtaz* bez = Zalesneni(prazdny, {});
    bez->GetZalesneniMN()->SetPlochaZalesneni(1);
    EXPECT_EQ(bez->GetZalesneniMN()->GetCount(), 0);
    EXPECT_DOUBLE_EQ(bez->GetZAL_P_DEZ(), 0);
}

TEST_F(Afforestation, SharesFromTheAreasAddUpTo100)
{
    PlanFixture plan;
    TEtaz* etaz = Zalesneni(plan, {{"SM", 0, 0.1}, {"BK", 0, 0.1}, {"JD", 0, 0.1}});
    etaz->GetZalesneniMN()->ProcentaZalesneniDlePlochyZalesneni();
    EXPECT_EQ(Podily(etaz), (std::vector<int32_t>{34, 33, 33}));
    EXPECT_FALSE(etaz->GetIZalesneni(0)->GetBylEditovan());

    PlanFixture mala;
    TEtaz* etaz2 = Zalesneni(mala, {{"SM", 50, 0.0004}, {"BK", 7, 0.0004}});
    etaz2->GetZalesneniMN()->ProcentaZalesneniDlePlochyZalesneni();
    EXPECT_EQ(Podily(etaz2), (std::vector<int32_t>{50, 7}));

    PlanFixture nerovna;
    TEtaz* etaz3 = Zalesneni(nerovna, {{"SM", 0, 0.2}, {"BK", 0, 0.6}, {"JD", 0, 0.1}});
    etaz3->GetZalesneniMN()->ProcentaZalesneniDlePlochyZalesneni();
    // 22.2 -> 22, 66.7 -> 67, 11.1 -> 11; the largest takes the missing 0.
    EXPECT_EQ(Podily(etaz3), (std::vector<int32_t>{22, 67, 11}));
}

TEST_F(Afforestation, GapAdjustersOfAStorey)
{
    // Shares: the largest share takes the gap when the areas match.
    {
        PlanFixture plan;
        TEtaz* etaz = Zalesneni(plan, {{"SM", 39, 0.4}, {"BK", 60, 0.6}});
        etaz->FZAL_P_DEZ = 1.0;
        etaz->upravProcentoZalesneni();
        EXPECT_EQ(Podily(etaz), (std::vector<int32_t>{39, 61}));
        EXPECT_TRUE(etaz->GetIZalesneni(1)->GetBylEditovan());
        EXPECT_FALSE(etaz->GetIZalesneni(0)->GetBylEditovan());
    }
    {
        PlanFixture plan;
        TEtaz* etaz = Zalesneni(plan, {{"SM", 39, 0.4}, {"BK", 60, 0.6}});
        etaz->FZAL_P_DEZ = 1.2;
        etaz->upravProcentoZalesneni();
        EXPECT_EQ(Podily(etaz), (std::vector<int32_t>{39, 60}));
        // ZAL_P_DEZ is read through its reader: not given, it is the sum.
        etaz->FZAL_P_DEZ = 0;
        etaz->upravProcentoZalesneni();
        EXPECT_EQ(Podily(etaz), (std::vector<int32_t>{39, 61}));
    }
    // Areas: the largest area takes the gap when the shares add up to 100.
    {
        PlanFixture plan;
        TEtaz* etaz = Zalesneni(plan, {{"SM", 40, 0.4}, {"BK", 60, 0.5}});
        etaz->FZAL_P_DEZ = 1.0;
        etaz->upravPlochuZalesneni();
        EXPECT_NEAR(Plochy(etaz)[1], 0.6, 1e-12);
        EXPECT_TRUE(etaz->GetIZalesneni(1)->GetBylEditovan());
        etaz->GetIZalesneni(0)->FZAL_DR_P = 30;  // shares no longer 100
        etaz->FZAL_P_DEZ = 2.0;
        etaz->upravPlochuZalesneni();
        EXPECT_NEAR(Plochy(etaz)[1], 0.6, 1e-12);
    }
    // A storey without rows is left alone.
    PlanFixture prazdny;
    TEtaz* bez = Zalesneni(prazdny, {});
    bez->FZAL_P_DEZ = 1;
    bez->upravProcentoZalesneni();
    bez->upravPlochuZalesneni();
    EXPECT_EQ(bez->GetZalesneniMN()->GetCount(), 0);
}

TEST_F(Afforestation, PrevailingSpeciesAndSoilImprovingShare)
{
    PlanFixture plan;
    TEtaz* etaz = Zalesneni(plan, {});
    EXPECT_EQ(etaz->GetPropertyStringByName("DrevinaSMaxZast"), "xxx");
    EXPECT_EQ(etaz->GetPropertyIntByName("MZDzeZales"), 100);
    EXPECT_EQ(etaz->GetPropertyStringByName("VsechnyMZDr1"), "");

    plan.Pridej("ZAL BK");
    plan.Zalesneni()->FZAL_DR_P = 30;
    plan.Pridej("ZAL SM");
    plan.Zalesneni()->FZAL_DR_P = 70;
    plan.Pridej("ZAL JD");
    plan.Zalesneni()->FZAL_DR_P = 70;
    EXPECT_EQ(etaz->GetDrevinaSMaxZast(), "SM ");

    // Species rows win over afforestation rows; the first of equal shares.
    plan.Pridej("DR DB");
    plan.Drevina()->FZAST = 40;
    plan.Pridej("DR BO");
    plan.Drevina()->FZAST = 60;
    plan.Pridej("DR MD");
    plan.Drevina()->FZAST = 60;
    EXPECT_EQ(etaz->GetDrevinaSMaxZast(), "BO ");
}

TEST_F(Afforestation, SpeciesAreasAddUpToTheStoreyArea)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; DR JD");
    TEtaz* etaz = plan.Etaz();
    etaz->FETAZ_PP = 1.23;
    const int32_t zast[] = {33, 33, 34};
    for (int32_t i = 0; i < 3; ++i)
        etaz->GetIDrevina(i)->FZAST = zast[i];
    etaz->GetDrevinaMN()->VypocitejPlochyDrevin();
    // 40.59 -> 41, 41, 41.82 -> 42: 1.24 in all; the largest gives 0.01 back.
    EXPECT_DOUBLE_EQ(etaz->GetIDrevina(0)->FPLOCHA_DREVINY, 0.41);
    EXPECT_DOUBLE_EQ(etaz->GetIDrevina(1)->FPLOCHA_DREVINY, 0.41);
    EXPECT_NEAR(etaz->GetIDrevina(2)->FPLOCHA_DREVINY, 0.41, 1e-12);
    double soucet = 0;
    for (int32_t i = 0; i < 3; ++i)
        soucet += etaz->GetIDrevina(i)->FPLOCHA_DREVINY;
    EXPECT_NEAR(soucet, 1.23, 1e-12);

    // The stand group's area from its storeys, unrounded.
    plan.Pridej("ETAZ 2");
    plan.Etaz()->FETAZ_PP = 0.004;
    EXPECT_DOUBLE_EQ(CtiFloat(plan.Skupina(), "PSK_PzEtaz_PP"), 1.234);

    // An empty species set is left alone.
    plan.Etaz()->GetDrevinaMN()->VypocitejPlochyDrevin();
    EXPECT_EQ(plan.Etaz()->GetDrevinaMN()->GetCount(), 0);
}

TEST_F(Afforestation, SoilImprovingShareOfTheAfforestation)
{
    // Forest type 1M in zone 0: beech is among the soil-improving species,
    // spruce is not.
    PlanFixture plan;
    TEtaz* etaz = Zalesneni(plan, {{"BK", 30, 0.3}, {"SM", 70, 0.7}});
    plan.Skupina()->FLT = QStringLiteral("1M");
    EXPECT_TRUE(etaz->GetIZalesneni(0)->GetPropertyBooleanByName("ZAL_DRjeMelioracni"));
    EXPECT_FALSE(etaz->GetIZalesneni(1)->GetPropertyBooleanByName("ZAL_DRjeMelioracni"));
    EXPECT_EQ(etaz->GetMZDzeZales(), 30);
}
