// The edits of a storey: blanket adjustments of age, stocking and height,
// a storey total spread over the species rows, the afforestation area, the
// merging writers of the intervention records, the harvest-removal class,
// the small storey readings and the cancellations of measures.
#include "forest_base/CiselKruvo.h"
#include "forest_base/GrowthCurves.h"
#include "forest_base/HospSoubPhs.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

#include <cmath>

using lhp::fixtures::PlanFixture;

namespace {

using StoreyEdits = ModelTest;

// A storey of the given age with species rows of the given codes, shares,
// heights and site indexes, and a felling.
struct Radek {
    const char* dr;
    int32_t zast;
    // Height and site index default to 0, so rows given only a code and a share carry neither; the
    // spreading and bark cases rely on that.
    int32_t vyska = 0;
    int32_t bonita = 0;
};

// Builds the path compartment 1 / a / stand 1 / group 1 / storey 1 on the fixture, then appends
// one species row per entry, each made current by Pridej before its fields are set through
// plan.Drevina().
TEtaz* Etaz(PlanFixture& plan, int32_t vek, std::initializer_list<Radek> radky)
{
    plan.Pridej("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TEtaz* etaz = plan.Etaz();
    etaz->FVEK = vek;
    // FETAZ_PS of 2 is the area the spreading cases divide by: a total of 1000 over 33/33/34 gives
    // 330/330/340 and 165/165/170 per hectare.
    etaz->FETAZ_PS = 2;
    etaz->FETAZ_PP = 2;
    etaz->FZAKM = 8;
    // A felling area of 0.5 with urgency "1" gives the age and stocking edits something to cancel;
    // FTO_P is later compared exactly against 0 or 0.5.
    etaz->FTO_P = 0.5;
    etaz->FTO_NAL = "1";
    for (const Radek& r : radky) {
        plan.Pridej(QStringLiteral("DR ") + QLatin1String(r.dr));
        plan.Drevina()->FZAST = r.zast;
        plan.Drevina()->FVYSKA = r.vyska;
        plan.Drevina()->FBON_A = r.bonita;
        // Every row carries a felling of 40, so a cancelled felling shows as DR_TO going from 40
        // to 0 on each row.
        plan.Drevina()->FDR_TO = 40;
    }
    return etaz;
}

// The expected height after an age change: the species' growth-curve value for the site index and
// age, rounded half to even and cast to int.
int32_t Krivka(const char* dr, int32_t bonita, int32_t vek)
{
    return static_cast<int32_t>(lhp::RoundHalfEven(HodnotaRustoveKrivkyDreviny(dr, bonita, vek)));
}

// Reads one integer property by name from each species row in order, so a whole storey can be
// compared against one vector.
std::vector<int32_t> Hodnoty(TEtaz* etaz, const char* vlastnost)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < etaz->GetDrevinaMN()->GetCount(); ++i)
        v.push_back(etaz->GetIDrevina(i)->GetPropertyIntByName(vlastnost));
    return v;
}

}  // namespace

TEST_F(StoreyEdits, TheAgeShiftTakesThirtyYearsAndHeightsFromTheGrowthCurve)
{
    // Traced: age 51 loses 30 years to 21, which is under 80, so the felling goes; 120 loses 30 to
    // 90 and keeps it; 50 is not shifted.
    struct Pripad {
        int32_t vek, novyVek;
        bool tezbaZrusena;
    } pripady[] = {
        {51, 21, true},
        {50, 50, false},  // 50 or less stays as it is
        {120, 90, false}, // still 80 or more: the felling stays
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vek);
        PlanFixture plan;
        TEtaz* etaz = Etaz(plan, p.vek, {{"SM", 60, 25, 30}, {"BK", 40, 22, 26}});
        etaz->UpravVek1();
        EXPECT_EQ(etaz->FVEK, p.novyVek);
        // Heights come from each row's own site index (30 for SM, 26 for BK) at the new age; an
        // unshifted storey keeps the stored 25 and 22.
        if (p.novyVek != p.vek)
            EXPECT_EQ(Hodnoty(etaz, "VYSKA"), (std::vector<int32_t>{Krivka("SM", 30, p.novyVek), Krivka("BK", 26, p.novyVek)}));
        else
            EXPECT_EQ(Hodnoty(etaz, "VYSKA"), (std::vector<int32_t>{25, 22}));
        EXPECT_EQ(etaz->FTO_P, p.tezbaZrusena ? 0 : 0.5);
        // Only a cancelled felling is expected to reset the rows' DR_TO from the helper's 40 to 0.
        if (p.tezbaZrusena) {
            EXPECT_EQ(Hodnoty(etaz, "DR_TO"), (std::vector<int32_t>{0, 0}));
        }
    }
}

