// The stand rules' species table (normalisation, index, group) and the
// proposed thinning percentage: interpolation over the age decades, the
// bounds of age and stocking, the thinning class by site, and the admixture
// rule; and a species row's computed thinning through its storey.
#include <gtest/gtest.h>

#include "forest_base/GrowthIndex.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/DrevinyAProbirky.h"
#include "rules/TabulkaDrevinProbirek.h"
#include "tests/fixtures/PlanFixture.h"

using lhp::fixtures::PlanFixture;

namespace {

class SpeciesThinning : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }
};

}  // namespace

TEST_F(SpeciesThinning, CodesAreNormalisedBeforeTheLookup)
{
    lhp::ScopedRecordingUI ui;
    struct Case {
        const char* kod;
        const char* normalizovany;
        int32_t index;
        int skupina;
    } cases[] = {
        {"sm", "SM ", 1, 0},    {"SM ", "SM ", 1, 0},   {"SOU", "SOU", 82, 0},  {"XY", "XY ", 83, 14},
        {"jx", "JX ", 28, 13},  {"SOL", "SOL", 83, 14}, {"Ak", "AK ", 50, 11},  {"dg", "DG ", 14, 12},
        {"hb", "HB ", 38, 10},  {"KR", "KR ", 81, 13},  {"SMXY", "SMXY", 83, 14}, {"sm ", "SM ", 1, 0},
    };
    for (const Case& c : cases) {
        QString kod = QLatin1String(c.kod);
        lhp::UpravKodDreviny(kod);
        EXPECT_EQ(kod, c.normalizovany) << c.kod;
        EXPECT_EQ(lhp::IndexDreviny(QLatin1String(c.kod)), c.index) << c.kod;
        EXPECT_EQ(lhp::DejSkupinuDreviny(QLatin1String(c.kod)), c.skupina) << c.kod;
    }
    EXPECT_TRUE(ui->Messages().isEmpty());

    // A code shorter than two characters: one message per normalisation,
    // and an unknown species.
    QString kod = QStringLiteral("s");
    lhp::UpravKodDreviny(kod);
    EXPECT_EQ(kod, "S");
    EXPECT_EQ(lhp::IndexDreviny(QString()), 83);
    EXPECT_EQ(ui->Messages(), (QStringList{"Chybné zadání dřeviny", "Chybné zadání dřeviny"}));
}

TEST_F(SpeciesThinning, EveryRowOfTheTableIsFoundAtItsIndex)
{
    for (int32_t i = 0; i < 82; ++i) {
        const QString kod = QString::fromUtf16(lhp::pravidla::kDrevinyProbirek[i].kod);
        EXPECT_EQ(lhp::IndexDreviny(kod), i + 1) << kod.toStdString();
        EXPECT_EQ(lhp::DejSkupinuDreviny(kod), lhp::pravidla::kDrevinyProbirek[i].skupina) << kod.toStdString();
    }
    // The growth index keeps its own table: JX a conifer there, SOL known.
    EXPECT_EQ(IndexRustuDreviny(QStringLiteral("JX")), 0);
    EXPECT_EQ(IndexRustuDreviny(QStringLiteral("SOL")), 4);
}

TEST_F(SpeciesThinning, PercentageFromTheThinningTable)
{
    struct Case {
        const char* popis;
        const char* dr;
        int32_t zakm, vek, bonitaA;
        char edaficka;
        int32_t procento;
    } cases[] = {
        // Class 2 (spruce on a rich site).
        {"age 15, first decade", "SM", 10, 15, 24, 'K', 47},
        {"age 25, halfway", "SM", 9, 25, 24, 'K', 27},  // (38*5 + 16*5)/10
        {"age 27", "SM", 9, 27, 24, 'K', 23},           // (38*3 + 16*7)/10 = 22.6
        {"age 120 reads decade 9", "SM", 10, 120, 24, 'K', 6},
        {"age 109", "SM", 10, 109, 24, 'K', 6},
        {"stocking above 10", "SM", 14, 15, 24, 'K', 47},
        {"stocking 6", "SM", 6, 45, 24, 'K', 0},
        {"tie down to even", "BO", 10, 35, 0, ' ', 14},  // class 3: (15*5 + 14*5)/10 = 14.5
        {"tie up to even", "SM", 10, 45, 23, 'K', 12},   // class 1: (12*5 + 11*5)/10 = 11.5
        // Class 1 or 2 by the site: site index, else the edaphic letter.
        {"site index 23", "SM", 10, 30, 23, 'B', 14},
        {"edaphic B", "SM", 10, 30, 0, 'B', 24},
        {"edaphic V", "SM", 10, 30, 0, 'V', 24},
        {"edaphic K", "SM", 10, 30, 0, 'K', 14},
        {"edaphic blank", "JD", 10, 30, 0, ' ', 14},
        {"edaphic lower case", "DG", 10, 30, 0, 'b', 14},
        // Classes of the other groups.
        {"class 3", "MD", 8, 40, 0, ' ', 6},
        {"class 4", "BK", 9, 60, 0, ' ', 6},
        {"class 5", "DB", 7, 50, 0, ' ', 3},
        {"no class", "KOS", 10, 50, 0, ' ', 99},
        {"unknown code", "XY", 10, 50, 0, ' ', 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lhp::SpoctiProcentoTV(QLatin1String(c.dr), c.zakm, c.vek, 100, 0, c.bonitaA,
                                       QLatin1Char(c.edaficka), false),
                  c.procento)
            << c.popis;
    }
}

