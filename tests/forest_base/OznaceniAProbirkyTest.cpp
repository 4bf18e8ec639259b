// The designation map lookup and the thinning-table lookup.
#include "forest_base/OznaceniAProbirky.h"
#include "platform/DatasetFactory.h"

#include <gtest/gtest.h>

using namespace lhp;

namespace {

// Each case gives group, stocking, column and the expected percentage. Column 12 answers like
// column 9 for group 2 and stocking 10 (both 6), so a column past the end is clamped. Group 0 or
// 6, stocking 11 and column 0 all answer 0.
TEST(ProcentoProbirkyZTabulky, ReadsTheTableAndClampsTheColumn)
{
    struct Pripad {
        int skupina, zakmeneni, sloupec, procento;
    };
    const Pripad pripady[] = {
        {2, 10, 1, 47}, {2, 10, 12, 6}, {2, 10, 9, 6}, {3, 6, 4, 0},  {1, 7, 1, 0},
        {1, 9, 2, 7},   {3, 10, 1, 19}, {4, 9, 3, 13}, {5, 10, 2, 26}, {5, 7, 9, 2},
        {4, 10, 9, 9},  {2, 8, 1, 29},
        // Outside the table: 0 instead of a value read beside it.
        {0, 8, 2, 0},   {6, 8, 2, 0},   {2, 11, 2, 0}, {2, 8, 0, 0},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(ProcentoProbirkyZTabulky(p.skupina, p.zakmeneni, p.sloupec), p.procento)
            << p.skupina << " " << p.zakmeneni << " " << p.sloupec;
}

// Builds an in-memory dataset of six string fields, the old designation (DILEC, POROST, SKUPINA)
// followed by the new one (NODDELENI, NDILEC, NPOROST). Rows 1 and 3 differ only in blanks, so
// both match the same search.
class NoveOznaceniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of adding fixes the field indexes that the row loop below writes through
        // Fields(i).
        for (const char* pole : {"DILEC", "POROST", "SKUPINA", "NODDELENI", "NDILEC", "NPOROST"})
            q->GetFieldDefs().Add(QLatin1String(pole), FieldType::String, 10);
        q->CreateTable();
        const char* const radky[][6] = {
            {" a", "1", " 1a", "12", "b", "3"},
            {"b", "2", "1", "13", "c", "4"},
            {"a", "1 ", "1a", "14", "d", "5"},
            {"c", "1", "2", "15", "e", "6"},
        };
        for (const auto& r : radky) {
            q->Append();
            for (int i = 0; i < 6; ++i)
                q->Fields(i).SetAsString(QLatin1String(r[i]));
            q->Post();
        }
    }
    std::unique_ptr<Dataset> q = NewMemoryDataset();
};

// The search ("a", "1", "1a ") matches row 1 (" a", "1", " 1a") and row 3 ("a", "1 ", "1a"). The
// outputs hold row 3's 14, d and 5, and Eof is true, so the scan runs past the first match to the
// end.
TEST_F(NoveOznaceniTest, ComparesWithoutBlanksAndTakesTheLastMatch)
{
    QString por = QStringLiteral("x"), dil = QStringLiteral("x"), odd = QStringLiteral("x");
    // Rows 1 and 3 match once blanks are removed; row 3 wins.
    EXPECT_TRUE(NajdiNoveOznaceniVQuery(*q, QStringLiteral("a"), QStringLiteral("1"), por, dil, odd,
                                        QStringLiteral("1a ")));
    EXPECT_EQ(odd, QStringLiteral("14"));
    EXPECT_EQ(dil, QStringLiteral("d"));
    EXPECT_EQ(por, QStringLiteral("5"));
    EXPECT_TRUE(q->Eof());

    EXPECT_TRUE(NajdiNoveOznaceniVQuery(*q, QStringLiteral(" b"), QStringLiteral("2"), por, dil, odd,
                                        QStringLiteral(" 1 ")));
    EXPECT_EQ(odd + dil + por, QStringLiteral("13c4"));
}

// "A" does not match "a". Outputs that held "x" come back empty rather than untouched.
TEST_F(NoveOznaceniTest, NoMatchAnswersFalseAndEmptyTexts)
{
    QString por = QStringLiteral("x"), dil = QStringLiteral("x"), odd = QStringLiteral("x");
    EXPECT_FALSE(NajdiNoveOznaceniVQuery(*q, QStringLiteral("A"), QStringLiteral("1"), por, dil, odd,
                                         QStringLiteral("1a")));  // letter case counts
    EXPECT_TRUE(por.isEmpty());
    EXPECT_TRUE(dil.isEmpty());
    EXPECT_TRUE(odd.isEmpty());
    EXPECT_TRUE(q->Eof());
}

}  // namespace
