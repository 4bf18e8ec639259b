// The special reports as RTF: small work tables in a work folder, each
// report composed and read back through the RTF reader, line by line with
// the settings of the lines that matter.
#include "export/USestRTF.h"

#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/RtfReader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

using lhp::office::RtfAlignment;
using lhp::test::ParadoxFixture;
using lhp::test::RtfContent;
using lhp::test::WriteParadoxFixture;

namespace {

// Converts a UTF-8 literal to a QString; the expected lines and field values hold Czech letters
// and the section sign.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Each test gets its own temporary folder and one report composer, so tables and reports written
// by one test never reach another.
class SpecialReportsRtf : public ::testing::Test {
protected:
    // Points the session's kQuibPracovni folder at the temporary folder, so each report opens the
    // tables written there by Table.
    void SetUp() override { lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path()); }
    // Undoes the folder setting from SetUp; the session would otherwise keep a folder that TempDir
    // deletes.
    void TearDown() override { lhp::Session().Reset(); }

    // Writes a table file named `name` into the work folder with the given field list and rows, in
    // the order given. Tests that call it twice with one name expect the second rows, so a second
    // call must replace the file.
    void Table(const char* name, const char* fields, std::vector<QVariantList> rows)
    {
        WriteParadoxFixture(dir.File(QLatin1String(name)), ParadoxFixture{QLatin1String(fields), 0, 1250, QString(),
                                                                          std::move(rows)});
    }
    // Parses the RTF the composer holds in memory, not a saved file, so it reflects the last
    // report composed even when UlozRTF was never called.
    RtfContent Read() const { return lhp::test::ReadRtf(rtf.RichEdit1().ToRtf()); }

    lhp::test::TempDir dir;
    TFSestRTF rtf;
};

// Fifteen fields, filled in the same order by MelDr.
const char* kMelDr = "OKRES:I, Odd:I, Dil:A1, Por:A1, Skup:A15, Etaz:A3, ETAZ_PS:N, LHC_NAZ:A80, Okr_nazev:A80, "
                     "HS:A10, LT:A5, MZD:N, MZDDleHS:N, Poznamka:A100, Platnost:A12";

// Only the compartment, the two shares and the forest office vary; the group is the compartment
// followed by "a1", e.g. 2 gives "2a1".
QVariantList MelDr(int odd, double mzd, double dleHs, const char* urad = "")
{
    return {1, odd, "a", "1", QStringLiteral("%1a1").arg(odd), "1", 1.5, U("Les č. ř §"), U(urad), "45", "3K",
            mzd, dleHs, U("málo jedle"), "2021-2030"};
}