TEST_F(StoreyEdits, StockingLosesTwoTenthsFromFour)
{
    // Traced cases: stocking 3 is left alone; 4 at age 60 falls to 2 and FTO_P becomes 0; 8 at age
    // 100 falls to 6 and FTO_P stays 0.5.
    struct Pripad {
        int32_t zakm, vek, novy;
        bool tezbaZrusena;
    } pripady[] = {
        {3, 60, 3, false},
        {4, 60, 2, true},
        {8, 100, 6, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zakm);
        PlanFixture plan;
        TEtaz* etaz = Etaz(plan, p.vek, {{"SM", 100, 25, 30}});
        etaz->FZAKM = p.zakm;
        etaz->UpravZakm();
        EXPECT_EQ(etaz->FZAKM, p.novy);
        // Cancellation is judged only by the felling area being 0.
        EXPECT_EQ(etaz->FTO_P == 0, p.tezbaZrusena);
    }
}

TEST_F(StoreyEdits, HeightsAreLoweredByTheirClass)
{
    // A species without growth curves is always in line with its age.
    PlanFixture plan;
    // Four XX rows of share 25 and site index 0: 33 is lowered by 5, 29 by 4, 21 by 3, and 20 is
    // left as it is, while the age stays 40.
    TEtaz* etaz = Etaz(plan, 40, {{"XX", 25, 33}, {"XX", 25, 29}, {"XX", 25, 21}, {"XX", 25, 20}});
    etaz->UpravVysky1();
    EXPECT_EQ(Hodnoty(etaz, "VYSKA"), (std::vector<int32_t>{28, 25, 18, 20}));
    EXPECT_EQ(etaz->FVEK, 40);

    // A height far above the curves for the age: the storey is aged back.
    PlanFixture smrk;
    // SM of height 60 at age 100 and site index 30 is expected to end at age 70 with the curve
    // height for 70.
    TEtaz* e = Etaz(smrk, 100, {{"SM", 100, 60, 30}});
    e->UpravVysky1();
    EXPECT_EQ(e->FVEK, 70);
    TDrevina* d = e->GetDrevina();
    EXPECT_EQ(d->FVYSKA, Krivka("SM", 30, 70));
    // The out-parameter is required by SpoctiBonituAbsolutni; its value is not checked, only the
    // returned site index, which must match the one recomputed for age 70 and the new height.
    double odchylka = 0;
    EXPECT_EQ(d->FBON_A, SpoctiBonituAbsolutni("SM", 70, d->FVYSKA, odchylka));
    EXPECT_TRUE(d->GetVyskaAVekVPoradku());
}

