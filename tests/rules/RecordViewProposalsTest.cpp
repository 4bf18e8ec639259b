// The record view's proposal and recomputation actions: thinning proposals
// from the thinning rows (admixture rule, conditions on the current record,
// faulty conditions), tending, felling and afforestation proposals, the
// share of soil-improving species, the management set from the special
// rows and the values that hang on it, and the completions of dependent
// thinning and afforestation values.
#include <gtest/gtest.h>

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/ProbirkaPhs.h"
#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "rules/NavrhyProbirek.h"
#include "script/Syntax.h"
#include "tests/fixtures/PlanFixture.h"

using lhp::fixtures::PlanFixture;

namespace {

// Each test gets a fresh model session on both sides, which matters here because tests set the
// session switches ZasetrovatHodnotnePrimesy and ProbirkyZTabulky.
class RecordViewProposals : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }

    // Runs an action the way the cursor rules do: by name, on a new view.
    static void Proved(PlanFixture& plan, const char* akce)
    {
        // A new view per call, bound to the unit and released when the call returns. Setting the
        // named Boolean to true runs the action; an error inside it is reported through the
        // property writer rather than thrown, as the faulty-condition test shows.
        Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
        pohled->FLHCpc = plan.Lhc();
        pohled->SetPropertyBooleanByName(QString::fromLatin1(akce), true);
    }

    // The code-list container of the unit.
    static TCiselKruvo* Kruvo(PlanFixture& plan)
    {
        // The container is reused when the unit already has one, so every row added through the
        // helpers below ends up in a single container.
        if (auto* k = plan.Lhc()->GetciselKruvo())
            return k;
        auto* k = new TCiselKruvo;
        // The same name the properties test gives its container.
        k->SetName(QStringLiteral("CiselKruvo"));
        plan.Lhc()->AddElement(k);
        return k;
    }

    // A thinning row of the same percentage at every age.
    static void Probirka(PlanFixture& plan, const char* dreviny, const char* podminka, int32_t procento)
    {
        // Row conditions are strings evaluated against the record; the tests that pass "" expect
        // an empty condition to apply.
        auto* r = new TProbirkaPhs;
        // A comma-separated list of the species codes the row covers.
        r->FDrevina = QString::fromLatin1(dreviny);
        r->FPodminka = QString::fromLatin1(podminka);
        // Filling every entry of FProcTV makes the outcome the same whichever age entry the
        // proposal picks.
        r->FProcTV.fill(procento);
        Kruvo(plan)->ProbirkaPhsMN()->AddElement(r);
    }

    // A special row: the condition, the minimum share as text and the management set it assigns.
    static void SpecialniRadek(PlanFixture& plan, const char* podminka, const char* minimum, const char* hs)
    {
        auto* r = new TSpecPodHSPhs;
        r->FPodminHS = QString::fromLatin1(podminka);
        r->FMinZastoupHS = QString::fromLatin1(minimum);
        r->FUrciHS = QString::fromLatin1(hs);
        Kruvo(plan)->SpecPodHSPhsMN()->AddElement(r);
    }

    // Rows come back by position, in the order they were added.
    static TSpecPodHSPhs* SpecialniRadekCislo(PlanFixture& plan, int32_t i)
    {
        return static_cast<TSpecPodHSPhs*>(Kruvo(plan)->SpecPodHSPhsMN()->Get(i));
    }

    // One recording user interface per test; tests clear it and queue answers before an action,
    // then read its messages, history and beeps.
    lhp::ScopedRecordingUI ui;
};

// Colours a field of an element; the tests use BarvaModra to mark a value as entered by hand.
void Oznac(TObecnyLesniPrvek* prvek, const char* pole, TBarvaPole barva)
{
    // The element's property store is created before the colour is set, for elements that have
    // none yet.
    prvek->VlastnostiMNCreateKdyzNejsou();
    prvek->SetBarva(QString::fromLatin1(pole), barva);
}

// Colour as a number: the tests read BarvaModra back as 5, BarvaBila as 1, and expect 0 or 2 for
// colours the actions set.
int32_t KodBarvy(TObecnyLesniPrvek* prvek, const char* pole)
{
    return BarvaNaKod(prvek->GetBarva(QString::fromLatin1(pole)));
}

// A species row with a stock that makes the volumes easy to read: the total
// volume is twice the percentage, the volume per hectare equals it.
TDrevina* Drevina(PlanFixture& plan, const char* kod, int32_t zast)
{
    // Added through the plan's text syntax; plan.Drevina() then returns the row just added.
    plan.Pridej(QStringLiteral("DR ") + QString::fromLatin1(kod));
    TDrevina* d = plan.Drevina();
    d->FZAST = zast;
    // With 200 in total and 100 per hectare, a thinning percentage p gives DR_TV 2p and
    // N_ObjemHaTV p; for 30 % that is 60 and 30.
    d->FDR_ZAS_CEL = 200;
    d->FDR_ZAS_HA = 100;
    return d;
}

// One unit down to a single storey with no species; each test adds its own species and rows.
constexpr const char* kEtaz = "ODD 1; DIL a; POR 1; PSK 1; ETAZ 1";

}  // namespace

