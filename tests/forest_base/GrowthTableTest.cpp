/*
 * Checks how DejHodnotyRustoveTabulky reads current increment, mean increment and total production
 * from a growth table, using a TRustovaTabulka subclass that keeps its rows in a vector in key
 * order. Each lookup calls FindNearest, which moves a cursor to the first row whose (code, site
 * index, age, second age) key is not below the asked one. AsInteger then reads a named field of
 * that row. The subclass records every key asked and how many times Open ran, so the tests check
 * both the values returned and the keys the lookup builds.
 */
#include <gtest/gtest.h>

#include "forest_base/GrowthTable.h"

#include <tuple>
#include <vector>

namespace {

// A small growth table held in key order, searched by nearest key as the
// code list is.
class RustovaTabulkaFixture : public TRustovaTabulka {
public:
    // One table row; the same shape also records an asked key, with its three values left at 0.
    struct Radek {
        QString kod;
        int bonita, vek, vek2;
        int beznprir, zhrh, celkprod;
    };

    explicit RustovaTabulkaFixture(std::vector<Radek> radky) : radky_(std::move(radky)) {}

    bool Active() const override { return active_; }
    // Counted so that each lookup can be shown to open the table exactly once.
    void Open() override
    {
        active_ = true;
        ++otevreni;
    }
    // Keys compare field by field as tuples. For example, asking (SM, 30, 50, 100) passes (SM, 30,
    // 50, 55) and stops on (SM, 30, 120, 125).
    void FindNearest(const QString& kod, int bonita, int vek, int vek2) override
    {
        hledano.push_back({kod, bonita, vek, vek2, 0, 0, 0});
        const auto klic = std::make_tuple(kod, bonita, vek, vek2);
        // Rows must be in ascending key order; when every row is below the key, the last row is
        // the answer.
        aktualni_ = radky_.size() - 1;
        for (size_t i = 0; i < radky_.size(); ++i) {
            const auto& r = radky_[i];
            if (std::make_tuple(r.kod, r.bonita, r.vek, r.vek2) >= klic) {
                aktualni_ = i;
                break;
            }
        }
    }
    // Reads from the row chosen by the last FindNearest; an unknown field name gives 0.
    int32_t AsInteger(const QString& pole) const override
    {
        const Radek& r = radky_[aktualni_];
        if (pole == QLatin1String("BEZNPRIR"))
            return r.beznprir;
        if (pole == QLatin1String("Z_HR_H"))
            return r.zhrh;
        if (pole == QLatin1String("CELKPROD"))
            return r.celkprod;
        return 0;
    }

    std::vector<Radek> hledano;
    int otevreni = 0;

private:
    std::vector<Radek> radky_;
    size_t aktualni_ = 0;
    bool active_ = false;
};

// Rows are listed in ascending tuple order, with BK before SM before XXX, which FindNearest relies
// on.
RustovaTabulkaFixture Tabulka()
{
    const QString BK = QStringLiteral("BK"), SM = QStringLiteral("SM"), XXX = QStringLiteral("XXX");
    return RustovaTabulkaFixture({
        {BK, 28, 40, 45, 9, 0, 0},
        {BK, 28, 40, 100, 0, 1050, 1725},
        {SM, 30, 40, 45, 12, 0, 0},
        {SM, 30, 40, 100, 0, 950, 1450},
        {SM, 30, 40, 130, 0, 1300, 2080},
        {SM, 30, 50, 55, 14, 0, 0},
        {SM, 30, 120, 125, 6, 0, 0},
        {XXX, 30, 40, 45, 3, 0, 0},
        {XXX, 30, 40, 100, 0, 250, 400},
    });
}

}  // namespace

