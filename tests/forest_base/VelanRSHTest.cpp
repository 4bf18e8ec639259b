/*
 * Builds a Paradox rule table from readable records, loads it into TVelanRSHMN and checks both the
 * parsed fields and the lookup of the fitting row by TVL, forest-type code and management code.
 * The table has a TVL column followed by 28 A6 text columns, and each Zaznam list is padded with
 * null cells to its column count. A further test checks that a table with missing columns raises
 * EDatabaseError and closes the table. The last test drives the presence marks of one TVelanRSH,
 * whose per-column arrays are indexed from 1, against the target shares of its main species.
 */
#include <gtest/gtest.h>

#include "forest_base/VelanRSH.h"
#include "platform/Exception.h"
#include "platform/DatasetFactory.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <QStringList>

namespace {

// One record of the rule table in readable form.
struct Zaznam {
    int tvl;
    QStringList mng;    // MNG1..3
    QStringList hl;     // HL_DR1..4
    QStringList zast;   // ZAST_DR1..4
    QStringList v;      // V_DR1..7
    QStringList slt;    // SLT_LT1..10
};

QStringList Jmena(const char* predpona, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l.append(QString::fromLatin1(predpona) + QString::number(i));
    return l;
}

// Pads to n entries and turns empty strings into null variants, so a "" inside a record becomes a
// null cell rather than an empty text.
QVariantList Doplnene(QStringList l, int n)
{
    while (l.size() < n)
        l.append(QString());
    QVariantList out;
    for (const QString& s : l)
        out.append(s.isEmpty() ? QVariant() : QVariant(s));
    return out;
}

QString NapisTabulku(const lhp::test::TempDir& dir, const std::vector<Zaznam>& zaznamy)
{
    QStringList fields{QStringLiteral("TVL:S")};
    // 3 + 4 + 4 + 7 + 10 = 28 text columns, in the same order in which the row is appended below.
    for (const QString& n : Jmena("MNG", 3) + Jmena("HL_DR", 4) + Jmena("ZAST_DR", 4) + Jmena("V_DR", 7) +
                                Jmena("SLT_LT", 10))
        fields.append(n + QStringLiteral(":A6"));
    lhp::test::ParadoxFixture t;
    t.fields = fields.join(QStringLiteral(", "));
    for (const Zaznam& z : zaznamy) {
        QVariantList row{z.tvl};
        row += Doplnene(z.mng, 3);
        row += Doplnene(z.hl, 4);
        row += Doplnene(z.zast, 4);
        row += Doplnene(z.v, 7);
        row += Doplnene(z.slt, 10);
        t.rows.push_back(row);
    }
    return lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("VelanRSH.DB")), t);
}

// The result is compared by pointer identity with what NajdiVhodnyRadek returns, so it must be the
// stored object.
TVelanRSH* Prvek(TVelanRSHMN* mn, int i)
{
    return dynamic_cast<TVelanRSH*>(mn->Get(i));
}

}  // namespace

TEST(TVelanRSHMN, ReadsTheRuleTableAndFindsTheFittingRow)
{
    lhp::test::TempDir dir;
    const QString path = NapisTabulku(
        dir, {
                 {1, {}, {"BK", "JDX"}, {"60", "2a0"}, {"KL", "JV"}, {"5K1", "6A"}},   // any management code
                 {1, {"2"}, {"SM"}, {"40"}, {}, {"5K", "", "7B"}},                    // only 2
                 {1, {"", "3", "4"}, {"DB"}, {"50"}, {}, {"5"}},                      // 3 or 4
                 {2, {}, {"BO"}, {"30"}, {}, {"5K"}},
             });
    auto table = lhp::NewTable(path);
    Owned<TVelanRSHMN> mn(new TVelanRSHMN);
    // Nactise leaves the table closed after reading, as the next check shows.
    mn->Nactise(table.get());
    EXPECT_FALSE(table->Active());
    ASSERT_EQ(mn->GetCount(), 4);

    TVelanRSH* r0 = Prvek(mn.get(), 0);
    EXPECT_EQ(r0->TVL, 1);
    EXPECT_EQ(r0->HL_DR[2], QStringLiteral("JDX"));
    // Only the digits of the cell are kept, so "2a0" reads as 20.
    EXPECT_EQ(r0->ZAST_DR[2], 20);  // the digits of "2a0"
    EXPECT_EQ(r0->V_DR[2], QStringLiteral("JV"));
    EXPECT_EQ(r0->SLT_LT[1], QStringLiteral("5K1"));
    // An empty MNG list reads as 0. Row 2's {"", "3", "4"} gives MNG[3] = 4, and MNG[4], past the
    // three columns, reads 0.
    EXPECT_EQ(r0->MNG[1], 0);
    EXPECT_EQ(Prvek(mn.get(), 2)->MNG[3], 4);
    EXPECT_EQ(Prvek(mn.get(), 2)->MNG[4], 0);

    struct Case {
        int tvl;
        const char* lt;
        int mng;
        int radek;  // -1: none
    } cases[] = {
        {1, "5K1", 2, 1},  // rows 0 and 1 fit (5K1 and 5K both begin 5K); the last wins
        {1, "5K", 7, 0},   // row 1 wants management code 2
        {1, "6A9", 7, 0},
        {1, "7B", 2, 1},
        {1, "5", 3, 2},    // "5" fits only the forest type 5 alone
        {1, "5", 2, -1},
        {2, "5K2", 9, 3},
        {3, "5K", 0, -1},
    };
    // TVL 3 has no rows, so that case can only give nullptr.
    for (const auto& c : cases) {
        TVelanRSH* found = mn->NajdiVhodnyRadek(c.tvl, QString::fromLatin1(c.lt), c.mng);
        TVelanRSH* expected = c.radek < 0 ? nullptr : Prvek(mn.get(), c.radek);
        EXPECT_EQ(found, expected) << c.tvl << " " << c.lt << " " << c.mng;
    }
}