// The same species, share and row percentage run through the view actions and the storey's own
// proposal; only the admixture rule for AK, SM and DB makes the results differ.
TEST_F(RecordViewProposals, ThinningProposalsDifferInTheAdmixtureRule)
{
    // "storey" is the storey's own proposal, the others view actions.
    struct Case {
        // zasetrovat is the session switch, zast the species' share, navrh the row's percentage
        // and procento the expected result.
        const char* akce;
        bool zasetrovat;
        const char* drevina;
        int32_t zast;
        int32_t navrh;
        int32_t procento;
    } cases[] = {
        // Doubling only with the switch.
        {"NavrhniTVPuv", false, "AK", 24, 30, 30},
        {"NavrhniTVPuv", true, "AK", 24, 30, 60},
        {"storey", false, "AK", 24, 30, 30},
        {"storey", true, "AK", 24, 30, 60},
        // Doubling always, capped at 100.
        {"NavrhniJenKubikyTVTabul", false, "AK", 24, 30, 60},
        {"NavrhniJenKubikyTVTabul", false, "AK", 24, 60, 100},
        {"NavrhniKubikyTVTabulVynechModre", false, "AK", 24, 60, 100},
        // Divisions by 3 and by 2 only with the switch, but always when
        // hand-entered values are left out.
        {"NavrhniJenKubikyTVTabul", false, "SM", 24, 30, 30},
        {"NavrhniJenKubikyTVTabul", true, "SM", 24, 30, 10},
        {"NavrhniTVPuv", true, "SM", 24, 30, 10},
        {"NavrhniTVPuv", true, "DB", 24, 31, 15},
        {"NavrhniKubikyTVTabulVynechModre", false, "SM", 24, 30, 10},
        {"NavrhniKubikyTVTabulVynechModre", false, "DB", 24, 31, 15},
        // Species the rule leaves, shares of 25 and more, no percentage.
        {"NavrhniKubikyTVTabulVynechModre", false, "PL", 24, 30, 30},
        {"NavrhniTVPuv", true, "AK", 25, 30, 30},
        {"NavrhniJenKubikyTVTabul", false, "AK", 24, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.akce << " " << c.zasetrovat << " " << c.drevina << " " << c.zast
                                        << " " << c.navrh);
        // Set before the plan is built; TearDown resets it after the test.
        lhp::ModelSession().ZasetrovatHodnotnePrimesy = c.zasetrovat;
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TDrevina* d = Drevina(plan, c.drevina, c.zast);
        // One row for all four species with no condition, so every case reaches the row.
        Probirka(plan, "SM,DB,AK,PL", "", c.navrh);
        // "storey" calls the storey proposal directly instead of going through a view.
        if (QLatin1String(c.akce) == QLatin1String("storey"))
            lhp::navrhniNavrhniTVpuvProEtaz(plan.Etaz());
        else
            Proved(plan, c.akce);
        // Traced for SM with the switch: 30 divided by 3 gives 10; for DB, 31 halved gives 15; for
        // AK under NavrhniJenKubikyTVTabul, 60 doubled would be 120 and is capped at 100.
        EXPECT_EQ(d->FN_ProcentoTV, c.procento);
        // Volumes follow from the stocks set in Drevina: twice the percentage in total, the
        // percentage itself per hectare.
        EXPECT_EQ(d->GetDR_TV(), 2 * c.procento);
        EXPECT_EQ(d->GetN_ObjemHaTV(), c.procento);
        // Every case also marks the species row as edited.
        EXPECT_TRUE(d->GetBylEditovan());
    }
}

// The outlook action writes only FSpocteneN_ProcentoTVVyhled: from the row's 30 it gives 30 when
// the species' own percentage is 0, and 60, twice 30, when it is 5.
TEST_F(RecordViewProposals, OutlookPercentageTestsTheRowsOwnPercentage)
{
    struct Case {
        int32_t vlastni;  // N_ProcentoTV of the row
        int32_t vyhled;
    } cases[] = {{0, 30}, {5, 60}};
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TDrevina* d = Drevina(plan, "AK", 20);
        d->FN_ProcentoTV = c.vlastni;
        // A volume no proposal here would give, so any write to DR_TV shows.
        d->FDR_TV = 77;
        // The row covers AK at 30 at every age, under the condition "VZDY".
        Probirka(plan, "AK", "VZDY", 30);
        Proved(plan, "NavrhniJenKubikyTVTabulVyhledy");
        EXPECT_EQ(d->FSpocteneN_ProcentoTVVyhled, c.vyhled) << c.vlastni;
        // The species' own percentage and volume stay as they were.
        EXPECT_EQ(d->FN_ProcentoTV, c.vlastni);
        EXPECT_EQ(d->FDR_TV, 77);
    }
}

// DR_TV marked by hand: the percentage 7 stays, but both volumes are recomputed from it, 14 in
// total and 7 per hectare, while the hand mark stays.
TEST_F(RecordViewProposals, HandEnteredThinningKeepsItsPercentageButNotItsVolumes)
{
    PlanFixture plan(QString::fromLatin1(kEtaz));
    TDrevina* d = Drevina(plan, "SM", 100);
    d->FN_ProcentoTV = 7;
    // 99 is overwritten even though DR_TV carries the hand mark.
    d->FDR_TV = 99;
    Oznac(d, "DR_TV", BarvaModra);
    // The row's condition carries spaces and lower case.
    Probirka(plan, "SM", " vzdy ", 30);
    Proved(plan, "NavrhniKubikyTVTabulVynechModre");
    EXPECT_EQ(d->FN_ProcentoTV, 7);
    EXPECT_EQ(d->GetDR_TV(), 14);
    EXPECT_EQ(d->GetN_ObjemHaTV(), 7);
    // No colour is set: the hand-entered mark stays.
    EXPECT_EQ(KodBarvy(d, "DR_TV"), 5);
    EXPECT_TRUE(d->GetBylEditovan());
}

