#include <gtest/gtest.h>

#include "forest_base/YieldTables.h"

namespace {

constexpr auto S = StavVypoctu::Spocteno;
constexpr auto M = StavVypoctu::BezModelu;

}  // namespace

// Spruce, worked out from the formulas with its constants:
//   V2 = 4.01384e-5 · (D+1)^1.821816 · H^1.132062
//   V1 = V2 − 0.00928540767 · (D+1)^−1.02037409 · H^0.896100664
//   Z  = −3.337858e-06·h⁵ + 0.0002611765·h⁴ − 0.007342272·h³ + 0.4725315·h²
//        + 11.43678·h − 9.9649, h = min(H, 45), + 38 · (H − 45) above 45 m
//   ZT = Z · V1 / V2
// D = 30, H = 25: 31^1.821816 = 521.179, 25^1.132062 = 38.243, V2 = 0.800021;
//   31^−1.02037 = 0.030078, 25^0.89610 = 17.893, V1 = 0.800021 − 0.004997 = 0.795024;
//   Z = −32.597 + 102.022 − 114.723 + 295.332 + 285.920 − 9.965 = 525.990;
//   ZT = 525.990 · 0.795024 / 0.800021 = 522.704.
TEST(VratTabulkoveHodnoty, SpruceFormulas)
{
    struct Case {
        double D, H;
        double V1, V2, Z, ZT;
    } cases[] = {
        {30, 25, 0.795023592647, 0.800021050208, 525.989588281, 522.70391143},
        // D >= 10 and H >= 4 pass although H < 6.
        {12, 5, 0.0236930217165, 0.0265605619925, 58.2673080063, 51.9766334139},
        // Above 45 m the stock polynomial is taken at 45 and 38 · 5 added.
        {40, 50, 2.91107232258, 2.91806440058, 1437.56015856, 1434.11556948},
        // Too small for the tables: (D < 6 or H < 6) and (D < 10 or H < 4).
        {5, 20, 0, 0, 0, 0},
        {9, 5, 0, 0, 0, 0},
        {12, 3.9, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const TTabulkoveHodnoty t = VratTabulkoveHodnoty(QStringLiteral("SM"), c.D, c.H);
        EXPECT_NEAR(t.V1, c.V1, 1e-9 * (1 + c.V1)) << c.D << " " << c.H;
        EXPECT_NEAR(t.V2, c.V2, 1e-9 * (1 + c.V2)) << c.D << " " << c.H;
        EXPECT_NEAR(t.Z, c.Z, 1e-7) << c.D << " " << c.H;
        EXPECT_NEAR(t.ZT, c.ZT, 1e-7) << c.D << " " << c.H;
        for (StavVypoctu s : {t.stavV1, t.stavV2, t.stavZ, t.stavZT})
            EXPECT_EQ(s, S) << c.D << " " << c.H;
    }
    // Only three characters of the code count; "SMI" translates to spruce.
    EXPECT_DOUBLE_EQ(VratTabulkoveHodnoty(QStringLiteral("SMIX"), 30, 25).ZT,
                     VratTabulkoveHodnoty(QStringLiteral("SM"), 30, 25).ZT);
}

TEST(VratTabulkoveHodnoty, MissingConstantsGiveNoModelPerOutput)
{
    struct Case {
        const char* kod;
        StavVypoctu v1, v2, z, zt;
    } cases[] = {
        {"BO", M, M, M, M},   // only two of the pine volume constants are known
        {"DB", M, M, M, M},
        {"BK", M, M, M, M},
        {"DG", M, M, M, M},
        {"HB", M, M, M, M},
        {"OS", S, S, M, M},   // aspen has volume constants but no stock polynomial
        {"KOS", M, M, M, M},  // no growth model: all 0, not the caller's values
        {"XYZ", M, M, M, M},
    };
    for (const auto& c : cases) {
        const TTabulkoveHodnoty t = VratTabulkoveHodnoty(QString::fromUtf8(c.kod), 30, 25);
        EXPECT_EQ(t.stavV1, c.v1) << c.kod;
        EXPECT_EQ(t.stavV2, c.v2) << c.kod;
        EXPECT_EQ(t.stavZ, c.z) << c.kod;
        EXPECT_EQ(t.stavZT, c.zt) << c.kod;
        if (c.v1 == M) {
            EXPECT_EQ(t.V1, 0) << c.kod;
        }
        if (c.v2 == M) {
            EXPECT_EQ(t.V2, 0) << c.kod;
        }
        EXPECT_EQ(t.Z, 0) << c.kod;
        EXPECT_EQ(t.ZT, 0) << c.kod;
    }
}

// Aspen: V2 = 2.3284e-05 · (D+1)^(1.8703 − 0.0068·ln(D+1)) · H^(1.1769 + 0.0346·ln H),
// V1 = 1.066333 · (V2 − 0.01)^1.027266 when V2 >= 0.01, else 0.
// D = 30, H = 25: exponents 1.846949 and 1.288273, V2 = 2.3284e-05 · 568.158 · 63.231 = 0.836479,
// V1 = 1.066333 · 0.826479^1.027266 = 0.876734.
// D = 6, H = 6: V2 = 0.0079526 < 0.01, so V1 = 0.
TEST(VratTabulkoveHodnoty, AspenVolumes)
{
    TTabulkoveHodnoty t = VratTabulkoveHodnoty(QStringLiteral("OS"), 30, 25);
    EXPECT_NEAR(t.V2, 0.836478773365, 1e-11);
    EXPECT_NEAR(t.V1, 0.876733887492, 1e-11);
    t = VratTabulkoveHodnoty(QStringLiteral("TP"), 6, 6);
    EXPECT_NEAR(t.V2, 0.00795260763821, 1e-13);
    EXPECT_EQ(t.V1, 0);
    EXPECT_EQ(t.stavV1, S);
}

TEST(ZakladnaZTabulek, BasalAreaFromStockAndVolume)
{
    // 30² / 40000 · (525.989588 / 0.800021) · 3.14159 = 46.4738
    EXPECT_NEAR(ZakladnaZTabulek(QStringLiteral("SM"), 30, 25), 46.47375425925521, 1e-9);
    for (double D : {5.0, 12.0, 30.0, 60.0})
        for (double H : {3.0, 5.0, 25.0, 50.0})
            EXPECT_EQ(ZakladnaZTabulekPoNovu(QStringLiteral("SM"), D, H), ZakladnaZTabulek(QStringLiteral("SM"), D, H));
    EXPECT_EQ(ZakladnaZTabulek(QStringLiteral("SM"), 5, 20), 0);

    StavVypoctu stav = S;
    EXPECT_EQ(ZakladnaZTabulek(QStringLiteral("OS"), 30, 25, &stav), 0);
    EXPECT_EQ(stav, M);
    EXPECT_EQ(ZakladnaZTabulekPoNovu(QStringLiteral("KOS"), 30, 25, &stav), 0);
    EXPECT_EQ(stav, M);
}

TEST(TabulkovaFunkcePoNovu, SpruceBeechAndNoModel)
{
    // 5.17464693438672 · 30^1.24365090273776 · 25^0.208504276623029
    EXPECT_NEAR(TabulkovaFunkcePoNovu(0, 30, 25), 695.6333190651803, 1e-9);
    // 6.11513726868364 · 30^1.01320159560722 · 25^0.335589662502662
    EXPECT_NEAR(TabulkovaFunkcePoNovu(5, 30, 25), 565.1477958595991, 1e-9);
    EXPECT_GT(TabulkovaFunkcePoNovu(1, 30, 25), 0);
    EXPECT_GT(TabulkovaFunkcePoNovu(4, 30, 25), 0);
    StavVypoctu stav = S;
    EXPECT_EQ(TabulkovaFunkcePoNovu(9, 30, 25, &stav), 0);
    EXPECT_EQ(stav, M);
}

TEST(HodnotaVymladkovehoDubu, InterpolatesByAgeAndHeight)
{
    struct Case {
        int vek, vyska, zasoba;
    } cases[] = {
        // Column (55-20) div 10 = 3, x = 5, row of 12 m: lower = 98 + round(5/10·5 = 2.5) = 100,
        // upper = 122 + round(5·1/10 = 0.5) = 122; even height: 100.
        {55, 12, 100},
        // Ages 40-50, heights 14-16: lower = 122 + round(0) = 122, upper = 156 + round(-2) = 154;
        // odd height: 122 + round(32/2) = 138.
        {45, 15, 138},
        {30, 7, 0},     // below 8 m
        {100, 12, 106}, // computed for age 80: the 80-year column of 12 m
        {10, 8, 30},    // computed for age 20
        // x = 3: lower = 30 + round(3.6) = 34, upper = 52 + round(3.3) = 55;
        // 34 + round(21/2 = 10.5) = 34 + 10 (halves to even) = 44.
        {23, 9, 44},
        // Above 22 m: t22 + round((t22 - t20)/2 · (h - 22)); age 40: 261 + round(36/2·2) = 297.
        {40, 24, 297},
        {40, 23, 279},
        // Age 60: t20 = 220, t22 = 261: 261 + round(41/2·3 = 61.5) = 261 + 62 = 323.
        {60, 25, 323},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HodnotaVymladkovehoDubu(c.vek, c.vyska), c.zasoba) << c.vek << " " << c.vyska;
}

TEST(ProcentoZasahuZTabulky, RowByAgePastRotationColumnByRegenerationPeriod)
{
    struct Case {
        int vek, obmyti, obnovniDoba, procento;
    } cases[] = {
        {120, 110, 30, 88},  // row (10 + 49) div 10 = 5, column 3
        {100, 100, 25, 67},  // column round(2.5) = 2, row 49 div 10 = 4
        {100, 100, 70, 0},   // column 7
        {100, 100, 5, 0},    // column round(0.5) = 0
        {100, 100, 15, 67},  // column round(1.5) = 2
        {50, 110, 15, 0},    // row (-60 + 49) div 10 = -1, clamped to 0
        {200, 100, 60, 100}, // row 14 clamped to 7
        {90, 100, 60, 22},   // row 39 div 10 = 3, column 6
        {81, 100, 10, 12},   // row 30 div 10 = 3, column 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProcentoZasahuZTabulky(c.vek, c.obmyti, c.obnovniDoba), c.procento)
            << c.vek << " " << c.obmyti << " " << c.obnovniDoba;
}
