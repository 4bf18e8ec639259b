// The record view on a plan: which reads create elements and which do not,
// the forwarding writes (renaming, refusals, plain fields), the aliases, the
// values the view computes, and the register, owner and bark-beetle values.
#include <gtest/gtest.h>

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/Majetky.h"
#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "tests/fixtures/PlanFixture.h"

using lhp::fixtures::PlanFixture;

namespace {

// Fixture shared by every test below: it resets the model session before and after each test, so
// values set on the session in one test (such as the bark-beetle year) cannot reach the next. It
// also builds views on a plan, and reads or writes view fields by name, always as text.
class RecordView : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }

    // A view bound to the plan's unit.
    Owned<TLHCPrezCele> Pohled(PlanFixture& plan)
    {
        // The view reaches the plan only through FLHCpc. So a view made first still sees changes
        // made directly to the plan afterwards, as the stand and owner tests rely on.
        Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
        pohled->FLHCpc = plan.Lhc();
        return pohled;
    }
    static QString Cti(TLHCPrezCele* pohled, const char* jmeno)
    {
        // Every value comes back as text, so expectations are strings: numbers in decimal, and
        // flags as True/False for some fields and as 1/0 for others.
        return PropertyStringOf(pohled, QString::fromLatin1(jmeno));
    }
    static void Pis(TLHCPrezCele* pohled, const char* jmeno, const QString& hodnota)
    {
        SetPropertyStringOf(pohled, QString::fromLatin1(jmeno), hodnota);
    }
    static int32_t Pocet(TLesniMnozina* mn) { return mn->GetCount(); }

    // Records what is shown to the user during the test; the refusal test checks that at least one
    // message was recorded.
    lhp::ScopedRecordingUI ui;
};

// Marks a field with a colour, making the element's marks first.
void Oznac(TObecnyLesniPrvek* prvek, const QString& pole, TBarvaPole barva)
{
    // Creating the marks only when absent lets repeated calls on one element add marks to the same
    // set, as the stock tests do with two or three fields per row.
    if (!prvek->VlastnostiMN())
        prvek->VlastnostiMNCreate();
    prvek->SetBarva(pole, barva);
}

// A path from division 7 down to storey 1 of group 1a, with no species or afforestation rows.
// Tests append items such as "; DR SM" after it.
constexpr const char* kEtazBezDrevin = "ODD 7; DIL a; POR 1; PSK 1a; ETAZ 1";

}  // namespace

TEST_F(RecordView, GuardedReadsOfAMissingRowGiveTheirDefaultAndCreateNothing)
{
    // jmeno is the field read and hodnota its expected text, where null means the value is not
    // checked. The two counts are the species and afforestation rows that must exist after the
    // read.
    struct Case {
        const char* jmeno;
        const char* hodnota;
        int32_t drevinPotom;
        int32_t zalesneniPotom;
    } cases[] = {
        {"ZAST", "0", 0, 0},
        {"DR_ZKR", "   ", 0, 0},
        {"Jehlicnaty", "True", 0, 0},
        {"VYCETNI_ZAKLADNA", "0", 0, 0},
        {"DR_PUVOD_nazev", "", 0, 0},
        {"POSKOZ_D", "0", 0, 0},
        {"Jehlicnaty_ZAL", "True", 0, 0},
        {"ZAL_P_st_BAR", "-1", 0, 0},
        {"ZAL_DR", "", 0, 0},
        {"AlesponJednoZAL_P_st_BAR", "0", 0, 0},
        // Created-mode reads without a guard add a placeholder row.
        {"ZAST_BAR", "-1", 1, 0},
        {"BON_A_BAR", "-1", 1, 0},
        {"StihlKoef", nullptr, 1, 0},
    };
    // Each case reads on a fresh plan, so a row created by one read cannot hide a creation caused
    // by the next one.
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtazBezDrevin));
        auto pohled = Pohled(plan);
        const QString hodnota = Cti(pohled.get(), c.jmeno);
        // StihlKoef has no expected value; only its effect on the row counts is checked.
        if (c.hodnota) {
            EXPECT_EQ(hodnota, QString::fromLatin1(c.hodnota)) << c.jmeno;
        }
        EXPECT_EQ(Pocet(plan.Etaz()->GetDrevinaMN()), c.drevinPotom) << c.jmeno;
        EXPECT_EQ(Pocet(plan.Etaz()->GetZalesneniMN()), c.zalesneniPotom) << c.jmeno;
    }
}