TEST_F(StoreyEdits, AStoreyTotalIsSpreadByTheSharesAndTheLargestShareTakesTheGap)
{
    // Traced: 1001 over 50/25/25 gives 500/250/250, and the gap of 1 goes to the largest share,
    // making 501. With 100/100/100 and total 1 each row gets 1, the sum 3 overshoots by 2, and the
    // largest row is cut from 1 towards -1 but held at 0.
    struct Pripad {
        const char* co;
        std::vector<int32_t> podily;
        const char* vlastnost;
        int32_t celkem;
        std::vector<int32_t> cel, ha;
    } pripady[] = {
        {"1000 over 33/33/34", {33, 33, 34}, "Etaz_ZAS_CELKRozpocit", 1000, {330, 330, 340}, {165, 165, 170}},
        {"1001 over 50/25/25", {50, 25, 25}, "Etaz_ZAS_CELKRozpocit", 1001, {501, 250, 250}, {250, 125, 125}},
        {"a negative gap stops at 0", {100, 100, 100}, "Etaz_ZAS_CELKRozpocit", 1, {0, 1, 1}, {0, 0, 0}},
        {"300 per ha over 50/25/25", {50, 25, 25}, "Etaz_ZAS_HARozpocit", 300, {300, 150, 150}, {150, 75, 75}},
        {"301 per ha over 50/25/25", {50, 25, 25}, "Etaz_ZAS_HARozpocit", 301, {302, 150, 150}, {151, 75, 75}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        PlanFixture plan;
        TEtaz* etaz = Etaz(plan, 60, {});
        for (int32_t podil : p.podily) {
            plan.Pridej("DR BK");
            plan.Drevina()->FZAST = podil;
            plan.Drevina()->VlastnostiMNCreate();
        }
        // The write goes through the property name, which picks whether the value is a storey
        // total or a per-hectare figure.
        etaz->SetPropertyIntByName(p.vlastnost, p.celkem);
        EXPECT_EQ(Hodnoty(etaz, "DR_ZAS_CEL"), p.cel);
        EXPECT_EQ(Hodnoty(etaz, "DR_ZAS_HA"), p.ha);
        const bool celkove = QLatin1String(p.vlastnost) == QLatin1String("Etaz_ZAS_CELKRozpocit");
        // Row 1 stands for the rows: the field written is expected blue, and the derived one goes
        // back to the info background.
        TDrevina* d = etaz->GetIDrevina(1);
        EXPECT_EQ(d->GetBarva("DR_ZAS_CEL"), celkove ? BarvaModra : BarvaInfoPozadi);
        EXPECT_EQ(d->GetBarva("DR_ZAS_HA"), celkove ? BarvaInfoPozadi : BarvaModra);
    }
}

TEST_F(StoreyEdits, SpreadingFollowsTheBarkSwitchAndIgnoresAStoreyWithoutRows)
{
    PlanFixture plan;
    TEtaz* etaz = Etaz(plan, 60, {{"SM", 100}});
    {
        // While this guard lives, the total written reads back as 1000; once it is gone the row's
        // stored total is larger than 1000.
        TStrazOdkorneni bezKury(true);
        etaz->SetPropertyIntByName("Etaz_ZAS_CELKRozpocit", 1000);
        EXPECT_EQ(etaz->GetPropertyIntByName("Etaz_ZAS_CELKRozpocit"), 1000);
    }
    EXPECT_GT(etaz->GetDrevina()->FDR_ZAS_CEL, 1000);  // kept with bark

    // A storey of no area keeps its rows' stock per hectare.
    etaz->FETAZ_PS = 0;
    etaz->GetDrevina()->FDR_ZAS_HA = 12;
    etaz->SetPropertyIntByName("Etaz_ZAS_CELKRozpocit", 500);
    // With an area of 0 the single row of share 100 takes the whole 500 as its total, and its
    // per-hectare value is not recomputed.
    EXPECT_EQ(etaz->GetDrevina()->FDR_ZAS_CEL, 500);
    EXPECT_EQ(etaz->GetDrevina()->FDR_ZAS_HA, 12);

    PlanFixture prazdna;
    TEtaz* bez = Etaz(prazdna, 60, {});
    bez->SetPropertyIntByName("Etaz_ZAS_CELKRozpocit", 500);
    // A storey with no species rows has nothing to spread over, so its total still reads 0.
    EXPECT_EQ(bez->GetEtaz_ZAS_CELK(), 0);
}

TEST_F(StoreyEdits, TheAfforestationAreaIsSpreadByTheShares)
{
    struct Pripad {
        const char* co;
        std::vector<int32_t> podily;
        std::vector<double> plochy;
        // The storey area written is 1.0 and each row starts at 0.2: shares summing to 100 split
        // 1.0 by share, shares of 30 give each row 0.3, and shares of 110 or of 0 leave the rows
        // at 0.2.
        double cte;
    } pripady[] = {
        {"shares of 100 spread by the set", {50, 50}, {0.5, 0.5}, 1.0},
        {"shares under 100, each its part", {30, 30}, {0.3, 0.3}, 1.0},
        {"shares over 100: only the storey", {70, 40}, {0.2, 0.2}, 1.0},
        {"no shares: only the storey", {0, 0}, {0.2, 0.2}, 1.0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        PlanFixture plan;
        TEtaz* etaz = Etaz(plan, 60, {});
        for (int32_t podil : p.podily) {
            // The row count is appended to the code, so each afforestation row gets a different
            // name.
            plan.Pridej(QStringLiteral("ZAL SM") + QString::number(etaz->GetZalesneniMN()->GetCount()));
            plan.Zalesneni()->FZAL_DR_P = podil;
            plan.Zalesneni()->FZAL_P = 0.2;
            // The edited flag is cleared here, so the check further down sees only what the
            // spreading set.
            plan.Zalesneni()->SetBylEditovan(false);
        }
        etaz->SetPropertyStringByName("ZAL_P_xml", "1.0");
        EXPECT_DOUBLE_EQ(etaz->FZAL_P_DEZ, 1.0);
        for (std::size_t i = 0; i < p.plochy.size(); ++i)
            EXPECT_NEAR(etaz->GetIZalesneni(static_cast<int32_t>(i))->FZAL_P, p.plochy[i], 1e-12) << i;
        // The storey area read back is 1.0 in every case, whether or not the rows took it.
        EXPECT_NEAR(CtiFloat(etaz, "ZAL_P_DEZ"), p.cte, 1e-12);
        if (p.podily[0] == 30) {
            EXPECT_TRUE(etaz->GetIZalesneni(0)->GetBylEditovan());
        }
    }
    PlanFixture plan;
    TEtaz* etaz = Etaz(plan, 60, {});
    plan.Pridej("ZAL SM");
    plan.Zalesneni()->FZAL_DR_P = 100;
    // A storey area of 0.7 over one row of share 100 is read back by ZAL_P_ETAZ and, with two
    // decimals, as "0.70" through ZAL_P_xml.
    PisFloat(etaz, "ZAL_P", 0.7);
    EXPECT_NEAR(CtiFloat(etaz, "ZAL_P_ETAZ"), 0.7, 1e-12);
    EXPECT_EQ(etaz->GetPropertyStringByName("ZAL_P_xml"), "0.70");
}

TEST_F(StoreyEdits, InterventionRecordsMergeUrgencyAndMethod)
{
    struct Pripad {
        const char* vlastnost;
        const char* ulozeno;
        const char* zapis;
        const char* po;
    } pripady[] = {
        {"TO_NAL_P0135", "3", "2", "2"},  // the more urgent wins
        {"TO_NAL_P0135", "3", "4", "3"},
        {"TO_NAL_P0135", "3", "0", "3"},
        {"TO_NAL_P0135", "3", "x", "3"},
        {"TO_NAL_P0135", " ", " 4 ", "4"},
        {"TO_ZPUSOB_P0135", "3", "4", "4"},  // the larger method wins
        {"TO_ZPUSOB_P0135", "3", "2", "3"},
        {"TO_ZPUSOB_P0135", "0", "2", "2"},
        {"TO_ZPUSOB_P0135", "", " 5", "5"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.vlastnost) + " " + p.ulozeno + " " + p.zapis);
        PlanFixture plan;
        TEtaz* etaz = Etaz(plan, 60, {});
        const bool nalehavost = QLatin1String(p.vlastnost) == QLatin1String("TO_NAL_P0135");
        (nalehavost ? etaz->FTO_NAL : etaz->FTO_ZPUSOB) = p.ulozeno;
        etaz->SetPropertyStringByName(p.vlastnost, p.zapis);
        EXPECT_EQ(nalehavost ? etaz->FTO_NAL : etaz->FTO_ZPUSOB, p.po);
    }
}

TEST_F(StoreyEdits, TheHarvestRemovalClassByProtection)
{
    struct Pripad {
        const char* co;
        void (*nastav)(PlanFixture&);
        // Each case sets at most one protection on a fresh plan; "I" is expected for the protected
        // cases and "D" otherwise.
        const char* trida;
    } pripady[] = {
        {"nothing", [](PlanFixture&) {}, "D"},
        {"category 21", [](PlanFixture& p) { p.Porost()->GetKategorie1Mn()->SetNovyPrvek("x"); 
             // Written with a leading blank and a trailing letter, category 21 still gives "I".
             static_cast<TKategorie1*>(p.Porost()->GetKategorie1Mn()->Get(0))->FKATEGORIE = " 21c"; }, "I"},
        {"category 12", [](PlanFixture& p) { p.Porost()->GetKategorie1Mn()->SetNovyPrvek("x");
             static_cast<TKategorie1*>(p.Porost()->GetKategorie1Mn()->Get(0))->FKATEGORIE = "12"; }, "D"},
        {"status 10", [](PlanFixture& p) { p.Porost()->SetPropertyStringByName("ZVL_STATUT", "10"); }, "I"},
        {"status 2", [](PlanFixture& p) { p.Porost()->SetPropertyStringByName("ZVL_STATUT", "2"); }, "I"},
        {"status 2 in the edition that ignores it",
         [](PlanFixture& p) {
             p.Porost()->SetPropertyStringByName("ZVL_STATUT", "2");
             // With this plan flag set, status 2 no longer gives "I".
             p.Lhc()->FVerzeProSkalovec = true;
         },
         "D"},
        {"status 3", [](PlanFixture& p) { p.Porost()->SetPropertyStringByName("ZVL_STATUT", "3"); }, "D"},
        {"national nature reserve", [](PlanFixture& p) { p.Skupina()->SetPropertyStringByName("NPR_KOD", "7"); }, "I"},
        {"national nature reserve 0", [](PlanFixture& p) { p.Skupina()->SetPropertyStringByName("NPR_KOD", "0"); }, "D"},
        {"nature reserve", [](PlanFixture& p) { p.Skupina()->FPR_KOD = 4; }, "I"},
        {"first CHKO zone", [](PlanFixture& p) { p.Skupina()->FCHKO_Z_KOD = 1; }, "I"},
        {"second CHKO zone", [](PlanFixture& p) { p.Skupina()->FCHKO_Z_KOD = 2; }, "D"},
        {"first national park zone", [](PlanFixture& p) { p.Skupina()->FNP_Z_KOD = 1; }, "I"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        PlanFixture plan;
        TEtaz* etaz = Etaz(plan, 60, {});
        p.nastav(plan);
        EXPECT_EQ(etaz->GetODVOZ_TEZ(), p.trida);
    }
}

TEST_F(StoreyEdits, TheManagementSetsCodeListGivesRemovalClassAndFellingPermission)
{
    PlanFixture plan;
    TEtaz* etaz = Etaz(plan, 60, {});
    // With no code-list container in the plan the reading falls back to "D".
    EXPECT_EQ(etaz->GetPropertyStringByName("ODVOZ_TEZzHS"), "D");  // no code lists at all
    auto* kontejner = new TCiselKruvo;
    kontejner->SetName("CiselKruvo");
    // The container is found through the plan, so it is named and added before any row lookup.
    plan.Lhc()->AddElement(kontejner);
    TCisHsMN* hs = kontejner->cisHsMN();
    auto* radek = new TCisHs;
    radek->FCISLO_HS = "123";
    radek->FODVOZ_TEZ = "I";
    // "N" is what turns felling permission false for management set 123; an unknown set gives
    // true.
    radek->FPovolenaTezbaPod80DleObmyti = "N";
    hs->AddElement(radek);
    // The current element is cleared so that the check below shows whether the lookup itself made
    // row 123 current.
    hs->SetAktualniPrvek(nullptr);

    struct Pripad {
        const char* hs;
        const char* odvoz;
        bool povolena;
        bool nalezen;
    } pripady[] = {
        {"123", "I", false, true},
        {"999", "D", true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.hs);
        etaz->FHS = p.hs;
        EXPECT_EQ(etaz->GetPropertyStringByName("ODVOZ_TEZzHS"), p.odvoz);
        EXPECT_EQ(hs->GetAktualniPrvek() == radek, p.nalezen);
        EXPECT_EQ(etaz->PovolenaTezbaDleObmytiHS(), p.povolena);
        // The session switch makes GetODVOZ_TEZ take the class from the code list; it is reset at
        // once, since it is session-wide and would leak into the next case.
        lhp::ModelSession().OdvozTezbyZHS = true;
        EXPECT_EQ(etaz->GetODVOZ_TEZ(), p.odvoz);
        lhp::ModelSession().OdvozTezbyZHS = false;
    }
}

TEST_F(StoreyEdits, SmallStoreyReadings)
{
    PlanFixture plan;
    TEtaz* etaz = Etaz(plan, 60, {{"SM", 50}, {"BK", 50}});
    plan.Pridej("POSK 1; POSK 2; POSK 3");
    etaz->FHS = "1235";
    // With FHS "1235" the target reading is 23, the middle two digits, and the longer one is 123,
    // the first three.
    EXPECT_EQ(etaz->GetPropertyIntByName("CIL_HSzHS"), 23);
    EXPECT_EQ(etaz->GetPropertyIntByName("CIL_HSzHS_TVL"), 123);
    EXPECT_EQ(etaz->GetPropertyIntByName("PocetRadkuDrevVcetnePoskozeni"), 4);
    EXPECT_EQ(etaz->GetPropertyIntByName("IEtaze"), 0);
    plan.Pridej("ETAZ 2a");
    EXPECT_EQ(plan.Etaz()->GetPropertyIntByName("IEtaze"), 1);
    // The group's two-place storey is the newly added 2a.
    EXPECT_EQ(plan.Skupina()->GetDvoumistnaEtaz(), plan.Etaz());
    Owned<TEtaz> volna(new TEtaz);
    // A storey that belongs to no set has no index and reads -1.
    EXPECT_EQ(volna->GetIEtaze(), -1);
    // " bk" finds the BK row even with a leading blank and in lower case; an absent code gives
    // null.
    EXPECT_EQ(etaz->DrevinaDleDR_ZKR(" bk"), etaz->GetIDrevina(1));
    EXPECT_EQ(etaz->DrevinaDleDR_ZKR("JD"), nullptr);
    // Unchanged, the felling percentage is read as the management set's; once 0 is stored, 0 is
    // read.
    EXPECT_EQ(etaz->GetM_TEZ_PROC(), etaz->GetPROC_HS());
    etaz->FM_TEZ_PROC = 0;
    EXPECT_EQ(etaz->GetM_TEZ_PROC(), 0);
    etaz->FZAL_DRUH = "2";
    EXPECT_EQ(etaz->GetPropertyStringByName("ZAL_DRUH_ETAZ"), "2");
}

// Read by name, as conditions, scripts, the record view and the exchange
// forms read them, the felling percentage and the removal class are the
// derived readings; the stored fields keep what was written.
TEST_F(StoreyEdits, FellingPercentageAndRemovalClassReadByName)
{
    const struct {
        const char* co;
        int32_t procento;      // stored felling percentage
        const char* kategorie;  // of the stand, none when empty
        const char* odvoz;      // stored removal class
        bool procentoZHS;       // the reading is the management set's
        const char* trida;      // the removal class read
    } pripady[] = {
        {"percentage not filled", -1, "", "", true, "D"},
        {"percentage given", 12, "", "", false, "D"},
        {"percentage 0 given", 0, "", "", false, "D"},
        {"protective forest with a stored class", -1, "21a", "D", true, "I"},
        {"commercial forest with a stored class", -1, "10", "I", true, "D"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.co);
        PlanFixture plan;
        TEtaz* etaz = Etaz(plan, 100, {});
        // A rotation of 100 and a regeneration period of 20 at age 100 make the management-set
        // percentage positive, so a fallback to it cannot be taken for a stored 0; the ASSERT
        // stops the case otherwise.
        etaz->FOBMYTI = 100;
        etaz->FOBN_DOBA = 20;
        ASSERT_GT(etaz->GetPROC_HS(), 0);
        // An empty category string means the stand gets no category row.
        if (*c.kategorie) {
            plan.Porost()->GetKategorie1Mn()->SetNovyPrvek("1");
            static_cast<TKategorie1*>(plan.Porost()->GetKategorie1Mn()->Get(0))->FKATEGORIE = c.kategorie;
        }
        etaz->SetPropertyIntByName("M_TEZ_PROC", c.procento);
        etaz->SetPropertyStringByName("ODVOZ_TEZ", c.odvoz);
        // The stored fields keep exactly what was written; only the readings by name are derived,
        // so -1 reads as the management-set percentage while 0 and 12 read as given, and the class
        // follows the category rather than the stored letter.
        EXPECT_EQ(etaz->FM_TEZ_PROC, c.procento);
        EXPECT_EQ(etaz->FODVOZ_TEZ, QLatin1String(c.odvoz));
        EXPECT_EQ(etaz->GetPropertyIntByName("M_TEZ_PROC"), c.procentoZHS ? etaz->GetPROC_HS() : c.procento);
        EXPECT_EQ(etaz->GetPropertyStringByName("M_TEZ_PROC"),
                  QString::number(c.procentoZHS ? etaz->GetPROC_HS() : c.procento));
        EXPECT_EQ(etaz->GetPropertyStringByName("ODVOZ_TEZ"), QLatin1String(c.trida));
    }
}

TEST_F(StoreyEdits, TheEmptySpeciesRowIsAddedOnce)
{
    lhp::ScopedRecordingUI ui;
    // The session setting offers a share that fills up to 100: 100 - 70 gives the new row 30.
    lhp::ModelSession().NabizetZast100 = 1;
    PlanFixture plan;
    TEtaz* etaz = Etaz(plan, 60, {{"SM", 70}});
    etaz->SetRId(55);
    // The new row becomes current, is bound to the storey's id 55, has its share marked blue, and
    // produces no message.
    etaz->pridejDrevinuProKolDotAMaly();
    ASSERT_EQ(etaz->GetDrevinaMN()->GetCount(), 2);
    TDrevina* novy = etaz->GetIDrevina(1);
    EXPECT_EQ(etaz->GetDrevinaMN()->GetAktualniPrvek(), novy);
    EXPECT_EQ(novy->FZAST, 30);
    EXPECT_EQ(novy->GetVazba(), 55);
    EXPECT_EQ(novy->GetBarva("ZAST"), BarvaModra);
    EXPECT_TRUE(ui->Messages().isEmpty());

    // A second call finds the row with no species already there and adds nothing; it only reports,
    // so the count stays 2.
    etaz->pridejDrevinuProKolDotAMaly();
    EXPECT_EQ(etaz->GetDrevinaMN()->GetCount(), 2);
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8(
                                  "Prázdný dřevinný řádek existuje. Zobrazuji existujicí dřevinný řádek.")});
}

