/*
 * Tests an accumulator that stores rows per set code, species code, age class and etat kind and
 * answers area-weighted stocking averages. Rows go in through ZaznamHS and averages come out
 * through Zakmeneni, ZakmeneniSkut and ZakmeneniEt. A read sets VypoctenPrumer and a later row
 * clears it, so the next read sees the new row. Set codes match regardless of letter case, and
 * codes outside their ranges are dropped. UlozDoTabulky writes the deductive cells to a table, and
 * only when a "prumzakm" folder exists in the program folder.
 */
#include <gtest/gtest.h>

#include "app/THSDrevPrIntVek.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

using lhp::test::ScopedProgramFolder;
using lhp::test::TempDir;

namespace {

// One input row, with its fields in the order ZaznamHS takes them.
struct Radek {
    const char* hs;
    int drev;
    int vekst;
    TOdvEt odvEt;
    double ploch;
    double plochSkut;
    int zakmSkup;
    int zakmEtaz;
};

void Pridej(THSDrevPrIntVek& a, std::initializer_list<Radek> radky)
{
    for (const Radek& r : radky)
        a.ZaznamHS(QString::fromUtf8(r.hs), r.drev, r.vekst, r.odvEt, r.ploch, r.plochSkut, r.zakmSkup, r.zakmEtaz);
}

}  // namespace

TEST(StockingAccumulator, AnswersAreaWeightedAveragesPerSetSpeciesAgeClassAndEtatKind)
{
    THSDrevPrIntVek a;
    Pridej(a, {
        {"sm1", 1, 8, deduk, 2, 1, 8, 6},
        {"sm1", 1, 8, deduk, 3, 3, 10, 7},
        {"sm1", 1, 8, induk, 1, 1, 4, 4},
        {"sm1", 2, 8, deduk, 4, 0, 9, 9},   // no actual area
        {"bk", 1, 8, deduk, 1, 1, 5, 5},
        {"bk", 1, 9, deduk, 0, 0, 5, 5},    // no area
    });
    // Expected answers: skup weights zakmSkup by ploch, skut weights zakmEtaz by plochSkut, and et
    // weights zakmEtaz by ploch.
    const struct {
        const char* hs;
        int drev;
        int vekst;
        TOdvEt odvEt;
        double skup, skut, et;
    } pripady[] = {
        // (2 x 8 + 3 x 10) / 5, (1 x 6 + 3 x 7) / 4, (2 x 6 + 3 x 7) / 5
        {"sm1", 1, 8, deduk, 9.2, 6.75, 6.6},
        {"sm1", 1, 8, induk, 4, 4, 4},
        {"sm1", 2, 8, deduk, 9, 0, 9},
        {"bk", 1, 8, deduk, 5, 5, 5},
        {"bk", 1, 9, deduk, 0, 0, 0},
        {"sm1", 1, 7, deduk, 0, 0, 0},
        {"xx", 1, 8, deduk, 0, 0, 0},       // a set never added
        {"sm1", 100, 8, deduk, 0, 0, 0},    // outside the species codes
        {"sm1", 1, 21, deduk, 0, 0, 0},     // outside the age classes
    };
    for (const auto& p : pripady) {
        const QString hs = QString::fromUtf8(p.hs);
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(hs).arg(p.drev).arg(p.vekst).arg(int(p.odvEt)).toStdString());
        EXPECT_NEAR(a.Zakmeneni(hs, p.drev, p.vekst, p.odvEt), p.skup, 1e-12);
        EXPECT_NEAR(a.ZakmeneniSkut(hs, p.drev, p.vekst, p.odvEt), p.skut, 1e-12);
        EXPECT_NEAR(a.ZakmeneniEt(hs, p.drev, p.vekst, p.odvEt), p.et, 1e-12);
    }
}

// Checks that an average read once is not reused after another row is added to the same cell.
TEST(StockingAccumulator, ARowAddedAfterAReadChangesTheNextAnswer)
{
    THSDrevPrIntVek a;
    Pridej(a, {{"sm1", 1, 8, deduk, 2, 2, 8, 8}});
    EXPECT_NEAR(a.Zakmeneni(QStringLiteral("sm1"), 1, 8, deduk), 8, 1e-12);
    EXPECT_TRUE(a.VypoctenPrumer);
    // Adding area 3 at stocking 10 moves the answer from 8 to (2 x 8 + 3 x 10) / 5 = 9.2.
    Pridej(a, {{"sm1", 1, 8, deduk, 3, 3, 10, 10}});
    EXPECT_FALSE(a.VypoctenPrumer);
    EXPECT_NEAR(a.Zakmeneni(QStringLiteral("sm1"), 1, 8, deduk), 9.2, 1e-12);
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Zakmeneni(QStringLiteral("sm1"), 1, 8, deduk), 0);
}

