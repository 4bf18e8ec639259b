// Fill-ins from the per-stand tables of the management-set database: the
// separate tables by kind (element, stand, sub-compartment, compartment and
// general rows), the stand's categories and special statuses, texts and
// notes, and the combined table KATEGPOR.DB with its change question.
#include "ModelTest.h"

#include "forest_base/Lescisel.h"
#include "framework/E_Class.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/forest_base/CodeListFixtures.h"
#include "tests/support/ParadoxFixture.h"

using lhp::fixtures::PlanFixture;
using lhp::test::ParadoxFixture;
using S = TSeznamFasady;

namespace {

// The layouts as the management-set database creates them.
const QString kPorPO = QStringLiteral("ODDELENI:I, DILEC:A1, POROST:A1, PSKBzlJP:A12, ID:I, PO_KOD:N, NAZEV:A30, TEXT:A50");
// Same columns as kPorPO except that ID is a short integer (S) instead of a long one (I). The
// small-integer tests use it to see how the lookup handles that key type.
const QString kPorPOMaleId = QStringLiteral("ODDELENI:I, DILEC:A1, POROST:A1, PSKBzlJP:A12, ID:S, PO_KOD:N, NAZEV:A30, TEXT:A50");
// Same layout as kPorPO with the code column named EVL_KOD. The multi-valued EVL tests use it.
const QString kPorEVL = QStringLiteral("ODDELENI:I, DILEC:A1, POROST:A1, PSKBzlJP:A12, ID:I, EVL_KOD:N, NAZEV:A30, TEXT:A50");
// Stand-level layout with no element-key column, so the key is the first four fields (compartment,
// sub-compartment, stand, id). The code is text, as "32a" in the tests shows.
const QString kPorKtg = QStringLiteral("ODDELENI:I, DILEC:A1, POROST:A1, ID:I, KTG:A4, TEXT:A50");
// The kPorKtg layout with a short-integer ID. With it KTGDlePor throws, as
// StandRangeErrorOfASmallIntegerIdReachesTheCaller checks.
const QString kPorKtgMaleId = QStringLiteral("ODDELENI:I, DILEC:A1, POROST:A1, ID:S, KTG:A4, TEXT:A50");
// Here the compartment is text (A10) rather than an integer, and the element key comes after ID,
// so only the first four fields form the key. K fills the columns in this order.
const QString kKategPor = QStringLiteral(
    "ODD:A10, DIL:A1, POR:A1, ID:I, PskBzlJp:A12, SpecOchr:A10, ochrPrir:A6, ZONA:A4, Org_Uroven2:A4, Poznamka:A100");

// Compartment 1, sub-compartment a, stand 1 with the group "1 a", a
// non-stocked row 2 and an other-land row 3.
constexpr const char* kPlan = "ODD 1; DIL a; POR 1; PSK 1a; BZL 2; JP 3";

// Each test writes its tables as Paradox files into the environment's directory, registers them
// with the global code list and keeps them open in tabulky until the fixture ends. ui records the
// messages and questions the fill-ins raise.
class PerStandTables : public ModelTest {
protected:
    // Writes the table in key order and hands it to the facade.
    lhp::Dataset* Predej(S seznam, const QString& pole, int klicu, std::vector<QVariantList> radky)
    {
        // The file is named after the number of tables written so far (P0.DB, P1.DB and so on), so
        // two tables in one test or in one case loop never share a file.
        const QString soubor = prostredi.Dir().File(QStringLiteral("P%1.DB").arg(tabulky.size()));
        // The first klicu fields of pole form the primary key, so the rows must be given in key
        // order. R and K rows match the layouts by position.
        auto t = lhp::NewTable(
            lhp::test::WriteParadoxFixture(soubor, ParadoxFixture{pole, klicu, 1250, QString(), std::move(radky)}));
        t->Open();
        // The fill-in methods reach the table only through this registration for the given list
        // kind. The wrapper holds the raw pointer, so the table must live on in tabulky.
        GlobCiselnik->NastavSeznam(seznam, TMujTFDQueryTTable(t.get()));
        tabulky.push_back(std::move(t));
        // Tests also hand this table to najdiVtabulcePoSkupinu, through tabulky.back().
        return tabulky.back().get();
    }