TEST(DejHodnotyRustoveTabulky, NearestKeyOfTheRepresentativeSpecies)
{
    struct Case {
        const char* kod;
        int vek, bonita, obmyti;
        bool kura;
        int bezny, prumerny, celkova;
    } cases[] = {
        // Decade 40: (SM, 30, 40, 45); rotation 100: (SM, 30, 40, 100);
        // 950 / 100 = 9.5 -> 10 (even), 1450 / 100 = 14.5 -> 14 (even).
        {"SM", 47, 30, 100, false, 12, 10, 14},
        {"SMP", 47, 30, 103, false, 12, 10, 14},  // a rotation of 103 counts as 100
        {"SM", 30, 30, 100, false, 12, 10, 14},   // the second key takes at least age 40
        // Decade 50; its second search asks (SM, 30, 50, 100) and lands on the next row.
        {"SM", 55, 30, 100, false, 14, 0, 0},
        {"SM", 125, 30, 100, false, 6, 0, 0},     // decade capped at 120
        {"SM", 47, 30, 140, false, 12, 10, 16},   // rotation capped at 130: 1300 / 130, 2080 / 130
        {"SM", 47, 30, 0, false, 12, 0, 0},       // no rotation: no per-year values
        {"JD", 47, 30, 100, false, 12, 10, 14},   // fir reads the spruce rows
        {"BK", 47, 28, 100, false, 9, 10, 17},    // 1050 / 100 = 10.5 -> 10, 1725 / 100 = 17.25 -> 17
        // Under bark with the beech factor: 9·0.86956 = 7.83 -> 8, 10 -> 9, 17 -> 15.
        {"BK", 47, 28, 100, true, 8, 9, 15},
        // Group 4 reads the rows of "XXX"; SOU stays in group 4. 250 / 100 = 2.5 -> 2.
        {"SOU", 47, 30, 100, false, 3, 2, 4},
        // Spruce under bark: 12 -> 11, 10 -> 9, 14 -> 13.
        {"SM", 47, 30, 100, true, 11, 9, 13},
    };
    for (const auto& c : cases) {
        // A fresh table per case keeps the open counter at one lookup.
        RustovaTabulkaFixture t = Tabulka();
        const THodnotyRustoveTabulky h =
            DejHodnotyRustoveTabulky(&t, QString::fromUtf8(c.kod), c.vek, c.bonita, c.obmyti, c.kura);
        EXPECT_EQ(h.beznyPrirust, c.bezny) << c.kod << " " << c.vek << " " << c.obmyti;
        EXPECT_EQ(h.prumernyPrirust, c.prumerny) << c.kod << " " << c.vek << " " << c.obmyti;
        EXPECT_EQ(h.celkovaProdukce, c.celkova) << c.kod << " " << c.vek << " " << c.obmyti;
        EXPECT_EQ(t.otevreni, 1);
    }
}

TEST(DejHodnotyRustoveTabulky, KeysAskedAndNoTable)
{
    RustovaTabulkaFixture t = Tabulka();
    // DBS is asked as DB; age 33 gives decade 30 with 35 as the second age. The second key takes
    // age 40 and rotation 117 read as 115, like 103 reading as 100.
    DejHodnotyRustoveTabulky(&t, QStringLiteral("DBS"), 33, 24, 117, false);
    ASSERT_EQ(t.hledano.size(), 2u);
    EXPECT_EQ(t.hledano[0].kod, QStringLiteral("DB"));
    EXPECT_EQ(std::make_tuple(t.hledano[0].bonita, t.hledano[0].vek, t.hledano[0].vek2), std::make_tuple(24, 30, 35));
    EXPECT_EQ(std::make_tuple(t.hledano[1].bonita, t.hledano[1].vek, t.hledano[1].vek2), std::make_tuple(24, 40, 115));

    // Without a table, all three values are 0 even with the bark switch set.
    const THodnotyRustoveTabulky h = DejHodnotyRustoveTabulky(nullptr, QStringLiteral("SM"), 47, 30, 100, true);
    EXPECT_EQ(h.beznyPrirust, 0);
    EXPECT_EQ(h.prumernyPrirust, 0);
    EXPECT_EQ(h.celkovaProdukce, 0);
}