TEST_F(RecordView, CreatedReadsAddTheMissingLevels)
{
    PlanFixture plan;
    auto pohled = Pohled(plan);
    // On an empty plan, reading ODD leaves exactly one division, and reading BZL leaves a stand
    // holding one non-forest row, as the counts show.
    EXPECT_EQ(Cti(pohled.get(), "ODD"), "0");
    EXPECT_EQ(Pocet(plan.Lhc()->GetOddeleniMN()), 1);
    EXPECT_EQ(Cti(pohled.get(), "BZL"), "0");
    TPorost* porost = plan.Lhc()->GetPorostkdyzJe();
    ASSERT_NE(porost, nullptr);
    EXPECT_EQ(Pocet(porost->GetBezlesiMN()), 1);
}

TEST_F(RecordView, APresentReadMakesTheLastRowCurrent)
{
    PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; DR SM; DR BK; DR JD");
    TLesniMnozina* dreviny = plan.Etaz()->GetDrevinaMN();
    // Clearing the current row first shows that the read itself picks the last of the three rows,
    // JD, and makes it current without adding a fourth.
    dreviny->NastavPoleAktualniho(nullptr);
    auto pohled = Pohled(plan);
    EXPECT_EQ(Cti(pohled.get(), "DR_ZKR"), "JD");
    EXPECT_EQ(dreviny->GetAktualniPrvek(), dreviny->Get(2));
    EXPECT_EQ(Pocet(dreviny), 3);
}

TEST_F(RecordView, WritingADesignationRenamesTheElementThroughThePlanWriter)
{
    struct Case {
        const char* jmeno;
        const char* hodnota;
        // Picks, from each case's fresh plan, the element the field renames. PSK and PSK_XML both
        // rename the stand group.
        TElement* (*prvek)(PlanFixture&);
    } cases[] = {
        {"ODD", "9", [](PlanFixture& p) -> TElement* { return p.Oddeleni(); }},
        {"DIL", "b", [](PlanFixture& p) -> TElement* { return p.Dilec(); }},
        {"POR", "2", [](PlanFixture& p) -> TElement* { return p.Porost(); }},
        {"PSK", "2b", [](PlanFixture& p) -> TElement* { return p.Skupina(); }},
        {"PSK_XML", "3c", [](PlanFixture& p) -> TElement* { return p.Skupina(); }},
        {"ETAZ", "2", [](PlanFixture& p) -> TElement* { return p.Etaz(); }},
        {"DR_ZKR", "BK", [](PlanFixture& p) -> TElement* { return p.Drevina(); }},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; DR SM");
        auto pohled = Pohled(plan);
        TElement* prvek = c.prvek(plan);
        // Whatever word precedes the first blank in the name before the write; the write must keep
        // it and change only what follows the blank.
        const QString predpona = prvek->GetName().section(QLatin1Char(' '), 0, 0);
        Pis(pohled.get(), c.jmeno, QString::fromLatin1(c.hodnota));
        // Both reads are trimmed, so padding kept by the writer does not fail the comparison.
        EXPECT_EQ(Cti(pohled.get(), c.jmeno).trimmed(), QString::fromLatin1(c.hodnota)) << c.jmeno;
        // The set's prefix, a blank and the value as the writer stored it.
        EXPECT_TRUE(prvek->GetName().startsWith(predpona + ' ')) << c.jmeno;
        EXPECT_EQ(prvek->GetName().mid(predpona.size() + 1).trimmed(), QString::fromLatin1(c.hodnota)) << c.jmeno;
    }
}