// Area thinning fills only storey values: one thinning, over the storey's whole area, urgency "1"
// at age 40 and "0" at 41.
TEST_F(RecordViewProposals, StoreyPartOfTheThinningProposal)
{
    struct Case {
        int32_t vek;
        const char* nalehavost;
    } cases[] = {{40, "1"}, {41, "0"}};
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        e->FVEK = c.vek;
        // 1.37 comes back unchanged as the thinning area TV_P.
        e->FETAZ_PS = 1.37;
        // Created so the storey's colours can be read afterwards.
        e->VlastnostiMNCreateKdyzNejsou();
        TDrevina* d = Drevina(plan, "SM", 100);
        Probirka(plan, "SM", "", 30);
        Proved(plan, "NavrhniTVJenPlochu");
        EXPECT_EQ(e->FTV_NAL, QLatin1String(c.nalehavost));
        EXPECT_EQ(e->FTV_POC, 1);
        EXPECT_EQ(e->FTV_P, 1.37);
        // Proposed values are left uncoloured (code 0).
        EXPECT_EQ(KodBarvy(e, "TV_NAL"), 0);
        EXPECT_EQ(KodBarvy(e, "TV_POC"), 0);
        EXPECT_TRUE(e->GetBylEditovan());
        // The species rows are left alone.
        EXPECT_EQ(d->FN_ProcentoTV, 0);
        EXPECT_FALSE(d->GetBylEditovan());
    }
}

// The same storey thinned by NavrhniTVDleVyhl with ProbirkyZTabulky off and on: off it takes the
// regulation's 47, on the row's 5.
TEST_F(RecordViewProposals, ThinningByRegulationOrByTheThinningRows)
{
    // SM at 15 years, stocking 10, site index 30: the regulation gives 47.
    for (bool zTabulky : {false, true}) {
        lhp::ModelSession().ProbirkyZTabulky = zTabulky;
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        e->FVEK = 15;
        e->FZAKM = 10;
        e->VlastnostiMNCreateKdyzNejsou();
        TDrevina* d = Drevina(plan, "SM", 100);
        d->FBON_A = 30;
        d->VlastnostiMNCreateKdyzNejsou();
        Probirka(plan, "SM", "", 5);
        Proved(plan, "NavrhniTVDleVyhl");
        const int32_t procento = zTabulky ? 5 : 47;
        EXPECT_EQ(d->FN_ProcentoTV, procento) << zTabulky;
        EXPECT_EQ(d->GetDR_TV(), 2 * procento);
        EXPECT_EQ(d->GetN_ObjemHaTV(), procento);
        // All three values are proposed, so none keeps a colour.
        for (const char* pole : {"N_ProcentoTV", "DR_TV", "N_ObjemHaTV"})
            EXPECT_EQ(KodBarvy(d, pole), 0) << pole;
        // One thinning is set on the storey in both modes.
        EXPECT_EQ(e->FTV_POC, 1);
    }
}

// Three rows that apply to different records, checked with each storey current in turn and then
// through the storey's own proposal.
TEST_F(RecordViewProposals, ThinningConditionsReadTheRecordOfTheUnitsChain)
{
    PlanFixture plan(QString::fromLatin1(kEtaz));
    TEtaz* prvni = plan.Etaz();
    prvni->FVEK = 30;
    TDrevina* sm = Drevina(plan, "SM", 60);
    TDrevina* bk = Drevina(plan, "BK", 40);
    plan.Pridej(QStringLiteral("ETAZ 2"));
    TEtaz* druha = plan.Etaz();
    druha->FVEK = 60;
    TDrevina* sm2 = Drevina(plan, "SM", 100);
    // Row order matters: when several rows apply to a species, the later one decides.
    Probirka(plan, "SM,BK", "VZDY", 10);
    Probirka(plan, "SM,BK", "ZAST > 50", 20);
    Probirka(plan, "SM", "VEK > 50", 30);

    // The first storey current: its own rows and its own age decide; the
    // last applying row wins, and the storey's current row comes back.
    TEtazMN* etaze = plan.Skupina()->GetEtazMN();
    // First storey current, BK as its current row: age 30 fails VEK > 50; SM's share 60 passes
    // ZAST > 50 and takes the later 20, while BK with 40 gets only the first row's 10.
    etaze->SetAktualniPrvek(prvni);
    prvni->GetDrevinaMN()->SetAktualniPrvek(bk);
    Proved(plan, "NavrhniTVPuv");
    EXPECT_EQ(sm->FN_ProcentoTV, 20);
    EXPECT_EQ(bk->FN_ProcentoTV, 10);
    EXPECT_EQ(sm2->FN_ProcentoTV, 0);
    // After walking the storey's rows, the action returns its current row to BK.
    EXPECT_EQ(prvni->GetDrevinaMN()->GetAktualniPrvek(), bk);

    // Second storey, age 60: SM at 100 passes all three rows and takes the last one's 30.
    etaze->SetAktualniPrvek(druha);
    Proved(plan, "NavrhniTVPuv");
    EXPECT_EQ(sm2->FN_ProcentoTV, 30);

    // The storey's own proposal reads the unit's current record, here that
    // of the second storey, not its own rows.
    lhp::navrhniNavrhniTVpuvProEtaz(prvni);
    EXPECT_EQ(sm->FN_ProcentoTV, 30);
    EXPECT_EQ(bk->FN_ProcentoTV, 20);
}