TEST_F(SpeciesThinning, AdmixtureRule)
{
    struct Case {
        const char* dr;
        int32_t zast, zbytek;
        bool zasetrovat;
        int32_t procento;
    } cases[] = {
        // SM class 2 at age 30, stocking 10: 24.
        {"SM", 24, 76, true, 8},    // index 1: div 3
        {"SM", 24, 76, false, 24},
        {"SM", 25, 75, true, 24},   // share 25: no admixture
        {"SM", 24, 75, true, 24},   // rest not above 75
        {"JX", 24, 76, true, 33},   // no class: 99, then div 3
        {"JX", 24, 76, false, 99},
        {"KOS", 24, 76, true, 99},  // index 22 is left alone
        {"DB", 24, 76, true, 13},   // index 29, class 5 at age 30: 26 div 2
        {"DB", 24, 76, false, 26},
        {"BK", 24, 76, true, 10},   // index 37, class 4: 21 div 2
        {"AK", 24, 76, false, 52},  // index 50 doubles with the switch off
        {"AK", 24, 76, true, 52},
        {"AK", 25, 75, false, 26},
        {"OS", 24, 76, false, 42},  // index 70, class 4: 21 doubled
        {"TS", 24, 76, true, 99},   // index 26 is left alone
        {"PL", 24, 76, true, 26},   // index 58 is left alone
        {"OS", 24, 76, false, 0},   // at age 15 class 4 gives 0: no rule
    };
    for (const Case& c : cases) {
        const int32_t vek = (QLatin1String(c.dr) == QLatin1String("OS") && c.procento == 0) ? 15 : 30;
        EXPECT_EQ(lhp::SpoctiProcentoTV(QLatin1String(c.dr), 10, vek, c.zast, c.zbytek, 0, QLatin1Char('B'),
                                       c.zasetrovat),
                  c.procento)
            << c.dr << " " << c.zast << " " << c.zasetrovat;
    }
}

TEST_F(SpeciesThinning, ASpeciesRowProposesItsThinningFromItsStorey)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR AK; DR SM");
    plan.Skupina()->FLT = QStringLiteral("3B1");
    TEtaz* etaz = plan.Etaz();
    etaz->FZAKM = 10;
    etaz->FVEK = 30;
    TDrevina* ak = etaz->GetIDrevina(0);
    ak->FZAST = 20;
    ak->FDR_ZAS_HA = 150;
    ak->FDR_ZAS_CEL = 333;
    TDrevina* sm = etaz->GetIDrevina(1);
    sm->FZAST = 80;
    sm->FBON_A = 0;  // class by the edaphic letter B: class 2
    // AK class 5 at age 30, stocking 10: 26, doubled as an admixture.
    EXPECT_EQ(ak->GetPropertyIntByName("SpocteneN_ProcentoTV"), 52);
    EXPECT_EQ(ak->GetPropertyIntByName("SpocteneN_ObjemHaTV"), 78);
    EXPECT_EQ(ak->GetPropertyIntByName("SpocteneDR_TV"), 173);  // 173.16
    EXPECT_EQ(sm->GetSpocteneN_ProcentoTV(), 24);
    // The switch of the session reaches the rule.
    sm->FZAST = 10;
    EXPECT_EQ(sm->GetSpocteneN_ProcentoTV(), 24);
    lhp::ModelSession().ZasetrovatHodnotnePrimesy = true;
    EXPECT_EQ(sm->GetSpocteneN_ProcentoTV(), 8);
    // A forest type of one character gives a blank letter: class 1.
    plan.Skupina()->FLT = QStringLiteral("3");
    sm->FZAST = 100;
    EXPECT_EQ(sm->GetSpocteneN_ProcentoTV(), 14);
}