    // Provides the directory the tables are written to and the code lists the plan needs.
    lhp::test::ProgramSCiselniky prostredi;
    std::vector<std::unique_ptr<lhp::Dataset>> tabulky;
    // Tests read its Messages and History, queue answers to questions and clear it between cases.
    lhp::ScopedRecordingUI ui;
};

// A row of a separate table: compartment, sub-compartment, stand, element
// key, id, code, text.
QVariantList R(int odd, const char* dil, const char* por, const char* psk, int id, double kod, const char* text = "")
{
    // The column order of kPorPO and kPorEVL, with NAZEV left empty. An empty psk makes a row for
    // the whole stand, an empty por a sub-compartment row, an empty dil a compartment row, and odd
    // 0 a general row.
    return {odd, QString::fromUtf8(dil), QString::fromUtf8(por), QString::fromUtf8(psk), id, kod, QString(),
            QString::fromUtf8(text)};
}

// One code is taken from the narrowest level that has rows: element, stand, sub-compartment,
// compartment, general. In "stand" the row keyed "2" belongs to the non-stocked row, so the
// stand's 22 wins over the compartment's 44. In "first row of the level" the row with id 1 (code
// 11) wins.
TEST_F(PerStandTables, SingleCodeTakesTheFirstLevelWithRows)
{
    struct Case {
        const char* popis;
        std::vector<QVariantList> radky;
        int32_t kod;
    } cases[] = {
        {"element before compartment", {R(0, "", "", "", 1, 55), R(1, "", "", "", 1, 44), R(1, "a", "1", "1a", 1, 11)}, 11},
        {"stand", {R(1, "", "", "", 1, 44), R(1, "a", "1", "", 1, 22), R(1, "a", "1", "2", 1, 99)}, 22},
        {"sub-compartment", {R(1, "a", "", "", 1, 33), R(1, "a", "2", "", 1, 98)}, 33},
        {"compartment", {R(0, "", "", "", 1, 55), R(1, "", "", "", 1, 44), R(2, "a", "1", "1a", 1, 97)}, 44},
        {"general", {R(0, "", "", "", 1, 55), R(2, "", "", "", 1, 96)}, 55},
        {"first row of the level", {R(1, "a", "1", "1a", 1, 11), R(1, "a", "1", "1a", 2, 12)}, 11},
        {"nothing", {R(2, "", "", "", 1, 96)}, 0},
    };
    // Every case gets a fresh plan and its own table file.
    for (Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kPlan));
        // The table key is "1a", yet the "element before compartment" case still finds 11, so the
        // blank does not block the match.
        plan.Skupina()->FPSK = QStringLiteral("1 a");  // a blank in the designation
        Predej(S::TB_PorPO, kPorPO, 5, c.radky);
        plan.Skupina()->DoplnPODlePor(false);
        EXPECT_EQ(plan.Skupina()->FPO_KOD, c.kod) << c.popis;
        // The edit mark is set just when a code was found; "nothing" leaves the code 0 and the
        // mark off.
        EXPECT_EQ(plan.Skupina()->GetBylEditovan(), c.kod != 0) << c.popis;
    }
}

// The non-stocked row's code already equals the table's 12, so it stays and gets no edit mark. The
// search for the other-land row 3 finds nothing and shows no message, unlike the stand-level table
// with a short ID, which throws.
TEST_F(PerStandTables, SmallIntegerIdEndsTheElementRangeEarlier)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    Predej(S::TB_PorPO, kPorPOMaleId, 5, {R(1, "a", "1", "2", 7, 12)});
    plan.Bezlesi()->FPO_KOD = 12;
    plan.Bezlesi()->DoplnPODlePor(true);
    EXPECT_EQ(plan.Bezlesi()->FPO_KOD, 12);
    EXPECT_FALSE(plan.Bezlesi()->GetBylEditovan());
    bool nalezeno = false;
    plan.JinyPozemek()->najdiVtabulcePoSkupinu(TMujTFDQueryTTable(tabulky.back().get()), nalezeno);
    EXPECT_FALSE(nalezeno);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// Without celOdd, the codes of the first level with rows are joined by "/" in id order. With it,