// A condition that cannot be parsed stops the proposal: the SM row done before it keeps 20, the BK
// row stays 0 and the storey's thinning count is already 1. Through the view the error is
// reported; called directly it is thrown.
TEST_F(RecordViewProposals, AFaultyThinningConditionStopsTheProposalWithTheRowsDoneChanged)
{
    for (bool pohledem : {true, false}) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TDrevina* sm = Drevina(plan, "SM", 60);
        TDrevina* bk = Drevina(plan, "BK", 40);
        Probirka(plan, "SM", "", 20);
        // "ZAST ZAST" does not parse, so the error comes on the second row.
        Probirka(plan, "BK", "ZAST ZAST", 30);
        // Messages from the previous iteration are cleared, so the comparison sees only this
        // run's.
        ui->Clear();
        if (pohledem) {
            // Assigned by name, the error reaches the property writer,
            // which reports it.
            Proved(plan, "NavrhniTVPuv");
            // Names the property and the string "TRUE" it was set from.
            EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Error filling property NavrhniTVPuv by string TRUE")});
        } else {
            EXPECT_THROW(lhp::navrhniNavrhniTVpuvProEtaz(plan.Etaz()), SyntaxExcept);
        }
        EXPECT_EQ(sm->FN_ProcentoTV, 20);
        EXPECT_EQ(bk->FN_ProcentoTV, 0);
        EXPECT_EQ(plan.Etaz()->FTV_POC, 1);
    }
}

// The felling area is the storey's area times the felling percentage: 2.5 × 40 % = 1.00, and 2.5 ×
// 100 % = 2.50 when the regeneration period is 0.
TEST_F(RecordViewProposals, RegenerationFellingFromTheFellingPercentage)
{
    struct Case {
        int32_t obnovniDoba;  // with age and rotation 100: 40 gives a percentage of 40
        double plochaSkupiny;
        double plocha;
        int32_t tezba;
    } cases[] = {
        {40, 5, 1.00, 40},
        {0, 5, 2.50, 100},
        // A group without area: the volume stays.
        {40, 0, 1.00, 7},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        e->FETAZ_PS = 2.5;
        e->FVEK = 100;
        e->FOBMYTI = 100;
        e->FOBN_DOBA = c.obnovniDoba;
        // With a group area of 0 the felling area is still set, but the species' DR_TO stays 7.
        plan.Skupina()->FPlocha = c.plochaSkupiny;
        e->VlastnostiMNCreateKdyzNejsou();
        TDrevina* d = Drevina(plan, "SM", 100);
        // 7 marks the volume, so the case without group area shows it unchanged.
        d->FDR_TO = 7;
        Proved(plan, "NavrhniTO");
        EXPECT_DOUBLE_EQ(e->FTO_P, c.plocha) << c.obnovniDoba;
        // The proposal sets fixed codes: urgency "0", reason "0", method "1".
        EXPECT_EQ(e->FTO_NAL, QStringLiteral("0"));
        EXPECT_EQ(e->FTO_DUVOD, QStringLiteral("0"));
        EXPECT_EQ(e->FTO_ZPUSOB, QStringLiteral("1"));
        EXPECT_EQ(KodBarvy(e, "TO_P_DEZ"), 0);
        EXPECT_EQ(d->GetDR_TO(), c.tezba);
        EXPECT_TRUE(d->GetBylEditovan());
    }
}

// A management set 21 with rotation 100, regeneration period 40, FPOC_PROR 10 and FPOC_PROB 30
// decides, by the storey's age alone, which intervention it gets.
TEST_F(RecordViewProposals, InterventionByTheManagementSetFollowsTheAge)
{
    struct Case {
        int32_t vek;
        int32_t prorezavek;
        int32_t probirek;
        const char* zpusobTezby;
    } cases[] = {
        {5, 0, 0, ""},     // "o": nothing
        {15, 1, 0, ""},    // "p1": tending
        {40, 0, 1, ""},    // "v10": thinning
        {100, 0, 0, "1"},  // "t40": regeneration felling
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        e->FVEK = c.vek;
        e->FHS = QStringLiteral("21");
        auto* hs = new TCisHs;
        hs->FCISLO_HS = QStringLiteral("21");
        hs->FOBMYTI = 100;
        hs->FOBN_DOBA = 40;
        hs->FPOC_PROR = 10;
        hs->FPOC_PROB = 30;
        // The set's row goes into the unit's code-list container; the storey carries the same
        // rotation and regeneration period.
        Kruvo(plan)->cisHsMN()->AddElement(hs);
        e->FOBMYTI = 100;
        e->FOBN_DOBA = 40;
        Proved(plan, "NavrhniZasahDlePHS");
        EXPECT_EQ(e->FPRO_POC, c.prorezavek) << c.vek;
        EXPECT_EQ(e->FTV_POC, c.probirek) << c.vek;
        EXPECT_EQ(e->FTO_ZPUSOB, QLatin1String(c.zpusobTezby)) << c.vek;
    }
}