TEST(TVelanRSHMN, AMissingColumnClosesTheTable)
{
    lhp::test::TempDir dir;
    lhp::test::ParadoxFixture t;
    t.fields = QStringLiteral("TVL:S, MNG1:A4");
    t.rows = {{1, "2"}};
    auto table = lhp::NewTable(lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("VelanRSH.DB")), t));
    Owned<TVelanRSHMN> mn(new TVelanRSHMN);
    // Only TVL and MNG1 exist here; reading fails, and afterwards the table is closed and no row
    // has been kept.
    EXPECT_THROW(mn->Nactise(table.get()), EDatabaseError);
    EXPECT_FALSE(table->Active());
    EXPECT_EQ(mn->GetCount(), 0);
}

TEST(TVelanRSH, PresenceMarksOfMainSpecies)
{
    Owned<TVelanRSH> r(new TVelanRSH);
    r->HL_DR[1] = QStringLiteral("BK");
    r->ZAST_DR[1] = 40;
    // The spaces in "J D" and "KL " are ignored when comparing, just as " BK" and "K L" match
    // below.
    r->HL_DR[3] = QStringLiteral("J D");
    r->ZAST_DR[3] = 20;
    r->V_DR[7] = QStringLiteral("KL ");
    r->V_DR[8] = QStringLiteral("OL");

    struct Case {
        double share;
        bool m75, m50;
    } cases[] = {{30, true, true}, {20, false, true}, {19, false, false}, {40, true, true}};
    for (const auto& c : cases) {
        r->VynulujJePritomnaVeSK();
        r->ZaradDoHL_DR(QStringLiteral(" BK"), c.share);
        EXPECT_EQ(r->JePritomnaVeSK75[1], c.m75) << c.share;
        EXPECT_EQ(r->JePritomnaVeSK50[1], c.m50) << c.share;
    }
    // Marks are only set by offers: a smaller share later keeps them.
    r->ZaradDoHL_DR(QStringLiteral("BK"), 1);
    EXPECT_TRUE(r->JePritomnaVeSK75[1]);
    EXPECT_FALSE(r->VsechnyHlDrBylyPritomny50());  // JD not offered yet
    // The JD target is 20: an offer of 11 reaches the 50% mark (10) but not 75% (15), and 16
    // reaches both.
    r->ZaradDoHL_DR(QStringLiteral("JD"), 11);
    EXPECT_TRUE(r->VsechnyHlDrBylyPritomny50());
    EXPECT_FALSE(r->VsechnyHlDrBylyPritomny75());
    r->ZaradDoHL_DR(QStringLiteral("JD"), 16);
    EXPECT_TRUE(r->VsechnyHlDrBylyPritomny75());

    EXPECT_EQ(r->ZASTdleHl_DR(QStringLiteral("JD")), 20);
    EXPECT_EQ(r->ZASTdleHl_DR(QStringLiteral("SM")), 0);
    // 40 for BK plus 20 for JD.
    EXPECT_EQ(r->SumZASTHl_DR(), 60);
    EXPECT_TRUE(r->JeV_DR(QStringLiteral("K L")));
    EXPECT_FALSE(r->JeV_DR(QStringLiteral("OL")));  // only 1 to 7 count

    // A main species without a target share: no division, no mark.
    r->HL_DR[2] = QStringLiteral("SM");
    // SM has no target share, so no mark can be set, and the all-present check fails again.
    r->ZaradDoHL_DR(QStringLiteral("SM"), 30);
    EXPECT_FALSE(r->JePritomnaVeSK50[2]);
    EXPECT_FALSE(r->JePritomnaVeSK75[2]);
    EXPECT_FALSE(r->VsechnyHlDrBylyPritomny50());

    // A row without main species.
    Owned<TVelanRSH> prazdny(new TVelanRSH);
    // A main species of only spaces counts as none: both checks pass, and its share of 30 is left
    // out of the sum.
    prazdny->HL_DR[1] = QStringLiteral("  ");
    prazdny->ZAST_DR[1] = 30;
    EXPECT_TRUE(prazdny->VsechnyHlDrBylyPritomny75());
    EXPECT_TRUE(prazdny->VsechnyHlDrBylyPritomny50());
    EXPECT_EQ(prazdny->SumZASTHl_DR(), 0);
}
