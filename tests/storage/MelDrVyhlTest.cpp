// Loading the unit's table of required soil-improving species into the
// run-time regulation table.
#include "tests/storage/StoreEnvironment.h"

#include "forest_base/MzdRegulation.h"

#include <gtest/gtest.h>

#include <QFile>

namespace lhp::test {

namespace {

// The text expected once for each row past the 116th, with the table file's full path in quotes;
// the loader names the file it read, so the test rebuilds the same path from the store's folder.
QString Zprava(const QString& soubor)
{
    return QStringLiteral("v tabulce \"") + soubor + QString::fromUtf8("\" nesmí být více než 116 řádků.");
}

}  // namespace

TEST(MelDrVyhl, RowsBeyond116AreSkippedWithAMessageEach)
{
    // radku is the row count written into the store's table, with std::nullopt meaning no table
    // file at all; zprav is how many messages follow. For example, 118 rows give 118 - 116 = 2
    // messages, and 116 rows give none.
    struct Case {
        std::optional<int> radku;
        int zprav;
        const char* lt1;  // row 1's forest types afterwards
    } cases[] = {
        {118, 2, "1A1,"},
        {116, 0, "1A1,"},
        {std::nullopt, 0, "PRAZDNY"},
        {0, 0, "PRAZDNY"},  // an existing empty table keeps the marker
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radku.value_or(-1));
        fixtures::StoreDescription d;
        d.melDrVyhl = c.radku;
        Db98Prostredi p(d);
        p.Novy().NactiMelDRVyhlDBKdyzJe(p.Env().phs);
        const QString soubor = p.Env().phs + QStringLiteral("/MelDrVyhl.DB");
        // The QStringList(count, value) constructor repeats the one message zprav times, so the
        // count and every text are checked at once.
        EXPECT_EQ(p.Ui().Messages(), QStringList(c.zprav, Zprava(soubor)));
        // Without a table, or with an empty one, row 1 keeps the "PRAZDNY" marker of the compiled
        // table. Any loaded row replaces it with that row's forest types.
        EXPECT_EQ(VVyhlLT_MZD()[0].LT, QString::fromLatin1(c.lt1));
    }
}

TEST(MelDrVyhl, RowsAreNormalisedAndASecondLoadKeepsNothingOfTheFirst)
{
    fixtures::StoreDescription d5;
    d5.melDrVyhl = 5;
    Db98Prostredi p5(d5);
    fixtures::StoreDescription d3;
    d3.melDrVyhl = 3;
    // The second store, with 3 rows, goes into a subfolder of the first store's directory, so both
    // are removed together.
    const QString dalsi = p5.Dir().Path() + QStringLiteral("/jiny");
    const fixtures::StoreEnvironment env3 = fixtures::WriteStore(dalsi, d3);

    TOvr98& m = p5.Novy();
    m.NactiMelDRVyhlDBKdyzJe(p5.Env().phs);
    // Row 2 as loaded: the forest types end in a comma and the species are wrapped in commas.
    const strlt_MZD& r2 = VVyhlLT_MZD()[1];
    EXPECT_EQ(r2.oHS, 3);
    EXPECT_EQ(r2.LT, QStringLiteral("2A2,"));
    EXPECT_EQ(r2.Dr, QStringLiteral(",BK,JD,"));
    EXPECT_EQ(r2.p, 12);
    EXPECT_FALSE(VVyhlLT_MZD()[4].LT.isEmpty());

    m.NactiMelDRVyhlDBKdyzJe(env3.phs);
    EXPECT_EQ(VVyhlLT_MZD()[2].LT, QStringLiteral("3A3,"));
    // Rows 4 and 5 were filled by the 5-row load. A 3-row load must leave them empty in all three
    // fields, not carry them over.
    for (int i : {3, 4}) {
        EXPECT_TRUE(VVyhlLT_MZD()[size_t(i)].LT.isEmpty()) << i;
        EXPECT_TRUE(VVyhlLT_MZD()[size_t(i)].Dr.isEmpty()) << i;
        EXPECT_EQ(VVyhlLT_MZD()[size_t(i)].p, 0) << i;
    }
    // A folder without the table: the compiled table answers again.
    QFile::remove(env3.phs + QStringLiteral("/MelDrVyhl.DB"));
    // Once the file is gone, the same call gives back the compiled table: the marker in row 1 and
    // an empty row 2.
    m.NactiMelDRVyhlDBKdyzJe(env3.phs);
    EXPECT_EQ(VVyhlLT_MZD()[0].LT, QStringLiteral("PRAZDNY"));
    EXPECT_TRUE(VVyhlLT_MZD()[1].LT.isEmpty());
}

}  // namespace lhp::test