// every level is joined, element first, so the compartment's 1002 follows the element's 1001 even
// though it comes first in the table.
TEST_F(PerStandTables, MultiValuedCodesJoinTheFoundLevelOrAllLevels)
{
    struct Case {
        const char* popis;
        std::vector<QVariantList> radky;
        bool celOdd;
        const char* lom;
    } cases[] = {
        {"two element rows", {R(1, "a", "1", "1a", 1, 1001), R(1, "a", "1", "1a", 2, 1002)}, false, "1001/1002"},
        {"element level only", {R(1, "", "", "", 1, 1002), R(1, "a", "1", "1a", 1, 1001)}, false, "1001"},
        {"all levels", {R(1, "", "", "", 1, 1002), R(1, "a", "1", "1a", 1, 1001)}, true, "1001/1002"},
        {"none", {}, true, ""},
    };
    for (Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kPlan));
        Predej(S::TB_PorEVL, kPorEVL, 5, c.radky);
        plan.Skupina()->DoplnEVLDlePor(false, c.celOdd);
        EXPECT_EQ(plan.Skupina()->GetEVL_KODLom(), QLatin1String(c.lom)) << c.popis;
        // The mark follows a non-empty result; the "none" case leaves both empty.
        EXPECT_EQ(plan.Skupina()->GetBylEditovan(), *c.lom != 0) << c.popis;
    }
}

// Stand categories, read from a table without element keys. An empty table yields "10". With all
// levels the order is stand, compartment, general: "21/32a/10".
TEST_F(PerStandTables, CategoriesOfAStand)
{
    struct Case {
        const char* popis;
        std::vector<QVariantList> radky;
        bool celOdd;
        const char* ktg;
    } cases[] = {
        {"no rows", {}, false, "10"},
        {"stand rows", {{1, "a", "1", 1, "10", ""}, {1, "a", "1", 2, "21", ""}}, false, "10/21"},
        {"first level", {{1, "", "", 1, "32a", ""}, {1, "a", "1", 1, "21", ""}}, false, "21"},
        {"all levels", {{0, "", "", 1, "10", ""}, {1, "", "", 1, "32a", ""}, {1, "a", "1", 1, "21", ""}}, true, "21/32a/10"},
    };
    for (Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kPlan));
        // Four key fields, as the layout has no element column.
        Predej(S::TB_PorKtg, kPorKtg, 4, c.radky);
        EXPECT_EQ(plan.Porost()->KTGDlePor(c.celOdd), QLatin1String(c.ktg)) << c.popis;
    }
}

// With true, the categories take only the stand row's "21", not the sub-compartment row's "32a".
// The statuses take both compartment rows, V1 and V2.
TEST_F(PerStandTables, StandListsAndTextsFromTheirTables)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    Predej(S::TB_PorKtg, kPorKtg, 4, {{1, "a", "", 1, "32a", "Lázeňský les"}, {1, "a", "1", 1, "21", "Ochranný"}});
    // The special-status table has the same key as the category table and a text code column.
    Predej(S::TB_PorZvl, QStringLiteral("ODDELENI:I, DILEC:A1, POROST:A1, ID:I, ZVL_KOD:A4, TEXT:A50"), 4,
           {{1, "", "", 1, "V1", "Zvláštní"}, {1, "", "", 2, "V2", ""}});
    TPorost* p = plan.Porost();
    p->DoplnKTGDlePor(true);
    p->DoplnZVLDlePor(true);
    EXPECT_TRUE(p->GetKategorie1MN()->ObsahujeKategorii(QStringLiteral("21")));
    EXPECT_FALSE(p->GetKategorie1MN()->ObsahujeKategorii(QStringLiteral("32a")));
    EXPECT_TRUE(p->GetZvlStMN()->ObsahujeZvlSt(QStringLiteral("V1")));
    EXPECT_TRUE(p->GetZvlStMN()->ObsahujeZvlSt(QStringLiteral("V2")));
    EXPECT_FALSE(p->GetZvlStMN()->ObsahujeZvlSt(QStringLiteral("V3")));

    p->SetPOR_TEXT_Vse(QStringLiteral("Text."));
    // The flag is shared by the whole session; CombinedTable turns it off in SetUp.
    lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek = true;
    // The texts arrive in call order: first the status text "Zvláštní" (V2's text is empty), then
    // the category text "Ochranný". The sub-compartment text "Lázeňský les" is not added.
    p->DoplnZVLDlePorText(false);
    p->DoplnKTGDlePorText(false);
    // Each text is appended with a trailing blank, which the stand's trimmed
    // lines drop again (also the blank an empty text adds).
    EXPECT_EQ(p->GetPOR_TEXT_Vse(), QStringLiteral("Text.ZvláštníOchranný"));
    EXPECT_TRUE(p->GetBylEditovan());
}

