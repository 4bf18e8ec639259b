// Stand-group measures: loading a group's measure into its storeys with the
// refusals, the intervention areas by hatch code, the storey proposals and
// urgencies, the uniqueness checks, the compartment deletions and counts,
// and the sign of a group by the national-park framework rules.
#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/VelanRSH.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::ScopedRecordingUI;
using lhp::fixtures::PlanFixture;

namespace {

using GroupMeasures = ModelTest;

// A group of 4 ha with storeys of the given ages.
TPorostniSkupina* Skupina(PlanFixture& plan, std::initializer_list<int32_t> veky)
{
    // Builds the compartment path down to one group, then gives that group an area of 4 before its
    // storeys are appended.
    plan.Pridej(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
    plan.Skupina()->FPlocha = 4;
    int i = 0;
    for (int32_t vek : veky) {
        // Storeys are numbered from 1 in list order, and the age is set on the storey just added;
        // an empty list leaves the group with no storeys.
        plan.Pridej(QStringLiteral("ETAZ %1").arg(++i));
        plan.Etaz()->FVEK = vek;
    }
    return plan.Skupina();
}

// Returns the storey at zero-based position i in the group's storey collection, in the order the
// storeys were added.
TEtaz* Etaz(TPorostniSkupina* s, int i)
{
    return static_cast<TEtaz*>(s->GetEtazMN()->Get(i));
}

}  // namespace

TEST_F(GroupMeasures, LoadingAFellingIntoTheStoreys)
{
    // veky holds the storey ages, predTO the felling area of each storey before loading, poTO the
    // expected area after loading, and zprav the number of messages expected.
    struct Case {
        std::vector<int32_t> veky;
        std::vector<double> predTO;
        std::vector<double> poTO;
        int zprav;
    } cases[] = {
        {{40, 90, 90}, {0, 0, 0}, {0, 1.2, 0}, 0},    // the oldest, the first of equal ones
        {{40, 90}, {0.5, 0.5}, {1.2, 1.2}, 1},       // every storey that has a felling
        {{40, 90, 20}, {0.5, 0, 0.3}, {1.2, 0, 1.2}, 1},
        {{40, 90}, {0, 0.7}, {0, 1.2}, 0},
    };
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        PlanFixture plan;
        // The group starts with no storeys so the loop can give each storey both its age and its
        // prior felling area.
        TPorostniSkupina* s = Skupina(plan, std::initializer_list<int32_t>());
        for (size_t i = 0; i < c.veky.size(); ++i) {
            plan.Pridej(QStringLiteral("ETAZ %1").arg(i + 1));
            plan.Etaz()->FVEK = c.veky[i];
            plan.Etaz()->FTO_P = c.predTO[i];
        }
        // Loading 1.2 with no prior felling (first case) puts it on index 1 only, the first of the
        // two storeys aged 90; with felling already in several storeys, every such storey gets 1.2
        // and one message is shown.
        PisFloat(s, QStringLiteral("Skup_TO_P"), 1.2);
        for (size_t i = 0; i < c.veky.size(); ++i)
            EXPECT_DOUBLE_EQ(Etaz(s, static_cast<int>(i))->FTO_P, c.poTO[i]) << c.veky.size() << " " << i;
        ASSERT_EQ(ui->Messages().size(), c.zprav);
        if (c.zprav) {
            EXPECT_EQ(ui->Messages()[0], QStringLiteral(" Ve skupině ") + s->GetCeleOznaceni() +
                                             QStringLiteral(" je mytní těžba ve více etážích. Bude načtena do všech "
                                                            "etáží, kde je nenulová plocha TO."));
        }
        // Reading back sums the storeys. In each case with a message exactly two storeys hold 1.2,
        // so the sum is 2.4; otherwise it is 1.2.
        EXPECT_NEAR(CtiFloat(s, QStringLiteral("Skup_TO_P")), 1.2 * (c.zprav + 1), 1e-9);
    }
}