// Only storeys whose whole-number share is below the decree's whole number
// are listed (halves to even); the header comes from the first record even
// when it is left out.
TEST_F(SpecialReportsRtf, AmelioratingSpeciesListsOnlyStoreysBelowTheShare)
{
    // Worked through: 39.6 and 40.4 both give 40, not below, left out; 40.5 gives 40 (to even)
    // against 41, listed; 41.5 and 42.4 both give 42, left out; 20 against 40.5, which gives 40,
    // listed. The office "Praha" comes from record 1 although that record is not listed.
    Table("TBMelDr1.DB", kMelDr,
          {MelDr(1, 39.6, 40.4, "Praha"),  // 40 against 40: left out
           MelDr(2, 40.5, 41.4),           // 40 against 41
           MelDr(3, 41.5, 42.4),           // 42 against 42: left out
           MelDr(4, 20.0, 40.5)});         // 20 against 40
    // Composes into the composer's rich edit and sets the file name JmenoRTF reports; nothing is
    // written to disk.
    rtf.MelDRTF();
    EXPECT_EQ(rtf.JmenoRTF(), QStringLiteral("SMelDr.rtf"));
    const RtfContent c = Read();
    const QStringList lines = c.Lines();
    // Twelve lines: the six-line frame of an empty table plus three lines (record, reason, empty
    // line) for each of the two listed storeys.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], U("Les č. ř §\tPlatnost: 2021-2030\tLesní úřad: Praha"));
    EXPECT_EQ(lines.mid(6), (QStringList{
                                U("\t2\ta\t1\t2a1\t1\t      1,50\t45\t3K\t      41\t      40"),
                                U("Důvod nedodržení:\tmálo jedle"),
                                QString(),
                                U("\t4\ta\t1\t4a1\t1\t      1,50\t45\t3K\t      40\t      20"),
                                U("Důvod nedodržení:\tmálo jedle"),
                                QString(),
                            }));

    // Paragraph 1 is the first title line; paragraph 2, the second title line, must not carry its
    // underline.
    const auto& nadpis = c.paragraphs[1];
    EXPECT_EQ(nadpis.alignment, RtfAlignment::Centre);
    ASSERT_EQ(nadpis.runs.size(), 1u);
    EXPECT_EQ(nadpis.runs[0].text, U("Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"));
    EXPECT_EQ(nadpis.runs[0].size, 14);
    EXPECT_TRUE(nadpis.runs[0].bold);
    EXPECT_TRUE(nadpis.runs[0].underline);
    EXPECT_FALSE(c.paragraphs[2].runs[0].underline);
    EXPECT_EQ(c.paragraphs[4].tabStops, (std::vector<double>{10, 32, 54, 76, 190, 255, 290, 330, 390}));
    EXPECT_EQ(c.paragraphs[0].tabStops, (std::vector<double>{200, 320}));
    // Paragraph 7 is the reason line of the first listed storey.
    EXPECT_EQ(c.paragraphs[7].runs[0].size, 8);  // the note
    ASSERT_EQ(c.fonts.size(), 1u);
    EXPECT_EQ(c.fonts[0].name, QStringLiteral("Arial"));
    EXPECT_EQ(c.fonts[0].charset, 238);
}

// With no records the header still prints, its name, validity and office left empty, followed by
// both title lines and both column-head lines.
TEST_F(SpecialReportsRtf, EmptyAmelioratingTableGivesTheFrame)
{
    Table("TBMelDr1.DB", kMelDr, {});
    rtf.MelDRTF();
    EXPECT_EQ(Read().Lines(),
              (QStringList{U("\tPlatnost: \tLesní úřad: "),
                           U("Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"),
                           U("mel. a zpev. dřevin dle přílohy č.2 vyhlášky č.298/2018 Sb."),
                           U("\tOznačení\tSkutečná\tMeliorační a zpevňující dřev."),
                           U("\tOdd\tDil\tPor\tSkup\tEtáž\tplocha etáže\tHS\tLT\t% dle vyhl.\t% dle LHP"), QString()}));
}

// A share never filled in is stored as -1: the storey is listed (below any
// share the decree asks for) with its share left blank, not "-1".
TEST_F(SpecialReportsRtf, UnfilledShareIsLeftBlank)
{
    // The one record has share -1 against the decree's 40.
    Table("TBMelDr1.DB", kMelDr, {MelDr(5, -1, 40)});
    rtf.MelDRTF();
    const QStringList lines = Read().Lines();
    // The six-line frame plus three lines for the one storey.
    ASSERT_EQ(lines.size(), 9);
    // The decree's 40 is printed and the last column holds nothing after its tab.
    EXPECT_EQ(lines[6], U("\t5\ta\t1\t5a1\t1\t      1,50\t45\t3K\t      40\t"));
}

// Fourteen fields, filled in order by DuvTO.
const char* kDuvTO = "Paragraf:A20, Odd:I, Dil:A1, Por:A1, Skup:A12, Etaz:A4, HS:A10, DuvTO:I, PlochTO:N, "
                     "Poznamka:A100, LHC_NAZ:A80, Okr_nazev:A80, VEK:I, Platnost:A12";

// Only the paragraph and the compartment vary; the area 0.756 prints with two decimals and a
// comma, as "0,76".
QVariantList DuvTO(const char* paragraf, int odd)
{
    return {U(paragraf), odd, "b", "2", "2b", "1", "45", 3, 0.756, U("kůrovec"), "Les", "Brno", 95, "2021-2030"};
}

