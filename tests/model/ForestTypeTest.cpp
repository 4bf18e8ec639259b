// The forest-type group, site series and target management set as read, the
// prevailing forest-type group, forest type and vegetation zone of a stand
// and of a compartment, the exchange forms that fall back on them, the stand
// fills of PLT and CIL_HS from the forest type and the damage count of a
// storey.
#include "ModelTest.h"

#include "forest_base/Lescisel.h"
#include "framework/E_Class.h"
#include "platform/DatasetFactory.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/forest_base/CodeListFixtures.h"
#include "tests/support/ParadoxFixture.h"

using lhp::fixtures::PlanFixture;
using lhp::test::ParadoxFixture;
using S = TSeznamFasady;

namespace {

// Reads the property by its Latin-1 name as a string.
QString Cti(TObject* o, const char* vlastnost) { return PropertyStringOf(o, QLatin1String(vlastnost)); }

// One group to add: its site group, its forest type and its area.
struct Skup {
    const char* slt;
    const char* lt;
    double plocha;
};

// A stand "POR 1" with the given groups ("PSK 1", "PSK 2", ...).
void PridejSkupiny(TPorost* porost, std::initializer_list<Skup> skupiny)
{
    TPorostniSkupinaMN* mn = porost->GetPorostniSkupinaMN();
    // Numbering starts after the groups already present, so a second call names new groups without
    // clashing with earlier ones.
    int n = mn->GetCount();
    for (const Skup& s : skupiny) {
        mn->SetNovyPrvek(QString::number(++n));
        auto* psk = static_cast<TPorostniSkupina*>(mn->GetAktualniPrvek());
        psk->FSLT = QLatin1String(s.slt);
        psk->FLT = QLatin1String(s.lt);
        // The area is written through the property "Plocha" and not through a field.
        PisFloat(psk, QStringLiteral("Plocha"), s.plocha);
    }
}

class ForestType : public ModelTest {};

TEST_F(ForestType, SiteGroupAndSeriesFollowTheForestType)
{
    struct Case {
        const char* slt;
        const char* lt;
        const char* cteno;
        const char* rada;
    } cases[] = {{"4", "4K1", "4K", "K"}, {"", "3", "3", ""},     {" ", "", "", ""},
                 {"5A", "4K1", "5A", "A"}, {"  ", "6B2", "6B", "B"}, {"1", "", "", ""}};
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
    for (const Case& c : cases) {
        plan.Skupina()->FSLT = QLatin1String(c.slt);
        plan.Skupina()->FLT = QLatin1String(c.lt);
        EXPECT_EQ(Cti(plan.Skupina(), "SLT"), QLatin1String(c.cteno)) << c.slt << "/" << c.lt;
        EXPECT_EQ(Cti(plan.Skupina(), "STAN_RADA"), QLatin1String(c.rada)) << c.slt << "/" << c.lt;
    }
}

TEST_F(ForestType, PrevailingValuesOfAStandGoByArea)
{
    struct Case {
        const char* popis;
        std::initializer_list<Skup> skupiny;
        const char* slt;
        const char* lt;
        int32_t lvs;
    } cases[] = {
        {"sums per value", {{"3K", "3K1", 2.0}, {"4B", "4B1", 1.5}, {"3K", "3K2", 0.5}}, "3K", "3K1", 3},
        {"ties go to the first", {{"3K", "3K1", 1.0}, {"4B", "4B1", 1.0}}, "3K", "3K1", 3},
        {"zone by the first digit", {{"5A", "5A1", 1.0}, {"6B", "6B1", 3.0}}, "6B", "6B1", 6},
        {"zones of two groups add up", {{"5A", "", 1.0}, {"6B", "", 1.5}, {"5S", "", 1.0}}, "6B", "", 5},
        {"no groups", {}, "", "", 0},
        // The empty group keys its slot empty; the next new value takes the
        // slot with its area. The zone skips the empty group.
        {"empty key lends its area", {{"", "", 2.0}, {"4B", "4B1", 1.0}, {"3K", "3K1", 2.5}}, "4B", "4B1", 3},
        {"a non-digit site is no zone", {{"X1", "", 5.0}, {"2A", "", 1.0}}, "X1", "", 2},
        {"the forest type keeps its blanks", {{"3K", "3K1 ", 1.0}, {"3K", "3K1", 0.6}, {"3K", "3K1", 0.6}}, "3K", "3K1", 3},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1"));
        PridejSkupiny(plan.Porost(), c.skupiny);
        EXPECT_EQ(plan.Porost()->Prevladajici_SLT(), QLatin1String(c.slt)) << c.popis;
        EXPECT_EQ(plan.Porost()->Prevladajici_LT(), QLatin1String(c.lt)) << c.popis;
        EXPECT_EQ(plan.Porost()->Prevladajici_LVS(), c.lvs) << c.popis;
    }
}

// Stand 1 of sub-compartment a holds the non-stocked row; its own groups,
// those of stand 2 and those of sub-compartment b decide what the row reads.
TEST_F(ForestType, ExchangeFormsFallBackOnTheStandAndTheCompartment)
{
    struct Case {
        const char* popis;
        std::initializer_list<Skup> porost1, porost2, dilecB;
        const char* slt;
        const char* lt;
        int32_t lvs;
    } cases[] = {
        {"the stand's own groups", {{"3K", "3K1", 1.0}}, {{"5A", "5A1", 9.0}}, {}, "3K", "3K1", 3},
        {"the compartment without groups in the stand", {}, {{"5A", "5A1", 1.0}}, {{"6B", "6B2", 1.5}}, "6B", "6B2", 6},
        {"compartment ties go to the first stand", {}, {{"5A", "5A1", 1.0}}, {{"6B", "6B2", 1.0}}, "5A", "5A1", 5},
        {"nothing anywhere", {}, {}, {}, "", "", 0},
    };
    for (const Case& c : cases) {
        // Stand 1 of sub-compartment a holds the non-stocked row BZL 1 and the other land row JP
        // 2. Stand 2 sits beside it, and sub-compartment b with its stand 1 is added below.
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 2; POR 1; BZL 1; JP 2"));
        PridejSkupiny(plan.Porost(), c.porost1);
        PridejSkupiny(plan.Dilec()->PorostJmenem(QStringLiteral("2")), c.porost2);
        TOddeleni* odd = plan.Oddeleni();
        odd->GetDilecMN()->SetNovyPrvek(QStringLiteral("b"));
        auto* dilB = static_cast<TDilec*>(odd->GetDilecMN()->GetAktualniPrvek());
        dilB->GetPorostMN()->SetNovyPrvek(QStringLiteral("1"));
        PridejSkupiny(static_cast<TPorost*>(dilB->GetPorostMN()->GetAktualniPrvek()), c.dilecB);
        for (TLesniPlosnyPrvek* e : {static_cast<TLesniPlosnyPrvek*>(plan.Bezlesi()),
                                     static_cast<TLesniPlosnyPrvek*>(plan.JinyPozemek())}) {
            // Both kinds of row must read the same values. Only the name of the site-group form
            // differs between them.
            const bool bzl = e == plan.Bezlesi();
            EXPECT_EQ(Cti(e, bzl ? "SLT_BZL" : "SLT_JP"), QLatin1String(c.slt)) << c.popis;
            EXPECT_EQ(Cti(e, "SLT_XML"), QLatin1String(c.slt)) << c.popis;
            EXPECT_EQ(Cti(e, "LT_XML"), QLatin1String(c.lt)) << c.popis;
            EXPECT_EQ(e->GetPropertyLongIntByName(QStringLiteral("LVS_XML")), c.lvs) << c.popis;
        }
    }
}

TEST_F(ForestType, OwnValuesOfARowComeFirst)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; BZL 1"));
    PridejSkupiny(plan.Porost(), {{"3K", "3K1", 1.0}});
    TBezlesi* b = plan.Bezlesi();
    // Values stored on the row itself come before the stand's. A one-character site group "7"
    // reads "7M" from the row's own forest type.
    b->FSLT = QStringLiteral("7");
    b->FLT = QStringLiteral("7M1");
    b->FLVS = 8;
    EXPECT_EQ(Cti(b, "SLT_BZL"), QStringLiteral("7M"));
    EXPECT_EQ(Cti(b, "LT_XML"), QStringLiteral("7M1"));
    EXPECT_EQ(b->GetPropertyLongIntByName(QStringLiteral("LVS_XML")), 8);
    // A blank forest type on the row falls back on the stand's prevailing "3K1".
    b->FLT = QStringLiteral("  ");
    EXPECT_EQ(Cti(b, "LT_XML"), QStringLiteral("3K1"));
    // Writing the site-group form of the row stores the text in its own field.
    SetPropertyStringOf(b, QStringLiteral("SLT_BZL"), QStringLiteral("4B"));
    EXPECT_EQ(b->FSLT, QStringLiteral("4B"));
}

