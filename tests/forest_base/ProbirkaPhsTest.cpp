/*
 * Checks TProbirkaPhs rows filled through the by-name string setters: the clamped class index, the
 * percentage interpolated by age under the current and the older formula, and membership in the
 * species list. Class i sits at age 5i + 5, so class 1 is age 10 and class 19 is age 100.
 */
#include <gtest/gtest.h>

#include "forest_base/ProbirkaPhs.h"

namespace {

// Builds a row by setting each "ProcTV<i>" property to its value as text; classes not listed stay
// unset.
Owned<TProbirkaPhs> Radek(std::initializer_list<std::pair<int, int>> tridy)
{
    Owned<TProbirkaPhs> r(new TProbirkaPhs);
    for (auto [i, v] : tridy)
        r->SetPropertyStringByName(QStringLiteral("ProcTV%1").arg(i), QString::number(v));
    return r;
}

}  // namespace

// An index below 1 reads class 1 and one above 19 reads class 19. The by-name getter returns what
// the setter stored.
TEST(TProbirkaPhs, ClassValueClampsItsIndex)
{
    auto r = Radek({{1, 11}, {2, 12}, {19, 99}});
    EXPECT_EQ(r->GetProcTV(0), 11);
    EXPECT_EQ(r->GetProcTV(-3), 11);
    EXPECT_EQ(r->GetProcTV(2), 12);
    EXPECT_EQ(r->GetProcTV(19), 99);
    EXPECT_EQ(r->GetProcTV(25), 99);
    EXPECT_EQ(r->GetPropertyLongIntByName(QStringLiteral("ProcTV19")), 99);
}

// With classes 1 and 2 = 20 and 30, each year from 10 to 15 adds 2. With 1 and 4 the result is
// rounded: age 12 gives 1 + 3·2/5 = 2.2 → 2, and age 13 gives 2.8 → 3. Ages below 10 give class 1.
TEST(TProbirkaPhs, PercentageByAge)
{
    struct Case {
        int p1, p2, vek, ocekavano;
    } cases[] = {
        {20, 30, 10, 20}, {20, 30, 11, 22}, {20, 30, 12, 24}, {20, 30, 13, 26}, {20, 30, 14, 28},
        {20, 30, 15, 30}, {1, 4, 12, 2},    {1, 4, 13, 3},    {20, 30, 3, 20},  {20, 30, 0, 20},
        {20, 30, -40, 20},
    };
    for (const auto& c : cases) {
        auto r = Radek({{1, c.p1}, {2, c.p2}});
        EXPECT_EQ(r->ProcTVPodleVeku(c.vek), c.ocekavano) << c.p1 << " " << c.p2 << " " << c.vek;
    }
    // Every class boundary returns its class; beyond 100 the last class.
    auto r = Radek({});
    for (int i = 1; i <= 19; ++i)
        r->FProcTV[i] = 3 * i + 1;
    for (int i = 1; i <= 19; ++i)
        EXPECT_EQ(r->ProcTVPodleVeku(5 * i + 5), 3 * i + 1) << i;
    EXPECT_EQ(r->ProcTVPodleVeku(98), 57);  // (55 * 2 + 58 * 3) / 5 = 56.8
}

// At age 17 the current formula gives 20 + 20·2/5 = 28; the older one gives 20 + 10·2/5 = 24.
TEST(TProbirkaPhs, OlderFormulaContinuesThePreviousSlope)
{
    // Classes 1, 2, 3 = 10, 20, 40. The current formula moves from class 2
    // toward class 3; the older one continues the slope from class 1 to 2.
    auto r = Radek({{1, 10}, {2, 20}, {3, 40}});
    EXPECT_EQ(r->ProcTVPodleVeku(17), 28);
    EXPECT_EQ(r->ProcTVPodleVekuPostaru(17), 24);
    EXPECT_EQ(r->ProcTVPodleVekuPostaru(15), 20);
    EXPECT_EQ(r->ProcTVPodleVekuPostaru(3), 10);
}

// "SM, JD" contains both codes despite the blank after the comma. A probe with a leading blank, or
// in lower case, is not found.
TEST(TProbirkaPhs, SpeciesList)
{
    auto r = Radek({});
    r->SetPropertyStringByName(QStringLiteral("Drevina"), QStringLiteral("SM, JD"));
    EXPECT_TRUE(r->obsahujeDrevinu(QStringLiteral("JD")));
    EXPECT_TRUE(r->obsahujeDrevinu(QStringLiteral("SM")));
    EXPECT_FALSE(r->obsahujeDrevinu(QStringLiteral(" JD")));
    EXPECT_FALSE(r->obsahujeDrevinu(QStringLiteral("jd")));
}