// Afforestation is proposed only where the storey holds none: kind "1" over the group's 3.0 ha at
// age 0, kind "3" over the felling area 0.5 at age 20, and "-" with no area at age 20 without
// felling.
TEST_F(RecordViewProposals, AfforestationProposal)
{
    struct Case {
        double zalesneno;  // the storey's afforestation area before
        bool radek;        // given by a row rather than by the storey
        int32_t vek;
        double tezba;
        const char* druh;
        double plocha;
        int32_t radku;
    } cases[] = {
        {0.002, false, 0, 0.5, "-", 0.002, 0},
        {0.5, true, 0, 0.5, "-", 0.5, 1},
        {0, false, 0, 0.5, "1", 3.0, 1},
        {0, false, 20, 0.5, "3", 0.5, 1},
        {0, false, 20, 0, "-", 0, 1},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        // With radek the existing area sits on a ZAL row rather than on the storey itself.
        if (c.radek) {
            plan.Pridej(QStringLiteral("ZAL BK"));
            plan.Zalesneni()->FZAL_P = c.zalesneno;
        } else {
            // 0.002 is a small existing area that still counts: the proposal keeps it and adds no
            // row.
            e->FZAL_P_DEZ = c.zalesneno;
        }
        e->FVEK = c.vek;
        e->FTO_P = c.tezba;
        // Group area 3.0, which becomes the proposed area at age 0.
        plan.Skupina()->FPlocha = 3.0;
        Proved(plan, "NavrhniZalesneni");
        EXPECT_EQ(e->FZAL_DRUH, QLatin1String(c.druh)) << c.zalesneno << " " << c.vek << " " << c.tezba;
        // Read through GetZAL_P_DEZ; in the row case it reports the row's 0.5.
        EXPECT_DOUBLE_EQ(e->GetZAL_P_DEZ(), c.plocha) << c.zalesneno << " " << c.vek << " " << c.tezba;
        // No row where the storey held an area, one row in every other case, including the last
        // with no area.
        EXPECT_EQ(e->GetZalesneniMN()->GetCount(), c.radku);
    }
}

// DoplnMZD sets the storey's share from the set: 50 for 1L1, cleared to -1 where no row applies or
// at age 10 with a species row, unmarked when already 50, and asked about when entered by hand.
TEST_F(RecordViewProposals, SoilImprovingShareFromTheManagementSet)
{
    // Forest type 1L1 and set 195 prescribe 50 %, 9Q1 has no regulation row.
    struct Case {
        int32_t vek;  // 10 with a species row: the storey need not carry a share
        const char* lt;
        int32_t pred;
        bool rucne;
        lhp::Answer odpoved;
        int32_t po;
        bool editovan;
        bool dotaz;
    } cases[] = {
        {10, "1L1", 30, false, lhp::Answer::No, -1, true, false},
        {90, "1L1", 30, false, lhp::Answer::No, 50, true, false},
        {90, "9Q1", 30, false, lhp::Answer::No, -1, true, false},
        {90, "1L1", 50, false, lhp::Answer::No, 50, false, false},
        {90, "1L1", 30, true, lhp::Answer::No, 30, false, true},
        {90, "1L1", 30, true, lhp::Answer::Yes, 50, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vek << " " << c.lt << " " << c.pred << " " << c.rucne);
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        e->FVEK = c.vek;
        e->FHS = QStringLiteral("195");
        e->FMZDi = c.pred;
        plan.Skupina()->FLT = QLatin1String(c.lt);
        // At age 10 a species row is added, which the case comment pairs with no share being
        // required.
        if (c.vek == 10)
            plan.Pridej(QStringLiteral("DR SM"));
        // MZDs marked blue: the value counts as entered by hand, and a question is asked.
        if (c.rucne)
            Oznac(e, "MZDs", BarvaModra);
        // Reset so only the action's own change marks the storey.
        e->SetBylEditovan(false);
        ui->Clear();
        // An answer is queued only when a question is expected; otherwise the history must stay
        // empty.
        if (c.dotaz)
            ui->QueueAnswer(c.odpoved);
        Proved(plan, "DoplnMZD");
        // -1 means the share was cleared.
        EXPECT_EQ(e->FMZDi, c.po);
        EXPECT_EQ(e->GetBylEditovan(), c.editovan);
        if (c.dotaz) {
            ASSERT_EQ(ui->History().size(), 1u);
            EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz"));
            EXPECT_EQ(ui->History()[0].text,
                      QStringLiteral("V etáži už je MZD zadáno ručně.\nMám jej zrušit a navrhnout dle PHS?"));
        } else {
            EXPECT_TRUE(ui->History().empty());
        }
        if (c.rucne) {
            // Yes recolours MZDs to code 1; No leaves the hand mark, code 5.
            EXPECT_EQ(KodBarvy(e, "MZDs"), c.odpoved == lhp::Answer::Yes ? 1 : 5);
        }
    }
}

// FZastoupHS holds each special row's summed share of matching species: 20 for SM, the BK share
// for BK. A row whose sum exceeds its minimum decides, the later one winning, and failing that a
// species with a majority.
TEST_F(RecordViewProposals, ManagementSetFromTheSpecialRowsWeighedByTheSpecies)
{
    struct Case {
        int32_t zastBK;
        const char* minimum1;
        const char* minimum2;
        const char* hs;
    } cases[] = {
        // Sums 20 and 60 above minimums of 30: the later row wins.
        {60, "30", "30", "45"},
        // Sums 20 and 40 below 50 and 60: the tables' set stays.
        {40, "50", "60", ""},
        // Nothing above its minimum, but 60 % is a majority.
        {60, "90", "90", "45"},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        Drevina(plan, "SM", 20);
        Drevina(plan, "BK", c.zastBK);
        // Conditions on DR_ZKR pick species rows.
        SpecialniRadek(plan, "DR_ZKR = 'SM'", c.minimum1, "21");
        SpecialniRadek(plan, "DR_ZKR = 'BK'", c.minimum2, "45");
        Proved(plan, "VypoctiHospSoub");
        EXPECT_EQ(plan.Etaz()->FHS, QLatin1String(c.hs)) << c.zastBK << " " << c.minimum1;
        EXPECT_EQ(SpecialniRadekCislo(plan, 0)->FZastoupHS, 20);
        EXPECT_EQ(SpecialniRadekCislo(plan, 1)->FZastoupHS, c.zastBK);
        // The storey is marked edited only when a set is assigned, that is when a non-empty set is
        // expected.
        EXPECT_EQ(plan.Etaz()->GetBylEditovan(), c.hs[0] != 0);
    }
}