// The same table with a short ID makes KTGDlePor throw, and nothing on the way out catches the
// exception.
TEST_F(PerStandTables, StandRangeErrorOfASmallIntegerIdReachesTheCaller)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    Predej(S::TB_PorKtg, kPorKtgMaleId, 4, {{1, "a", "1", 1, "10", ""}});
    EXPECT_THROW(plan.Porost()->KTGDlePor(false), Exception);
}

// A stand-level row's text goes to the stand's text and is compared ignoring blanks. "Ptačí
// oblast" with two blanks counts as already present, so nothing changes and no mark is set.
TEST_F(PerStandTables, StandTextIsAddedOnceWhateverItsBlanks)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    Predej(S::TB_PorPO, kPorPO, 5, {R(1, "a", "1", "", 1, 5, "Ptačí oblast")});
    plan.Porost()->SetPOR_TEXT_Vse(QStringLiteral("Les. Ptačí  oblast"));
    plan.Skupina()->DoplnPODlePorTEXT();
    EXPECT_EQ(plan.Porost()->GetPOR_TEXT_Vse(), QStringLiteral("Les. Ptačí  oblast"));
    EXPECT_FALSE(plan.Porost()->GetBylEditovan());

    plan.Porost()->SetPOR_TEXT_Vse(QStringLiteral("Les."));
    // The second call finds the text just added, so it appears only once.
    plan.Skupina()->DoplnPODlePorTEXT();
    plan.Skupina()->DoplnPODlePorTEXT();
    // The text appended ends in a blank, which the stand's trimmed lines drop.
    EXPECT_EQ(plan.Porost()->GetPOR_TEXT_Vse(), QStringLiteral("Les.Ptačí oblast"));
    EXPECT_TRUE(plan.Porost()->GetBylEditovan());
}