TEST_F(GroupMeasures, TheTargetOfAFellingTakesItsAfforestationAlong)
{
    ScopedRecordingUI ui;
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, {50});
    TEtaz* e = plan.Etaz();
    // The afforestation row's area equals the felling area it follows, so setting the felling to
    // 1.2 is expected to move the afforestation area to 1.2 as well.
    e->FTO_P = 0.5;
    plan.Pridej(QStringLiteral("ZAL BK"));
    plan.Zalesneni()->FZAL_P = 0.5;
    plan.Zalesneni()->FZAL_DR_P = 100;
    s->SetSkup_TO_P(1.2);
    EXPECT_DOUBLE_EQ(e->FTO_P, 1.2);
    EXPECT_DOUBLE_EQ(plan.Zalesneni()->FZAL_P, 1.2);
}

TEST_F(GroupMeasures, LoadingThinningsAndCleaningsRefusesUnclearTargets)
{
    // vlastnost is the group property written, pred and po are the two storeys' values before and
    // after, and zprava is nullptr when loading must succeed silently.
    struct Case {
        const char* vlastnost;
        std::vector<double> pred;
        std::vector<double> po;
        const char* zprava;  // after " Ve skupině " and the designation
    } cases[] = {
        {"Skup_TV_P", {0, 0}, {0, 0}, " neni v Roda předmýtní těžba. Ale v těžební mapě je."},
        {"Skup_TV_P", {0.4, 0.3}, {0.4, 0.3}, " je předmýtní těžba ve více etážích. To neumím načíst."},
        {"Skup_TV_P", {0, 0.3}, {0, 2}, nullptr},
        {"Skup_PRO_P", {0, 0}, {0, 0}, " neni v Roda prořezávka. Ale v těžební mapě je."},
        {"Skup_PRO_P", {0.4, 0.3}, {0.4, 0.3}, " je prořezávka ve více etážích. To neumím načíst."},
        {"Skup_PRO_P", {0.3, 0}, {2, 0}, nullptr},
        {"Skup_TV_PRO_P", {0.3, 0}, {0.3, 0}, " je kombinovaný zásah prořezávka - probírka. To neumím načíst."},
        {"Skup_PomRek_DomVyst", {0.3, 0}, {0.3, 0},
         " je pomístná rekonstrukce nebo domýcení výstavků. To neumím načíst."},
    };
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        PlanFixture plan;
        TPorostniSkupina* s = Skupina(plan, {30, 60});
        // Both Skup_TV_P and Skup_TV_PRO_P work on the thinning field FTV_P; the other properties
        // work on the cleaning field FPRO_P.
        const bool probirka = QByteArray(c.vlastnost).startsWith("Skup_TV");
        for (int i = 0; i < 2; ++i)
            (probirka ? Etaz(s, i)->FTV_P : Etaz(s, i)->FPRO_P) = c.pred[i];
        // Only a target that is unambiguous loads, when exactly one storey already holds the
        // measure; it receives the whole 2. No storey, several storeys, or a combined or
        // reconstruction property leave the values unchanged and produce one message.
        PisFloat(s, QLatin1String(c.vlastnost), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_DOUBLE_EQ(probirka ? Etaz(s, i)->FTV_P : Etaz(s, i)->FPRO_P, c.po[i]) << c.vlastnost << i;
        if (c.zprava) {
            ASSERT_EQ(ui->Messages().size(), 1) << c.vlastnost;
            EXPECT_EQ(ui->Messages()[0],
                      QStringLiteral(" Ve skupině ") + s->GetCeleOznaceni() + QString::fromUtf8(c.zprava));
        } else {
            EXPECT_TRUE(ui->Messages().isEmpty());
        }
    }
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, {30, 60});
    Etaz(s, 0)->FTV_P = 0.5;
    Etaz(s, 1)->FPRO_P = 0.25;
    // Reading the combined property adds thinning 0.5 in storey 0 to cleaning 0.25 in storey 1,
    // giving 0.75.
    EXPECT_DOUBLE_EQ(CtiFloat(s, QStringLiteral("Skup_TV_PRO_P")), 0.75);
    EXPECT_DOUBLE_EQ(CtiFloat(s, QStringLiteral("Skup_PomRek_DomVyst")), 0);
}