// Two paragraph values give two blocks, one empty line between them, each
// with its header and headings; from the second block on the header keeps
// the 8 pt of the note line before. With unplaced felling the second
// heading gains its words in 10 pt regular.
TEST_F(SpecialReportsRtf, FellingDeviationsInBlocksByParagraph)
{
    // Both variants read the same records from differently named tables and name their files
    // differently.
    for (const bool neum : {false, true}) {
        SCOPED_TRACE(neum);
        // § 33 is written before § 31 and the expected blocks keep that order.
        Table(neum ? "TBDuvTO_N.DB" : "TBDuvTO.DB", kDuvTO, {DuvTO("§ 33", 1), DuvTO("§ 31", 2)});
        rtf.DuvTORTF(neum);
        EXPECT_EQ(rtf.JmenoRTF(), neum ? QStringLiteral("SDuvTO_N.rtf") : QStringLiteral("SDuvTO.rtf"));
        const RtfContent c = Read();
        const QString dodatek = neum ? U("  (včetně neumístěných těžeb)") : QString();
        const QString hlavicka = U("Les\tPlatnost: 2021-2030\tLesní úřad: Brno");
        const QString nadpis1 = U("Mýtní těžby vyžadující povolení orgánu státní správy lesů ");
        const QString hlavy = U("\tOdd\tDil\tPor\tSkup\tEtáž\tHS\tvěk\tdůvod\tpl.těž.mýt");
        const QString cara(100, QLatin1Char('_'));
        // Each block holds header, title, subtitle, column heads, rule, empty line, record, reason
        // and empty line; one extra empty line separates the blocks, so the second header is
        // paragraph 10.
        EXPECT_EQ(c.Lines(), (QStringList{hlavicka, nadpis1, U("podle § 33 lesního zákona") + dodatek, hlavy, cara,
                                          QString(), U("\t1\tb\t2\t2b\t1\t45\t95\t3\t      0,76"),
                                          U("Důvod:\tkůrovec"), QString(), QString(), hlavicka, nadpis1,
                                          U("podle § 31 lesního zákona") + dodatek, hlavy, cara, QString(),
                                          U("\t2\tb\t2\t2b\t1\t45\t95\t3\t      0,76"), U("Důvod:\tkůrovec"),
                                          QString()}));
        // The first header is 10 pt; the second header (paragraph 10) is 8 pt and not bold, like
        // the reason line before it.
        EXPECT_EQ(c.paragraphs[0].runs[0].size, 10);
        EXPECT_EQ(c.paragraphs[10].runs[0].size, 8);
        EXPECT_FALSE(c.paragraphs[10].runs[0].bold);
        EXPECT_EQ(c.paragraphs[0].tabStops, (std::vector<double>{200, 320}));
        const auto& nadpis2 = c.paragraphs[2];
        EXPECT_EQ(nadpis2.alignment, RtfAlignment::Centre);
        // The unplaced variant adds its words as a second run of the subtitle.
        ASSERT_EQ(nadpis2.runs.size(), neum ? 2u : 1u);
        EXPECT_TRUE(nadpis2.runs[0].bold && nadpis2.runs[0].underline);
        EXPECT_EQ(nadpis2.runs[0].size, 14);
        if (neum) {
            EXPECT_EQ(nadpis2.runs[1].text, dodatek);
            EXPECT_EQ(nadpis2.runs[1].size, 10);
            EXPECT_FALSE(nadpis2.runs[1].bold || nadpis2.runs[1].underline);
        }
    }
}