TEST_F(RecordView, AStandGroupDesignationAlreadyTakenIsRefused)
{
    PlanFixture plan("ODD 7; DIL a; POR 1; PSK 1a; PSK 1b");
    auto pohled = Pohled(plan);
    const QString jmeno = plan.Skupina()->GetName();
    // The group the view reads is 1b, so writing 1a would give it its sibling's name. The name
    // stays as it was and the user gets a message.
    Pis(pohled.get(), "PSK", QStringLiteral("1a"));
    EXPECT_EQ(Cti(pohled.get(), "PSK").trimmed(), "1b");
    EXPECT_EQ(plan.Skupina()->GetName(), jmeno);
    EXPECT_FALSE(ui->Messages().isEmpty());
}

TEST_F(RecordView, PlainFieldsAreWrittenWithoutAnEditedMark)
{
    PlanFixture plan(kEtazBezDrevin);
    auto pohled = Pohled(plan);
    Pis(pohled.get(), "ODD_ID", QStringLiteral("33"));
    Pis(pohled.get(), "KAT_SPEC", QStringLiteral("4"));
    EXPECT_EQ(plan.Oddeleni()->GetPropertyIntByName(QStringLiteral("ODD_ID")), 33);
    EXPECT_EQ(plan.Porost()->GetPropertyIntByName(QStringLiteral("KAT_SPEC")), 4);
    // These writes store the value but leave the element's edited flag false.
    EXPECT_FALSE(plan.Oddeleni()->GetBylEditovan());
    EXPECT_FALSE(plan.Porost()->GetBylEditovan());
    // Read-only rows are not written through the view.
    Pis(pohled.get(), "LHC_KOD", QStringLiteral("12"));
    // The unit's code is 0 on a fresh plan, so 0 after the write shows the value was not stored on
    // the unit.
    EXPECT_EQ(plan.Lhc()->FLHC_KOD, 0);
}

TEST_F(RecordView, AliasesGiveTheSameValue)
{
    // OST 3 and the unit and stand values set below give every alias pair something to read, so
    // equality cannot pass on two empty strings.
    PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; OST 3");
    plan.Lhc()->FLHP_OD = QStringLiteral("2019");
    plan.Lhc()->FLHP_DO = QStringLiteral("2028");
    plan.Lhc()->FLHP_Z_LIC = QStringLiteral("L1");
    SetPropertyStringOf(plan.Ostatni(), QStringLiteral("OST_VYUZ"), QStringLiteral("cesta"));
    SetPropertyStringOf(plan.Porost(), QStringLiteral("ORG_UROVEN2"), QStringLiteral("12"));
    auto pohled = Pohled(plan);
    const char* dvojice[][2] = {
        {"ODD", "ODDEL"},       {"LHP_OD", "LHO_OD"},       {"LHP_DO", "LHO_DO"},
        {"LHP_Z_LIC", "LHO_Z_LIC"}, {"OST", "OP"},          {"OST_VYUZ", "OP_VYUZ"},
        {"PROC_HS", "ProcentoTODleObmObn"}, {"ORG_UROVEN2", "ORG_UR2"},
    };
    for (const auto& d : dvojice) {
        EXPECT_EQ(Cti(pohled.get(), d[0]), Cti(pohled.get(), d[1])) << d[0];
        EXPECT_FALSE(Cti(pohled.get(), d[0]).isEmpty()) << d[0];
    }
    EXPECT_EQ(Cti(pohled.get(), "LHO_DO"), "2028");
    EXPECT_EQ(Cti(pohled.get(), "OP"), "3");
}

