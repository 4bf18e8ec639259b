#include <gtest/gtest.h>

#include "forest_base/GrowthCurves.h"
#include "forest_base/SiteClasses.h"

#include <cmath>

using lhp::growthmodels::Vypocet;

TEST(RustovaFunkce, PassesThroughTheSiteIndexAtAge100)
{
    for (int g : {0, 1, 4, 5}) {
        for (int model = 1; model <= 4; ++model) {
            StavVypoctu stav = StavVypoctu::BezModelu;
            EXPECT_NEAR(RustovaFunkce(100, model, g, 30, &stav), 30, 1e-9) << g << " " << model;
            EXPECT_EQ(stav, StavVypoctu::Spocteno);
            EXPECT_EQ(RustovaFunkce(0, model, g, 30), 0);
            // Younger stands are lower.
            EXPECT_LT(RustovaFunkce(50, model, g, 30), 30) << g << " " << model;
        }
    }
    // Model 1 of spruce: A = 46.1221, P = 0.670385, k = -ln(1 - (30/A)^P) / 100.
    const double A = 46.1221, P = 0.670385;
    const double k = -std::log(1 - std::pow(30 / A, P)) / 100;
    EXPECT_NEAR(RustovaFunkce(50, 1, 0, 30), A * std::pow(1 - std::exp(-k * 50), 1 / P), 1e-9);
}

TEST(RustovaFunkce, NoModelAndNoValueGiveZeroWithTheirStatus)
{
    struct Case {
        int vek, model, g;
        double S;
        StavVypoctu stav;
    } cases[] = {
        {50, 1, 2, 30, StavVypoctu::BezModelu},   // larch has no growth function
        {50, 1, 14, 30, StavVypoctu::BezModelu},
        {50, 5, 0, 30, StavVypoctu::BezModelu},   // no model 5
        {50, 0, 0, 30, StavVypoctu::BezModelu},
        // Model 1 of spruce has the asymptote 46.1221: a site index of 50 would
        // need the logarithm of 1 - (50/46.1221)^P < 0.
        {50, 1, 0, 50, StavVypoctu::BezHodnoty},
        // Model 2 with a negative asymptote: (S/A)^P of a negative base.
        {50, 2, 0, -20, StavVypoctu::BezHodnoty},
    };
    for (const auto& c : cases) {
        StavVypoctu stav = StavVypoctu::Spocteno;
        EXPECT_EQ(RustovaFunkce(c.vek, c.model, c.g, c.S, &stav), 0) << c.g << " " << c.model << " " << c.S;
        EXPECT_EQ(stav, c.stav) << c.g << " " << c.model << " " << c.S;
    }
}

TEST(InverzniRustovaFunkce, FindsTheSiteIndexOfAHeight)
{
    for (int g : {0, 1, 4, 5}) {
        for (int model = 1; model <= 4; ++model) {
            for (double S : {18.0, 26.0, 33.5}) {
                const double H = RustovaFunkce(60, model, g, S);
                const double nalezeny = InverzniRustovaFunkce(60, model, g, H);
                EXPECT_NEAR(RustovaFunkce(60, model, g, nalezeny), H, 0.002) << g << " " << model << " " << S;
            }
        }
    }
    StavVypoctu stav = StavVypoctu::Spocteno;
    EXPECT_EQ(InverzniRustovaFunkce(60, 1, 7, 20, &stav), 0);
    EXPECT_EQ(stav, StavVypoctu::BezModelu);
    // 45 m at age 50 drives the search past the asymptote of model 1.
    EXPECT_EQ(InverzniRustovaFunkce(50, 1, 0, 45, &stav), 0);
    EXPECT_EQ(stav, StavVypoctu::BezHodnoty);
}

TEST(SiteIndexCurves, PassThroughTheSiteIndexAtAge100AndClampToTheRange)
{
    for (int B = 14; B <= 38; B += 2)
        EXPECT_NEAR(HodnotaRustoveKrivky(0, B, 100), B, 1e-9) << B;
    for (int B = 16; B <= 38; B += 2)
        EXPECT_NEAR(HodnotaRustoveKrivkyDreviny(QStringLiteral("BK"), B, 100), B, 1e-9) << B;
    // Spruce curve of 30 m at age 50, from A, k and P of the site index 30.
    EXPECT_NEAR(HodnotaRustoveKrivky(0, 30, 50), 20.6923, 1e-4);
    // Outside the range the index is clamped: 50 reads as 38, 2 as 14.
    EXPECT_DOUBLE_EQ(HodnotaRustoveKrivky(0, 50, 70), HodnotaRustoveKrivky(0, 38, 70));
    EXPECT_DOUBLE_EQ(HodnotaRustoveKrivky(0, 2, 70), HodnotaRustoveKrivky(0, 14, 70));

    for (int g : {1, 7, 12, 13, 14, -1}) {  // no curve constants, or no range
        StavVypoctu stav = StavVypoctu::Spocteno;
        EXPECT_EQ(HodnotaRustoveKrivky(g, 30, 50, &stav), 0) << g;
        EXPECT_EQ(stav, StavVypoctu::BezModelu) << g;
    }
}

