/*
 * Tests the run's lists: species codes and names, the 100-entry abbreviation tables, areas added
 * up by rotation and period, the cadastral list, and the area list keyed by text. CiselnikVypoctu
 * points the session's code-list database at a temporary folder for one test and puts the old
 * folder back afterwards. Species tables are written into that folder as Paradox files before
 * NaplnSeznamDrevin reads them.
 */
#include <gtest/gtest.h>

#include "app/SeznamyVypoctu.h"
#include "app/TSeznPlo.h"
#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

using lhp::test::AtScopeExit;
using lhp::test::TempDir;

namespace {

// The code-list database of the run pointed at a folder of its own.
class CiselnikVypoctu {
public:
    // The old folder is read in the initializer, before the body changes it, so the destructor can
    // restore it.
    CiselnikVypoctu() : predtim_(lhp::Session().DatabaseFolder(kDatabaze))
    {
        lhp::Session().SetDatabaseFolder(kDatabaze, dir_.Path());
    }
    // Restoring here keeps later tests from reading this test's temporary folder.
    ~CiselnikVypoctu() { lhp::Session().SetDatabaseFolder(kDatabaze, predtim_); }

    // Each row gives the code, the name and the number, matching the three fields of the table
    // definition.
    void Dreviny(const std::vector<QVariantList>& radky) const
    {
        lhp::test::WriteParadoxFixture(dir_.File(QStringLiteral("CIS_DREV.DB")),
                                       {QStringLiteral("CKOD:A3, POPIS_CS:A30, NKOD:S"), 0, 1250, QString(), radky});
    }

private:
    static inline const QString kDatabaze = QStringLiteral("QuibCiselnik");
    TempDir dir_;
    QString predtim_;
};

}  // namespace

TEST(RunLists, Table3RowsFollowTheDryTreeOptionAndTheLanguage)
{
    CiselnikVypoctu ciselnik;
    // An empty table still exists, so no error is raised; the code and name lists below come out
    // the same without any rows.
    ciselnik.Dreviny({});
    // With the souše option on, one code is added (26 to 27) and two names (26 to 28), so the two
    // lists differ in length.
    const struct {
        bool souse;
        bool nemecky;
        qsizetype kodu, nazvu;
        const char* desatyKod;   // after "JX"
        const char* desatyNazev;
        const char* celkem;      // second-last name
    } pripady[] = {
        {false, false, 26, 26, "DB", "dub", "Celkem"},
        {true, false, 27, 28, "SOJ", "souše.jehl.", "Celkem"},
        {false, true, 26, 26, "DB", "Eiche", "Gesamt"},
        {true, true, 27, 28, "SOJ", "Dürr Nadelb.", "Gesamt"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("souše %1, German %2").arg(p.souse).arg(p.nemecky).toStdString());
        TSeznamyVypoctu s;
        TZkratkyDrevin zkratky;
        s.NaplnSeznamDrevin({.VyclenitSouse = p.souse, .NemeckeTexty = p.nemecky}, zkratky);
        ASSERT_EQ(s.SeznamDrevSLHP.size(), p.kodu);
        ASSERT_EQ(s.Dreviny.size(), p.nazvu);
        EXPECT_EQ(s.SeznamDrevSLHP[9], QString::fromUtf8(p.desatyKod));
        EXPECT_EQ(s.Dreviny[9], QString::fromUtf8(p.desatyNazev));
        // In all four cases the code list ends with "SOL" and "Celkem", while the name in the
        // second-last place follows the language.
        EXPECT_EQ(s.SeznamDrevSLHP.last(), QStringLiteral("Celkem"));
        EXPECT_EQ(s.SeznamDrevSLHP[s.SeznamDrevSLHP.size() - 2], QStringLiteral("SOL"));
        EXPECT_EQ(s.Dreviny[s.Dreviny.size() - 2], QString::fromUtf8(p.celkem));
        // With no rows in the table, all 100 entries stay empty.
        EXPECT_EQ(s.SeznDrev, QStringList(100, QString()));
    }
}

TEST(RunLists, AbbreviationListsTakeTheCodeListWithGermanAbbreviationsWhereDefined)
{
    CiselnikVypoctu ciselnik;
    // Numbers 1 to 99 are used as indices; the rows with 100 and -1 fall outside the 100 entries
    // and leave none.
    ciselnik.Dreviny({
        {"SM", "smrk", 1},
        {"JR", "jeřáb", 5},
        {"XY", "jiná", 7},
        {"MD", "modřín", 99},
        {"DB", "dub", 100},    // no entry in the 100-entry lists
        {"BK", "buk", -1},
        {"jr", "malým", 8},    // the German table matches exactly
    });
    TSeznamyVypoctu s;
    // Each table starts with one entry; index 0 is empty afterwards, so the old entry is not kept.
    TZkratkyDrevin zkratky{QStringList{QStringLiteral("stará")}, QStringList{QStringLiteral("alt")}};
    s.NaplnSeznamDrevin({}, zkratky);
    ASSERT_EQ(zkratky[0].size(), 100);
    ASSERT_EQ(zkratky[1].size(), 100);
    const struct {
        int kod;
        const char* cesky;
        const char* nemecky;
    } pripady[] = {
        {0, "", ""}, {1, "SM", "FI"}, {5, "JR", "VB"}, {7, "XY", "XY"}, {8, "jr", "jr"}, {99, "MD", "LÄ"}, {2, "", ""},
    };
    // Code 7 has no German abbreviation, so the code itself appears; "jr" is not matched to "JR";
    // index 2 has no row and stays empty.
    for (const auto& p : pripady) {
        EXPECT_EQ(zkratky[0][p.kod], QString::fromUtf8(p.cesky)) << p.kod;
        EXPECT_EQ(zkratky[1][p.kod], QString::fromUtf8(p.nemecky)) << p.kod;
    }
}