// Element rows' texts go to the group note, and the other levels' texts go to the stand's text.
// With all levels, the stand gets "Porost Oddělení Obecný" in that order, and the two element rows
// with the same text add "Skupina" once. Without celOdd, found element rows leave the stand's text
// untouched.
TEST_F(PerStandTables, MultiValuedTextsOfTheFoundLevelOrAllLevels)
{
    struct Case {
        const char* popis;
        std::vector<QVariantList> radky;
        bool celOdd;
        const char* porost;
        const char* skupina;
    } cases[] = {
        {"all levels", {R(0, "", "", "", 1, 1, "Obecný"), R(1, "", "", "", 1, 2, "Oddělení"), R(1, "a", "1", "", 1, 3, "Porost"),
          R(1, "a", "1", "1a", 1, 4, "Skupina"), R(1, "a", "1", "1a", 2, 5, "Skupina")},
         true, "Text. Porost Oddělení Obecný", " Skupina"},
        {"element level", {R(1, "", "", "", 1, 2, "Oddělení"), R(1, "a", "1", "1a", 1, 4, "Skupina"), R(1, "a", "1", "1a", 2, 5, "Druhá")},
         false, "Text.", "Skupina Druhá "},
        {"stand-wide level", {R(1, "", "", "", 1, 2, "Oddělení"), R(1, "", "", "", 2, 2, "Také")}, false, "Text.Oddělení Také", ""},
    };
    for (Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kPlan));
        Predej(S::TB_PorEVL, kPorEVL, 5, c.radky);
        plan.Porost()->SetPOR_TEXT_Vse(QStringLiteral("Text."));
        // An element narrowing first, so that its key does not linger.
        bool nalezeno = false;
        plan.Skupina()->najdiVtabulcePoSkupinu(TMujTFDQueryTTable(tabulky.back().get()), nalezeno);
        // celOdd decides whether the levels above the element are also collected.
        plan.Skupina()->DoplnEVLDlePorTEXT(c.celOdd);
        EXPECT_EQ(plan.Porost()->GetPOR_TEXT_Vse(), QString::fromUtf8(c.porost)) << c.popis;
        EXPECT_EQ(plan.Skupina()->FPSK_TEXT, QString::fromUtf8(c.skupina)) << c.popis;
    }
}

// PRIDPOZN appends to the note only what it does not hold yet. A 1100-character text is refused
// with one message and the note is kept.
TEST_F(PerStandTables, GroupNoteByProperty)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    TPorostniSkupina* s = plan.Skupina();
    s->FPSK_TEXT = QStringLiteral("Prosvětlit.");
    SetPropertyStringOf(s, QStringLiteral("PRIDPOZN"), QStringLiteral("Prosvětlit."));
    EXPECT_EQ(s->FPSK_TEXT, QStringLiteral("Prosvětlit."));
    SetPropertyStringOf(s, QStringLiteral("PRIDPOZN"), QString(1100, QLatin1Char('x')));
    EXPECT_EQ(s->FPSK_TEXT, QStringLiteral("Prosvětlit."));
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages().front().startsWith(QStringLiteral("Do poznámky skupiny ")));

    // Set twice on the stand, the text is added once, and this property path leaves the stand's
    // edit mark off.
    SetPropertyStringOf(plan.Porost(), QStringLiteral("PRIDPOZN"), QStringLiteral("Hospodařit dle schváleného plánu péče."));
    SetPropertyStringOf(plan.Porost(), QStringLiteral("PRIDPOZN"), QStringLiteral("Hospodařit dle schváleného plánu péče."));
    EXPECT_EQ(plan.Porost()->GetPOR_TEXT_Vse().count(QStringLiteral("plánu péče")), 1);
    EXPECT_FALSE(plan.Porost()->GetBylEditovan());
}

// ---- the combined table ----

// A row of KATEGPOR.DB: compartment, sub-compartment, stand, id, element
// key, code, kind word, zone, special status, note.
QVariantList K(const char* odd, const char* dil, const char* por, int id, const char* psk, const char* kod,
               const char* druh = "", const char* zona = "", const char* statut = "", const char* pozn = "")
{
    // Parameters go to the columns by position: kod to SpecOchr, druh to ochrPrir, statut to
    // Org_Uroven2 and pozn to Poznamka. odd is text, as the layout has it.
    return {QString::fromUtf8(odd), QString::fromUtf8(dil), QString::fromUtf8(por), id, QString::fromUtf8(psk),
            QString::fromUtf8(kod), QString::fromUtf8(druh), QString::fromUtf8(zona), QString::fromUtf8(statut),
            QString::fromUtf8(pozn)};
}

// The combined-table tests run with DoplnovatKtgZvlOchrZeSamostTabulek off.
class CombinedTable : public PerStandTables {
protected:
    void SetUp() override
    {
        PerStandTables::SetUp();
        // This is set after the base SetUp. ChangeQuestionKeepsOrRestoresTheCodes sets it again
        // after every ResetModelSession.
        lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek = false;
    }
};