TEST(StockingAccumulator, SetCodesDifferingInLetterCaseAreOneSet)
{
    THSDrevPrIntVek a;
    Pridej(a, {{"sm1", 1, 8, deduk, 2, 2, 8, 8},
               {"bk2", 1, 8, deduk, 1, 1, 5, 5},
               {"SM1", 1, 8, deduk, 3, 3, 10, 10},
               {"Bk2", 1, 8, deduk, 1, 1, 7, 7}});
    ASSERT_EQ(a.Count(), 2);
    // The stored code keeps the spelling of the first row seen, and later rows in other cases join
    // that entry.
    EXPECT_EQ(a.Strings(0), QStringLiteral("sm1"));
    EXPECT_EQ(a.Strings(1), QStringLiteral("bk2"));
    EXPECT_NEAR(a.Zakmeneni(QStringLiteral("Sm1"), 1, 8, deduk), 9.2, 1e-12);
    EXPECT_NEAR(a.Zakmeneni(QStringLiteral("BK2"), 1, 8, deduk), 6, 1e-12);
    EXPECT_EQ(a.IndexOf(QStringLiteral("sM1")), 0);
    EXPECT_EQ(a.IndexOf(QStringLiteral("jd3")), -1);
}

TEST(StockingAccumulator, CodesOutsideTheirRangesAreNotStored)
{
    // Such a row has no cell: it must neither land in another cell nor
    // write outside the block.
    THSDrevPrIntVek a;
    Pridej(a, {{"sm1", 100, 0, deduk, 5, 5, 5, 5}, {"sm1", -1, 0, deduk, 5, 5, 5, 5},
               {"sm1", 0, 21, deduk, 5, 5, 5, 5}, {"sm1", 0, -1, deduk, 5, 5, 5, 5}});
    // Species 0 to 99 and age classes 0 to 20 are valid, so these corners must stay empty after
    // the rejected rows.
    for (int drev : {0, 1, 99})
        for (int vekst : {0, 1, 20})
            EXPECT_EQ(a.Objects(0)->APrIntVek[drev][deduk][0][vekst], 0) << drev << " " << vekst;
    EXPECT_EQ(a.Zakmeneni(QStringLiteral("sm1"), -1, 0, deduk), 0);
}

// Rows come out ordered by set, then species, then age class. RedPlocha is area times stocking,
// e.g. 2 x 8 + 3 x 10 = 46. The bk row has no actual area, so its PrumZakmSkut is 0.
TEST(StockingAccumulator, TheDiagnosticTableHoldsOneRowPerDeductiveCellWithArea)
{
    TempDir dir;
    dir.MakeDir(QStringLiteral("prumzakm"));
    // A table of another shape left by an earlier program is replaced.
    dir.Write(QStringLiteral("prumzakm/prumzakm.db"), QByteArray("stale"));
    ScopedProgramFolder program(dir.Path());
    THSDrevPrIntVek a;
    Pridej(a, {
        {"sm2", 1, 8, deduk, 2, 1, 8, 6},
        {"sm2", 1, 8, deduk, 3, 3, 10, 7},
        {"sm2", 1, 3, induk, 4, 4, 4, 4},   // the inductive half stays out
        {"sm2", 0, 20, deduk, 1, 1, 7, 7},
        {"sm2", 2, 5, deduk, 0, 0, 7, 7},   // no area
        {"bk", 40, 0, deduk, 0.5, 0, 6, 6},
        {"SM2", 1, 2, deduk, 1, 1, 9, 9},   // the first set, under its first spelling
    });
    QStringList sezDrev;
    for (int i = 0; i < 100; ++i)
        sezDrev << QString();
    sezDrev[1] = QStringLiteral("SM");
    // The list gives species abbreviations by code, and an empty entry gives a NULL DR_ZKR.
    a.UlozDoTabulky(sezDrev, QStringLiteral("123456"));
    const QString cesta = dir.File(QStringLiteral("prumzakm/PRUMZAKM.DB"));
    ASSERT_TRUE(QFileInfo(cesta).isFile());
    // The stale lowercase file is gone and the table exists as "PRUMZAKM.DB".
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("prumzakm/prumzakm.db"))));
    EXPECT_EQ(lhp::VypisTabulky(cesta),
              QStringLiteral("LHC_KOD:A6\tKatHS:A20\tDR_ZKR:A3\tDrCis:I\tVekSt:I\tPlocha:N\tPlochaSkut:N\t"
                             "RedPlocha:N\tRedPlochaSkut:N\tPrumZakm:N\tPrumZakmEt:N\tPrumZakmSkut:N\n"
                             "123456\tsm2\tNULL\t0\t20\t1\tNULL\t7\tNULL\t7\t7\t7\n"
                             "123456\tsm2\tSM\t1\t2\t1\tNULL\t9\tNULL\t9\t9\t9\n"
                             "123456\tsm2\tSM\t1\t8\t5\tNULL\t46\tNULL\t9.2\t6.6\t6.75\n"
                             "123456\tbk\tNULL\t40\t0\t0.5\tNULL\t3\tNULL\t6\t6\t0\n"));
}

TEST(StockingAccumulator, WithoutTheDiagnosticFolderNothingIsWritten)
{
    TempDir dir;
    ScopedProgramFolder program(dir.Path());
    THSDrevPrIntVek a;
    Pridej(a, {{"sm1", 1, 8, deduk, 2, 2, 8, 8}});
    a.UlozDoTabulky(QStringList(), QStringLiteral("1"));
    // Without the folder, nothing at all is created in the program folder.
    EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