// A stand group's head record (kind 4 with its area) and its two species
// records, and a group of kind 2, through the four variants.
TEST_F(SpecialReportsRtf, AfforestationVariantsFilterByKind)
{
    // A head record of kind 4 with area 0.5 and no species, two species rows of kind 4 with empty
    // position fields, and a head record of kind 2 with area 1.0.
    Table("TBHolina.DB",
          "LHC_NAZ:A80, Odd:I, Dil:A1, Por:A1, Skup:A12, Zp_zal:I, PlochZal:N, Drev:A4, Procento:I, PlochDrev:N, "
          "Platnost:A12, StareOzn:A30",
          {{"Les", 1, "a", "2", "1a2", 4, 0.5, QVariant(), QVariant(), QVariant(), "2021-2030", "12a"},
           {"Les", QVariant(), QVariant(), QVariant(), QVariant(), 4, QVariant(), "SM", 60, 0.3, "2021-2030", ""},
           {"Les", QVariant(), QVariant(), QVariant(), QVariant(), 4, QVariant(), "BK", 40, 0.2, "2021-2030", ""},
           {"Les", 2, "b", "1", "2b1", 2, 1.0, QVariant(), QVariant(), QVariant(), "2021-2030", "7c"}});
    // %1 is the old designation, filled only in the variants that show that column.
    const QString hlava = QStringLiteral("\t1\ta\t2\t1a2\t%1\t4\t      0,50");
    const QString sm = QStringLiteral("\t\t\t\t\t\t4\t\tSM\t 60\t  0,30");
    const QString bk = QStringLiteral("\t\t\t\t\t\t4\t\tBK\t 40\t  0,20");
    const QString skupina2 = QStringLiteral("\t2\tb\t1\t2b1\t%1\t2\t      1,00");
    struct Case {
        TDruhZal z;
        const char* nadpis;
        const char* soubor;
        QStringList radky;
        const char* celkem;
    };
    // The total adds only head-record areas: the full list gives 0.5 + 1.0 = 1,50, and the species
    // areas 0.3 and 0.2 are not added again. The variant with no matching kind prints no rows and
    // a total of 0,00.
    const Case cases[] = {
        {hol, "Zalesnění holin", "SHolina.rtf", {hlava.arg("12a"), sm, bk}, "      0,50"},
        {vyl, "Plánované vylepšení", "SVyleps.rtf", {skupina2.arg("7c")}, "      1,00"},
        {tez, "Zalesnění z umístěné těžby", "SZTezby.rtf", {}, "      0,00"},
        {cel, "Plánované zalesnění", "SZales.rtf", {hlava.arg(""), sm, bk, skupina2.arg("")}, "      1,50"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.soubor);
        rtf.Zalesneni(k.z);
        EXPECT_EQ(rtf.JmenoRTF(), QLatin1String(k.soubor));
        const RtfContent c = Read();
        // Only the clearing and improvement variants have the old-designation column, so its
        // heading is empty text otherwise.
        const QString stare = k.z == hol || k.z == vyl ? U("Staré ozn.") : QString();
        const QString cara(100, QLatin1Char('_'));
        QStringList ocekavane{QStringLiteral("Les\t\tPlatnost: 2021-2030"), U(k.nadpis), QString(),
                              U("\tOdd\tDil\tPor\tSkup\t") + stare +
                                  U("\tDruh zalesnění\tPlocha zalesnění\tDřevina\tv %\tha"),
                              cara, QString()};
        ocekavane += k.radky;
        ocekavane << cara << QStringLiteral("\t\t\t\t\tCelkem\t\t") + QLatin1String(k.celkem);
        EXPECT_EQ(c.Lines(), ocekavane);
        // The column-head paragraph and the total line use different fifth tab stops, 170 against
        // 200.
        EXPECT_EQ(c.paragraphs[3].tabStops[5], 170);
        EXPECT_EQ(c.paragraphs.back().tabStops[5], 200);
        EXPECT_EQ(c.paragraphs.back().runs[0].size, 8);
    }
}

// Ten fields; Kod gives the print order and Jehl splits conifers from broadleaves.
const char* kZalDre = "DREV:A4, LHC_NAZ:A80, PlochHol:N, PlochVyl:N, PlochTez:N, PlochCel:N, Platnost:A12, Jehl:L, "
                      "Kod:I, ProcPloCel:N";