// Rows carrying the element's own key come first, then the stand's keyless rows, then the
// sub-compartment, compartment and general levels. An own row with a blank code does not count.
// The kind word "PR" fills FPR_KOD and "PP" fills FPP_KOD. In "own key first" the keyless PP row
// is skipped, so pp stays 0. Without a kind word, status 11 fills FPR_KOD and 13 fills FPP_KOD.
TEST_F(CombinedTable, LadderPicksTheRowsOfTheElement)
{
    struct Case {
        const char* popis;
        std::vector<QVariantList> radky;
        // Expected FPR_KOD and FPP_KOD.
        int32_t pr, pp;
    } cases[] = {
        {"own key first", {K("1", "a", "1", 1, "", "7", "PP"), K("1", "a", "1", 2, "1a", "5", "PR")}, 5, 0},
        {"stand keyless when no own row", {K("1", "a", "1", 1, "", "7", "PP"), K("1", "a", "1", 2, "2", "5", "PR")}, 0, 7},
        {"own row without a code counts not", {K("1", "a", "1", 1, "", "7", "PP"), K("1", "a", "1", 2, "1a", " ", "PR")}, 0, 7},
        {"sub-compartment", {K("1", "a", "", 1, "", "8", "PR"), K("1", "a", "2", 1, "", "9", "PR")}, 8, 0},
        {"compartment", {K("1", "", "", 1, "", "6", "PR"), K("1", "b", "1", 1, "", "9", "PR")}, 6, 0},
        {"general without compartment rows", {K("0", "", "", 1, "", "4", "PR"), K("2", "", "", 1, "", "9", "PR")}, 4, 0},
        {"general when other stands only", {K("0", "", "", 1, "", "4", "PR"), K("1", "a", "2", 1, "", "9", "PR")}, 4, 0},
        {"status codes", {K("1", "a", "1", 1, "", "3", "", "", "13"), K("1", "a", "1", 2, "", "2", "", "", "11")}, 2, 3},
    };
    for (Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kPlan));
        Predej(S::TB_PorKtg1, kKategPor, 4, c.radky);
        plan.Skupina()->DoplnOchrPrirDleKategPor(true);
        EXPECT_EQ(plan.Skupina()->FPR_KOD, c.pr) << c.popis;
        EXPECT_EQ(plan.Skupina()->FPP_KOD, c.pp) << c.popis;
    }
}

// These are rows for the non-stocked row "2", which has no own rows. CHKO with zone "z3" gives 12
// and zone 3. The EVL row and the row with status 55 both join the EVL codes. Status 3 with zone
// "2" gives the NP code 4 and zone 2. The "XYZ" row fills none of the checked fields.
TEST_F(CombinedTable, ZonesAndSetsByKindWordAndStatus)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    Predej(S::TB_PorKtg1, kKategPor, 4,
           {K("1", "a", "1", 1, "", "12", "CHKO", "z3"), K("1", "a", "1", 2, "", "1001", "EVL"),
            K("1", "a", "1", 3, "", "1002", "", "", "55"), K("1", "a", "1", 4, "", "4", "", "2", "3"),
            K("1", "a", "1", 5, "", "77", "XYZ")});
    plan.Bezlesi()->DoplnOchrPrirDleKategPor(true);
    TBezlesi* b = plan.Bezlesi();
    EXPECT_EQ(b->FCHKO_KOD, 12);
    EXPECT_EQ(b->FCHKO_Z_KOD, 3);
    EXPECT_EQ(b->FNP_KOD, 4);
    EXPECT_EQ(b->FNP_Z_KOD, 2);
    EXPECT_EQ(b->GetEVL_KODLom(), QStringLiteral("1001/1002"));
    EXPECT_TRUE(b->GetBylEditovan());
    EXPECT_TRUE(ui->History().empty());  // nothing was filled before: no question
}