TEST_F(ForestType, TargetManagementSetAsText)
{
    struct Case {
        const char* text;
        int32_t hs;
        const char* cteno;
    } cases[] = {{"21a", 21, "21"}, {"5", 5, "05"}, {"", 0, "00"}, {"x", 0, "00"}, {" 4 3", 43, "43"}};
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
    for (const Case& c : cases) {
        // Setting 99 before each write shows that an empty or unreadable text stores 0 and does
        // not keep the old value.
        plan.Skupina()->FCIL_HS = 99;
        SetPropertyStringOf(plan.Skupina(), QStringLiteral("CHS"), QLatin1String(c.text));
        EXPECT_EQ(plan.Skupina()->FCIL_HS, c.hs) << c.text;
        EXPECT_EQ(Cti(plan.Skupina(), "CHS"), QLatin1String(c.cteno)) << c.text;
    }
}

TEST_F(ForestType, DamageRowsOfAStoreyAreCounted)
{
    // Damage rows are counted over every species of the storey: 2 for SM, 0 for BK and 1 for JD,
    // which makes 3. A storey without species counts 0.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 12; POSK 13; DR BK; DR JD; POSK 2"));
    EXPECT_EQ(plan.Etaz()->GetPropertyLongIntByName(QStringLiteral("PocetPoskozeniVEtazi")), 3);
    PlanFixture prazdny(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
    EXPECT_EQ(prazdny.Etaz()->GetPropertyLongIntByName(QStringLiteral("PocetPoskozeniVEtazi")), 0);
}

// The PLT lookups over code lists handed to the facade.
class ForestTypeLists : public ModelTest {
protected:
    // Writes a Paradox table named after the count of tables handed so far, with no key fields and
    // code page 1250, opens it and hands it to the facade for the given list. tabulky keeps each
    // table so the pointer handed over stays valid until the fixture ends.
    void Predej(S seznam, const QString& pole, std::vector<QVariantList> radky)
    {
        const QString soubor = prostredi.Dir().File(QStringLiteral("L%1.DB").arg(tabulky.size()));
        auto t = lhp::NewTable(lhp::test::WriteParadoxFixture(soubor, ParadoxFixture{pole, 0, 1250, QString(), std::move(radky)}));
        t->Open();
        GlobCiselnik->NastavSeznam(seznam, TMujTFDQueryTTable(t.get()));
        tabulky.push_back(std::move(t));
    }
    void SetUp() override
    {
        ModelTest::SetUp();
        // The forest type together with the region PLO "10" maps 3K1 to 3K, 3K2 to 3Kp and 4B1 to
        // 4Bx. The PLT list holds 3K and 3Kp only.
        Predej(S::TB_PLT_LT, QStringLiteral("LT:A6, PLO:A4, PLT:A4"),
               {{"3K1", "10", "3K"}, {"3K2", "10", "3Kp"}, {"4B1", "10", "4Bx"}});
        Predej(S::TB_PLT, QStringLiteral("Kod:A4, POPIS:A30"), {{"3K", "kyselá"}, {"3Kp", "kyselá p"}});
    }

    lhp::test::ProgramSCiselniky prostredi;
    std::vector<std::unique_ptr<lhp::Dataset>> tabulky;
};

TEST_F(ForestTypeLists, PltExchangeFormDerivesWhenPltIsMissing)
{
    struct Case {
        const char* plt;
        const char* lt;
        const char* xml;
    } cases[] = {{"***", "3K2", "0"}, {"4Ax", "3K2", "4Ax"}, {"", "3K2", "3K-"}, {" 0 ", "3K1", "3K"},
                 // Without a forest type of its own the row takes the stand's.
                 {"", "", "4B-"}};
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; BZL 1"));
    // Region 10 matches the PLO column of the table, so the lookups find their rows.
    SetPropertyStringOf(plan.Porost(), QStringLiteral("LES_OBL"), QStringLiteral("10"));
    PridejSkupiny(plan.Porost(), {{"4B", "4B1", 1.0}});
    for (const Case& c : cases) {
        plan.Bezlesi()->FPLT = QLatin1String(c.plt);
        plan.Bezlesi()->FLT = QLatin1String(c.lt);
        EXPECT_EQ(Cti(plan.Bezlesi(), "PLT_XML"), QLatin1String(c.xml)) << c.plt << "/" << c.lt;
    }
}

TEST_F(ForestTypeLists, StandFillsPltOfItsGroupsAndLandRowsButNotOtherAreas)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; BZL 1; JP 2; OST 3"));
    SetPropertyStringOf(plan.Porost(), QStringLiteral("LES_OBL"), QStringLiteral("10"));
    plan.Skupina()->FLT = QStringLiteral("3K2");
    plan.Bezlesi()->FLT = QStringLiteral("4B1");
    plan.JinyPozemek()->FLT = QStringLiteral("3K1");
    plan.Ostatni()->FLT = QStringLiteral("3K1");
    plan.Ostatni()->FPLT = QStringLiteral("x");

    // The group, the non-stocked row and the other land row take their PLT from the table through
    // their forest types. The OST row keeps its "x".
    plan.Porost()->DoplnPLTzLT();
    EXPECT_EQ(plan.Skupina()->FPLT, QStringLiteral("3Kp"));
    EXPECT_EQ(plan.Bezlesi()->FPLT, QStringLiteral("4Bx"));
    EXPECT_EQ(plan.JinyPozemek()->FPLT, QStringLiteral("3K"));
    EXPECT_EQ(plan.Ostatni()->FPLT, QStringLiteral("x"));

    // The second fill gives "3K-" and "4B-" instead, and the group is not marked as edited by it.
    plan.Porost()->DoplnPLTzLTAbyVyhovelPulcak();
    EXPECT_EQ(plan.Skupina()->FPLT, QStringLiteral("3K-"));
    EXPECT_EQ(plan.Bezlesi()->FPLT, QStringLiteral("4B-"));
    EXPECT_FALSE(plan.Skupina()->GetBylEditovan());
}

}  // namespace