TEST_F(GroupMeasures, InterventionAreaByHatchCode)
{
    struct Case {
        int32_t srafa;
        // Pointer to the group field the hatch code is expected to fill; nullptr marks codes that
        // yield no area at all.
        double TPorostniSkupina::*pole;  // none: no area
    } cases[] = {
        {1, &TPorostniSkupina::FTO_P_P0135},        {31052, &TPorostniSkupina::FTO_P_P0135},
        {31205, &TPorostniSkupina::FTO_P_P0135},    {31106, &TPorostniSkupina::FTV_P_P0135},
        {31041, &TPorostniSkupina::FPRO_P_P0135},   {31046, &TPorostniSkupina::FTV_PRO_P_P0135},
        {31350, &TPorostniSkupina::FPomRek_DomVyst_P0135}, {0, nullptr}, {31055, nullptr}, {31001, nullptr},
    };
    for (const Case& c : cases) {
        Owned<TPorostniSkupina> s(new TPorostniSkupina);
        s->FSRAFA = c.srafa;
        // Writing 1.5 and then adding 0.25 must total 1.75 in the field chosen by the hatch code;
        // both properties read back that same total.
        PisFloat(s.get(), QStringLiteral("Pl_Zasahu_P0135"), 1.5);
        PisFloat(s.get(), QStringLiteral("Pripocti_Pl_P0135"), 0.25);
        const double ocekavane = c.pole ? 1.75 : 0;
        EXPECT_DOUBLE_EQ(CtiFloat(s.get(), QStringLiteral("Pl_Zasahu_P0135")), ocekavane) << c.srafa;
        EXPECT_DOUBLE_EQ(CtiFloat(s.get(), QStringLiteral("Pripocti_Pl_P0135")), ocekavane) << c.srafa;
        // The five fields summing to the total shows that exactly one of them received the area.
        const double soucet = s->FTO_P_P0135 + s->FTV_P_P0135 + s->FPRO_P_P0135 + s->FTV_PRO_P_P0135 +
                              s->FPomRek_DomVyst_P0135;
        EXPECT_DOUBLE_EQ(soucet, ocekavane) << c.srafa;
        if (c.pole) {
            EXPECT_DOUBLE_EQ(s.get()->*c.pole, 1.75);
        }
        s->Nuluj_P0135();
        EXPECT_DOUBLE_EQ(s->GetPl_Zasahu_P0135(), 0);
    }
}

TEST_F(GroupMeasures, InterventionAreasIntoTheGroup)
{
    ScopedRecordingUI ui;
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, {30, 90});
    Etaz(s, 0)->FTV_P = 0.1;
    plan.Pridej(QStringLiteral("DR SM"));
    // Species felling volume that is later scaled by the group's FProcTO_P0135 percentage.
    plan.Drevina()->FDR_TO = 101;
    s->FTO_P_P0135 = 1.25;
    s->FTV_P_P0135 = 0.5;
    s->FProc_P0135 = 0;      // read as 100
    s->FProcTO_P0135 = 50;
    // The compartment-level call is expected to push the group's intervention areas into its
    // storeys: felling to the oldest storey and thinning to the storey that already has thinning.
    plan.Oddeleni()->VlozPlochyZasahu_P0135();
    EXPECT_DOUBLE_EQ(s->FProc_P0135, 100);
    EXPECT_DOUBLE_EQ(Etaz(s, 1)->FTO_P, 1.25);  // the oldest storey
    EXPECT_DOUBLE_EQ(Etaz(s, 0)->FTV_P, 0.5);
    EXPECT_EQ(plan.Drevina()->FDR_TO, 50);  // 101 x 50 %, halves to even
    EXPECT_TRUE(ui->Messages().isEmpty());

    // A percentage of 0 is expected to be stored as 100, which leaves the already scaled volume of
    // 50 unchanged.
    s->FProcTO_P0135 = 0;
    s->vlozKubikyTO_P0135();
    EXPECT_DOUBLE_EQ(s->FProcTO_P0135, 100);
    EXPECT_EQ(plan.Drevina()->FDR_TO, 50);

    s->FProc_P0135 = 50;
    s->FTO_P_P0135 = 0;
    s->FTV_P_P0135 = 0;
    s->FTV_PRO_P_P0135 = 0.3;  // reported, not loaded
    s->VlozPlochyZasahu_P0135();
    // With only a combined area present, nothing loads and a single message is recorded.
    EXPECT_EQ(ui->Messages().size(), 1);
    // Clearing at the compartment level also resets the group's combined field.
    plan.Oddeleni()->Nuluj_P0135();
    EXPECT_DOUBLE_EQ(s->FTV_PRO_P_P0135, 0);
}

