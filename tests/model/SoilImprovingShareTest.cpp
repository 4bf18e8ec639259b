// What a storey must carry: clearing, felling-reason record, the required
// share of soil-improving species under the unit's three rules, the text
// forms of the share and the side-storey mark.
#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/Exception.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using SoilImprovingShare = ModelTest;

// The inputs for one storey. The defaults give a 50-year storey of 1 ha with a species row,
// afforestation kind "-" and soil-improving share -1.
struct Etaz {
    int32_t vek = 50;
    double toP = 0;
    int32_t pocObnovy = 0;
    bool dreviny = true;  // a species row
    const char* zalDruh = "-";
    double plocha = 1;
    int32_t mzd = -1;
};

// Builds the path from compartment down to storey and writes the storey's fields directly, so no
// property writer's rules apply. When asked, it adds a spruce species row under the storey.
TEtaz* Postav(PlanFixture& plan, const Etaz& e)
{
    plan.Pridej(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
    TEtaz* et = plan.Etaz();
    et->FVEK = e.vek;
    et->FTO_P = e.toP;
    et->FPOC_OBNOVY = e.pocObnovy;
    et->FZAL_DRUH = QLatin1String(e.zalDruh);
    et->FETAZ_PS = e.plocha;
    et->FMZDi = e.mzd;
    if (e.dreviny)
        plan.Pridej(QStringLiteral("DR SM"));
    return et;
}

}  // namespace

// JeHolina holds only for age 0 with no species row and afforestation kind 4, 1 or "-". Kind 2, a
// species row, or age 1 each rule it out. The MusiBytDTO cases pair ages 79 and 80 with thinning
// areas either side of the threshold, and age 100 with felling reasons " 3", "6" and "7".
TEST_F(SoilImprovingShare, ClearingAndFellingReason)
{
    struct Case {
        Etaz e;
        const char* duvod;
        bool holina, dto;
    } cases[] = {
        {{.vek = 0, .dreviny = false, .zalDruh = "4"}, "", true, false},
        {{.vek = 0, .dreviny = false, .zalDruh = "1"}, "", true, false},
        {{.vek = 0, .dreviny = false, .zalDruh = "-"}, "", true, false},
        {{.vek = 0, .dreviny = false, .zalDruh = "2"}, "", false, false},
        {{.vek = 0, .dreviny = true, .zalDruh = "4"}, "", false, false},
        {{.vek = 1, .dreviny = false, .zalDruh = "4"}, "", false, false},
        {{.vek = 79, .toP = 0.002}, "", false, true},
        {{.vek = 80, .toP = 0.5}, "", false, false},
        {{.vek = 80, .toP = 1.002}, "", false, true},
        {{.vek = 100}, " 3", false, true},
        {{.vek = 100}, "6", false, true},
        {{.vek = 100}, "7", false, false},
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        TEtaz* e = Postav(plan, c.e);
        // The felling reason is written after the storey is built, straight to the field.
        e->FTO_DUVOD = QLatin1String(c.duvod);
        EXPECT_EQ(e->GetPropertyBooleanByName(QStringLiteral("JeHolina")), c.holina) << c.e.vek << c.e.zalDruh;
        EXPECT_EQ(e->GetPropertyBooleanByName(QStringLiteral("MusiBytDTO")), c.dto) << c.e.vek << " " << c.e.toP;
    }
}

