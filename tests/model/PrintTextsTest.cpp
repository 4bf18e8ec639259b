// The texts that prints and the plan of care build from plan values: the
// stand's lines joined, the marked parts of a group's note, the group
// designation from its storeys, a storey's interventions, urgency and
// afforestation, the urgency scales, and damage in numbers.
#include "model/E_LesOdd.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using PrintTexts = ModelTest;

}  // namespace

// The stand's lines come out in four forms, all of them empty for a stand without lines.
TEST_F(PrintTexts, TheStandLinesInOneTextWithTheirSeparators)
{
    PlanFixture plan("ODD 1; DIL a; POR 1");
    TPorost* p = plan.Porost();
    for (const char* v : {"POR_TEXT_1Radek", "POR_TEXT_Vse", "POR_TEXT_Xml", "POR_TEXT_Vse_BezZavin"})
        EXPECT_EQ(p->GetPropertyStringByName(QLatin1String(v)), QString()) << v;

    // GetPOR_TEXT gives the line list itself, so assigning to it replaces the lines.
    p->GetPOR_TEXT() = QStringList{" r1 ", "r2", "r3", "r4", "", "r6", "r7 "};
    // The first line is given untrimmed.
    EXPECT_EQ(p->GetPropertyStringByName("POR_TEXT_1Radek"), QStringLiteral(" r1 "));
    // For these seven lines (the fifth one empty), the joined and exchange forms trim the lines
    // and join them with blanks and the "@$&" separator as shown.
    const QString vse = QStringLiteral("r1 r2 r3@$&r4@$& r6@$&r7");
    EXPECT_EQ(p->GetPropertyStringByName("POR_TEXT_Vse"), vse);
    EXPECT_EQ(p->GetPropertyStringByName("POR_TEXT_Xml"), vse);
    // This form puts two blanks between lines, so the empty line leaves four.
    EXPECT_EQ(p->GetPropertyStringByName("POR_TEXT_Vse_BezZavin"),
              QStringLiteral("r1  r2  r3  r4    r6  r7"));

    // The exchange form writes as the joined form does.
    p->SetPropertyStringByName("POR_TEXT_Xml", QStringLiteral("a@$&b"));
    // The written text is split at "@$&" into one line per part.
    EXPECT_EQ(p->GetPOR_TEXT(), (QStringList{"a", "b"}));
}

// The note is split at the "NMD:" and "DTO:" markers. Text before the first marker is the note
// proper, and each marker's text runs to the next marker or the end with its blanks kept. For
// example, "x NMD: a DTO: b" gives " a ", " b" and "x ".
TEST_F(PrintTexts, TheMarkedPartsOfAGroupNote)
{
    struct Pripad {
        const char* text;
        bool pritomen;
        const char* nmd;
        const char* dto;
        const char* poznamka;
    } pripady[] = {
        {"x NMD: a DTO: b", true, " a ", " b", "x "},
        {"x DTO: b NMD: a", true, " a", " b ", "x "},
        {"pozn DTO:b", true, "", "b", "pozn "},
        {"jen NMD:a", true, "a", "", "jen "},
        {"nic", false, "", "", "nic"},
        {"", false, "", "", ""},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1");
        TPorostniSkupina* s = plan.Skupina();
        s->FPSK_TEXT = QString::fromUtf8(c.text);
        // True if either marker is present; without markers the whole text is the note.
        EXPECT_EQ(s->GetPropertyBooleanByName("JePritomenNMD_DTO"), c.pritomen) << c.text;
        EXPECT_EQ(s->GetPropertyStringByName("NMD_Text"), QString::fromUtf8(c.nmd)) << c.text;
        EXPECT_EQ(s->GetPropertyStringByName("DTO_Text"), QString::fromUtf8(c.dto)) << c.text;
        EXPECT_EQ(s->GetPropertyStringByName("Poznamka_Text"), QString::fromUtf8(c.poznamka)) << c.text;
    }
}