TEST_F(SpecialReportsRtf, AfforestationBySpecies)
{
    const QString hlavy = U("\tDřevina\tHolina [ha]\tVylepšení [ha]\tZ těžby [ha]\tCelkem [ha]\t%");
    const QString cara(104, QLatin1Char('_'));
    struct Case {
        std::vector<QVariantList> rows;
        QStringList lines;
    };
    // With no rows every sum prints 0,00 and every share 0,0. In the second case SM, code 10,
    // prints before BK, code 20; the columns sum to 3,00, 0,50, 0,50 and 4,00, SM being the only
    // conifer row gives 3,00 and 75,0, BK the broadleaf 1,00 and 25,0.
    const Case cases[] = {
        {{},
         {QStringLiteral("\t\tPlatnost: "), U("Zalesnění po dřevinách"), QString(), hlavy, cara, QString(), cara,
          QString(), QStringLiteral("\tCelkem\t      0,00\t      0,00\t      0,00\t      0,00\t  0,0"), QString(),
          U("\t\t\t\tJehličnaté\t      0,00\t  0,0"), QString(), U("\t\t\t\tListnaté\t      0,00\t  0,0")}},
        // Rows in the order of the species code, whatever the file's order.
        {{{"BK", "Les", 1.0, 0.0, 0.0, 1.0, "2021-2030", false, 20, 25.0},
          {"SM", "Les", 2.0, 0.5, 0.5, 3.0, "2021-2030", true, 10, 75.0}},
         {QStringLiteral("Les\t\tPlatnost: 2021-2030"), U("Zalesnění po dřevinách"), QString(), hlavy, cara,
          QString(), QStringLiteral("\tSM\t      2,00\t      0,50\t      0,50\t      3,00\t 75,0"),
          QStringLiteral("\tBK\t      1,00\t      0,00\t      0,00\t      1,00\t 25,0"), cara, QString(),
          QStringLiteral("\tCelkem\t      3,00\t      0,50\t      0,50\t      4,00\t100,0"), QString(),
          U("\t\t\t\tJehličnaté\t      3,00\t 75,0"), QString(), U("\t\t\t\tListnaté\t      1,00\t 25,0")}},
    };
    // Rewrites the same table for each case before composing.
    for (const Case& k : cases) {
        Table("TBZalDre.DB", kZalDre, k.rows);
        rtf.ZalDrevin();
        EXPECT_EQ(rtf.JmenoRTF(), QStringLiteral("SZalDr.rtf"));
        EXPECT_EQ(Read().Lines(), k.lines);
    }
}

TEST_F(SpecialReportsRtf, PhenotypeClassesJoinTheGroupDesignation)
{
    // One record whose group "1 a" prints as "1a" and whose area 2.345 prints as "2,35".
    Table("TBGenKL.DB",
          "Okres:I, Majetek:A10, LesObl:A4, Odd:I, Dil:A1, Por:A1, Skup:A12, StareOzn:A30, Drev:A3, GenKl:A1, Vek:I, "
          "Plocha:N, PlDrev:N, LVS:I, LT:A5, HospSoub:A10, ZasobaDrev:I, ObnTez:I, LHC_NAZ:A80, Platnost:A12",
          {{3701, "1", "30", 1, "a", "1", "1 a", "12b", "BO", "A", 85, 2.345, 1.2, 4, "4K", "41", 310, 55, "Les",
            "2021-2030"}});
    rtf.GenKl();
    EXPECT_EQ(rtf.JmenoRTF(), QStringLiteral("SGenKl.rtf"));
    const RtfContent c = Read();
    // Six frame paragraphs and the one record.
    ASSERT_EQ(c.paragraphs.size(), 7u);
    EXPECT_EQ(c.Text(6), QStringLiteral("\t3701\t1\t30\t1\ta\t1\t1a\t12b\tBO\tA\t85\t  2,35\t  1,20\t4\t4K\t41\t   310\t  55"));
    EXPECT_EQ(c.paragraphs[3].tabStops.size(), 18u);
    // Paragraph 4 is a rule of 127 underscores.
    EXPECT_EQ(c.Text(4), QString(127, QLatin1Char('_')));
}