TEST_F(RecordView, ColourCodesOfFields)
{
    struct Case {
        const char* jmeno;
        TBarvaPole barva;  // 0: no mark
        const char* hodnota;
    } cases[] = {
        {"MAJ_KOD_BAR", BarvaModra, "5"}, {"MAJ_KOD_BAR", BarvaZluta, "2"}, {"MAJ_KOD_BAR", 0, "-1"},
        {"HOSP_ZP_BAR", BarvaBila, "1"},  {"ETAZ_PS_BAR", BarvaInfoPozadi, "0"},
        {"MZDs_BAR", BarvaModra, "5"},    {"ZAST_BAR", BarvaModra, "5"}, {"BON_A_BAR", BarvaZluta, "2"},
        {"ZAL_P_st_BAR", BarvaModra, "5"}, {"AlesponJednoZAL_P_st_BAR", BarvaModra, "5"},
        {"AlesponJednoZAL_P_st_BAR", BarvaZluta, "0"},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; DR SM; ZAL BK");
        const QString jmeno = QString::fromLatin1(c.jmeno);
        // The field marked is the read name without its four-character _BAR suffix, e.g.
        // MAJ_KOD_BAR gives MAJ_KOD. The AlesponJedno reading takes its marks from ZAL_P_st
        // instead.
        const QString pole = jmeno.startsWith(QLatin1String("Alespon")) ? QStringLiteral("ZAL_P_st")
                                                                        : jmeno.left(jmeno.size() - 4);
        TObecnyLesniPrvek* prvky[] = {plan.Porost(), plan.Skupina(), plan.Etaz(), plan.Drevina(), plan.Zalesneni()};
        // Every element from stand down to afforestation row that has the field gets the mark, so
        // the view finds it at whatever level it reads.
        if (c.barva != 0)
            for (TObecnyLesniPrvek* prvek : prvky)
                if (PropertyIndexOf(prvek, pole) >= 0)
                    Oznac(prvek, pole, c.barva);
        auto pohled = Pohled(plan);
        // In this table blue reads 5, yellow 2, white 1, the info background 0 and an unmarked
        // field -1. AlesponJednoZAL_P_st_BAR gives 5 for blue but 0 for yellow.
        EXPECT_EQ(Cti(pohled.get(), c.jmeno), QString::fromLatin1(c.hodnota)) << c.jmeno << " " << c.barva;
    }
}

TEST_F(RecordView, StoreyValues)
{
    struct Case {
        const char* plan;
        const char* jmeno;
        const char* hodnota;
    } cases[] = {
        {"", "JeToHolina", "1"},
        {"DR SM", "JeToHolina", "0"},
        {"", "PosledniDrevina", "0"},
        {"DR SM", "PosledniDrevina", "1"},
        {"DR SM; DR BK; DR JD", "PosledniDrevina", "1"},
        {"", "VyskaAVekVPoradku", "1"},
        {"", "SediBarvaZasob_a_M_Z_ZASOBY", "1"},
        {"", "OddDilPorPskEtMinus", "---7a1 1a 1 "},
        {"", "PSK_CELEOZNACENI", "7a1a"},
    };
    for (const Case& c : cases) {
        // An empty plan text leaves the storey without species, which is what makes JeToHolina 1
        // and PosledniDrevina 0.
        PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; " + c.plan);
        auto pohled = Pohled(plan);
        EXPECT_EQ(Cti(pohled.get(), c.jmeno), QString::fromLatin1(c.hodnota)) << c.jmeno << " / " << c.plan;
    }

    // The current row decides whether it is the last one; without a storey
    // there is no last row.
    PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; DR SM; DR BK; DR JD");
    auto pohled = Pohled(plan);
    // Making the middle of three rows current gives 0, so the test is on the current row, not on
    // the row count.
    plan.Etaz()->GetDrevinaMN()->SetAktualniPrvek(plan.Etaz()->GetDrevinaMN()->Get(1));
    EXPECT_EQ(Cti(pohled.get(), "PosledniDrevina"), "0");
    // This plan stops at the stand group, so there is no storey. The read must give 0 without
    // creating one, as the storey count after it shows.
    PlanFixture bezEtaze("ODD 1234; DIL a; POR 1; PSK 1a");
    auto pohled2 = Pohled(bezEtaze);
    EXPECT_EQ(Cti(pohled2.get(), "PosledniDrevina"), "0");
    EXPECT_EQ(Pocet(bezEtaze.Skupina()->GetEtazMN()), 0);
    // The division fills four places: 7 was led by three dashes before, and 1234 fills them all.
    EXPECT_TRUE(Cti(pohled2.get(), "OddDilPorPskEtMinus").startsWith(QLatin1String("1234a1 1a")));
}