// PSKzEtazi3 joins the storeys by "/" in set order, with the second " 1 " given only once.
// ProKont1 lists all four.
TEST_F(PrintTexts, GroupDesignationsFromTheStoreys)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 2; ETAZ 1a; ETAZ 1");
    TPorostniSkupina* s = plan.Skupina();
    // A second storey 1 as a store may hold it (the set refuses the name).
    auto* dalsi = new TEtaz;
    s->GetEtazMN()->AddElement(dalsi);
    dalsi->FETAZ = QStringLiteral(" 1 ");
    EXPECT_EQ(s->GetPropertyStringByName("PSKzEtazi3"), QStringLiteral(" 2 / 1a/ 1 "));
    // Later storeys first, one trailing blank dropped.
    EXPECT_EQ(s->GetPropertyStringByName("PSKzEtaziProKont1"), QStringLiteral(" 1/ 1/ 1a/ 2"));

    // Designations not below "ZZZ" or not above three blanks are left out.
    PlanFixture okraje("ODD 1; DIL a; POR 1; PSK 1");
    for (const char* o : {"ZZZ", "   ", " 3 "}) {
        auto* e = new TEtaz;
        okraje.Skupina()->GetEtazMN()->AddElement(e);
        e->FETAZ = QLatin1String(o);
    }
    // "ZZZ" and three blanks are left out, leaving " 3 ".
    EXPECT_EQ(okraje.Skupina()->GetPSKzEtazi3(), QStringLiteral(" 3 "));
    PlanFixture bez("ODD 1; DIL a; POR 1; PSK 1");
    // Without storeys both designations are empty.
    EXPECT_EQ(bez.Skupina()->GetPSKzEtazi3(), QString());
    EXPECT_EQ(bez.Skupina()->GetPSKzEtaziProKont1(), QString());
}

// The four urgency fields share one mapping onto the exchange and management scales. Only "0" to
// "5" are mapped: "4" gives "1" and "2", while "7", " 1" and "x" give empty.
TEST_F(PrintTexts, UrgencyScales)
{
    struct Pripad {
        const char* ulozeny;
        const char* xml;
        const char* hosp;
    } pripady[] = {
        {"", "", ""},   {"0", "0", "3"}, {"1", "1", "1"}, {"2", "0", "2"}, {"3", "0", "3"},
        {"4", "1", "2"}, {"5", "0", "1"}, {"7", "", ""},  {" 1", "", ""},  {"x", "", ""},
    };
    const char* pole[] = {"PRO_NAL", "TV_NAL", "TO_NAL", "TVYB_NAL"};
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TEtaz* e = plan.Etaz();
    for (const Pripad& c : pripady)
        for (const char* f : pole) {
            const QString jmeno = QLatin1String(f);
            e->SetPropertyStringByName(jmeno, QLatin1String(c.ulozeny));
            EXPECT_EQ(e->GetPropertyStringByName(jmeno + "_XML"), QLatin1String(c.xml)) << f << c.ulozeny;
            EXPECT_EQ(e->GetPropertyStringByName(jmeno + "_HOSP"), QLatin1String(c.hosp)) << f << c.ulozeny;
        }
}

// The urgency combines tending (PRO), thinning (TV) and the TO method with its urgency. A storey
// with no trees and age 0 still gives "1", and a tending urgency of "9" gives empty.
TEST_F(PrintTexts, UrgencyForThePlanOfCare)
{
    struct Pripad {
        int32_t vek;
        bool drevina;
        double pro;
        const char* proNal;
        double tv;
        const char* tvNal;
        const char* zpusob;
        const char* toNal;
        const char* ocekavano;
    } pripady[] = {
        {30, true, 1, "1", 1, "3", "", "", "1"},     // the 1 of tending is kept
        {30, true, 1, "3", 1, "4", "", "", "2"},     // thinning overrides
        {30, true, 0, "1", 1, "0", "", "", "3"},
        {30, true, 0, "", 0, "", "4", "5", "1"},
        {30, true, 0, "", 0, "", "0", "5", ""},      // method "0" is none
        {30, true, 0, "", 0, "", "", "", ""},
        {0, false, 1, "3", 0, "", "", "", "1"},      // a bare storey
        {30, true, 1, "9", 0, "", "", "", ""},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
        // Only cases with drevina add a species.
        if (c.drevina)
            plan.Pridej("DR SM");
        TEtaz* e = plan.Etaz();
        e->FVEK = c.vek;
        e->FPRO_P = c.pro;
        e->FPRO_NAL = QLatin1String(c.proNal);
        e->FTV_P = c.tv;
        e->FTV_NAL = QLatin1String(c.tvNal);
        e->FTO_ZPUSOB = QLatin1String(c.zpusob);
        e->FTO_NAL = QLatin1String(c.toNal);
        EXPECT_EQ(e->GetPropertyStringByName("NalehavostProPlanPece"), QLatin1String(c.ocekavano))
            << c.proNal << "/" << c.tvNal << "/" << c.zpusob;
    }
}

