#include <gtest/gtest.h>

#include "forest_base/MzdRegulation.h"
#include "platform/UserInteraction.h"

namespace {

struct Mzd {
    QString Dr;
    int p = 0;
    int oHS = 0;
};

Mzd Hledej(const char* lt, const char* hlavni, int lvs, int oHS = 77)
{
    Mzd m;
    m.oHS = oHS;
    DejMZDDleVyhlasky(QString::fromUtf8(lt), QString::fromUtf8(hlavni), lvs, m.Dr, m.p, m.oHS);
    return m;
}

}  // namespace

TEST(DejMZDDleVyhlasky, CompiledTableByForestTypeKeys)
{
    struct Case {
        const char* lt;
        int lvs;
        const char* Dr;
        int p, oHS;
    } cases[] = {
        // Row 9 lists 1L7 (key 1, any zone).
        {"1l7", 3, ",DB,JL,JLV,JS,JSU,JV,KL,LP,OL,TP,TPC,VR,", 50, 19},
        // Row 43 lists 3K2 itself; row 42 only its group 3K.
        {"3K2", 0, ",BK,BR,DB,DBZ,DG,JD,JR,MD,OS,", 35, 43},
        // No row lists 3K5: key 3 "3K," finds row 42.
        {"3K5", 0, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 35, 43},
        {" 3 k 5 ", 0, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 35, 43},
        // Four characters: key 2 is the first two and the fourth, "3KE,", listed by row 35.
        {"3K1e", 0, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 40, 41},
        // 5N1 in zone 5: rows 50 and 52 (zone 5) beat 51 and 53 (any zone).
        {"5N1", 5, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 35, 51},
        // In zone 3 only the rows of any zone apply; the later, row 53, wins.
        {"5N1", 3, ",BK,BR,DG,JD,JR,KL,LP,MD,OS,", 35, 51},
        // Row 2 is for zone 1, row 1 for any zone.
        {"0M", 1, ",BK,BR,DB,DBZ,DG,JR,MD,OS,", 5, 13},
        {"0M", 2, ",BK,BR,DB,DBZ,DG,JD,JR,MD,OS,", 5, 13},
    };
    for (const auto& c : cases) {
        const Mzd m = Hledej(c.lt, "", c.lvs);
        EXPECT_EQ(m.Dr, QString::fromUtf8(c.Dr)) << c.lt << " " << c.lvs;
        EXPECT_EQ(m.p, c.p) << c.lt << " " << c.lvs;
        EXPECT_EQ(m.oHS, c.oHS) << c.lt << " " << c.lvs;
    }

    // No row applies: Dr empty, p -1, the caller's oHS kept.
    const Mzd nic = Hledej("9Q", "", 0, 77);
    EXPECT_EQ(nic.Dr, QString());
    EXPECT_EQ(nic.p, -1);
    EXPECT_EQ(nic.oHS, 77);

    EXPECT_TRUE(JeMelioracniDrevina(QStringLiteral("db "), QStringLiteral("1L7"), QString(), 3));
    EXPECT_FALSE(JeMelioracniDrevina(QStringLiteral("BK"), QStringLiteral("1L7"), QString(), 3));
    EXPECT_FALSE(JeMelioracniDrevina(QStringLiteral("D"), QStringLiteral("1L7"), QString(), 3));
    EXPECT_FALSE(JeMelioracniDrevina(QStringLiteral("DB"), QStringLiteral("9Q"), QString(), 3));
}

// A unit's own table in the run-time rows; the compiled rows are then not read.
class RunTimeMzdTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& t = VVyhlLT_MZD();
        t[0] = {43, "3K,", "", 10, ",A,", 0};
        t[1] = {43, "3K,", "SM", 20, ",B,", 0};
        t[2] = {43, "3K,", "SM", 30, ",C,", 4};
        t[3] = {43, "3K1,", "", 40, ",D,", 0};
        t[4] = {43, "3K,", "", 50, ",E,", 0};
    }
    void TearDown() override
    {
        VVyhlLT_MZD().fill(strlt_MZD());
        OznacVVyhlLT_MZDPrazdnou();
    }
};

TEST_F(RunTimeMzdTable, ClassesOfMainSpeciesAndZoneInOrder)
{
    struct Case {
        const char* lt;
        const char* hlavni;
        int lvs;
        int p;
    } cases[] = {
        {"3K1", "SM", 4, 40},   // key 1 first, although rows of key 3 name the main species
        {"3K2", "SM", 4, 30},   // main species and zone
        {"3K2", "SM", 2, 20},   // main species, any zone
        {"3K2", "", 2, 50},     // any species, any zone: the later of rows 1 and 5
        {"3K2", "BK", 2, 50},   // rows of another main species are no candidates
        {"1L7", "", 3, -1},     // the compiled row 9 is not consulted
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hledej(c.lt, c.hlavni, c.lvs).p, c.p) << c.lt << " " << c.hlavni << " " << c.lvs;
}