// A species matching through several damage rows counts once: with POSK 12 and 13 under SM, "> 0"
// matches both, yet the sum is 40, not 80.
TEST_F(RecordViewProposals, DamageRowsCountASpeciesOnceForTheSpecialRows)
{
    struct Case {
        const char* podminka;
        int32_t soucet;
    } cases[] = {{"POSKOZ_D > 0", 40}, {"POSKOZ_D = 13", 40}, {"POSKOZ_D = 14", 0}};
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        Drevina(plan, "SM", 40);
        // Two damage rows added under the SM row just created.
        plan.Pridej(QStringLiteral("POSK 12; POSK 13"));
        // Only the row's FZastoupHS is checked here.
        SpecialniRadek(plan, c.podminka, "90", "21");
        Proved(plan, "VypoctiHospSoub");
        EXPECT_EQ(SpecialniRadekCislo(plan, 0)->FZastoupHS, c.soucet) << c.podminka;
    }
}

// HS 21 marked blue and a row giving 45: a question is asked; Yes writes 45 with colour code 2, No
// keeps 21 and the hand colour, code 5.
TEST_F(RecordViewProposals, HandEnteredManagementSetIsChangedOnlyAfterTheQuestion)
{
    for (lhp::Answer odpoved : {lhp::Answer::No, lhp::Answer::Yes}) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        e->FHS = QStringLiteral("21");
        Oznac(e, "HS", BarvaModra);
        Drevina(plan, "SM", 100);
        // SM at 100 passes ZAST > 50 and exceeds the minimum 30.
        SpecialniRadek(plan, "ZAST > 50", "30", "45");
        ui->Clear();
        // One answer queued for the one question expected.
        ui->QueueAnswer(odpoved);
        Proved(plan, "VypoctiHospSoub");
        ASSERT_EQ(ui->History().size(), 1u);
        EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz na změnu hospodářského souboru."));
        EXPECT_EQ(ui->History()[0].text,
                  QStringLiteral("Hospodářský soubor 21 byl zadán ručně, ale dle Kolvin zde má být soubor 45.\n"
                                 "Ma se soubor 21 přepsat na 45?"));
        const bool ano = odpoved == lhp::Answer::Yes;
        EXPECT_EQ(e->FHS, ano ? QStringLiteral("45") : QStringLiteral("21"));
        // After "Ne" the set comes back but the storey stays marked.
        EXPECT_TRUE(e->GetBylEditovan());
        EXPECT_EQ(KodBarvy(e, "HS"), ano ? 2 : 5);
    }
}

// Without species, rows with no minimum are tested on the storey's age 60: VEK > 50 and VEK > 55
// hold, VEK > 70 does not, so the last holding one, 45, is taken.
TEST_F(RecordViewProposals, StoreyWithoutSpeciesTakesTheLastHoldingSpecialRow)
{
    PlanFixture plan(QString::fromLatin1(kEtaz));
    plan.Etaz()->FVEK = 60;
    SpecialniRadek(plan, "VEK > 50", "", "21");
    // "VEK VEK" cannot be evaluated; it is reported and skipped, and the rows after it are still
    // tested.
    SpecialniRadek(plan, "VEK VEK", "", "31");
    SpecialniRadek(plan, "VEK > 55", "", "45");
    SpecialniRadek(plan, "VEK > 70", "", "55");
    Proved(plan, "VypoctiHospSoub");
    EXPECT_EQ(plan.Etaz()->FHS, QStringLiteral("45"));
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("chyba v podmínce VEK VEK")});
}

// HS 21, found in the list, sets rotation 100, regeneration period 20, POC_OBNOVY 91 and system 2
// and makes that row current; HS 99, not in the list, sets the three to 0 and the system to 1, and
// leaves no current row.
TEST_F(RecordViewProposals, RotationAndManagementSystemFromTheManagementSetList)
{
    struct Case {
        const char* hs;
        int32_t obmyti, obnDoba, pocObnovy, hospZp;
    } cases[] = {{"21", 100, 20, 91, 2}, {"99", 0, 0, 0, 1}};
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        e->FHS = QLatin1String(c.hs);
        // 5 everywhere, so the zeros for 99 show an overwrite.
        e->FOBMYTI = e->FOBN_DOBA = e->FPOC_OBNOVY = 5;
        auto* r = new TCisHs;
        r->FCISLO_HS = QStringLiteral("21");
        r->FOBMYTI = 100;
        r->FOBN_DOBA = 20;
        r->FHOSP_ZP = 2;
        TCisHsMN* seznam = Kruvo(plan)->cisHsMN();
        seznam->AddElement(r);
        // Both actions run on the same list; the second sets the group's system.
        Proved(plan, "VypoctiObmytiObnDobu");
        Proved(plan, "VypoctiHOSP_ZP");
        EXPECT_EQ(e->FOBMYTI, c.obmyti) << c.hs;
        EXPECT_EQ(e->FOBN_DOBA, c.obnDoba) << c.hs;
        EXPECT_EQ(e->FPOC_OBNOVY, c.pocObnovy) << c.hs;
        EXPECT_EQ(plan.Skupina()->FHOSP_ZP, c.hospZp) << c.hs;
        // Only the row that was found becomes the list's current row.
        EXPECT_EQ(seznam->GetAktualniPrvek(), c.hospZp == 2 ? r : nullptr);
        EXPECT_TRUE(e->GetBylEditovan());
    }
}