// Two compartments: each ends with the dotted rule, its subtotal and a
// rule, an empty line after the first only; an area under 0.005 ha leaves
// its column empty but counts in the sums.
TEST_F(SpecialReportsRtf, TendingByCompartment)
{
    // The first record's area 0.004 is under 0.005: its column is empty, yet the subtotal 2,00
    // includes it. The second record's empty Oddel prints blank and it still counts in compartment
    // 1's subtotal.
    Table("TABVYCHO.DB",
          "POddel:A3, Oddel:A3, Dilec:A1, Porost:A1, PorSk:A15, Etaz:A3, PloPor:N, Probir:N, Prorez:N, Naleh:S, "
          "PocZas:S",
          {{"1", "1", "a", "1", "1a1", "1", 0.004, 0.0, 1.2, 1, 2},
           {"1", "", "b", "2", "1b2", "1", 2.0, 2.0, 0.0, 2, 1},
           {"2", "2", "a", "1", "2a1", "1", 1.0, 0.0, 0.0, 1, 1}});
    // The header of this report comes from these two fields, not from the table, which has no name
    // or validity field.
    rtf.NazevLHC = U("Ukázkový celek");
    rtf.PlatnostLHP = QStringLiteral("2021-2030");
    rtf.vychova();
    EXPECT_EQ(rtf.JmenoRTF(), QStringLiteral("SVychova.rtf"));
    const RtfContent c = Read();
    const QString tecky(196, QLatin1Char('.'));
    const QString cara116(116, QLatin1Char('_'));
    EXPECT_EQ(c.Text(0), U("Ukázkový celek\t\tPlatnost: 2021-2030"));
    // Zero thinning or cleaning in a record prints empty, but a subtotal prints 0,00. The empty
    // line follows only the first compartment; the last one is followed by a 130-character rule
    // and the grand total 3,00, which is 2.004 + 1.0.
    EXPECT_EQ(c.Lines().mid(7),
              (QStringList{QStringLiteral("\t1\ta\t1\t1a1\t1\t\t\t  1,20\t1\t2"),
                           QStringLiteral("\t\tb\t2\t1b2\t1\t  2,00\t  2,00\t\t2\t1"), tecky,
                           U("\tCelkem za oddělení:\t1\t\t  2,00\t  2,00\t  1,20"), cara116, QString(),
                           QStringLiteral("\t2\ta\t1\t2a1\t1\t  1,00\t\t\t1\t1"), tecky,
                           U("\tCelkem za oddělení:\t2\t\t  1,00\t  0,00\t  0,00"), cara116,
                           QString(130, QLatin1Char('_')),
                           QStringLiteral("\tCelkem :\t\t\t\t\t  3,00\t  2,00\t  1,20")}));
    // Paragraph 10 is compartment 1's subtotal line.
    EXPECT_EQ(c.paragraphs[10].runs[0].size, 10);  // the subtotal
}

// Field lists shared by the tests below, equal to the ones written inline above.
const char* kHolina = "LHC_NAZ:A80, Odd:I, Dil:A1, Por:A1, Skup:A12, Zp_zal:I, PlochZal:N, Drev:A4, Procento:I, "
                      "PlochDrev:N, Platnost:A12, StareOzn:A30";
const char* kGenKl = "Okres:I, Majetek:A10, LesObl:A4, Odd:I, Dil:A1, Por:A1, Skup:A12, StareOzn:A30, Drev:A3, "
                     "GenKl:A1, Vek:I, Plocha:N, PlDrev:N, LVS:I, LT:A5, HospSoub:A10, ZasobaDrev:I, ObnTez:I, "
                     "LHC_NAZ:A80, Platnost:A12";
const char* kVych = "POddel:A3, Oddel:A3, Dilec:A1, Porost:A1, PorSk:A15, Etaz:A3, PloPor:N, Probir:N, Prorez:N, "
                    "Naleh:S, PocZas:S";