// A row given another text between two lookups is read in its new text,
// in upper case, also when the new text is as long as the old one.
TEST_F(RunTimeMzdTable, ARowChangedBetweenLookupsIsReadAnew)
{
    EXPECT_EQ(Hledej("3K1", "", 2).p, 40);
    struct Case {
        const char* lt;
        int p;
    } cases[] = {
        {"3K3,", 50},   // row 4 no longer names 3K1: key 3 finds rows 1 and 5
        {"3k1,", 40},   // lower case in the table counts as upper case
        {"3K1,2X,", 40},
        {"", 50},
    };
    for (const auto& c : cases) {
        VVyhlLT_MZD()[3].LT = QString::fromUtf8(c.lt);
        EXPECT_EQ(Hledej("3K1", "", 2).p, c.p) << c.lt;
    }
}

TEST_F(RunTimeMzdTable, RowsComeFromTheFilledTable)
{
    EXPECT_EQ(DejRadekMZD(2).hdr, QStringLiteral("SM"));
    EXPECT_EQ(DejRadekMZD(116).LT, QString());  // not filled by the unit

    lhp::ScopedRecordingUI ui;
    const strlt_MZD r = DejRadekMZD(117);
    EXPECT_EQ(r.LT, QString());
    EXPECT_EQ(r.p, 0);
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0], QString::fromUtf8("tadz je to blbě cau VVyhlLT_MZD117"));
}

TEST(DejRadekMZD, CompiledTableWhileTheRunTimeTableIsEmpty)
{
    const strlt_MZD r = DejRadekMZD(116);
    EXPECT_EQ(r.oHS, 3);
    EXPECT_EQ(r.LT, QStringLiteral("9R,"));
    EXPECT_EQ(r.hdr, QString());
    EXPECT_EQ(r.p, 1);
    EXPECT_EQ(r.Dr, QStringLiteral(",BRC,JR,"));
    EXPECT_EQ(r.LVS, 9);
    EXPECT_EQ(DejRadekMZD(1).LT, QStringLiteral("0M,0K,0N,"));

    lhp::ScopedRecordingUI ui;
    EXPECT_EQ(DejRadekMZD(0).LT, QString());
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("tadz je to blbě cau cVyhlLT_MZD0")});
}

// Answers are remembered between lookups; any change of the run-time table
// after a lookup, also one made in place in a row's text, gives the answer of
// the changed table.
TEST_F(RunTimeMzdTable, ARememberedAnswerFollowsEveryChangeOfTheTable)
{
    struct Case {
        const char* what;
        void (*zmena)(std::array<strlt_MZD, kPocetRadkuMZD>&);
        const char* Dr;
        int p, oHS;
    } cases[] = {
        {"share", [](auto& t) { t[2].p = 31; }, ",C,", 31, 43},
        {"set", [](auto& t) { t[2].oHS = 44; }, ",C,", 30, 44},
        {"species in place", [](auto& t) { t[2].Dr[1] = QLatin1Char('X'); }, ",X,", 30, 43},
        {"zone", [](auto& t) { t[2].LVS = 5; }, ",B,", 20, 43},
        {"main species", [](auto& t) { t[2].hdr = QStringLiteral("BK"); }, ",B,", 20, 43},
        {"main species in place", [](auto& t) { t[2].hdr[0] = QLatin1Char('B'); }, ",B,", 20, 43},
        {"forest type in place", [](auto& t) { t[2].LT[0] = QLatin1Char('4'); }, ",B,", 20, 43},
        {"emptied", [](auto& t) { t[2] = strlt_MZD(); }, ",B,", 20, 43},
        // Marked empty: the compiled table answers, by its row 43 of 3K2.
        {"marked empty", [](auto&) { OznacVVyhlLT_MZDPrazdnou(); }, ",BK,BR,DB,DBZ,DG,JD,JR,MD,OS,", 35, 43},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(Hledej("3K2", "SM", 4).p, 30) << c.what;
        c.zmena(VVyhlLT_MZD());
        const Mzd m = Hledej("3K2", "SM", 4);
        EXPECT_EQ(m.Dr, QString::fromUtf8(c.Dr)) << c.what;
        EXPECT_EQ(m.p, c.p) << c.what;
        EXPECT_EQ(m.oHS, c.oHS) << c.what;
        TearDown();
    }
}

// A remembered "no row applies" leaves each caller's oHS as it passed it.
TEST_F(RunTimeMzdTable, ARememberedMissKeepsEachCallersSet)
{
    for (int oHS : {77, 5, 0}) {
        const Mzd m = Hledej("1L7", "", 3, oHS);
        EXPECT_EQ(m.Dr, QString()) << oHS;
        EXPECT_EQ(m.p, -1) << oHS;
        EXPECT_EQ(m.oHS, oHS);
    }
}