TEST_F(RecordView, StockColourTests)
{
    struct Case {
        int32_t metoda;                 // M_Z_ZASOBY of the storey
        const char* modreZast;          // per row: 'M' blue ZAST, 'Z' yellow, '-' none
        const char* modreVyc;           // per row: blue VYCETNI_ZAKLADNA
        // vybLes is the stand's Vyb_Les text. sedi and konflikt are the expected
        // SediBarvaZasob_a_M_Z_ZASOBY and KonfliktBarevVZasobach readings.
        const char* vybLes;
        const char* sedi;
        const char* konflikt;
    } cases[] = {
        {4, "MM", "--", "", "1", "0"},
        {4, "MZ", "--", "", "0", "0"},
        {0, "--", "--", "", "1", "0"},
        {3, "--", "MM", "", "1", "0"},
        {3, "M-", "M-", "", "0", "1"},
        {3, "M-", "M-", "A", "0", "0"},
    };
    // With method 4 the stock agrees only when both rows have a blue ZAST ("MM" gives 1, "MZ" 0).
    // With method 3 both rows need a blue VYCETNI_ZAKLADNA; the mixed "M-" rows read as a conflict
    // unless Vyb_Les is A.
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; DR SM; DR BK");
        plan.Etaz()->SetPropertyIntByName(QStringLiteral("M_Z_ZASOBY"), c.metoda);
        plan.Porost()->SetPropertyStringByName(QStringLiteral("Vyb_Les"), QString::fromLatin1(c.vybLes));
        TLesniMnozina* dreviny = plan.Etaz()->GetDrevinaMN();
        // Both rows get a yellow DR_ZAS_HA. Character i of each pattern then decides the ZAST and
        // VYCETNI_ZAKLADNA marks of row i.
        for (int32_t i = 0; i < 2; ++i) {
            auto* d = static_cast<TObecnyLesniPrvek*>(dreviny->Get(i));
            Oznac(d, QStringLiteral("DR_ZAS_HA"), BarvaZluta);
            if (c.modreZast[i] != '-')
                Oznac(d, QStringLiteral("ZAST"), c.modreZast[i] == 'M' ? BarvaModra : BarvaZluta);
            if (c.modreVyc[i] == 'M')
                Oznac(d, QStringLiteral("VYCETNI_ZAKLADNA"), BarvaModra);
        }
        // The first row is made current before the view reads, so the readings are taken on it.
        dreviny->SetAktualniPrvek(dreviny->Get(0));
        auto pohled = Pohled(plan);
        EXPECT_EQ(Cti(pohled.get(), "SediBarvaZasob_a_M_Z_ZASOBY"), QString::fromLatin1(c.sedi))
            << c.metoda << c.modreZast << c.modreVyc;
        EXPECT_EQ(Cti(pohled.get(), "KonfliktBarevVZasobach"), QString::fromLatin1(c.konflikt))
            << c.metoda << c.modreZast << c.modreVyc << c.vybLes;
    }

    // The previous row's first hand-entered stock field.
    struct Predchozi {
        const char* pole;
        const char* hodnota;
    } predchozi[] = {{"ZAST", "0"}, {"DR_ZAS_CEL", "2"}, {"VYCETNI_ZAKLADNA", "4"}, {"", "7"}};
    for (const Predchozi& c : predchozi) {
        PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; DR SM; DR BK");
        TLesniMnozina* dreviny = plan.Etaz()->GetDrevinaMN();
        auto* prvni = static_cast<TObecnyLesniPrvek*>(dreviny->Get(0));
        Oznac(prvni, QStringLiteral("POCET_KMENU"), BarvaZluta);
        // An empty pole adds only the yellow POCET_KMENU mark, and the reading is 7.
        if (*c.pole)
            Oznac(prvni, QString::fromLatin1(c.pole), BarvaModra);
        auto pohled = Pohled(plan);
        // Read before the first row is made current, the previous hand-entered row is the first
        // one. Expected: 0 for ZAST, 2 for DR_ZAS_CEL and 4 for VYCETNI_ZAKLADNA.
        EXPECT_EQ(Cti(pohled.get(), "PredchZadZasob"), QString::fromLatin1(c.hodnota)) << c.pole;
        dreviny->SetAktualniPrvek(prvni);
        // With the first row current there is no earlier row, and every case reads 0.
        EXPECT_EQ(Cti(pohled.get(), "PredchZadZasob"), "0") << c.pole;
    }
}