// Under normalne, the cases show the edges at age 80/81, thinning area 0.004/0.005, and age 70/71
// with regeneration age 71. A small clearing of kind 4 and a young kind-6 storey are also
// required. Under dleMervany a clearing is required but a 30-year storey is not.
TEST_F(SoilImprovingShare, RequiredShareByTheUnitsRule)
{
    struct Case {
        TZpusobVyplneniPovinnehoMZD pravidlo;
        Etaz e;
        bool musi;
    } cases[] = {
        {normalne, {.vek = 81}, true},
        {normalne, {.vek = 80}, false},
        {normalne, {.vek = 30, .toP = 0.005}, true},
        {normalne, {.vek = 30, .toP = 0.004}, false},
        {normalne, {.vek = 71, .pocObnovy = 71}, true},
        {normalne, {.vek = 70, .pocObnovy = 71}, false},
        {normalne, {.vek = 0, .dreviny = false, .zalDruh = "4", .plocha = 0.05}, true},
        {normalne, {.vek = 10, .zalDruh = "6", .plocha = 0.05}, true},
        {dleMervany, {.vek = 0, .dreviny = false, .zalDruh = "1", .plocha = 0.01}, true},
        {dleMervany, {.vek = 30}, false},
        {dlePelunky2011, {.vek = 81}, true},
        {dlePelunky2011, {.vek = 71, .pocObnovy = 71}, true},  // no management set forbids it
        // A clearing or afforestation: by its area, below 0.081 ha only when
        // a share is filled in.
        {dlePelunky2011, {.vek = 0, .dreviny = false, .zalDruh = "4", .plocha = 0.05}, false},
        {dlePelunky2011, {.vek = 0, .dreviny = false, .zalDruh = "4", .plocha = 0.05, .mzd = 0}, true},
        {dlePelunky2011, {.vek = 0, .dreviny = false, .zalDruh = "4", .plocha = 0.081}, true},
        {dlePelunky2011, {.vek = 0, .dreviny = false, .zalDruh = "4", .plocha = 0.1}, true},
        {dlePelunky2011, {.vek = 90, .zalDruh = "6", .plocha = 0.05}, false},
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        TEtaz* e = Postav(plan, c.e);
        // The unit's rule is set after the storey exists. MusiBytMZD is read only afterwards, so
        // it sees this rule.
        plan.Lhc()->FZpusobVyplneniPovinnehoMZD = c.pravidlo;
        EXPECT_EQ(e->GetPropertyBooleanByName(QStringLiteral("MusiBytMZD")), c.musi)
            << c.pravidlo << " " << c.e.vek << " " << c.e.plocha << " " << c.e.mzd;
    }
}

// A 75-year storey with regeneration age 71 must carry the share unless management set 245's row
// says "N". Both "A" and an empty entry count as allowing felling.
TEST_F(SoilImprovingShare, RegenerationAgeCountsUnderTheNewRuleOnlyWhereTheManagementSetAllowsFelling)
{
    struct Case {
        const char* povoleno;
        bool musi;
    } cases[] = {{"N", false}, {"A", true}, {"", true}};
    for (const Case& c : cases) {
        PlanFixture plan;
        TEtaz* e = Postav(plan, {.vek = 75, .pocObnovy = 71});
        e->FHS = QStringLiteral("245");
        auto* kruvo = new TCiselKruvo;
        // The code list joins the unit under this name. Its HS row is numbered 245, matching the
        // storey's FHS.
        kruvo->SetName(QStringLiteral("CiselKruvo"));
        plan.Lhc()->AddElement(kruvo);
        auto* hs = new TCisHs;
        hs->FCISLO_HS = QStringLiteral("245");
        hs->FPovolenaTezbaPod80DleObmyti = QLatin1String(c.povoleno);
        kruvo->cisHsMN()->AddElement(hs);
        EXPECT_EQ(e->GetMusiBytMZD(), c.musi) << c.povoleno;
    }
}