TEST(RunLists, AMissingSpeciesCodeListIsReported)
{
    CiselnikVypoctu ciselnik;
    TSeznamyVypoctu s;
    TZkratkyDrevin zkratky;
    try {
        s.NaplnSeznamDrevin({}, zkratky);
        // This line is reached only if the call returns without throwing.
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message.contains(QStringLiteral("Cis_drev.DB"), Qt::CaseInsensitive)) << e.what();
    }
}

TEST(RunLists, AreasByRotationAndPeriodAreKeyedByRotationTimesHundredPlusPeriod)
{
    TSeznamyVypoctu s;
    const struct {
        int u, o;
        double plocha, skut;
    } pridane[] = {{100, 20, 1, 0.5}, {100, 30, 2, 1}, {100, 20, 3, 1.5}, {1, 120, 4, 2}, {2, 20, 5, 2.5}};
    for (const auto& p : pridane)
        s.PlochyPodleObmytiAObnDoby(p.u, p.o, p.plocha, p.skut);
    const struct {
        int uo, u, o;
        double plocha, skut;
    } ocekavane[] = {{10020, 100, 20, 4, 2}, {10030, 100, 30, 2, 1}, {220, 1, 120, 9, 4.5}};
    ASSERT_EQ(s.SeznamUO.size(), std::size(ocekavane));
    for (size_t i = 0; i < std::size(ocekavane); ++i) {
        const TNormalita& n = *s.SeznamUO[i];
        const auto& e = ocekavane[i];
        EXPECT_EQ(n.uo, e.uo);
        EXPECT_EQ(n.u, e.u);
        EXPECT_EQ(n.o, e.o);
        EXPECT_DOUBLE_EQ(n.Plocha[0], e.plocha);
        EXPECT_DOUBLE_EQ(n.PlochaSkut[0], e.skut);
        // Only index 0 receives areas; indices 1 to 50 stay zero.
        for (int v = 1; v <= 50; ++v)
            ASSERT_EQ(n.Plocha[size_t(v)] + n.PlochaSkut[size_t(v)], 0) << v;
    }
    // The last add went to key 220, which is also the last entry in the list.
    EXPECT_EQ(s.Normalita, s.SeznamUO.back().get());
}

TEST(RunLists, TheCadastralListStartsEmpty)
{
    TSeznamyVypoctu s;
    // SezKat is null until VytvorSeznamKatastru creates it; ZazKat is still null after that call.
    EXPECT_EQ(s.SezKat, nullptr);
    s.VytvorSeznamKatastru();
    ASSERT_NE(s.SezKat, nullptr);
    EXPECT_TRUE(s.SezKat->empty());
    EXPECT_EQ(s.ZazKat, nullptr);
}

TEST(AreaList, KeysIgnoreLetterCaseAndKeepTheirFirstName)
{
    TSeznPlo l;
    // addplo returns the entry's index. "a1" matches "A1" regardless of letter case and returns 0;
    // the areas add up to 2+3=5, and the first key and name are kept.
    EXPECT_EQ(l.addplo(QStringLiteral("A1"), QStringLiteral("Alfa"), 2), 0);
    EXPECT_EQ(l.addplo(QStringLiteral("B"), QStringLiteral("Beta"), 1), 1);
    EXPECT_EQ(l.addplo(QStringLiteral("a1"), QStringLiteral("Jiná"), 3), 0);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Strings(0), QStringLiteral("A1"));
    EXPECT_EQ(l.Objects(0)->Onazev, QStringLiteral("Alfa"));
    EXPECT_DOUBLE_EQ(l.Objects(0)->plocha, 5);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

// The sort is ascending by area and keeps ties in their insertion order: "b" stays before "d". An
// empty list sorts to an empty result.
TEST(AreaList, SortingPutsTheSmallestAreaFirstAndKeepsTiesInOrder)
{
    const struct {
        std::vector<std::pair<const char*, double>> polozky;
        QStringList poradi;
    } pripady[] = {
        {{{"3101", 2}, {"3102", 1}}, {"3102", "3101"}},
        {{{"a", 5}, {"b", 1}, {"c", 3}, {"d", 1}, {"e", 0}}, {"e", "b", "d", "c", "a"}},
        {{{"x", 1}, {"y", 1}}, {"x", "y"}},
        {{}, {}},
    };
    for (const auto& p : pripady) {
        TSeznPlo l;
        for (const auto& [klic, plocha] : p.polozky)
            l.addplo(QString::fromUtf8(klic), QString(), plocha);
        l.SortPlo();
        QStringList poradi;
        for (int i = 0; i < l.Count(); ++i)
            poradi << l.Strings(i);
        EXPECT_EQ(poradi, p.poradi);
    }
}