TEST_F(RecordView, DamageSumsOfTheStorey)
{
    // Two species rows with shares 60 and 40; damage rows by kind and extent.
    PlanFixture plan(QString::fromLatin1(kEtazBezDrevin) + "; DR SM; POSK 26; POSK 17; DR BK; POSK 26");
    TLesniMnozina* dreviny = plan.Etaz()->GetDrevinaMN();
    auto* sm = static_cast<TDrevina*>(dreviny->Get(0));
    auto* bk = static_cast<TDrevina*>(dreviny->Get(1));
    sm->SetPropertyIntByName(QStringLiteral("ZAST"), 60);
    bk->SetPropertyIntByName(QStringLiteral("ZAST"), 40);
    auto posk = [](TDrevina* d, int32_t i) { return static_cast<TObecnyLesniPrvek*>(d->GetPoskozeniMN()->Get(i)); };
    posk(sm, 0)->SetPropertyIntByName(QStringLiteral("POSKOZ_R"), 50);
    posk(sm, 1)->SetPropertyIntByName(QStringLiteral("POSKOZ_R"), 10);
    posk(bk, 0)->SetPropertyIntByName(QStringLiteral("POSKOZ_R"), 25);
    auto pohled = Pohled(plan);

    // Shares weight the extents: 60 x 50 / 100 = 30 on SM, plus 40 x 25 / 100 = 10 on BK, gives 40
    // for kind 26.
    EXPECT_EQ(Cti(pohled.get(), "POSKOZ_R26ZaEtaz"), "40");
    // Adding kind 17 on SM, 60 x 10 / 100 = 6, gives 30 + 10 + 6 = 46.
    EXPECT_EQ(Cti(pohled.get(), "POSKOZ_R26_17ZaEtaz"), "46");
    // On the second row the kind was met on the first: 0; on the first row
    // the storey's total.
    dreviny->SetAktualniPrvek(bk);
    EXPECT_EQ(Cti(pohled.get(), "POSKOZ_RZaEtaz"), "0");
    // POSKOZ_R26 is the current species row's own unweighted extent of kind 26: 25 on BK here and
    // 50 on SM below.
    EXPECT_EQ(Cti(pohled.get(), "POSKOZ_R26"), "25");
    dreviny->SetAktualniPrvek(sm);
    // SM's current damage row is its kind-26 row, and the reading equals the storey total of 40
    // for that kind.
    sm->GetPoskozeniMN()->SetAktualniPrvek(posk(sm, 0));
    EXPECT_EQ(Cti(pohled.get(), "POSKOZ_RZaEtaz"), "40");
    EXPECT_EQ(Cti(pohled.get(), "POSKOZ_R26"), "50");

    // A stand without stand groups gives 0 and creates none.
    PlanFixture prazdny("ODD 1; DIL a; POR 1");
    auto pohled2 = Pohled(prazdny);
    // The plan stops at the stand, so the read has no stand group to descend into.
    EXPECT_EQ(Cti(pohled2.get(), "POSKOZ_R26ZaEtaz"), "0");
    EXPECT_EQ(Pocet(prazdny.Porost()->GetPorostniSkupinaMN()), 0);
}

TEST_F(RecordView, StandValues)
{
    PlanFixture plan(kEtazBezDrevin);
    auto pohled = Pohled(plan);
    // With no species rows, the abbreviation reads as the text nil.
    EXPECT_EQ(Cti(pohled.get(), "ZkrUznDr"), "nil");
    EXPECT_EQ(Cti(pohled.get(), "ExistujeZVL_ST_5"), "False");
    Pis(pohled.get(), "ZVL_STATUT", QStringLiteral("5"));
    EXPECT_EQ(Cti(pohled.get(), "ExistujeZVL_ST_5"), "True");
    // 50 stays False after writing 5, so the test is on the whole value, not on its first digits.
    EXPECT_EQ(Cti(pohled.get(), "ExistujeZVL_ST_50"), "False");
    EXPECT_EQ(Cti(pohled.get(), "ZVL_STAT"), "5");

    // The slash-separated text becomes two category rows on the stand, and reading joins them back
    // into the same text.
    Pis(pohled.get(), "KategorieVcetnePrekryvu", QStringLiteral("10a/21b"));
    EXPECT_EQ(Cti(pohled.get(), "KategorieVcetnePrekryvu"), "10a/21b");
    EXPECT_EQ(Pocet(plan.Porost()->GetKategorie1MN()), 2);

    // Set on the stand after the view exists; the view sees it. Only a capital A counts, and
    // lower-case a reads 0.
    plan.Porost()->SetPropertyStringByName(QStringLiteral("Vyb_Les"), QStringLiteral("A"));
    EXPECT_EQ(Cti(pohled.get(), "Vyberny_LES"), "1");
    plan.Porost()->SetPropertyStringByName(QStringLiteral("Vyb_Les"), QStringLiteral("a"));
    EXPECT_EQ(Cti(pohled.get(), "Vyberny_LES"), "0");
}