// A required storey (age 90) with -1 gives MZD_xml "0" with the switch off and "" with it on. MZDs
// stays "" and MZDi 0 either way. A storey that is not required (age 30) gives no MZD_xml whatever
// its share.
TEST_F(SoilImprovingShare, TextFormsOfTheShare)
{
    struct Case {
        Etaz e;
        bool prepinac;  // "VMzdNeexportovatMezeruJakoNuluAniKdyzMZDMusiByt"
        const char* mzdXml;
        const char* mzds;
        int32_t mzdi;
    } cases[] = {
        {{.vek = 90, .mzd = -1}, false, "0", "", 0},
        {{.vek = 90, .mzd = -1}, true, "", "", 0},
        {{.vek = 90, .mzd = 25}, true, "25", "25", 25},
        // A new storey holds 0, which counts as filled.
        {{.vek = 90, .mzd = 0}, true, "0", "0", 0},
        // Not required: no exchange value.
        {{.vek = 30, .mzd = 25}, false, "", "25", 25},
    };
    for (const Case& c : cases) {
        // The switch is program-wide, so each case resets the session before setting it. Otherwise
        // one case's switch would carry into the next.
        lhp::ResetModelSession();
        lhp::ModelSession().VMzdNeexportovatMezeruJakoNulu = c.prepinac;
        PlanFixture plan;
        TEtaz* e = Postav(plan, c.e);
        EXPECT_EQ(e->GetPropertyStringByName(QStringLiteral("MZD_xml")), QLatin1String(c.mzdXml))
            << c.e.mzd << c.prepinac;
        EXPECT_EQ(e->GetPropertyStringByName(QStringLiteral("MZDs")), QLatin1String(c.mzds)) << c.e.mzd;
        EXPECT_EQ(e->GetPropertyIntByName(QStringLiteral("MZDi")), c.mzdi) << c.e.mzd;
        // MZD reads the stored number as it stands, -1 included.
        EXPECT_EQ(e->GetPropertyIntByName(QStringLiteral("MZD")), c.e.mzd);
    }
    Owned<TEtaz> nova(new TEtaz);
    EXPECT_EQ(nova->GetMZDs(), QStringLiteral("0"));
}

TEST_F(SoilImprovingShare, WritingTheShare)
{
    struct Case {
        const char* vlastnost;
        const char* text;
        int32_t ulozeno;
    } cases[] = {
        {"MZDs", "", -1}, {"MZDs", "  ", -1}, {"MZDs", "30", 30}, {"MZDs", " 7 ", 7},
        {"MZD_xml", "", -1}, {"MZD_xml", "12", 12},
    };
    for (const Case& c : cases) {
        Owned<TEtaz> e(new TEtaz);
        // The stored value starts at 55, so a writer that left the old value in place would show
        // 55 rather than the expected value.
        e->FMZDi = 55;
        e->SetPropertyStringByName(QLatin1String(c.vlastnost), QLatin1String(c.text));
        EXPECT_EQ(e->FMZDi, c.ulozeno) << c.vlastnost << " '" << c.text << "'";
    }
    Owned<TEtaz> e(new TEtaz);
    // A text with a non-digit throws EConvertError. The new storey's stored value is then still 0.
    EXPECT_THROW(e->SetMZDs(QStringLiteral("1a")), EConvertError);
    EXPECT_EQ(e->FMZDi, 0);
}

// The writer trims and upper-cases, so "a" and " A " both store "A", and empty or blank text
// clears the mark. "B" over "A" keeps "A", and "ne" over empty stores nothing.
TEST_F(SoilImprovingShare, SideStoreyMark)
{
    struct Case {
        const char* pred;
        const char* zapis;
        const char* po;
    } cases[] = {
        {"", "a", "A"}, {"", " A ", "A"}, {"A", "", ""}, {"A", "  ", ""}, {"A", "B", "A"}, {"", "ne", ""},
    };
    for (const Case& c : cases) {
        Owned<TEtaz> e(new TEtaz);
        // The previous mark is set on the field directly, bypassing the writer under test.
        e->FEtVedle = QLatin1String(c.pred);
        e->SetPropertyStringByName(QStringLiteral("EtVedle"), QLatin1String(c.zapis));
        EXPECT_EQ(e->FEtVedle, QLatin1String(c.po)) << c.pred << " '" << c.zapis << "'";
    }
}