// The hand-entered value of a species row completes the other two: 30 per hectare of a stock of
// 120 is 25 % and 30 × TV_P 2 = 60 in total; 100 in total of 400 is 25 % and 100 / 2 = 50 per
// hectare.
TEST_F(RecordViewProposals, ThinningValuesCompletedFromTheHandEnteredOne)
{
    struct Case {
        const char* akce;
        double plocha;   // TV_P
        int32_t zadano;  // the hand-entered value: N_ObjemHaTV or DR_TV
        int32_t zasoba;  // DR_ZAS_HA or DR_ZAS_CEL
        int32_t procento, objemHa, celkem;
    } cases[] = {
        {"DopoctiDRTV_Proc", 2, 30, 120, 25, 30, 60},
        {"DopoctiDRTV_Proc", 2, 30, 0, 0, 30, 60},
        {"DopoctiTVHa_Proc", 2, 100, 400, 25, 50, 100},
        {"DopoctiTVHa_Proc", 0.001, 100, 400, 25, 0, 100},
        {"DopoctiTVHa_Proc", 2, 100, 0, 0, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.akce << " " << c.plocha << " " << c.zasoba);
        PlanFixture plan(QString::fromLatin1(kEtaz));
        // With 0.001 ha the per-hectare value comes out 0, and a stock of 0 gives a percentage of
        // 0 while the other volume is still completed.
        plan.Etaz()->FTV_P = c.plocha;
        TDrevina* d = Drevina(plan, "SM", 50);
        TDrevina* jina = Drevina(plan, "BK", 50);
        // BK gets 11 in both fields and no hand mark.
        jina->FN_ObjemHaTV = jina->FDR_TV = 11;
        d->VlastnostiMNCreateKdyzNejsou();
        // naHektar is true for the action that starts from the per-hectare value.
        const bool naHektar = QLatin1String(c.akce) == QLatin1String("DopoctiDRTV_Proc");
        if (naHektar) {
            d->FN_ObjemHaTV = c.zadano;
            d->FDR_ZAS_HA = c.zasoba;
            Oznac(d, "N_ObjemHaTV", BarvaModra);
        } else {
            d->FDR_TV = c.zadano;
            d->FDR_ZAS_CEL = c.zasoba;
            Oznac(d, "DR_TV", BarvaModra);
        }
        Proved(plan, c.akce);
        EXPECT_EQ(d->FN_ProcentoTV, c.procento);
        EXPECT_EQ(d->GetN_ObjemHaTV(), c.objemHa);
        EXPECT_EQ(d->GetDR_TV(), c.celkem);
        // Completed values lose any colour.
        EXPECT_EQ(KodBarvy(d, "N_ProcentoTV"), 0);
        EXPECT_EQ(KodBarvy(d, naHektar ? "DR_TV" : "N_ObjemHaTV"), 0);
        // A row without a hand-entered value is left alone.
        EXPECT_EQ(jina->FN_ObjemHaTV, 11);
        EXPECT_EQ(jina->FDR_TV, 11);
    }
}

// A row's area is the storey's area times its share: 1.5 × 30 % = 0.45; the share back from the
// area is 0.45 / 1.5 = 30 %.
TEST_F(RecordViewProposals, AfforestationAreaAndShareOfARow)
{
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; ZAL BK"));
    TEtaz* e = plan.Etaz();
    TZalesneni* z = plan.Zalesneni();
    e->FZAL_P_DEZ = 1.5;
    z->FZAL_DR_P = 30;
    Proved(plan, "SpoctiZAL_P");
    EXPECT_DOUBLE_EQ(z->FZAL_P, 0.45);
    EXPECT_TRUE(z->GetBylEditovan());

    // Running again with the same result does not mark the row.
    z->SetBylEditovan(false);
    Proved(plan, "SpoctiZAL_P");
    EXPECT_FALSE(z->GetBylEditovan());

    z->FZAL_DR_P = 0;
    Proved(plan, "DopoctiZAL_DR_P");
    EXPECT_EQ(z->FZAL_DR_P, 30);
    EXPECT_TRUE(z->GetBylEditovan());

    // Without any afforestation area the share stays.
    e->FZAL_P_DEZ = 0;
    // With both areas 0 the share cannot be derived and stays 17.
    z->FZAL_P = 0;
    z->FZAL_DR_P = 17;
    Proved(plan, "DopoctiZAL_DR_P");
    EXPECT_EQ(z->FZAL_DR_P, 17);
}

// ZpusobVyplneniPovinnehoMZD written on the view goes to the unit's field, set by enumeration
// name; an integer outside the enumeration is ignored.
TEST_F(RecordViewProposals, TheRuleOfTheRequiredShareIsStoredInTheUnit)
{
    PlanFixture plan(QString::fromLatin1(kEtaz));
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    pohled->FLHCpc = plan.Lhc();
    pohled->SetPropertyStringByName(QStringLiteral("ZpusobVyplneniPovinnehoMZD"), QStringLiteral("dleMervany"));
    EXPECT_EQ(plan.Lhc()->FZpusobVyplneniPovinnehoMZD, dleMervany);
    // A number outside the enumeration changes nothing.
    pohled->SetPropertyIntByName(QStringLiteral("ZpusobVyplneniPovinnehoMZD"), 7);
    EXPECT_EQ(plan.Lhc()->FZpusobVyplneniPovinnehoMZD, dleMervany);
}