// Every report states its paper: A4 with margins of 1.25 cm (709 twips), the
// wide phenotype list on a turned sheet, so that no reader falls back to
// its own paper (US Letter) and wraps the lines.
TEST_F(SpecialReportsRtf, EveryReportOnA4WithItsMargins)
{
    // All tables empty: the paper settings must appear whatever the content.
    Table("TBMelDr1.DB", kMelDr, {});
    Table("TBDuvTO.DB", kDuvTO, {});
    Table("TBDuvTO_N.DB", kDuvTO, {});
    Table("TBHolina.DB", kHolina, {});
    Table("TBZalDre.DB", kZalDre, {});
    Table("TBGenKL.DB", kGenKl, {});
    Table("TABVYCHO.DB", kVych, {});
    // Portrait A4 with the four margins; the turned sheet swaps width and height and adds
    // \landscape.
    const QByteArray a4 = "\\paperw11906\\paperh16838\\margl709\\margr709\\margt709\\margb709";
    const QByteArray naSirku = "\\paperw16838\\paperh11906\\margl709\\margr709\\margt709\\margb709\\landscape";
    const struct {
        const char* soubor;
        std::function<void(TFSestRTF&)> sestav;
        bool otocena;
    } pripady[] = {
        {"SMelDr.rtf", [](TFSestRTF& r) { r.MelDRTF(); }, false},
        {"SDuvTO.rtf", [](TFSestRTF& r) { r.DuvTORTF(false); }, false},
        {"SDuvTO_N.rtf", [](TFSestRTF& r) { r.DuvTORTF(true); }, false},
        {"SZales.rtf", [](TFSestRTF& r) { r.Zalesneni(cel); }, false},
        {"SHolina.rtf", [](TFSestRTF& r) { r.Zalesneni(hol); }, false},
        {"SZalDr.rtf", [](TFSestRTF& r) { r.ZalDrevin(); }, false},
        {"SGenKl.rtf", [](TFSestRTF& r) { r.GenKl(); }, true},
        {"SVychova.rtf", [](TFSestRTF& r) { r.vychova(); }, false},
        {"SVyleps.rtf", [](TFSestRTF& r) { r.Zalesneni(vyl); }, false},  // after the turned one
    };
    // All reports are composed by one object in sequence, so a setting left from one report would
    // show in the next.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        p.sestav(rtf);
        EXPECT_EQ(rtf.JmenoRTF(), QLatin1String(p.soubor));
        const QByteArray soubor = rtf.RichEdit1().ToRtf();
        // For portrait the expected text ends in "\r\n", so a \landscape following the margins,
        // e.g. kept from the phenotype list, fails the check.
        EXPECT_TRUE(soubor.contains(p.otocena ? naSirku : a4 + "\r\n")) << soubor.left(300).toStdString();
    }
}

// An empty table of felling deviations still gives the report's header,
// headings and column heads, with empty values, as the preview does.
TEST_F(SpecialReportsRtf, EmptyFellingDeviationsKeepTheirHeadings)
{
    // With the paragraph empty the subtitle keeps both spaces around it, "podle  lesního zákona".
    for (const bool neum : {false, true}) {
        SCOPED_TRACE(neum);
        Table(neum ? "TBDuvTO_N.DB" : "TBDuvTO.DB", kDuvTO, {});
        rtf.DuvTORTF(neum);
        EXPECT_EQ(Read().Lines(),
                  (QStringList{U("\tPlatnost: \tLesní úřad: "),
                               U("Mýtní těžby vyžadující povolení orgánu státní správy lesů "),
                               U("podle  lesního zákona") + (neum ? U("  (včetně neumístěných těžeb)") : QString()),
                               U("\tOdd\tDil\tPor\tSkup\tEtáž\tHS\tvěk\tdůvod\tpl.těž.mýt"), QString(100, QLatin1Char('_')),
                               QString()}));
    }
}

