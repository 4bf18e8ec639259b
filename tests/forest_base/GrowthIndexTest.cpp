#include <gtest/gtest.h>

#include "forest_base/BarkConversion.h"
#include "forest_base/GrowthIndex.h"
#include "forest_base/SpeciesTables.h"

#include <iterator>
#include <set>

TEST(SpeciesTables, EveryCodeOnceAndEveryTranslationReachesTheSpeciesTable)
{
    using namespace lhp::speciestables;
    std::set<QString> kody;
    for (const auto& r : kDreviny) {
        const QString k = QString::fromUtf16(r.kod);
        EXPECT_TRUE(kody.insert(k).second) << k.toStdString();
        EXPECT_EQ(k.size(), 3) << k.toStdString();
    }
    for (const auto& p : kPrekladKodu)
        EXPECT_NE(IndexRustuDreviny(QString::fromUtf16(p.kod)), kIndexNeuvedeny) << QString::fromUtf16(p.kod).toStdString();
}

TEST(IndexRustuDreviny, TranslatesCodesBeforeTheSpeciesTable)
{
    struct Case {
        const char* kod;
        int index;
    } cases[] = {
        {"sm", 0},   {"SM", 0},  {"SM ", 0}, {"SMI", 0}, {"SMIX", 0},  // only three characters count
        {"BOB", 1},  {"PIN", 1}, {"MDE", 2}, {"JDS", 3}, {"CES", 4}, {"DB", 4},
        {"BK", 5},   {"JSA", 6}, {"BR", 7},  {"OL", 8},  {"OSK", 5},  // OSK translates to LTX, a beech-index code
        {"VRC", 9},  {"OS", 9},  {"HB", 10}, {"AK", 11}, {"DG", 12}, {"KOS", 13},
        {"SOU", 14},  // held by the species table but without a translation
        {"SOL", 4},  {"", 14},   {"QQ", 14}, {" S M", 14},  // blanks are removed after the cut
    };
    for (const auto& c : cases)
        EXPECT_EQ(IndexRustuDreviny(QString::fromUtf8(c.kod)), c.index) << c.kod;
    // Asked again in the other order, after codes that share their first
    // characters or their translation: each keeps its own answer.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it)
        EXPECT_EQ(IndexRustuDreviny(QString::fromUtf8(it->kod)), it->index) << it->kod << " again";
}

TEST(SkupinaRustoveTabulky, NeitherTranslatesNorCuts)
{
    struct Case {
        const char* kod;
        int skupina;
    } cases[] = {
        {"SM", 0},  {"sm", 0},  {"SM ", 0}, {"SOU", 4}, {"BO", 1}, {"BK", 2}, {"DB", 3},
        {"JD", 0},  {"KOS", 4}, {"SMI", 4},  // no translation: not held
        {"SMPX", 4},  // not cut to three characters
        {"", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkupinaRustoveTabulky(QString::fromUtf8(c.kod)), c.skupina) << c.kod;
}

TEST(BarkConversion, ConifersAndBroadleavesByGrowthIndex)
{
    for (const char* k : {"SM", "BO", "MD", "JD", "DG", "SMI"})
        EXPECT_TRUE(JeJehlicnan(QString::fromUtf8(k))) << k;
    for (const char* k : {"BK", "DB", "KOS", "SOU", "XYZ"})
        EXPECT_FALSE(JeJehlicnan(QString::fromUtf8(k))) << k;

    struct Case {
        int objem;
        const char* kod;
        int odkor, prikor;
    } cases[] = {
        {100, "SM", 91, 110},  // 90.909 -> 91; 100 / 0.90909 = 110.0001 -> 110
        {100, "BK", 87, 115},  // 86.956 -> 87; 100 / 0.86956 = 115.0007 -> 115
        {91, "SM", 83, 100},   // 82.727 -> 83; 91 / 0.90909 = 100.0011 -> 100
        {100, "XYZ", 87, 115}, // unlisted species take the broadleaf factor
        {0, "SM", 0, 0},
        {-100, "SM", -91, -110},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OdkorZasobu(c.objem, QString::fromUtf8(c.kod)), c.odkor) << c.objem << c.kod;
        EXPECT_EQ(PrikorZasobu(c.objem, QString::fromUtf8(c.kod)), c.prikor) << c.objem << c.kod;
    }
    EXPECT_DOUBLE_EQ(OdkorZasobuFloat(QStringLiteral("SM"), 100), 90.909);
    EXPECT_DOUBLE_EQ(OdkorZasobuFloat(QStringLiteral("BK"), 2.5), 2.1739);
}