// The table gives 5 while the screen holds 9, so a question is asked. No keeps 9, while Yes and
// YesToAll take 5; only YesToAll sets OdpovedOchrPrirProVsechny.
TEST_F(CombinedTable, ChangeQuestionKeepsOrRestoresTheCodes)
{
    struct Case {
        lhp::Answer odpoved;
        int32_t pr;
        bool vsem;
    } cases[] = {{lhp::Answer::Yes, 5, false}, {lhp::Answer::No, 9, false}, {lhp::Answer::YesToAll, 5, true}};
    for (const Case& c : cases) {
        // Each case starts a new session, since an earlier YesToAll would otherwise suppress the
        // question. The flag is set off again after the reset.
        lhp::ResetModelSession();
        lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek = false;
        // History is counted per case.
        ui->Clear();
        PlanFixture plan(QString::fromLatin1(kPlan));
        Predej(S::TB_PorKtg1, kKategPor, 4, {K("1", "a", "1", 1, "", "5", "PR")});
        TPorostniSkupina* s = plan.Skupina();
        s->FPR_KOD = 9;
        // The answer is queued before the call, because the question is asked inside it.
        ui->QueueAnswer(c.odpoved);
        s->DoplnOchrPrirDleKategPor(true);
        EXPECT_EQ(s->FPR_KOD, c.pr);
        EXPECT_TRUE(s->GetBylEditovan());  // the mark stays after "Ne" too
        EXPECT_EQ(lhp::ModelSession().OdpovedOchrPrirProVsechny, c.vsem);
        ASSERT_EQ(ui->History().size(), 1u);
        EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz na změnu ."));
        EXPECT_TRUE(ui->History()[0].text.startsWith(
            QStringLiteral("Vypočtená hodnota ochrany přírody je jiná než hodnota na obrazovce. Má se změnit?")));
    }
    // After "Ano všem" no further question is asked.
    PlanFixture plan(QString::fromLatin1(kPlan));
    // No new table is written: the last case's table is still registered and its YesToAll still
    // stands in the session, so 9 becomes 5 without a question.
    plan.Skupina()->FPR_KOD = 9;
    ui->Clear();
    plan.Skupina()->DoplnOchrPrirDleKategPor(true);
    EXPECT_EQ(plan.Skupina()->FPR_KOD, 5);
    EXPECT_TRUE(ui->History().empty());
}

// An element's own note goes to its own text field (the group's FPSK_TEXT, the non-stocked row's
// FVYUZITI) with two leading blanks. An element without an own row adds the stand's keyless note
// to the stand's text.
TEST_F(CombinedTable, NotesGoToTheElementOrTheStand)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    Predej(S::TB_PorKtg1, kKategPor, 4,
           {K("1", "a", "1", 1, "", "", "", "", "", "Stará poznámka"), K("1", "a", "1", 2, "1a", "", "", "", "", "Skupinová"),
            K("1", "a", "1", 3, "2", "", "", "", "", "Bezlesí")});
    plan.Porost()->SetPOR_TEXT_Vse(QStringLiteral("Text."));
    plan.Skupina()->DoplnPoznamkuDleKategPor();
    // The second call does not add the note again.
    plan.Skupina()->DoplnPoznamkuDleKategPor();
    EXPECT_EQ(plan.Skupina()->FPSK_TEXT, QStringLiteral("  Skupinová"));
    EXPECT_EQ(plan.Porost()->GetPOR_TEXT_Vse(), QStringLiteral("Text."));
    // Filling the group's own note leaves its edit mark off. The other-land row's stand note,
    // further down, sets that row's mark but not the stand's.
    EXPECT_FALSE(plan.Skupina()->GetBylEditovan());
    plan.Bezlesi()->DoplnPoznamkuDleKategPor();
    EXPECT_EQ(plan.Bezlesi()->FVYUZITI, QStringLiteral("  Bezlesí"));
    plan.JinyPozemek()->DoplnPoznamkuDleKategPor();  // no own row: the stand's rows
    EXPECT_EQ(plan.Porost()->GetPOR_TEXT_Vse(), QStringLiteral("Text.  Stará poznámka"));
    EXPECT_TRUE(plan.JinyPozemek()->GetBylEditovan());
    EXPECT_FALSE(plan.Porost()->GetBylEditovan());
}

}  // namespace