TEST_F(RecordView, OwnerRegisterValuesAndPiecesOfTheOwnerName)
{
    PlanFixture plan(kEtazBezDrevin);
    // The container, named CiselKruvo and added to the holder, holds in its majetky set the owner
    // row the view looks up.
    auto* kontejner = new TCiselKruvo;
    kontejner->SetName(QStringLiteral("CiselKruvo"));
    plan.Drzitel()->AddElement(kontejner);
    auto* majetek = new Tmajetky;
    // The padded code " 5 " still matches the stand's "5", as the reads below show.
    majetek->SetText(TMajetekText::MAJ_KOD_C, QStringLiteral(" 5 "));
    majetek->SetText(TMajetekText::MAJ_DRUH_C, QStringLiteral("1"));
    majetek->SetText(TMajetekText::LV_C, QStringLiteral("123"));
    majetek->SetText(TMajetekText::LES_URAD_nazev_C1, QStringLiteral("Úřad"));
    majetek->FTEZB_VYP_C = 77;
    kontejner->majetkyMN()->AddElement(majetek);
    plan.Porost()->FMAJ_KOD = QStringLiteral("5");
    plan.Porost()->FMAJ_DRUH = 1;
    auto pohled = Pohled(plan);
    EXPECT_EQ(Cti(pohled.get(), "LV_C"), "123");
    EXPECT_EQ(Cti(pohled.get(), "LES_URAD_nazev_C"), "Úřad");
    EXPECT_EQ(Cti(pohled.get(), "TEZB_VYP_C"), "77");

    // Another owner kind matches no row.
    plan.Porost()->FMAJ_DRUH = 2;
    EXPECT_EQ(Cti(pohled.get(), "LV_C"), "");
    EXPECT_EQ(Cti(pohled.get(), "TEZB_VYP_C"), "0");
    EXPECT_EQ(Cti(pohled.get(), "LesniPoz_C"), "0");
    plan.Porost()->FMAJ_DRUH = 1;

    struct Case {
        int delka;
        int kus1, kus2, kus3;
    } cases[] = {
        {10, 10, 0, 0}, {255, 255, 0, 0}, {256, 255, 1, 0}, {510, 255, 255, 0},
        {511, 255, 255, 1}, {800, 255, 255, 255},
    };
    // Names repeat the letters a to z up to the given length. The view splits them into pieces of
    // at most 255 characters, e.g. 511 gives 255, 255 and 1. Anything past three pieces is
    // dropped, so 800 keeps 765.
    for (const Case& c : cases) {
        QString nazev;
        for (int i = 0; i < c.delka; ++i)
            nazev += QChar(u'a' + i % 26);
        // The row changes after the view exists, and each read sees the current name.
        majetek->SetText(TMajetekText::MAJ_NAZ_C, nazev);
        const QString k1 = Cti(pohled.get(), "MAJ_NAZ1");
        const QString k2 = Cti(pohled.get(), "MAJ_NAZ2");
        const QString k3 = Cti(pohled.get(), "MAJ_NAZ3");
        EXPECT_EQ(k1.size(), c.kus1) << c.delka;
        EXPECT_EQ(k2.size(), c.kus2) << c.delka;
        EXPECT_EQ(k3.size(), c.kus3) << c.delka;
        EXPECT_EQ(k1 + k2 + k3, nazev.left(765)) << c.delka;
    }
}

