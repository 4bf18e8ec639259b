// The Word documents of the special reports, written from small work tables
// through the program's own templates and read back cell by cell.
#include "export/ZvlastniSestavyWord.h"

#include "app/Uquibglo.h"
#include "export/UInfo.h"
#include "export/USestRTF.h"
#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/office/WordDocument.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

using lhp::office::WordDocument;
using lhp::test::AtScopeExit;
using lhp::test::ParadoxFixture;
using lhp::test::ScopedValue;
using lhp::test::TempDir;
using lhp::test::WriteParadoxFixture;

namespace {

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

const char* const kSablony[] = {"fMelDr", "fDuvTO", "fZales", "fZalDr", "fGenKl", "fVychova"};

// Members are built in declaration order and destroyed in reverse, so uklid runs only after s and
// w are gone, and program and prac put glo's folders back last. Both folder paths end in a slash
// because every file path below is built by plain concatenation.
class SpecialReportsWord : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    TempDir dir;
    ScopedValue<QString> program{glo.AdresarProgramu, dir.MakeDir(QStringLiteral("program")) + QLatin1Char('/')};
    ScopedValue<QString> prac{glo.AdresarPracovni, dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    lhp::ScopedRecordingUI ui;
    // The abort flag is set by TendingByCompartment and the session's folder by SetUp; resetting
    // both here keeps the next test from inheriting either.
    AtScopeExit uklid{[] {
        PrerusitZapis = false;
        lhp::Session().Reset();
    }};
    TFWordOle w;
    TFSestRTF s;

    void SetUp() override
    {
        // Points the session's kQuibPracovni folder at the work folder, so the reports' table
        // opens find what Table writes there.
        lhp::Session().SetDatabaseFolder(kQuibPracovni, glo.AdresarPracovni);
        // Each report opens its template from the program folder as "<name>.docx", so all six are
        // packed before any test runs; a test may then overwrite one, as
        // AfforestationTemplateWithoutTotalTable does.
        for (const char* jmeno : kSablony) {
            QFile telo(QStringLiteral(LHP_TEMPLATE_SOURCES "/%1/document.xml").arg(QLatin1String(jmeno)));
            // A failing ASSERT here leaves SetUp at once; the streamed name tells which template
            // source could not be read.
            ASSERT_TRUE(telo.open(QIODevice::ReadOnly)) << jmeno;
            lhp::office::PackWordTemplate(telo.readAll(), glo.AdresarProgramu + QLatin1String(jmeno) + ".docx");
        }
    }
    // Writes a Paradox table into the work folder. fields is a "Name:Type" list such as kMelDr;
    // each row gives values in that field order, and QVariant() stores a null.
    void Table(const char* name, const char* fields, std::vector<QVariantList> rows)
    {
        WriteParadoxFixture(glo.AdresarPracovni + QLatin1String(name),
                            ParadoxFixture{QLatin1String(fields), 0, 1250, QString(), std::move(rows)});
    }
    std::unique_ptr<WordDocument> Vystup(const char* jmeno) const
    {
        // Every report saves its output into the work folder, so the documents are read back from
        // there by file name.
        return WordDocument::Open(glo.AdresarPracovni + QLatin1String(jmeno));
    }
    bool Existuje(const char* jmeno) const { return QFile::exists(glo.AdresarPracovni + QLatin1String(jmeno)); }
};

// A cell's text without its end-of-cell mark.
QString Text(WordDocument& d, int t, int r, int c)
{
    // Table, row and column numbers count from 1. The two characters dropped are the cell's end
    // mark, so an empty cell gives "".
    return d.Tables().Item(t).Cell(r, c).Text().chopped(2);
}

// The texts of a row's cells from the first.
QStringList Radek(WordDocument& d, int t, int r)
{
    QStringList v;
    // The cell count is taken per row because merged rows are shorter; for example, a subtotal row
    // in SVychova.docx has 7 cells where a data row has 10.
    for (int c = 1; c <= d.Tables().Item(t).CellsCount(r); ++c)
        v << Text(d, t, r, c);
    return v;
}

bool Nedokonceno(const WordDocument& d)
{
    // Matches the notice written at the end of a report whose writing was aborted, as
    // TendingByCompartment shows.
    return d.ContentText().contains(U("Sestava je nedokončená."));
}

const char* kMelDr = "OKRES:I, Odd:I, Dil:A1, Por:A1, Skup:A15, Etaz:A3, ETAZ_PS:N, LHC_NAZ:A80, Okr_nazev:A80, "
                     "HS:A10, LT:A5, MZD:N, MZDDleHS:N, Poznamka:A100, Platnost:A12";

QVariantList MelDr(int okres, int odd, double mzd, double dleHs, const char* urad)
{
    // Skup is built from the compartment, so compartment 2 gives "2a1". The district name fills
    // the header's office cell. LHC_NAZ keeps its trailing space, and the header shows it
    // unchanged.
    return {okres, odd, "a", "1", QStringLiteral("%1a1").arg(odd), "1", 1.5, U("Les "), U(urad), "45", "3K",
            mzd, dleHs, U(" málo jedle"), "2021-2030"};
}

// A share never filled in (stored as -1) leaves its cell blank.
TEST_F(SpecialReportsWord, UnfilledShareIsLeftBlank)
{
    Table("TBMelDr1.DB", kMelDr, {MelDr(1, 1, -1, 40, "Praha")});
    WMeldr(w, s, false);
    const auto d = Vystup("SMelDr.docx");
    // mid(8) skips the first eight cells of the first data row, which is row 6. The two shares
    // follow in the order MZDDleHS, MZD, so 40 is printed and the -1 share is blank.
    EXPECT_EQ(Radek(*d, 1, 6).mid(8), (QStringList{"40", ""}));
}

// A storey whose two shares round to the same whole number is in neither
// document; each district gets a page of its own with its header.
TEST_F(SpecialReportsWord, AmelioratingSpeciesByDistrict)
{
    // Traced: compartment 1 rounds 39.6 and 40.4 both to 40, so it is in neither document.
    // Compartments 2, 3 and 4 have the first share below the second and go to SMelDr.docx.
    // Compartment 5 has 50 above 40 and goes to SMelDr_h.docx.
    Table("TBMelDr1.DB", kMelDr,
          {MelDr(1, 1, 39.6, 40.4, "Praha"), MelDr(1, 2, 20, 40, "Praha"), MelDr(1, 3, 30.5, 41, "Praha"),
           MelDr(2, 4, 10, 40, "Brno"), MelDr(2, 5, 50, 40.5, "Brno")});
    // The same table feeds both calls: false writes SMelDr.docx and true writes SMelDr_h.docx.
    WMeldr(w, s, false);
    WMeldr(w, s, true);
    // After each call, the report's table is closed and both Word objects are released.
    EXPECT_FALSE(s.TbMeldr->Active());
    EXPECT_FALSE(w.WordDocument);
    EXPECT_FALSE(w.WordSablona);

    const auto nedodrzen = Vystup("SMelDr.docx");
    ASSERT_EQ(nedodrzen->Tables().Count(), 2);
    EXPECT_EQ(Radek(*nedodrzen, 1, 1), (QStringList{U("Les "), U("platnost LHP:"), "2021-2030", U("Lesní úřad:"), "Praha"}));
    // The area 1.5 is printed with two decimals and a decimal comma, padded to a width of ten
    // characters.
    EXPECT_EQ(Radek(*nedodrzen, 1, 6), (QStringList{"2", "a", "1", "2a1", "1", "      1,50", "45", "3K", "40", "20"}));
    EXPECT_EQ(Text(*nedodrzen, 1, 7, 2), U(" málo jedle"));
    EXPECT_EQ(Radek(*nedodrzen, 1, 8)[9], QStringLiteral("30"));  // 30.5 to the even 30
    // Each record takes two rows below the five header rows: its data and its note. Praha has two
    // records, so 5 + 2 × 2 = 9 rows; Brno has one record, so 7 rows.
    EXPECT_EQ(nedodrzen->Tables().Item(1).RowsCount(), 9);
    EXPECT_EQ(Text(*nedodrzen, 2, 1, 5), QStringLiteral("Brno"));
    EXPECT_EQ(Text(*nedodrzen, 2, 6, 1), QStringLiteral("4"));
    EXPECT_EQ(nedodrzen->Tables().Item(2).RowsCount(), 7);
    EXPECT_TRUE(Text(*nedodrzen, 1, 2, 1).contains(U("nebyl dodržen")));

    const auto prekrocen = Vystup("SMelDr_h.docx");
    ASSERT_EQ(prekrocen->Tables().Count(), 1);
    // The heading's line break comes back as "\r" within the cell text.
    EXPECT_EQ(Text(*prekrocen, 1, 2, 1), U("Seznam jednotek rozdělení lesa ve kterých byl překročen podíl\r"
                                           "mel. a zpev. dřevin dle přílohy č.2 vyhlášky č.298/2018 Sb."));
    EXPECT_EQ(Radek(*prekrocen, 1, 6).mid(8), (QStringList{"40", "50"}));  // 40.5 to the even 40
    EXPECT_EQ(prekrocen->Tables().Item(1).RowsCount(), 7);
    EXPECT_FALSE(Nedokonceno(*prekrocen));

    // The PDF check runs only where LibreOffice is present. The page count is compared only when
    // the conversion reported pages; two pages means one page per district.
    if (lhp::test::LibreOfficeAvailable()) {
        QStringList strany;
        EXPECT_TRUE(lhp::test::ConvertsToPdf(glo.AdresarPracovni + "SMelDr.docx", dir.Path(), &strany));
        if (!strany.isEmpty()) {
            EXPECT_EQ(strany.size(), 2);
        }
    }
}

const char* kDuvTO = "Paragraf:A20, Odd:I, Dil:A1, Por:A1, Skup:A12, Etaz:A4, HS:A10, DuvTO:I, PlochTO:N, "
                     "Poznamka:A100, LHC_NAZ:A80, Okr_nazev:A80, VEK:I, Platnost:A12";

QVariantList DuvTO(const char* paragraf, int odd)
{
    // The area 0.756 should be printed as "      0,76". Every row shares the district Brno, so all
    // three records belong to one district.
    return {U(paragraf), odd, "b", "2", "2b", "1", "45", 3, 0.756, U("kůrovec"), "Les", "Brno", 95, "2021-2030"};
}

// One page per paragraph of one district; the paragraph takes the place of
// the template's in the heading; further records append the record rows.
TEST_F(SpecialReportsWord, FellingDeviationsByParagraph)
{
    // false reads TBDuvTO.DB and writes SDuvTO.docx; true reads TBDuvTO_N.DB, writes SDuvTO_N.docx
    // and adds a suffix to each heading.
    for (const bool neum : {false, true}) {
        SCOPED_TRACE(neum);
        Table(neum ? "TBDuvTO_N.DB" : "TBDuvTO.DB", kDuvTO,
              {DuvTO("§31 odstavec 2", 1), DuvTO("§31 odstavec 2", 2), DuvTO("§33 odstavec 4", 3)});
        WDuvTO(w, s, neum);
        const auto d = Vystup(neum ? "SDuvTO_N.docx" : "SDuvTO.docx");
        ASSERT_EQ(d->Tables().Count(), 2);
        const QString dodatek = neum ? U(" (včetně neumístěných těžeb)") : QString();
        EXPECT_EQ(Text(*d, 1, 2, 1), U("Mýtní těžby vyžadující povolení orgánu státní správy lesů\r"
                                       "podle §31 odstavec 2 lesního zákona") + dodatek);
        EXPECT_EQ(Text(*d, 2, 2, 1), U("Mýtní těžby vyžadující povolení orgánu státní správy lesů\r"
                                       "podle §33 odstavec 4 lesního zákona") + dodatek);
        const lhp::office::WordTable t1 = d->Tables().Item(1);
        // Data starts at row 5, with two rows per record: its data and its reason. The first
        // paragraph has two records, so 4 + 2 × 2 = 8 rows; the second has one record, so 6 rows.
        EXPECT_EQ(t1.RowsCount(), 8);
        EXPECT_EQ(Radek(*d, 1, 5), (QStringList{"1", "b", "2", "2b", "1", "45", "95", "3", "      0,76"}));
        EXPECT_EQ(Radek(*d, 1, 7)[0], QStringLiteral("2"));
        EXPECT_EQ(Radek(*d, 1, 8), (QStringList{U("Důvod:"), U("kůrovec")}));
        // The second record's first row carries no top border, so appended records are not ruled
        // off from the one before.
        EXPECT_EQ(t1.TopBorder(7).style, QStringLiteral("nil"));
        const auto poznamka = t1.Cell(8, 2).Paragraphs();
        EXPECT_EQ(poznamka[0].alignment, QStringLiteral("left"));
        EXPECT_EQ(poznamka[0].runs[0].size, 8);
        EXPECT_EQ(t1.Cell(8, 1).Paragraphs()[0].runs[0].size, 8);
        EXPECT_EQ(Text(*d, 2, 1, 5), QStringLiteral("Brno"));
        EXPECT_EQ(d->Tables().Item(2).RowsCount(), 6);
        if (neum) {
            // The suffix is its own run at the end of the heading. It is not bold and has size 10,
            // while the heading's first run is bold.
            const auto nadpis = t1.Cell(2, 1).Paragraphs();
            const lhp::office::WordRun& posledni = nadpis.back().runs.back();
            EXPECT_EQ(posledni.text, dodatek);
            EXPECT_FALSE(posledni.bold);
            EXPECT_EQ(posledni.size, 10);
            EXPECT_TRUE(nadpis.back().runs.front().bold);
        }
    }
    // The component's table name follows the variant of the last call and stays on it afterwards.
    EXPECT_EQ(s.TBDuvTO->TableName(), QStringLiteral("TBDuvTO_N.DB"));
}

const char* kHolina = "LHC_NAZ:A80, Odd:I, Dil:A1, Por:A1, Skup:A12, Zp_zal:I, PlochZal:N, Drev:A4, Procento:I, "
                      "PlochDrev:N, Platnost:A12, StareOzn:A30";

// The variants take a stand group with its species rows by its kind; the
// total sums only the head records; the data rows are appended before each
// record, so one empty copy remains.
TEST_F(SpecialReportsWord, AfforestationVariants)
{
    // Head records carry the stand group and its area PlochZal. Species rows leave Odd to Skup
    // null and carry Drev, Procento and PlochDrev. The two species rows share Zp_zal 4 with the
    // first head record.
    Table("TBHolina.DB", kHolina,
          {{"Les", 1, "a", "2", "1a2", 4, 0.5, QVariant(), QVariant(), QVariant(), "2021-2030", "12a"},
           {"Les", QVariant(), QVariant(), QVariant(), QVariant(), 4, QVariant(), "SM", 60, 0.3, "2021-2030", ""},
           {"Les", QVariant(), QVariant(), QVariant(), QVariant(), 4, QVariant(), "BK", 40, 0.2, "2021-2030", ""},
           {"Les", 2, "b", "1", "2b1", 2, 1.0, QVariant(), QVariant(), QVariant(), "2021-2030", "7c"},
           {"Les", 3, "c", "1", "3c1", 0, 0.25, QVariant(), QVariant(), QVariant(), "2021-2030", ""}});
    const QStringList hlava{"1", "a", "2", "1a2", "12a", "4", "      0,50", "", "", ""};
    const QStringList sm{"", "", "", "", "", "4", "", "SM", "60", "      0,30"};
    const QStringList bk{"", "", "", "", "", "4", "", "BK", "40", "      0,20"};
    const QStringList skupina2{"2", "b", "1", "2b1", "7c", "2", "      1,00", "", "", ""};
    const QStringList skupina3{"3", "c", "1", "3c1", "", "0", "      0,25", "", "", ""};
    const QStringList prazdny(10, QString());
    struct Case {
        int druh;
        const char* soubor;
        const char* nadpis;
        std::vector<QStringList> radky;
        const char* celkem;
    };
    // Traced: kind 0 takes every group, and its total sums only the head areas, 0.5 + 1.0 + 0.25 =
    // 1.75. The species areas 0.3 and 0.2 are not added. Kind 1 takes the Zp_zal 4 group, kind 2
    // the Zp_zal 2 group, and kind 3 none, which gives 0,00.
    const Case cases[] = {
        {0, "SZales.docx", "Plánované zalesnění", {hlava, sm, bk, skupina2, skupina3}, "      1,75"},
        {1, "SHolina.docx", "Zalesnění holin", {hlava, sm, bk}, "      0,50"},
        {2, "SVyleps.docx", "Plánované vylepšení", {skupina2}, "      1,00"},
        {3, "SZTezby.docx", "Zalesnění z umístěné těžby", {}, "      0,00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.soubor);
        WZales(w, s, k.druh);
        const auto d = Vystup(k.soubor);
        ASSERT_EQ(d->Tables().Count(), 2);
        EXPECT_EQ(Text(*d, 1, 1, 1), QStringLiteral("Les"));
        EXPECT_EQ(Text(*d, 1, 1, 3), QStringLiteral("2021-2030"));
        EXPECT_EQ(Text(*d, 1, 2, 1), U(k.nadpis));
        const int n = int(k.radky.size());
        // The count is four header rows, n data rows and the one empty template row; with no data,
        // row 5 is that empty row.
        ASSERT_EQ(d->Tables().Item(1).RowsCount(), 5 + n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(Radek(*d, 1, 5 + i), k.radky[size_t(i)]) << i;
        EXPECT_EQ(Radek(*d, 1, 5 + n), prazdny);
        // The total sits in the fourth cell of the second row of the second table.
        EXPECT_EQ(Text(*d, 2, 2, 4), QLatin1String(k.celkem));
    }
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// A template of one table leaves the total out, says so and saves all the same.
TEST_F(SpecialReportsWord, AfforestationTemplateWithoutTotalTable)
{
    Table("TBHolina.DB", kHolina,
          {{"Les", 1, "a", "2", "1a2", 1, 0.5, QVariant(), QVariant(), QVariant(), "2021-2030", ""}});
    QFile telo(QStringLiteral(LHP_TEMPLATE_SOURCES "/fZales/document.xml"));
    ASSERT_TRUE(telo.open(QIODevice::ReadOnly));
    QByteArray xml = telo.readAll();
    // Finds the second table's opening tag after the first table's closing tag. The remove then
    // runs through that table's own closing tag, whose 8 characters are counted in by the + 8.
    const qsizetype druha = xml.indexOf("<w:tbl>", xml.indexOf("</w:tbl>"));
    xml.remove(druha, xml.indexOf("</w:tbl>", druha) + 8 - druha);
    // Overwrites the fZales.docx that SetUp packed, so only this test uses the one-table template.
    lhp::office::PackWordTemplate(xml, glo.AdresarProgramu + "fZales.docx");
    WZales(w, s, 1);
    EXPECT_EQ(ui->Messages(), QStringList{U("V programové složce je nesprávná šablona fZales.docx.\r\n"
                                            "Sestava bude bez sumáře.")});
    const auto d = Vystup("SHolina.docx");
    EXPECT_EQ(d->Tables().Count(), 1);
    // Cell 7 of the first data row holds the head record's area.
    EXPECT_EQ(Text(*d, 1, 5, 7), QStringLiteral("      0,50"));
}

const char* kZalDre = "DREV:A4, LHC_NAZ:A80, PlochHol:N, PlochVyl:N, PlochTez:N, PlochCel:N, Platnost:A12, Jehl:L, "
                      "Kod:I, ProcPloCel:N";

// Data rows grow by insertion; the three total rows follow two rows below
// the last data row, also without a record.
TEST_F(SpecialReportsWord, AfforestationBySpecies)
{
    struct Case {
        const char* nazev;
        std::vector<QVariantList> rows;
        std::vector<QStringList> data;
        QStringList celkem, jehl, list;
    };
    // In the first case the input lists BK before SM, but the document lists SM first. The totals
    // are 7.5 + 2.0 = 9,50 and 75 + 25 = 100,0; the conifer row takes SM's 2,50 and the broadleaf
    // row takes BK's 7,50.
    const Case cases[] = {
        {"conifer and broadleaf",
         {{"BK", "Les", 7.5, 0.0, 0.0, 7.5, "2021-2030", false, 20, 75.0},
          {"SM", "Les", 2.0, 0.25, 0.25, 2.5, "2021-2030", true, 10, 25.0}},
         {{"SM", "2,00", "0,25", "0,25", "2,50", "25,0"}, {"BK", "7,50", "0,00", "0,00", "7,50", "75,0"}},
         {"Celkem", "9,50", "0,25", "0,25", "10,00", "100,0"},
         {"", "", "", U("Jehličnaté"), "2,50", "25,0"},
         {"", "", "", U("Listnaté"), "7,50", "75,0"}},
        {"all areas zero",
         {{"SM", "Les", 0.0, 0.0, 0.0, 0.0, "2021-2030", true, 10, 0.0}},
         {{"SM", "0,00", "0,00", "0,00", "0,00", "0,0"}},
         {"Celkem", "0,00", "0,00", "0,00", "0,00", "0,0"},
         {"", "", "", U("Jehličnaté"), "0,00", "0,0"},
         {"", "", "", U("Listnaté"), "0,00", "0,0"}},
        {"no record",
         {},
         {{"", "", "", "", "", ""}},
         {"Celkem", "0,00", "0,00", "0,00", "0,00", "0,0"},
         {"", "", "", U("Jehličnaté"), "0,00", "0,0"},
         {"", "", "", U("Listnaté"), "0,00", "0,0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nazev);
        Table("TBZalDre.DB", kZalDre, k.rows);
        WZaldr(w, s);
        EXPECT_FALSE(s.QZalDre->Active());
        const auto d = Vystup("SZalDr.docx");
        const int n = int(k.data.size());
        // The count is four header rows, n data rows, two blank single-cell rows and three total
        // rows, so 9 + n; one record gives 10 rows.
        ASSERT_EQ(d->Tables().Item(1).RowsCount(), 9 + n);
        EXPECT_EQ(Text(*d, 1, 1, 1), k.rows.empty() ? QString() : QStringLiteral("Les"));
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(Radek(*d, 1, 5 + i), k.data[size_t(i)]) << i;
        EXPECT_EQ(Radek(*d, 1, n + 5), QStringList{QString()});
        EXPECT_EQ(Radek(*d, 1, n + 6), QStringList{QString()});
        EXPECT_EQ(Radek(*d, 1, n + 7), k.celkem);
        EXPECT_EQ(Radek(*d, 1, n + 8), k.jehl);
        EXPECT_EQ(Radek(*d, 1, n + 9), k.list);
    }
}

const char* kGenKl = "Okres:I, Majetek:A10, LesObl:A4, Odd:I, Dil:A1, Por:A1, Skup:A12, StareOzn:A30, Drev:A3, "
                     "GenKl:A1, Vek:I, Plocha:N, PlDrev:N, LVS:I, LT:A5, HospSoub:A10, ZasobaDrev:I, ObnTez:I, "
                     "LHC_NAZ:A80, Platnost:A12";

QVariantList GenKl(int odd)
{
    // The twenty fields give eighteen cells: LHC_NAZ and Platnost are not printed in data rows,
    // and the first goes to the header. The area 2.345 is printed as "      2,35".
    return {3701, "1", "30", odd, "a", "1", "1 a", "12b", "BO", "A", 85, 2.345, 1.2, 4, "4K", "41", 310, 55,
            "Les", "2021-2030"};
}

TEST_F(SpecialReportsWord, PhenotypeClasses)
{
    Table("TBGenKL.DB", kGenKl, {GenKl(1), GenKl(2), GenKl(3)});
    WGenKl(w, s);
    const auto d = Vystup("SGenKl.docx");
    // The count is four header rows, three data rows and one empty copy of the template row.
    ASSERT_EQ(d->Tables().Item(1).RowsCount(), 8);
    EXPECT_EQ(Text(*d, 1, 1, 1), QStringLiteral("Les"));
    for (int r = 5; r <= 7; ++r)
        EXPECT_EQ(Radek(*d, 1, r), (QStringList{"3701", "1", "30", QString::number(r - 4), "a", "1", "1 a", "12b",
                                                "BO", "A", "85", "      2,35", "      1,20", "4", "4K", "41", "310",
                                                "55"}));
    EXPECT_EQ(Radek(*d, 1, 8), QStringList(18, QString()));
    // The report's table is closed once the document is written.
    EXPECT_FALSE(s.TBGenet->Active());
}

// Without its table the report only says that the computation must run
// again; a table of an older layout fails on its first missing column after
// the document was made, and that error ends the export.
TEST_F(SpecialReportsWord, PhenotypeClassesWithoutTheirTable)
{
    WGenKl(w, s);
    // With no table at all, this message is shown and no document is written.
    EXPECT_EQ(ui->Messages(), QStringList{U("Sestava Fenotypově hodnotné porosty\r\nvyžaduje nové položky. \r\n"
                                            "Je nutno znovu provést výpočet.")});
    EXPECT_FALSE(Existuje("SGenKl.docx"));

    QString stare = QLatin1String(kGenKl);
    // The older layout lacks LVS. In the row it is the value at index 13, between PlDrev and LT,
    // so the schema and the row shrink together.
    stare.remove(QStringLiteral("LVS:I, "));
    QVariantList radek = GenKl(1);
    radek.removeAt(13);
    Table("TBGenKL.DB", stare.toLatin1().constData(), {radek});
    // The exception leaves the report, but the document file already exists and the table is
    // closed.
    EXPECT_THROW(WGenKl(w, s), Exception);
    EXPECT_TRUE(Existuje("SGenKl.docx"));
    EXPECT_FALSE(s.TBGenet->Active());
    // The export ended through the throw, so w's documents are dealt with here, before the fixture
    // is torn down.
    w.ZahodDokumenty();
}

const char* kVycho = "POddel:A3, Oddel:A3, Dilec:A1, Porost:A1, PorSk:A15, Etaz:A3, PloPor:N, Probir:N, Prorez:N, "
                     "Naleh:S, PocZas:S";

// Per compartment its rows, a subtotal row with the template's borders and a
// spacer row; the total row last. An abort lets the compartment in progress
// finish and labels the total as a subtotal.
TEST_F(SpecialReportsWord, TendingByCompartment)
{
    // Rows are grouped by POddel. The second and third rows have a blank Oddel but stay in
    // compartment 1. Its subtotal is 0.004 + 2.0 + 0.5 = 2,50 for PloPor, 2,00 for Probir and 1.2
    // + 0.25 = 1,45 for Prorez.
    Table("TABVYCHO.DB", kVycho,
          {{"1", "1", "a", "1", "1a1", "1", 0.004, 0.0, 1.2, 1, 2},
           {"1", "", "b", "2", "1b2", "1", 2.0, 2.0, 0.0, 2, 1},
           {"1", "", "c", "1", "1c1", "2", 0.5, 0.0, 0.25, 1, 1},
           {"2", "2", "a", "1", "2a1", "1", 1.0, 0.0, 0.0, 1, 1}});
    // The header comes from these two members of w, since the table has no name or validity field.
    ScopedValue<QString> nazev{w.NazevLHC, U("Ukázkový celek")};
    ScopedValue<QString> platnost{w.PlatnostLHP, QStringLiteral("2021-2030")};
    for (const bool preruseno : {false, true}) {
        SCOPED_TRACE(preruseno);
        // The flag is read by the report during the call; uklid clears it after the test.
        PrerusitZapis = preruseno;
        WVychova(w, s);
        const auto d = Vystup("SVychova.docx");
        ASSERT_EQ(d->Tables().Count(), 1);
        const lhp::office::WordTable t = d->Tables().Item(1);
        EXPECT_EQ(Text(*d, 1, 1, 1), U("Ukázkový celek"));
        EXPECT_EQ(Text(*d, 1, 1, 3), QStringLiteral("2021-2030"));
        // 0.004 prints as "0,00". Data rows and subtotals are not padded, unlike the grand total.
        EXPECT_EQ(Radek(*d, 1, 5), (QStringList{"1", "a", "1", "1a1", "1", "0,00", "0,00", "1,20", "1", "2"}));
        EXPECT_EQ(Radek(*d, 1, 7)[1], QStringLiteral("c"));
        EXPECT_EQ(Radek(*d, 1, 8), (QStringList{U("Celkem za oddělení:"), "1", "", "2,50", "2,00", "1,45", ""}));
        EXPECT_EQ(Radek(*d, 1, 9), QStringList(10, QString()));
        const auto sablona = WordDocument::Open(glo.AdresarProgramu + "fVychova.docx");
        // The subtotal row takes its borders from the first row of the template's second table.
        EXPECT_EQ(t.TopBorder(8), sablona->Tables().Item(2).TopBorder(1));
        EXPECT_EQ(t.BottomBorder(8), sablona->Tables().Item(2).BottomBorder(1));
        EXPECT_NE(t.TopBorder(8).style, QStringLiteral("nil"));
        if (!preruseno) {
            // Traced: rows 5–7 hold compartment 1, row 8 its subtotal and row 9 a spacer. Row 10
            // holds compartment 2, row 11 its subtotal and row 12 a spacer. Row 13 is the total
            // and row 14 the empty template row, 14 in all.
            ASSERT_EQ(t.RowsCount(), 14);
            EXPECT_EQ(Radek(*d, 1, 10)[0], QStringLiteral("2"));
            EXPECT_EQ(Radek(*d, 1, 11), (QStringList{U("Celkem za oddělení:"), "2", "", "1,00", "0,00", "0,00", ""}));
            EXPECT_EQ(Radek(*d, 1, 12), QStringList(10, QString()));
            EXPECT_EQ(Radek(*d, 1, 13),
                      (QStringList{"Celkem:", "", "", "      3,50", "      2,00", "      1,45", ""}));
            EXPECT_EQ(Radek(*d, 1, 14), QStringList(10, QString()));
            EXPECT_EQ(t.BottomBorder(13), sablona->Tables().Item(2).BottomBorder(1));
            EXPECT_FALSE(Nedokonceno(*d));
        } else {
            // When aborted, compartment 1 still finishes through its spacer. Row 10 becomes the
            // labelled subtotal carrying only compartment 1's 2,50, and the notice ends the text.
            ASSERT_EQ(t.RowsCount(), 11);
            EXPECT_EQ(Radek(*d, 1, 10)[0], U("Mezisoučet:"));
            EXPECT_EQ(Radek(*d, 1, 10)[3], QStringLiteral("      2,50"));
            EXPECT_TRUE(d->ContentText().endsWith(U("Sestava je nedokončená.\r")));
        }
    }
}

// Every document as a user opens it.
TEST_F(SpecialReportsWord, DocumentsConvertToPdf)
{
    LHP_SKIP_WITHOUT_LIBREOFFICE();
    Table("TBMelDr1.DB", kMelDr, {MelDr(1, 2, 20, 40, "Praha")});
    Table("TBDuvTO.DB", kDuvTO, {DuvTO("§31 odstavec 2", 1)});
    Table("TBDuvTO_N.DB", kDuvTO, {DuvTO("§31 odstavec 2", 1)});
    Table("TBHolina.DB", kHolina,
          {{"Les", 1, "a", "2", "1a2", 4, 0.5, QVariant(), QVariant(), QVariant(), "2021-2030", "12a"}});
    Table("TBZalDre.DB", kZalDre, {{"SM", "Les", 2.0, 0.0, 0.0, 2.0, "2021-2030", true, 10, 100.0}});
    Table("TBGenKL.DB", kGenKl, {GenKl(1)});
    Table("TABVYCHO.DB", kVycho, {{"1", "1", "a", "1", "1a1", "1", 1.0, 0.0, 1.2, 1, 2}});
    WMeldr(w, s, false);
    // true selects TBDuvTO_N.DB, so SDuvTO_N.docx is the file checked below.
    WDuvTO(w, s, true);
    WZales(w, s, 0);
    WZaldr(w, s);
    WGenKl(w, s);
    WVychova(w, s);
    const QStringList jmena{"SMelDr.docx", "SDuvTO_N.docx", "SZales.docx", "SZalDr.docx", "SGenKl.docx",
                            "SVychova.docx"};
    QStringList soubory;
    for (const QString& jmeno : jmena)
        soubory << glo.AdresarPracovni + jmeno;
    std::vector<QStringList> strany;
    // Gives one success flag per file, in the order of soubory, and fills strany with each file's
    // page sizes.
    const auto prevody = lhp::test::ConvertAllToPdf(soubory, dir.Path(), &strany);
    for (qsizetype i = 0; i < jmena.size(); ++i) {
        const std::string jmeno = jmena[i].toStdString();
        EXPECT_TRUE(prevody[size_t(i)]) << jmeno;
        for (const QString& strana : strany[size_t(i)])
            EXPECT_TRUE(strana.startsWith(QStringLiteral("595"))) << jmeno << strana.toStdString();  // A4 portrait
    }
}

}  // namespace