TEST_F(GroupMeasures, StoreyProposalsAndUrgencies)
{
    PlanFixture plan;
    Skupina(plan, {20});
    TEtaz* e = plan.Etaz();
    // Storey area 3 ha with a 1 ha felling. The expected results are cleaning over the full 3 ha
    // and thinning over 2 ha, i.e. 3 minus the felling, each with urgency "1" and one
    // intervention.
    e->FETAZ_PS = 3;
    e->FTO_P = 1;
    e->navrhniProrezavku1();
    e->navrhniProbirku1();
    EXPECT_DOUBLE_EQ(e->FPRO_P, 3);
    EXPECT_EQ(e->FPRO_NAL, QStringLiteral("1"));
    EXPECT_EQ(e->FPRO_POC, 1);
    EXPECT_DOUBLE_EQ(e->FTV_P, 2);
    EXPECT_EQ(e->FTV_NAL, QStringLiteral("1"));
    EXPECT_EQ(e->FTV_POC, 1);

    // Without a code-list container the table proposes nothing.
    e->FPRO_P = 0;
    // The text result names the missing element, and the following proposal by the table leaves
    // the cleaning area at 0.
    EXPECT_EQ(e->GetzasahDlePHS(), QStringLiteral("neni CiselKruvo"));
    e->navrhniProrezavkuDlePHS1();
    EXPECT_DOUBLE_EQ(e->FPRO_P, 0);

    // An urgency that is not a number reads its digits.
    struct Case {
        const char* nal;
        int32_t cislo;
    } cases[] = {{"1a", 1}, {"x", 0}, {"", 0}, {" 2 ", 2}, {"1 2", 12}};
    for (const Case& c : cases) {
        e->FPRO_NAL = QString::fromLatin1(c.nal);
        e->FTV_NAL = QString::fromLatin1(c.nal);
        EXPECT_EQ(e->GetPropertyIntByName(QStringLiteral("PRO_NALi")), c.cislo) << c.nal;
        EXPECT_EQ(e->GetPropertyIntByName(QStringLiteral("TV_NALi")), c.cislo) << c.nal;
    }
}

TEST_F(GroupMeasures, CleaningFromTheManagementSetTable)
{
    PlanFixture plan;
    Skupina(plan, {20});
    // The code-list container is added to the plan's top element under the name "CiselKruvo", and
    // the storey's table lookup finds it there.
    auto* kruvo = new TCiselKruvo;
    kruvo->SetName(QStringLiteral("CiselKruvo"));
    plan.Lhc()->AddElement(kruvo);
    // Management set "245" with FPOC_PROR 10, matched by the storey's FHS and looked up at the
    // storey's age of 20.
    auto* hs = new TCisHs;
    hs->FCISLO_HS = QStringLiteral("245");
    hs->FPOC_PROR = 10;
    hs->SetName(QStringLiteral("245"));
    kruvo->cisHsMN()->AddElement(hs);
    TEtaz* e = plan.Etaz();
    e->FETAZ_PS = 3;
    e->FHS = QStringLiteral("245");
    // The storey's answer must equal the container's own lookup for the same code and age.
    EXPECT_EQ(e->GetzasahDlePHS(), kruvo->zasahDlePHS(QStringLiteral("245"), 20));
    ASSERT_EQ(e->GetzasahDlePHS(), QStringLiteral("p1"));
    e->navrhniProrezavkuDlePHS1();
    EXPECT_DOUBLE_EQ(e->FPRO_P, 3);
}