// As a user sees them, converted by LibreOffice in one run: A4 sheets (the
// phenotype list turned), the afforestation heads on one line with "ha",
// and the empty deviations report with its title.
TEST_F(SpecialReportsRtf, ReportsAsAUserSeesThem)
{
    // Skips the test where LibreOffice is not installed.
    LHP_SKIP_WITHOUT_LIBREOFFICE();
    Table("TBHolina.DB", kHolina,
          {{"Les", 1, "a", "2", "1a2", 4, 0.5, QVariant(), QVariant(), QVariant(), "2021-2030", "12a"},
           {"Les", QVariant(), QVariant(), QVariant(), QVariant(), 4, QVariant(), "SM", 60, 0.3, "2021-2030", ""}});
    Table("TBDuvTO.DB", kDuvTO, {});
    Table("TBGenKL.DB", kGenKl,
          {{3701, "1", "30", 1, "a", "1", "1 a", "12b", "BO", "A", 85, 2.345, 1.2, 4, "4K", "41", 310, 55, "Les",
            "2021-2030"}});
    QStringList soubory;
    // Composes and saves three reports in turn; JmenoRTF names the file just saved.
    for (const auto& sestav : std::vector<std::function<void()>>{[this] { rtf.Zalesneni(cel); },
                                                                  [this] { rtf.DuvTORTF(false); },
                                                                  [this] { rtf.GenKl(); }}) {
        sestav();
        rtf.UlozRTF(dir.Path());
        soubory << dir.File(rtf.JmenoRTF());
    }
    const QString pdf = dir.MakeDir(QStringLiteral("pdf"));
    std::vector<QStringList> strany;
    // Converts all files in one call; `strany` receives, for each file, its page sizes as "width x
    // height" strings.
    const auto vysledky = lhp::test::ConvertAllToPdf(soubory, pdf, &strany);
    for (const auto& v : vysledky)
        EXPECT_TRUE(v);
    // A4 in points, within a point: portrait, portrait, landscape.
    const bool naSirku[] = {false, false, true};
    // Each file must fit on at most one page; 595.3 by 841.9 points is portrait A4, swapped for
    // the turned sheet.
    for (size_t i = 0; i < strany.size(); ++i) {
        SCOPED_TRACE(soubory[qsizetype(i)].toStdString());
        EXPECT_LE(strany[i].size(), 1);
        for (const QString& velikost : strany[i]) {
            const QStringList wh = velikost.split(QStringLiteral(" x "));
            ASSERT_EQ(wh.size(), 2) << velikost.toStdString();
            const double w = wh[0].toDouble(), h = wh[1].toDouble();
            EXPECT_NEAR(naSirku[i] ? h : w, 595.3, 1) << velikost.toStdString();
            EXPECT_NEAR(naSirku[i] ? w : h, 841.9, 1) << velikost.toStdString();
        }
    }

    // An empty extracted text skips the checks; otherwise some line must contain "Dřevina" and end
    // with "ha", so the column heads stayed on one line.
    const QString zales = lhp::test::PdfText(soubory[0], pdf);
    if (!zales.isEmpty()) {
        bool hlavicka = false;
        for (const QString& radek : zales.split(QLatin1Char('\n')))
            hlavicka = hlavicka || (radek.contains(U("Dřevina")) && radek.trimmed().endsWith(QStringLiteral("ha")));
        EXPECT_TRUE(hlavicka) << zales.toStdString();
    }
    const QString duvody = lhp::test::PdfText(soubory[1], pdf);
    if (!duvody.isEmpty()) {
        EXPECT_TRUE(duvody.contains(U("Mýtní těžby vyžadující povolení"))) << duvody.toStdString();
        EXPECT_TRUE(duvody.contains(U("pl.těž.mýt"))) << duvody.toStdString();
    }
}

// The folder with or without its trailing separator names the same file;
// a report saved again replaces it.
TEST_F(SpecialReportsRtf, SavedIntoTheFolderGiven)
{
    // The report is composed once and saved into both folder forms.
    Table("TBMelDr1.DB", kMelDr, {});
    rtf.MelDRTF();
    const QString soubor = dir.File(QStringLiteral("SMelDr.rtf"));
    for (const QString& slozka : {dir.Path(), dir.Path() + QLatin1Char('/')}) {
        // Removing the file first means each comparison reads the file written in that pass.
        QFile::remove(soubor);
        rtf.UlozRTF(slozka);
        EXPECT_EQ(lhp::test::ReadRtfFile(soubor).Lines(), Read().Lines());
    }
}

// No report catches an error: a missing table reaches the caller.
TEST_F(SpecialReportsRtf, MissingTableRaises)
{
    // No table was written, so both calls throw, and the deviations table is left closed after the
    // failure.
    EXPECT_THROW(rtf.MelDRTF(), Exception);
    EXPECT_THROW(rtf.DuvTORTF(true), Exception);
    EXPECT_FALSE(rtf.TBDuvTO->Active());
}

}  // namespace
