// The age decade, the validity year, the regeneration share and the
// thinning percentage of the harvest indicators.
#include "app/ObnovaAProbirky.h"

#include <gtest/gtest.h>

TEST(HarvestLookups, AgeDecade)
{
    const struct {
        int vek, stupen;
    } pripady[] = {{0, 0}, {-5, 0}, {-25, 0}, {1, 1}, {10, 1}, {11, 2}, {100, 10}, {101, 11}};
    for (const auto& p : pripady)
        EXPECT_EQ(VekovyStupen(p.vek), p.stupen) << p.vek;
}

TEST(HarvestLookups, YearAtTheEndOfAText)
{
    const struct {
        const char* text;
        const char* rok;
    } pripady[] = {
        {" 5.3.2021 ", "2021"}, {"1.1.2020", "2020"}, {"2021", "2021"}, {"ab", "ab"}, {"  ab  ", "ab"}, {"", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(RokZTextu(QString::fromLatin1(p.text)), QString::fromLatin1(p.rok)) << p.text;
}

TEST(HarvestLookups, RegenerationShare)
{
    const struct {
        int obmyti, doba, stupen;
        double podil;
    } pripady[] = {
        {100, 20, 10, 67},   // row 0, column 2
        {100, 20, 14, 100},  // row 4
        {100, 20, 18, 100},  // below the table: older than the rotation
        {100, 20, 2, 0},     // above the table
        {100, 20, 9, 25},    // row -1
        {100, 150, 10, 13},  // a period over 140 is read in column 14
        {100, 140, 3, 4},    // row -7, column 14
        {100, 5, 10, 86},    // column 1
        {100, 0, 10, 0},     // no column: younger or equal to the rotation
        {100, 0, 11, 100},   // no column: older
        {100, 99, 10, 13},   // 2 x 100 - 20 = 180, capped: column 14
        {60, 99, 6, 18},     // 2 x 60 - 20 = 100: row 0, column 10
        {95, 10, 10, 86},    // rotation decade (95 + 9) div 10 = 10
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PodilObnovy(p.obmyti, p.doba, p.stupen), p.podil) << p.obmyti << " " << p.doba << " " << p.stupen;
}

TEST(HarvestLookups, ThinningPercentage)
{
    const struct {
        int kod, vek, zakmeneni, bonita;
        double procento;
        const char* skupina;  // "-" when it stays as it was
    } pripady[] = {
        {1, 45, 9, 24, 3.5, "smk"},   // between the ages 40 (4) and 50 (3)
        {1, 45, 9, 28, 6, "sm"},      // site index over 26: 7 and 5
        {1, 45, 9, 26, 3.5, "smk"},   // 26 itself stays
        {1, 45, 5, 24, 0, "-"},       // stocking below the table
        {1, 45, 0, 24, 0, "-"},
        {1, 45, 12, 24, 11.5, "smk"}, // read as 10: 12 and 11
        {1, 45, 10, 24, 11.5, "smk"},
        {1, 15, 9, 24, 7, "smk"},     // read as 20
        {1, 20, 9, 24, 7, "smk"},
        {1, 130, 9, 24, 2, "smk"},    // read as 100
        {1, 100, 10, 24, 6, "smk"},
        {1, 25, 10, 28, 35.5, "sm"},  // between 47 (age 20) and 24 (age 30)
        {20, 33, 8, 30, 4.6, "bo"},   // class 2: 4 and 6, three tenths
        {40, 60, 7, 20, 3, "db"},
        {51, 70, 9, 20, 4, "bk"},     // class 11
        {0, 60, 10, 20, 0, "hol"},
        {18, 60, 10, 20, 9, "smk"},   // class 13
        {150, 60, 10, 20, 0, "hol"},  // outside the species codes
    };
    for (const auto& p : pripady) {
        QString skupina = QStringLiteral("-");
        EXPECT_DOUBLE_EQ(ProbirkoveProcento(p.kod, p.vek, p.zakmeneni, p.bonita, skupina), p.procento)
            << p.kod << " " << p.vek << " " << p.zakmeneni << " " << p.bonita;
        EXPECT_EQ(skupina, QString::fromLatin1(p.skupina)) << p.kod << " " << p.vek << " " << p.zakmeneni;
    }
}