TEST_F(GroupMeasures, OnlyOneRowCarriesTheStoreysArea)
{
    struct Case {
        std::vector<bool> priznaky;
        bool ma;
        int zprav;
    } cases[] = {{{}, false, 0}, {{false, true}, true, 0}, {{true, false, true, true}, true, 2}};
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        PlanFixture plan;
        Skupina(plan, {20});
        int i = 0;
        for (bool p : c.priznaky) {
            plan.Pridej(QStringLiteral("DR D%1").arg(++i));
            plan.Drevina()->FJedinaProTV_P = p;
        }
        EXPECT_EQ(plan.Etaz()->GetPropertyBooleanByName(QStringLiteral("ExistujeJedinaProTV_P")), c.ma);
        // No row sets the felling flag, so that property stays false in every case.
        EXPECT_FALSE(plan.Etaz()->GetExistujeJedinaProTO_P());
        ASSERT_EQ(ui->Messages().size(), c.zprav);
        if (c.zprav) {
            EXPECT_EQ(ui->Messages()[0], QStringLiteral("Pozor v etáži \"") + plan.Etaz()->GetCeleOznaceni() +
                                             QStringLiteral("\" je TV_P zapsána u dvou dřevin"));
        }
    }
}

TEST_F(GroupMeasures, CompartmentDeletionsAndStandCounts)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ZAL BK; BZL 1; BZL 2; JP 1"));
    TEtaz* e = plan.Etaz();
    e->FPRO_P = 1;
    e->FTV_P = 1;
    e->FTO_P = 1;
    e->FZAL_DRUH = QStringLiteral("1");
    plan.Zalesneni()->FZAL_P = 1;
    // Owner entries added to the group and to a treeless row, which smazCisloTel later removes.
    plan.Skupina()->GetNasobny_VlastnikMN()->SetNovyPrvek(
                                                                     QStringLiteral("7"));
    plan.Bezlesi()->GetNasobny_VlastnikMN()->SetNovyPrvek(
                                                                     QStringLiteral("8"));
    // Counts 4 here: the group PSK 1, the treeless rows BZL 1 and BZL 2, and JP 1.
    EXPECT_EQ(plan.Porost()->GetPropertyIntByName(QStringLiteral("PocetSkupinBezlaJPaOst")), 4);
    EXPECT_EQ(plan.Porost()->GetPropertyIntByName(QStringLiteral("NejvyssiPocetzBzlJPOst")), 2);

    // Removes felling and afforestation but leaves thinning, which is deleted by the later
    // SmazVsechnyZasahy together with cleaning.
    plan.Oddeleni()->ZrusZalesneniATezby();
    EXPECT_DOUBLE_EQ(e->FTO_P, 0);
    EXPECT_DOUBLE_EQ(e->FTV_P, 1);
    EXPECT_EQ(e->GetZalesneniMN()->GetCount(), 0);
    plan.Oddeleni()->SmazVsechnyZasahy();
    EXPECT_DOUBLE_EQ(e->FPRO_P, 0);
    EXPECT_DOUBLE_EQ(e->FTV_P, 0);

    plan.Oddeleni()->smazCisloTel();
    EXPECT_EQ(plan.Skupina()->GetNasobny_VlastnikMN()->GetCount(), 0);
    EXPECT_EQ(plan.Bezlesi()->GetNasobny_VlastnikMN()->GetCount(), 0);
}

namespace {

// A rule row for development type 1, forest type 5K, with main species SM
// (target 60) and BK (target 40) and the accompanying species JD.
TVelanRSH* PravidloRSH(TCiselKruvo* kruvo)
{
    auto* r = new TVelanRSH;
    // The rule arrays are filled from index 1. The returned pointer is not used by the callers;
    // the row only has to sit in the container's VelanRSHMN collection.
    r->TVL = 1;
    r->SLT_LT[1] = QStringLiteral("5K");
    r->HL_DR[1] = QStringLiteral("SM");
    r->ZAST_DR[1] = 60;
    r->HL_DR[2] = QStringLiteral("BK");
    r->ZAST_DR[2] = 40;
    r->V_DR[1] = QStringLiteral("JD");
    kruvo->VelanRSHMN()->AddElement(r);
    return r;
}

}  // namespace