TEST_F(RecordView, RegisterRowAndBarkBeetleValues)
{
    PlanFixture plan(kEtazBezDrevin);
    auto pohled = Pohled(plan);
    // No register attached: the bark-beetle months read 0.
    EXPECT_EQ(Cti(pohled.get(), "KonStavKurovce0"), "0");
    EXPECT_EQ(Cti(pohled.get(), "PrirustekKurovce12"), "0");

    // registr keeps the set alive for the test. The view reaches it only through the unit, once
    // SetRadekLHEvidenceMN has attached it.
    Owned<TRadekLHEvidenceMN> registr(new TRadekLHEvidenceMN);
    auto* radek = new TRadekLHEvidence;
    radek->FODD = 7;
    radek->FDIL = QStringLiteral("a");
    radek->FPOR = QStringLiteral("1");
    radek->FPSK = QStringLiteral("1a");
    radek->FETAZ = QStringLiteral("1");
    radek->FRok = 2021;
    radek->FMesic = 4;
    radek->FVykon = 12;
    radek->FPodVykon = 3;
    radek->FPlocha = 0.25;
    radek->FPoznamka = QStringLiteral("výsadba");
    radek->FJeMZD = QStringLiteral("ANO");
    registr->AddElement(radek);
    // The register's current row, being the storey's, becomes the storey's
    // current row.
    registr->SetAktualniPrvek(radek);
    plan.Lhc()->SetRadekLHEvidenceMN(registr.get());
    struct Case {
        const char* jmeno;
        const char* hodnota;
    } cases[] = {
        {"Rok_EV", "2021"}, {"Mesic_EV", "4"}, {"Kod_EV", "12003"}, {"Vykon", "12"},
        {"Plocha_EV", "0,25"}, {"Poznamka_EV", "výsadba"}, {"JeMZD_EV", "ANO"},
        {"NazevCinnosti", "*zz1*12003"}, {"KonStavKurovce0", "0"}, {"UbytekKurovce3", "0"},
    };
    // Kod_EV 12003 combines FVykon 12 with FPodVykon 3. Plocha_EV prints 0.25 with a decimal
    // comma. Until a bark-beetle year is set, the months still read 0.
    for (const Case& c : cases)
        EXPECT_EQ(Cti(pohled.get(), c.jmeno), QString::fromUtf8(c.hodnota)) << c.jmeno;

    // The balance of the session's bark-beetle year: carried over from
    // earlier years into month 0, a row after the 15th counted in the next
    // month, quantities rounded half to even.
    struct Pohyb {
        int32_t rok, mesic, den, vykon, podVykon;
        double mnozstvi;
    } pohyby[] = {
        {2020, 5, 1, 700, 0, 10.4}, {2021, 3, 20, 700, 0, 5}, {2021, 6, 1, 111, 5, 2.5}, {2022, 1, 1, 700, 0, 9},
    };
    for (const Pohyb& p : pohyby) {
        auto* r = new TRadekLHEvidence;
        r->FRok = p.rok;
        r->FMesic = p.mesic;
        r->FDen = p.den;
        r->FVykon = p.vykon;
        r->FPodVykon = p.podVykon;
        r->FMnozstvi = p.mnozstvi;
        registr->AddElement(r);
    }
    // With the year 2021, the 2020 row's 10.4 rounds to 10 and opens month 0. The 5 entered on 20
    // March counts in April, so month 3 adds 0, month 4 adds 5, and the balance is 15. The 2.5 of
    // the 111 row in June rounds half to even to 2, leaving 13. The 2022 row falls outside the
    // year, so December still reads 13.
    lhp::ModelSession().RokKurovce = 2021;
    const Case kurovec[] = {
        {"KonStavKurovce0", "10"}, {"PrirustekKurovce3", "0"}, {"PrirustekKurovce4", "5"},
        {"KonStavKurovce4", "15"}, {"UbytekKurovce6", "2"},    {"KonStavKurovce6", "13"},
        {"KonStavKurovce12", "13"},
    };
    for (const Case& c : kurovec)
        EXPECT_EQ(Cti(pohled.get(), c.jmeno), QString::fromUtf8(c.hodnota)) << c.jmeno;
}
