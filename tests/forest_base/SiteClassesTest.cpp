/*
 * Checks conversion between absolute and relative site index for a growth model number, the
 * absolute range per model, the relative class read from a table by species, age and absolute
 * index, and the names of target site sets and ecological series by site-type code.
 */
#include <gtest/gtest.h>

#include "forest_base/SiteClasses.h"
#include "forest_base/SiteTypes.h"

// For model 0, absolute 36 clamps to relative 1 and 10 to 9, and 31 gives an unrounded 2.5. Models
// 13 and 14 answer 0 and report BezModelu, and model 13 has no range.
TEST(SiteClasses, RelativeAndAbsoluteByTopValue)
{
    struct Case {
        int g;
        double absolutni, relativni;
    } cases[] = {
        {0, 36, 1},    // clamped from 0
        {0, 20, 8},
        {0, 10, 9},    // clamped from 13
        {0, 31, 2.5},  // not rounded
        {12, 30, 5},   {7, 20, 5}, {10, 20, 2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BonitaRelativniZAbsolutni(c.g, c.absolutni), c.relativni) << c.g << " " << c.absolutni;
    EXPECT_DOUBLE_EQ(BonitaAbsolutniZRelativni(0, 3), 30);
    EXPECT_DOUBLE_EQ(BonitaAbsolutniZRelativni(3, 1.5), 35);
    // Starts as Spocteno so the check sees the call overwrite it.
    StavVypoctu stav = StavVypoctu::Spocteno;
    EXPECT_EQ(BonitaRelativniZAbsolutni(13, 20, &stav), 0);
    EXPECT_EQ(stav, StavVypoctu::BezModelu);
    EXPECT_EQ(BonitaAbsolutniZRelativni(14, 3, &stav), 0);
    EXPECT_EQ(stav, StavVypoctu::BezModelu);

    int lo = 0, hi = 0;
    EXPECT_TRUE(RozpetiBonity(12, lo, hi));
    EXPECT_EQ(lo, 26);
    EXPECT_EQ(hi, 40);
    EXPECT_FALSE(RozpetiBonity(13, lo, hi));
}

// The row depends on species and age band: spruce at 60, 61 and 81 uses three different rows. The
// column is (absolute − 8) div 2, so 9 → 0, 10 → 1 and 41 → 16. Column 17 (absolute 42) answers 0.
TEST(BonitaRelativniZTabulky, RowBySpeciesAndAgeColumnBySiteIndex)
{
    struct Case {
        const char* kod;
        int vek, absolutni, trida;
    } cases[] = {
        {"OS", 40, 20, 3},   // forced to the birch row 19; column (20 - 8) div 2 = 6
        {"TP", 40, 20, 9},   // row 23, column 6
        {"SM", 60, 20, 6},   // row 1
        {"SM", 61, 20, 6},   // row 2
        {"SM", 81, 20, 7},   // row 3
        {"SM", 40, 9, 0},    // column 0
        {"SM", 40, 41, 1},   // column 16
        {"SM", 40, 42, 0},   // column 17
        {"SM", 40, 10, 9},   // column 1
        {"KOS", 40, 20, 6},  // no growth model: read as spruce
        {"DG", 40, 26, 5},   // row 11, column 9
        {"BK", 81, 18, 7},   // row 13, column 5
        {"AK", 51, 16, 7},   // row 22, column 4
    };
    for (const auto& c : cases)
        EXPECT_EQ(BonitaRelativniZTabulky(QString::fromUtf8(c.kod), c.vek, c.absolutni), c.trida)
            << c.kod << " " << c.vek << " " << c.absolutni;
}

// Set 0 has its own "not filled" name and 99 has an empty one. In the series cases the letter
// after the digits decides and is compared with its case; a code without digits, or an unlisted
// letter, gives an empty series.
TEST(SiteTypes, TargetSetsAndEcologicalSeries)
{
    EXPECT_EQ(NazevCilovehoHS(0), QString::fromUtf8("cilový HS nevyplněn"));
    EXPECT_EQ(NazevCilovehoHS(19), QString::fromUtf8("Lužní stanoviště"));
    EXPECT_EQ(NazevCilovehoHS(78),
              QString::fromUtf8("Podmáčená stanoviště horských poloh, les zvláštního určení"));
    EXPECT_EQ(NazevCilovehoHS(99), QString());

    struct Hs {
        const char* kod;
        int cil;
    } hs[] = {{"219", 21}, {"1219", 21}, {"45", 4}, {"X43a1", 43}, {"", 0}};
    for (const auto& c : hs)
        EXPECT_EQ(CilovyHSzHS(QString::fromUtf8(c.kod)), c.cil) << c.kod;

    struct Rada {
        const char* kod;
        const char* rada;
    } rady[] = {
        {"3U", "LUŽNÍ"},     {"5U", "LUŽNÍ"},  // the last row of the letter U decides
        {"1K2", "KYSELÁ"},   {"0X", "EXTRÉMNÍ"}, {"7G", "PODMÁČENÁ"}, {"8R", "RAŠELINNÁ"},
        {"2W", "ŽIVNÁ"},     {"6Q", "OGLEJENÁ"}, {"3A", "EXPONOVANÁ"},
        {"K", ""},           {"3k", ""},  // the letter is compared with its case
        {"3E", ""},
    };
    for (const auto& c : rady)
        EXPECT_EQ(EkologickaRadaDleSLT(QString::fromUtf8(c.kod)), QString::fromUtf8(c.rada)) << c.kod;
}
