// The planned task lists on small plans built from descriptions, written
// into real Paradox tables and read back with the table dump.
#include "forest_unit/LesVypocUkoly.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/PlanFixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"

#include <gtest/gtest.h>

using lhp::fixtures::PlanFixture;

namespace {

// Makes a summary list of type M with its computation switched on and hands back the owning
// pointer; each test then adds compartments to it through Pripocti.
template <class M>
Owned<M> Nova()
{
    Owned<M> m(new M);
    m->SetProvadetVypocet(true);
    return m;
}

// Hands one compartment to the list through the inputOddeleni field, since PripoctiOddeleni takes
// no argument.
void Pripocti(TSouhrnnaMnozina& m, TOddeleni* odd)
{
    m.inputOddeleni = odd;
    m.PripoctiOddeleni();
    // The field is cleared after the call, so the list keeps no pointer to a compartment that the
    // Plan fixture owns and later destroys.
    m.inputOddeleni = nullptr;
}

lhp::test::ParadoxRaw Zapis(TSouhrnnaMnozina& m, const lhp::test::TempDir& dir, const QString& soubor)
{
    const QString cesta = dir.Path() + QLatin1Char('/') + soubor;
    {
        // The inner block ends the dataset's life before ReadParadoxRaw opens the same file, so
        // the dump never reads a table that is still held open.
        std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(cesta);
        m.DoTabulky(*tb, nullptr);
    }
    return lhp::test::ReadParadoxRaw(cesta);
}

// One storey in compartment 1 of a stand with the given levels.
struct Plan {
    // The description builds a single chain: compartment 1, part a, stand 1, group 1, storey 1.
    PlanFixture p{QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1")};
    TEtaz* e;
    Plan(int vek, const char* sprava = "", const char* revir = "")
    {
        // The group area is 3.0, which differs from every task area tested (0.5, 0.3, and so on),
        // so a row can't pass by showing the group area.
        p.Skupina()->FPlocha = 3.0;
        // The management and district texts become organisation levels 1 and 2; they default to
        // empty, and the tests expect a district-less plan to write 0 for both.
        p.Porost()->SetORG_UROVEN1(QLatin1String(sprava));
        p.Porost()->SetORG_UROVEN2(QLatin1String(revir));
        e = p.Etaz();
        e->FVEK = vek;
    }
    TOddeleni* Odd() { return p.Oddeleni(); }
};

TUkoly* Ukol(TSouhrnnaMnozina& m, int i)
{
    return static_cast<TUkoly*>(m.Get(i));
}

// The columns shared by every task list, sixteen of them; each list adds one column of its own
// after them, at index 16 (TEXT, ZASAH).
const QStringList kSloupce{"SPRAVA",     "REVIR",     "ODD",        "DIL",      "POR",     "PSK",
                           "ETAZ",       "ID",        "VEK",        "PSK_P",    "ZAS_CEL", "PROC_HS",
                           "PLOCHA_TEZ", "OBJEM_TEZ", "NALEHAVOST", "NASOBNOST"};

}  // namespace

TEST(TaskLists, DigitsOfUrgencyAndDistrictTexts)
{
    // Only the digits are joined: "a1b2" gives 12, "abc" has none and gives 0, and an eleven-digit
    // run gives 0 as well.
    const std::pair<const char*, int> pripady[] = {{"1a", 1},    {"", 0},    {" 1", 1},
                                                   {"a1b2", 12}, {"abc", 0}, {"99999999999", 0}};
    for (const auto& [text, cislo] : pripady)
        EXPECT_EQ(CisloZCislic(QLatin1String(text)), cislo) << text;
}

TEST(TaskLists, RegenerationFelling)
{
    struct Pripad {
        int vek;
        double toP;
        bool bere;
    };
    // The old storey (TO_P above 0.004 ha) must carry the soil-improving
    // share; at age 0 only a felling volume would make it a task.
    for (const Pripad& c : {Pripad{0, 0.5, false}, Pripad{1, 0.5, true}}) {
        Plan p(c.vek, "12", "3");
        p.e->FTO_P = c.toP;
        p.e->FTO_NAL = QStringLiteral("1a");
        p.p.Skupina()->FPSK_TEXT = QStringLiteral("pozn");
        // Preconditions of the case: the storey must need the soil-improving share, and its own
        // felling volume is 0.
        ASSERT_TRUE(p.e->GetMusiBytMZD());
        ASSERT_EQ(p.e->GetEtaz_TO(), 0);
        auto m = Nova<TUkolyTezbyMN>();
        Pripocti(*m, p.Odd());
        ASSERT_EQ(m->GetCount(), c.bere ? 1 : 0) << c.vek;
        if (!c.bere)
            continue;
        TUkoly* u = Ukol(*m, 0);
        // The task area is TO_P itself (0.5), and the volume stays 0 because none was set.
        EXPECT_DOUBLE_EQ(u->NPlochaTezby, 0.5);
        EXPECT_EQ(u->NObjemTezby, 0);
        EXPECT_EQ(u->NNalehavost, 1);
        EXPECT_EQ(u->NNasobnost, 1);
        EXPECT_EQ(u->NText, QStringLiteral("pozn"));
        // Spaces are removed from the name, so the test checks the order of the parts and not
        // their padding.
        EXPECT_EQ(u->GetName().remove(QLatin1Char(' ')), QStringLiteral("UkolyTez-12---3---1a111"));
        EXPECT_EQ(u->GetNSpravaRevir().remove(QLatin1Char(' ')), QStringLiteral("0001200030001a11"));

        lhp::test::TempDir dir;
        const auto t = Zapis(*m, dir, QStringLiteral("UkolyTez.db"));
        QStringList sloupce = kSloupce;
        sloupce << QStringLiteral("TEXT");
        EXPECT_EQ(t.fieldNames, sloupce);
        // The first eight columns, SPRAVA through ID, form the table's key.
        EXPECT_EQ(t.keyFields, 8);
        ASSERT_EQ(t.rows.size(), 1u);
        // Row values come back as numbers: "12" and "3" read as 12 and 3.
        EXPECT_EQ(t.rows[0][0].toInt(), 12);
        EXPECT_EQ(t.rows[0][1].toInt(), 3);
        EXPECT_EQ(t.rows[0][16].toString(), QStringLiteral("pozn"));
    }
}

TEST(TaskLists, ThinningByAgeAndCleaning)
{
    struct Pripad {
        int vek;
        double tvP;
        int tvPoc;
        double proP;
        int proPoc;
        int do40, nad40, pror, tv;  // rows in each list
    };
    // Pairs of cases mark the boundaries. Age 40 goes to the list up to 40 and age 41 to the list
    // over 40. A thinning area of 0.001 gives no row while 0.0011 gives one. At age 15, cleaning
    // and thinning together give two rows in the general tending list.
    const Pripad pripady[] = {
        {40, 0.5, 2, 0, 0, 1, 0, 0, 1},    {41, 0.5, 2, 0, 0, 0, 1, 0, 1},   {30, 0.001, 1, 0, 0, 0, 0, 0, 0},
        {30, 0.0011, 1, 0, 0, 1, 0, 0, 1}, {15, 0.3, 1, 0.2, 3, 1, 0, 1, 2}, {15, 0, 0, 0.0011, 1, 0, 0, 1, 1},
    };
    for (const Pripad& c : pripady) {
        Plan p(c.vek);
        p.e->FTV_P = c.tvP;
        p.e->FTV_POC = c.tvPoc;
        p.e->FTV_NAL = QStringLiteral("2");
        p.e->FPRO_P = c.proP;
        p.e->FPRO_POC = c.proPoc;
        auto do40 = Nova<TUkolyTVDo40MN>();
        auto nad40 = Nova<TUkolyTVNad40MN>();
        auto pror = Nova<TUkolyProrezMN>();
        auto tv = Nova<TUkolyTVMN>();
        for (TSouhrnnaMnozina* m : {(TSouhrnnaMnozina*)do40.get(), (TSouhrnnaMnozina*)nad40.get(),
                                    (TSouhrnnaMnozina*)pror.get(), (TSouhrnnaMnozina*)tv.get()})
            Pripocti(*m, p.Odd());
        const std::string popis = std::to_string(c.vek) + " " + std::to_string(c.tvP) + " " + std::to_string(c.proP);
        EXPECT_EQ(do40->GetCount(), c.do40) << popis;
        EXPECT_EQ(nad40->GetCount(), c.nad40) << popis;
        EXPECT_EQ(pror->GetCount(), c.pror) << popis;
        EXPECT_EQ(tv->GetCount(), c.tv) << popis;
        // Picks whichever thinning list the case expects to hold a row, if any.
        TSouhrnnaMnozina* probirky = c.do40    ? (TSouhrnnaMnozina*)do40.get()
                                     : c.nad40 ? (TSouhrnnaMnozina*)nad40.get()
                                               : nullptr;
        if (probirky) {
            // The task area is the area times its count: 0.5 × 2 = 1.0.
            EXPECT_NEAR(Ukol(*probirky, 0)->NPlochaTezby, c.tvP * c.tvPoc, 1e-12);
            EXPECT_EQ(Ukol(*probirky, 0)->NNasobnost, c.tvPoc);
            EXPECT_EQ(Ukol(*probirky, 0)->NNalehavost, 2);
        }
        if (c.pror) {
            // Likewise for cleaning: 0.2 × 3 = 0.6, with no volume.
            EXPECT_NEAR(Ukol(*pror, 0)->NPlochaTezby, c.proP * c.proPoc, 1e-12);
            EXPECT_EQ(Ukol(*pror, 0)->NObjemTezby, 0);
        }
    }
}

TEST(TaskLists, TendingListsCleaningBeforeThinningToldApartById)
{
    Plan p(15);
    p.e->FTV_P = 0.3;
    p.e->FTV_POC = 1;
    p.e->FPRO_P = 0.2;
    p.e->FPRO_POC = 1;
    auto tv = Nova<TUkolyTVMN>();
    Pripocti(*tv, p.Odd());
    ASSERT_EQ(tv->GetCount(), 2);
    EXPECT_EQ(Ukol(*tv, 0)->NTypZasahu, QString::fromUtf8("Prořezavka"));
    EXPECT_EQ(Ukol(*tv, 1)->NTypZasahu, QString::fromUtf8("Těž.vych."));
    // Both rows carry the same name, so only the ID column can tell them apart.
    EXPECT_EQ(Ukol(*tv, 0)->GetName(), Ukol(*tv, 1)->GetName());

    lhp::test::TempDir dir;
    const auto t = Zapis(*tv, dir, QStringLiteral("UkTV.db"));
    QStringList sloupce = kSloupce;
    sloupce << QStringLiteral("ZASAH");
    EXPECT_EQ(t.fieldNames, sloupce);
    ASSERT_EQ(t.rows.size(), 2u);
    // The IDs follow the order in the list: 0 for cleaning, then 1 for thinning.
    EXPECT_EQ(t.rows[0][7].toInt(), 0);
    EXPECT_EQ(t.rows[0][16].toString(), QString::fromUtf8("Prořezavka"));
    EXPECT_EQ(t.rows[1][7].toInt(), 1);
    EXPECT_EQ(t.rows[1][16].toString(), QString::fromUtf8("Těž.vych."));
    // Without districts both read 0.
    EXPECT_EQ(t.rows[1][0].toInt(), 0);
    EXPECT_EQ(t.rows[1][1].toInt(), 0);
}

TEST(TaskLists, AfforestationRowsAndTheirTableWithoutIndex)
{
    Plan p(0, "12", "3");
    // Adds two afforestation entries, SM then BK, to the storey.
    p.p.Pridej(QStringLiteral("ZAL SM; ZAL BK"));
    TPorostniSkupina* sk = p.p.Skupina();
    sk->FStareOzn = QStringLiteral("1a");
    sk->FLT = QStringLiteral("5S1");
    sk->FCIL_HS = 55;
    sk->FLVS = 5;
    p.p.Porost()->FLES_OBL = QStringLiteral("40");
    p.e->FZAL_DRUH = QStringLiteral("1");
    p.e->FHS = QStringLiteral("55");
    // The row edited here is BK; the checks below find it as row 1.
    auto* bk = p.p.Zalesneni();
    bk->FZAL_P = 0.4;
    bk->FZAL_DR_P = 40;
    auto m = Nova<TUkolyZalesneniMN>();
    Pripocti(*m, p.Odd());
    ASSERT_EQ(m->GetCount(), 2);
    auto* r = static_cast<TUkolyZalesneni*>(m->Get(1));
    EXPECT_EQ(r->NOrg_Ur1, 12);
    EXPECT_EQ(r->NOrg_Ur2, 3);
    EXPECT_EQ(r->NCIL_HS, QStringLiteral("55"));
    // The row takes the storey's computed soil-improving share.
    EXPECT_EQ(r->NMZD, p.e->GetMZDi());

    lhp::test::TempDir dir;
    const auto t = Zapis(*m, dir, QStringLiteral("ukolyZalesneni.db"));
    EXPECT_EQ(t.fieldNames, (QStringList{"Org_Ur1",  "Org_Ur2",    "ODD",      "DIL",    "POR",   "PSK",      "ETAZ",
                                         "PSK_P",    "StareOzn",   "ZAL_DRUH", "ZAL_DR", "ZAL_P", "ZAL_DR_P", "HS",
                                         "NLES_OBL", "LES_PODOBL", "LT",       "CIL_HS", "LVS",   "MZD"}));
    // This table is written without a key.
    EXPECT_EQ(t.keyFields, 0);
    ASSERT_EQ(t.rows.size(), 2u);
    // ZAL_DR comes back padded, so it is trimmed before comparing.
    EXPECT_EQ(t.rows[1][10].toString().trimmed(), QStringLiteral("BK"));
    EXPECT_DOUBLE_EQ(t.rows[1][11].toDouble(), 0.4);
    EXPECT_EQ(t.rows[1][12].toInt(), 40);
    // Index 16 is LT, which holds the group's text "5S1".
    EXPECT_EQ(t.rows[1][16].toString(), QStringLiteral("5S1"));
}