TEST_F(GroupMeasures, SignOfTheGroupByTheNationalParkRules)
{
    struct Case {
        const char* radky;  // code share [D] per row of one storey
        const char* znak;
    } cases[] = {
        {"SM 60; BK 30; JD 10", "1"},  // every main species at 75 %, an accompanying one
        {"SM 60; BK 40", "2"},         // no accompanying species
        {"SM 40; BK 30; JD 30", "2"},  // main species at 50 % only
        {"SM 80; BK 10; JD 10", "3"},
        {"SM 60; BK 30 D; JD 10", "4"},  // a genetic class D, first row of its species
        {"SM 55; SM 5 D; BK 30; JD 10", "1"},  // D on a later row of a species: not counted
    };
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        PlanFixture plan;
        TPorostniSkupina* s = Skupina(plan, {60});
        plan.Etaz()->FETAZ_PS = 4;
        // Development type 1 and forest type "5K1" let the rule row be found; without a rule (next
        // test) the sign is "0".
        s->FCIL_HS = 1;
        s->FLT = QStringLiteral("5K1");
        auto* kruvo = new TCiselKruvo;
        kruvo->SetName(QStringLiteral("CiselKruvo"));
        plan.Lhc()->AddElement(kruvo);
        PravidloRSH(kruvo);
        int n = 0;
        // Each row text is split into the species code, its share and an optional genetic class.
        for (const QString& radek : QString::fromLatin1(c.radky).split(QStringLiteral("; "))) {
            const QStringList h = radek.split(QLatin1Char(' '));
            // A new row is always added under the name r1, r2 and so on, then fetched as the
            // current element to be filled.
            plan.Etaz()->GetDrevinaMN()->SetNovyPrvekVzdy(QStringLiteral("r%1").arg(++n));
            auto* d = static_cast<TDrevina*>(plan.Etaz()->GetDrevinaMN()->GetAktualniPrvek());
            d->FDR_ZKR = h[0];
            d->FZAST = h[1].toInt();
            if (h.size() > 2)
                d->FGEN_KLAS = h[2];
        }
        EXPECT_EQ(s->PrvniMistoPSKDleVelanRSH(), QLatin1String(c.znak)) << c.radky;
        EXPECT_TRUE(ui->Messages().isEmpty());
        // A storey of no area offers its species with no share.
        plan.Etaz()->FETAZ_PS = 0;
        // Case "4" is skipped for the zero-area check. In the other cases the shares trace as, for
        // example, "SM 40; BK 30; JD 30", where SM reaches 40/60 ≈ 67 %, below the 75 % of every
        // main species needed for "1".
        if (QByteArray(c.znak) != "4") {
            EXPECT_EQ(s->PrvniMistoPSKDleVelanRSH(), QStringLiteral("3")) << c.radky;
        }
    }
}

TEST_F(GroupMeasures, SignWithoutARuleRowAndItsNote)
{
    ScopedRecordingUI ui;
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, {60});
    EXPECT_EQ(s->PrvniMistoPSKDleVelanRSH(), QStringLiteral("0"));
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0], QStringLiteral("nenasel Radek RSH"));

    // pred is the note text before the call and po the text expected after it.
    struct Case {
        const char* pred;
        const char* po;
    } cases[] = {
        {"", "ZnakPSKDleVelan=0;"},
        {"pozn", "ZnakPSKDleVelan=0;pozn"},
        {"a;ZnakPSKDleVelan=2;b", "a;ZnakPSKDleVelan=0;b"},
        {"a ZnakPSKDleVelan=2", "a ZnakPSKDleVelan=0;2"},
    };
    for (const Case& c : cases) {
        s->FTxtNepis = QString::fromLatin1(c.pred);
        // A note without the key gets "ZnakPSKDleVelan=0;" in front. An existing "=2;" entry is
        // overwritten in place. When the key is not followed by ';', "0;" is inserted after "="
        // and the old digit remains, as in "a ZnakPSKDleVelan=0;2".
        s->PrvniMistoPSKDleVelanDoPozn();
        EXPECT_EQ(s->FTxtNepis, QLatin1String(c.po)) << c.pred;
    }
}