TEST(SpoctiBonituAbsolutni, NearestEvenSiteIndex)
{
    double odchylka = -1;
    EXPECT_EQ(SpoctiBonituAbsolutni(QStringLiteral("SM"), 100, 30, odchylka), 30);
    EXPECT_NEAR(odchylka, 0, 1e-9);
    // At age 50 the curve of 30 passes 20.69 m, nearer 20 m than the curve of 28.
    EXPECT_EQ(SpoctiBonituAbsolutni(QStringLiteral("SM"), 50, 20, odchylka), 30);
    EXPECT_NEAR(odchylka, 0.6923, 1e-4);
    // 31 m at 100 lies as far from 30 as from 32: the lower one is kept.
    EXPECT_EQ(SpoctiBonituAbsolutni(QStringLiteral("SM"), 100, 31, odchylka), 30);
    // Always even and within the range of spruce.
    for (int vek : {8, 20, 60, 140})
        for (int vyska : {0, 3, 15, 30, 60}) {
            const int B = SpoctiBonituAbsolutni(QStringLiteral("SM"), vek, vyska, odchylka);
            EXPECT_EQ(B % 2, 0);
            EXPECT_GE(B, 14);
            EXPECT_LE(B, 38);
        }

    struct Case {
        const char* kod;
        int vek;
        StavVypoctu stav;
    } nuly[] = {
        {"SM", 7, StavVypoctu::Spocteno},  // too young
        {"KOS", 50, StavVypoctu::BezModelu},
        {"XYZ", 50, StavVypoctu::BezModelu},
        {"BO", 50, StavVypoctu::BezModelu},  // pine has no curve constants
    };
    for (const auto& c : nuly) {
        odchylka = -1;
        StavVypoctu stav = StavVypoctu::BezHodnoty;
        EXPECT_EQ(SpoctiBonituAbsolutni(QString::fromUtf8(c.kod), c.vek, 20, odchylka, &stav), 0) << c.kod;
        EXPECT_EQ(stav, c.stav) << c.kod;
        EXPECT_EQ(odchylka, -1) << c.kod;  // not written
    }
}

TEST(BonitaZVyskyAVeku, HalvingSearchWithinTheRange)
{
    double rozdil = 0;
    // 20.6923 m at age 50 is the curve of 30.
    EXPECT_NEAR(BonitaZVyskyAVeku(0, 20.6923, 50, rozdil), 30, 0.05);
    EXPECT_LT(std::fabs(rozdil), 0.1);
    EXPECT_NEAR(BonitaZVyskyAVeku(5, 30, 100, rozdil), 30, 0.05);
    // Far above the range: the search stops at the highest index and the
    // answer scales it by height / curve height.
    const double B = BonitaZVyskyAVeku(0, 60, 100, rozdil);
    EXPECT_NEAR(B, 60.0 * 38 / HodnotaRustoveKrivky(0, 38, 100), 1e-9);

    for (int g : {14, 13, 3}) {
        rozdil = 7;
        StavVypoctu stav = StavVypoctu::Spocteno;
        EXPECT_EQ(BonitaZVyskyAVeku(g, 20, 50, rozdil, &stav), 0) << g;
        EXPECT_EQ(stav, StavVypoctu::BezModelu);
        EXPECT_EQ(rozdil, 7);  // not written
    }
}

TEST(Vypocet, StepsThatWouldRaiseGiveZeroAndMarkTheEvaluation)
{
    struct Case {
        const char* co;
        double (*krok)(Vypocet&);
    } cases[] = {
        {"negative base, fractional power", [](Vypocet& v) { return v.Mocnina(-2, 0.5); }},
        {"overflow", [](Vypocet& v) { return v.Mocnina(1e200, 3.5); }},
        {"ln 0", [](Vypocet& v) { return v.Ln(0); }},
        {"log10 of a negative", [](Vypocet& v) { return v.Log10(-1); }},
        {"division by zero", [](Vypocet& v) { return v.Podil(1, 0); }},
        {"exp overflow", [](Vypocet& v) { return v.Exp(1e5); }},
    };
    for (const auto& c : cases) {
        Vypocet v;
        EXPECT_EQ(c.krok(v), 0) << c.co;
        EXPECT_TRUE(v.BezHodnoty()) << c.co;
    }
    Vypocet v;
    EXPECT_EQ(v.Mocnina(-2, 3), -8);  // whole exponents take negative bases
    EXPECT_FALSE(v.BezHodnoty());
}