TEST_F(PrintTexts, PlannedInterventionsHeightAndAfforestation)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK");
    TEtaz* e = plan.Etaz();
    e->GetIDrevina(0)->FZAST = 60;
    e->GetIDrevina(0)->FVYSKA = 25;
    e->GetIDrevina(0)->FDR_TV = 15;
    e->GetIDrevina(1)->FZAST = 40;
    e->GetIDrevina(1)->FVYSKA = 21;
    e->GetIDrevina(1)->FDR_TV = 10;
    // 25 x 0.6 + 21 x 0.4 = 23.4
    EXPECT_EQ(e->GetPropertyIntByName("PrumernaVyskaProPlanPece"), 23);
    EXPECT_EQ(e->GetPropertyStringByName("PlanovanyZasah"), QString());

    e->FPRO_P = 0.5;
    e->FTV_P = 1.2;
    // Tending above the limit and thinning together name both interventions. The 25 m3 equals the
    // species' FDR_TV, 15 + 10.
    EXPECT_EQ(e->GetPropertyStringByName("PlanovanyZasah"), QStringLiteral("prořezávka,probírka 25 m3"));
    e->FPRO_P = 0.001;  // not above the limit
    e->FTV_P = 0;
    // "-" and "0" as the afforestation kind add nothing.
    e->FZAL_DRUH = QStringLiteral("-");
    EXPECT_EQ(e->GetPropertyStringByName("PlanovanyZasah"), QString());
    e->FZAL_DRUH = QStringLiteral("0");
    EXPECT_EQ(e->GetPropertyStringByName("PlanovanyZasah"), QString());

    // Empty without afforestation rows. With rows, each one is given as species and share, joined
    // by ", ".
    EXPECT_EQ(e->GetPropertyStringByName("ZalesneniDoPece"), QString());
    plan.Pridej("ZAL SM; ZAL BK");
    e->GetIZalesneni(0)->FZAL_DR_P = 60;
    e->GetIZalesneni(1)->FZAL_DR_P = 40;
    EXPECT_EQ(e->GetPropertyStringByName("ZalesneniDoPece"), QStringLiteral("SM 60%, BK 40%"));
}

// The kind maps to a letter form ("4" has none) and to an exchange form that keeps the stored
// text, including the blank in " 5". "-" and empty give nothing in both forms.
TEST_F(PrintTexts, AfforestationKindForms)
{
    struct Pripad {
        const char* druh;
        const char* borovin;
        const char* xml;
    } pripady[] = {
        {"1", "H", "1"}, {"2", "V", "2"}, {"3", "HP", "3"}, {" 5", "P", " 5"},
        {"4", "", "4"},  {"-", "", ""},   {"", "", ""},
    };
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TEtaz* e = plan.Etaz();
    for (const Pripad& c : pripady) {
        e->FZAL_DRUH = QLatin1String(c.druh);
        EXPECT_EQ(e->GetPropertyStringByName("ZAL_DRUH_Borovin"), QLatin1String(c.borovin)) << c.druh;
        EXPECT_EQ(e->GetPropertyStringByName("ZAL_DRUH_xml"), QLatin1String(c.xml)) << c.druh;
    }
    e->FZAL_DRUH = QStringLiteral("2");
    // A blank exchange value leaves the stored kind unchanged; a digit replaces it.
    e->SetPropertyStringByName("ZAL_DRUH_xml", QStringLiteral("  "));
    EXPECT_EQ(e->FZAL_DRUH, QStringLiteral("2"));
    e->SetPropertyStringByName("ZAL_DRUH_xml", QStringLiteral("3"));
    EXPECT_EQ(e->FZAL_DRUH, QStringLiteral("3"));
}

TEST_F(PrintTexts, DamageInNumbers)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 12");
    plan.Poskozeni()->FPOSKOZ_R = 40;
    // Damage key 12 and extent 40 give "12-40%".
    EXPECT_EQ(plan.Poskozeni()->GetPropertyStringByName("POSKOZ_ciselne"), QStringLiteral("12-40%"));
}