// Stocking is computed from the stock unless FVyb_Les marks a selection forest: 300 of a table
// stock of 300 on 1 ha gives 10.
TEST_F(RecordViewProposals, StockingFromTheStockUnlessASelectionForest)
{
    // Stock 300 of a table stock 300 on 1 ha is stocking 10, not the 5 given.
    struct Case {
        const char* vybLes;
        bool rucne;
        int32_t zakm;
        int32_t pipnuti;
    } cases[] = {{"", false, 10, 0}, {"", true, 10, 32}, {"A", true, 5, 0}};
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        // "A" marks the selection forest, which keeps the given 5.
        plan.Porost()->FVyb_Les = QLatin1String(c.vybLes);
        TEtaz* e = plan.Etaz();
        e->FETAZ_PS = 1;
        e->FZAKM = 5;
        e->FVEK = 60;
        if (c.rucne)
            Oznac(e, "ZAKM", BarvaModra);
        TDrevina* d = Drevina(plan, "SM", 100);
        d->FDR_ZAS_CEL = d->FDR_ZAS_HA = d->FZAS_TAB_HA = 300;
        // Taken before Clear and compared as a difference, so the check holds whether or not Clear
        // resets the beep count.
        const int pred = ui->Beeps();
        ui->Clear();
        Proved(plan, "VypoctiZakmeneni");
        EXPECT_EQ(e->FZAKM, c.zakm) << c.vybLes << " " << c.rucne;
        // The storey is marked edited exactly when its stocking became 10.
        EXPECT_EQ(e->GetBylEditovan(), c.zakm == 10);
        EXPECT_EQ(ui->Beeps() - pred, c.pipnuti);
        if (c.pipnuti) {
            EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral(
                                          "Zakmenění bylo zadáno ručně, ale neodpovídá vypočítanému, bude změněno.")});
            EXPECT_EQ(KodBarvy(e, "ZAKM"), 2);
        }
    }
}

// Each Dopocti action starts from the field marked blue on one row and recomputes that row's share
// and its other stock fields; 300 of a table stock of 300 on 1 ha at stocking 10 gives a share of
// 100.
TEST_F(RecordViewProposals, ShareFromTheReducedAreasOfRowsWithAHandEnteredStock)
{
    struct Case {
        const char* akce;
        const char* zadano;
        const char* spoctene[4];
    } cases[] = {
        {"DopoctiPoDR_ZAS_CEL", "DR_ZAS_CEL", {"ZAST", "DR_ZAS_HA", "POCET_KMENU", "VYCETNI_ZAKLADNA"}},
        {"DopoctiPoDR_ZAS_HA", "DR_ZAS_HA", {"ZAST", "DR_ZAS_CEL", "POCET_KMENU", "VYCETNI_ZAKLADNA"}},
        {"DopoctiPoPOCET_KMENU", "POCET_KMENU", {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "VYCETNI_ZAKLADNA"}},
        {"DopoctiPoVYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA", {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "POCET_KMENU"}},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        plan.Etaz()->FETAZ_PS = 1;
        plan.Etaz()->FVEK = 60;
        plan.Etaz()->FZAKM = 10;
        TDrevina* zadana = Drevina(plan, "SM", 40);
        TDrevina* jina = Drevina(plan, "BK", 40);
        for (TDrevina* d : {zadana, jina}) {
            d->FDR_ZAS_CEL = d->FDR_ZAS_HA = d->FZAS_TAB_HA = 300;
            d->VlastnostiMNCreateKdyzNejsou();
            // Computed fields are painted BarvaBila (code 1) first, so code 0 afterwards shows
            // which row the action recomputed.
            for (const char* pole : c.spoctene)
                d->SetBarva(QLatin1String(pole), BarvaBila);
        }
        Oznac(zadana, c.zadano, BarvaModra);
        Proved(plan, c.akce);
        // 300 of a table stock of 300 on the fully stocked hectare: all of it.
        EXPECT_EQ(zadana->FZAST, 100) << c.akce;
        // The row without a hand mark keeps its share of 40 and its white colour.
        EXPECT_EQ(jina->FZAST, 40) << c.akce;
        for (const char* pole : c.spoctene) {
            EXPECT_EQ(KodBarvy(zadana, pole), 0) << c.akce << " " << pole;
            EXPECT_EQ(KodBarvy(jina, pole), 1) << c.akce << " " << pole;
        }
    }
}

// SM has both ZAST and DR_ZAS_CEL entered by hand, which conflict: it is reported and skipped,
// while BK, with only its total entered, gets its thinning entry mode recomputed to "1".
TEST_F(RecordViewProposals, StocksOfAStoreySkipRowsWithConflictingEntries)
{
    PlanFixture plan(QString::fromLatin1(kEtaz));
    plan.Etaz()->FETAZ_PS = 1;
    plan.Etaz()->FVEK = 60;
    TDrevina* sm = Drevina(plan, "SM", 50);
    TDrevina* bk = Drevina(plan, "BK", 50);
    // The total entered by hand, and for SM the share as well.
    Oznac(sm, "ZAST", BarvaModra);
    Oznac(sm, "DR_ZAS_CEL", BarvaModra);
    Oznac(bk, "DR_ZAS_CEL", BarvaModra);
    // SM is current before the action; afterwards the current row is BK.
    plan.Etaz()->GetDrevinaMN()->SetAktualniPrvek(sm);
    Proved(plan, "VypoctiVsechnyZasobyvEtazi");
    EXPECT_EQ(ui->Messages(),
              QStringList{QStringLiteral("Zásoba u dřeviny SM je zadána dvěma konfliktními způsoby. Změn tlačítkem $ "
                                         "modrou barvu jednoho z políček.")});
    // Only the row without a conflict had its thinning entry recomputed.
    EXPECT_EQ(sm->FZpZadTV, QString());
    EXPECT_EQ(bk->FZpZadTV, QStringLiteral("1"));
    EXPECT_EQ(plan.Etaz()->GetDrevinaMN()->GetAktualniPrvek(), bk);
}