TEST_F(StoreyEdits, CancellationsClearTheMeasuresAndMarkWhatChanged)
{
    PlanFixture plan;
    TEtaz* etaz = Etaz(plan, 60, {{"SM", 50}, {"BK", 50}});
    // Row 1 has no felling, so cancelling the felling must not mark it as edited.
    etaz->GetIDrevina(1)->FDR_TO = 0;
    for (const char* zal : {"ZAL SM", "ZAL BK", "ZAL JD"})
        plan.Pridej(zal);
    etaz->FZAL_DRUH = "1";
    etaz->FZAL_P_DEZ = 0.3;
    etaz->FPRO_P = 0.2;
    etaz->FPRO_NAL = "1";
    etaz->FPRO_POC = 1;
    etaz->FTV_P = 0.4;
    etaz->FTV_NAL = "2";
    etaz->FTV_POC = 2;
    etaz->FTO_DUVOD = "4";
    etaz->FTO_ZPUSOB = "5";
    etaz->VlastnostiMNCreate();
    etaz->SetBarva("TO_NAL", BarvaModra);
    for (int32_t i = 0; i < 2; ++i) {
        etaz->GetIDrevina(i)->FDR_TV = 10;
        etaz->GetIDrevina(i)->FN_ProcentoTV = 5;
        etaz->GetIDrevina(i)->VlastnostiMNCreate();
        etaz->GetIDrevina(i)->SetBarva("DR_TO", BarvaModra);
    }
    // Both calls clear every edited flag, so the checks below see only the flags the cancellations
    // set.
    JakoNactene(plan.Lhc());
    plan.Lhc()->NastavNebylEditovanVytvorRekurz();

    etaz->ZrusTezbu();
    EXPECT_EQ(etaz->FTO_P, 0);
    // Concatenating the three strings checks that urgency, reason and method are all empty in one
    // comparison.
    EXPECT_EQ(etaz->FTO_NAL + etaz->FTO_DUVOD + etaz->FTO_ZPUSOB, "");
    EXPECT_EQ(etaz->GetBarva("TO_NAL"), BarvaInfoPozadi);
    EXPECT_TRUE(etaz->GetBylEditovan());
    EXPECT_EQ(Hodnoty(etaz, "DR_TO"), (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(etaz->GetIDrevina(0)->GetBylEditovan());
    // Row 1 stays unedited because its DR_TO was already 0, but its colour still goes back to the
    // info background.
    EXPECT_FALSE(etaz->GetIDrevina(1)->GetBylEditovan());  // it had no felling
    EXPECT_EQ(etaz->GetIDrevina(1)->GetBarva("DR_TO"), BarvaInfoPozadi);

    etaz->ZrusProrezavku();
    EXPECT_EQ(etaz->FPRO_P, 0);
    EXPECT_EQ(etaz->FPRO_NAL, "");
    EXPECT_EQ(etaz->FPRO_POC, 0);

    etaz->ZrusProbirku();
    EXPECT_EQ(etaz->FTV_P, 0);
    EXPECT_EQ(etaz->FTV_NAL, "");
    EXPECT_EQ(etaz->FTV_POC, 0);
    EXPECT_EQ(Hodnoty(etaz, "DR_TV"), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Hodnoty(etaz, "N_ProcentoTV"), (std::vector<int32_t>{0, 0}));
    // The thinning cancellation clears the DR_TV of 10 on row 1, so that row is now marked edited.
    EXPECT_TRUE(etaz->GetIDrevina(1)->GetBylEditovan());

    etaz->ZrusZalesneni();
    EXPECT_EQ(etaz->GetZalesneniMN()->GetCount(), 0);
    // All three afforestation rows are moved to the deleted set instead of being freed, the kind
    // is set to "-" and the area to 0.
    EXPECT_EQ(etaz->GetSmazanyZalesneniMN()->GetCount(), 3);
    EXPECT_EQ(etaz->FZAL_DRUH, "-");
    EXPECT_EQ(etaz->FZAL_P_DEZ, 0);
}
