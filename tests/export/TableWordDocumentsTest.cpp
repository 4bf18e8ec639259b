// The Word documents of tables 0 to 7 over our templates and small work
// tables: where each figure lands, which cells keep the template's text, how
// tables grow by rows, the pages of table 2 and the actual-area variants.
#include <gtest/gtest.h>

#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "export/ZapisTabulekWord.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/UserInteraction.h"
#include "platform/office/WordDocument.h"
#include "reports/LesniCelekSestav.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>

#include <map>

using lhp::office::WordDocument;
using lhp::test::AtScopeExit;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

using Hodnoty = std::map<QString, QVariant>;

// A work table from its field list and rows given by field name; a field a
// row does not name is 0 (a number) or blank (a text).
void Tabulka(const QString& cesta, const QString& pole, const std::vector<Hodnoty>& radky)
{
    // The rows pushed below must list their values in the same order as the fields in pole,
    // because the fixture receives the field list unchanged.
    lhp::test::ParadoxFixture t{pole, 0, 1250, QString(), {}};
    for (const Hodnoty& h : radky) {
        QVariantList radek;
        // Each spec has the form "Name:Type", and cast[1] is read, so every spec needs a colon. A
        // named value is used as given. An unnamed field of a type starting with 'A' gets an empty
        // QString, exactly "N" gets 0.0, and any other type gets the int 0. For example, "kod:I"
        // becomes 0 and "Drevina:A30" becomes "".
        for (const QString& p : pole.split(QLatin1Char(','))) {
            const QStringList cast = p.trimmed().split(QLatin1Char(':'));
            const auto it = h.find(cast[0]);
            if (it != h.end())
                radek << it->second;
            else if (cast[1].startsWith(QLatin1Char('A')))
                radek << QString();
            else if (cast[1] == QLatin1String("N"))
                radek << 0.0;
            else
                radek << 0;
        }
        // Rows are written in the order the caller gives them, and the tests rely on that order,
        // such as the computation's order in table 5.
        t.rows.push_back(radek);
    }
    lhp::test::WriteParadoxFixture(cesta, t);
}

// The field list of TABULKA1.DB: a three-character category and numeric figures for every other
// field.
const QString kPoleTab1 = QStringLiteral(
    "Kateg:A3, Stat:N, Obec:N, Prav_os:N, Fyz_os:N, LesniP:N, Plocha:N, Zasoba:N, Tez_Celk:N, Tez_Mytni:N, "
    "Tez_Predmyt:N, Plo_Prob:N, Plo_Pro_40:N, Plo_Pror:N, Plo_Prob_N:N, Plo_Pro_40_N:N, Plo_Sku_Pro_40N:N, "
    "Plo_Pror_N:N, Plo_Sku_Pror_N:N, Zal_hol:N, Zal_tez:N");

// The 17 categories in row order, with the empty category first and "Cel" last. Tabulka1 with a
// count of 16 leaves out "Cel".
const char* const kKategorieTab1[] = {"",    "10",  "21a", "21b", "21c", "31a", "31b", "31c", "32a",
                                      "32b", "32c", "32d", "32e", "32f", "32g", "32h", "Cel"};

// The text of a cell without its end-of-cell mark.
QString Text(WordDocument& d, int t, int r, int c)
{
    // Only a trailing "\r\x07" is removed. A "\r" inside the text stays, as the captions of table
    // 7 show.
    QString s = d.Tables().Item(t).Cell(r, c).Text();
    if (s.endsWith(QStringLiteral("\r\x07")))
        s.chop(2);
    return s;
}

// Members are built in declaration order and destroyed in reverse. So glo exists before the
// ScopedValues use it, and dir exists before its folders are made. At teardown w goes first, then
// uklid runs while the folders and globals are still set, then ui, the ScopedValues and dir.
class TabulkyWord : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    TempDir dir;
    // The program and work folders end in '/', because Prac, Sablona and SetUp join file names to
    // them directly. The data folder has no trailing slash.
    ScopedValue<QString> program{glo.AdresarProgramu, dir.MakeDir(QStringLiteral("program")) + QLatin1Char('/')};
    ScopedValue<QString> prac{glo.AdresarPracovni, dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    ScopedValue<QString> data{glo.AdresarDat, dir.MakeDir(QStringLiteral("PRAZDNA"))};
    ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    ScopedValue<bool> vyberny{glo.VybernyLes, false};
    ScopedValue<bool> nemecky{glo.NemeckeTexty, false};
    ScopedValue<bool> osnova{glo.JeOsnova, false};
    ScopedValue<bool> odvoz{glo.OdvozTezzHS, false};
    lhp::ScopedRecordingUI ui;
    // Runs when the fixture is destroyed. It closes every form a writer may have left open, resets
    // the database session and drops the forest unit, so the next test starts without them.
    AtScopeExit uklid{[this] {
        ZavriVsechnyFormulare();
        lhp::Session().Reset();
        glo.LesniCelek.reset();
    }};
    // The Word writer state passed to every WTab call. The title fields are set in SetUp, and
    // sWordLibVersion is set per case in table 1.
    TFWordOle w;

    void SetUp() override
    {
        InstalujRegistrFormularu();
        // Work tables written by the tests into the work folder are read through this session
        // folder.
        lhp::Session().SetDatabaseFolder(kQuibPracovni, glo.AdresarPracovni);
        dir.Write(QStringLiteral("PRAZDNA/README.TXT"), QByteArray("x"));
        // Each directory under the template sources whose name starts with "ftab" holds a
        // document.xml. It is packed into <name>.docx in the program folder. A body that cannot be
        // opened fails SetUp fatally, so the test body does not run.
        const QDir sablony(QStringLiteral(LHP_TEMPLATE_SOURCES));
        for (const QString& jmeno : sablony.entryList({QStringLiteral("ftab*")}, QDir::Dirs)) {
            QFile telo(sablony.filePath(jmeno + QStringLiteral("/document.xml")));
            ASSERT_TRUE(telo.open(QIODevice::ReadOnly));
            lhp::office::PackWordTemplate(telo.readAll(), glo.AdresarProgramu + jmeno + QStringLiteral(".docx"));
        }
        // These values are expected in the title cells of every table, for example "Alfa" at table
        // 1, row 1, column 2.
        w.NazevLHC = QStringLiteral("Alfa");
        w.PlatnostLHP = QStringLiteral("2021-2030");
        // The unit's cut figures appear on the title page at table 5, row 5, columns 4 to 6, and
        // in row 24 of table 1.
        TLHC* lhc = LesniCelekVzdy()->GetLHC();
        lhc->FETAT = 1700;
        lhc->FETAT_TO = 1000;
        lhc->FETAT_TV = 500;
    }

    QString Prac(const QString& jmeno) const { return glo.AdresarPracovni + jmeno; }
    // Opens a written document from the work folder. Sablona opens a packed template, so a test
    // can compare cells that should keep the template's text.
    std::unique_ptr<WordDocument> Vystup(const char* jmeno) const
    {
        return WordDocument::Open(Prac(QLatin1String(jmeno)));
    }
    std::unique_ptr<WordDocument> Sablona(const char* jmeno) const
    {
        return WordDocument::Open(glo.AdresarProgramu + QLatin1String(jmeno));
    }
    // Table 1 with the given rows by category; the others are zero.
    void Tabulka1(const std::map<QString, Hodnoty>& radky, int pocet = 17) const
    {
        // Builds the first pocet categories in kKategorieTab1 order, so pocet must not exceed 17.
        // Kateg is always overwritten with the category. A key in radky that is not among those
        // categories is ignored.
        std::vector<Hodnoty> r;
        for (int i = 0; i < pocet; ++i) {
            const QString k = QLatin1String(kKategorieTab1[i]);
            Hodnoty h = radky.count(k) ? radky.at(k) : Hodnoty{};
            h[QStringLiteral("Kateg")] = k;
            r.push_back(h);
        }
        Tabulka(Prac(QStringLiteral("TABULKA1.DB")), kPoleTab1, r);
    }
};

// A full category row. Its area 2,00, stock 500 and cut 30 are the figures table 0 and table 1
// expect.
const Hodnoty kPlanA = {{QStringLiteral("Plocha"), 2.0},   {QStringLiteral("Zasoba"), 500.0},
                        {QStringLiteral("Tez_Celk"), 30.0}, {QStringLiteral("Tez_Predmyt"), 30.0},
                        {QStringLiteral("Plo_Prob"), 2.0},  {QStringLiteral("Stat"), 2.0},
                        {QStringLiteral("LesniP"), 2.0}};

// A row that names only the area. Every other field becomes zero through Tabulka.
Hodnoty Plocha(double v)
{
    return {{QStringLiteral("Plocha"), v}};
}

}  // namespace

// The title page: the whole unit of table 1 and the unit's cut figures.
TEST_F(TabulkyWord, TitlePage)
{
    // Categories "10" and "Cel" get kPlanA, and the other 15 categories are zero. Table 5, row 5
    // then shows 2,00 and 500 next to the unit's cut figures.
    Tabulka1({{QStringLiteral("10"), kPlanA}, {QStringLiteral("Cel"), kPlanA}});
    WTab0(w);
    auto d = Vystup("Tabulka0.docx");
    const struct {
        int t, r, c;
        const char* text;
    } bunky[] = {
        {1, 1, 2, "Alfa"},        {2, 1, 1, "LESNÍ HOSPODÁŘSKÝ PLÁN"}, {3, 1, 2, "2021-2030"},
        {4, 2, 3, "      2,00"},  {4, 3, 3, "      0,00"},               {5, 5, 1, "2,00"},
        {5, 5, 2, "2,00"},        {5, 5, 3, "500"},                     {5, 5, 4, "1700"},
        {5, 5, 5, "1000"},        {5, 5, 6, "500"},                     {5, 5, 9, "0,00"},
    };
    // On failure each expectation reports the table, row and column it checked.
    for (const auto& b : bunky)
        EXPECT_EQ(Text(*d, b.t, b.r, b.c), QString::fromUtf8(b.text)) << b.t << " " << b.r << " " << b.c;
    // Writing the title page leaves no TFQuib1 form open.
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib1")), nullptr);
}

// Table 1: the figures by category under both cell-addressing levels, the
// group subtotals, the whole unit as its records add up, the zero cells
// that keep the template, and the cut row.
TEST_F(TabulkyWord, TableOneCellsAndLevels)
{
    // The whole unit at row 23 must read 7,50, the sum 2 + 1,5 + 0,5 + 2,5 + 1 of the records, not
    // the 2,00 stored in "Cel". Row 10 shows the subtotal 1,5 + 0,5 + 2,5 = 4,50.
    Tabulka1({{QStringLiteral("10"), kPlanA},
              {QStringLiteral("21a"), Plocha(1.5)},
              {QStringLiteral("21b"), Plocha(0.5)},
              {QStringLiteral("21c"), Plocha(2.5)},
              {QStringLiteral("31a"), Plocha(1.0)},
              {QStringLiteral("Cel"), kPlanA}});
    auto sablona = Sablona("ftab1.docx");
    // A template cell that ends up checked as empty. This shows that cells expected to keep the
    // template are blank there.
    const QString prazdna = Text(*sablona, 3, 7, 5);
    struct Bunka {
        int r, c;
        QString text;  // null: the template's text
    };
    // At level "8.0" some figures land one column further left than at "9.0": 21b is at (8,3), not
    // (8,4), the subtotal at (10,3) and row 22 at (22,3). Row 7 stays in column 4 at both levels.
    const struct {
        const char* uroven;
        std::vector<Bunka> bunky;
    } pripady[] = {
        {"9.0",
         {{6, 3, QStringLiteral("2,00")}, {6, 4, QStringLiteral("500")}, {6, 5, QStringLiteral("30")}, {6, 6, {}},
          {6, 7, QStringLiteral("30")}, {6, 8, QStringLiteral("2,00")}, {23, 3, QStringLiteral("7,50")},
          {23, 4, QStringLiteral("500")}, {23, 6, {}}, {23, 8, QStringLiteral("2,00")},
          {7, 4, QStringLiteral("1,50")}, {8, 4, QStringLiteral("0,50")}, {10, 4, QStringLiteral("4,50")},
          {10, 5, {}}, {11, 4, QStringLiteral("1,00")}, {12, 4, {}}, {22, 4, QStringLiteral("1,00")},
          {24, 2, QStringLiteral("1700")}, {24, 3, QStringLiteral("1000")}, {24, 4, QStringLiteral("500")}}},
        {"8.0",
         {{6, 3, QStringLiteral("2,00")}, {7, 4, QStringLiteral("1,50")}, {8, 3, QStringLiteral("0,50")},
          {10, 3, QStringLiteral("4,50")}, {11, 4, QStringLiteral("1,00")}, {22, 3, QStringLiteral("1,00")},
          {23, 3, QStringLiteral("7,50")}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.uroven);
        // The level must be set before WTab1, and each round opens Tabulka1.docx only after its
        // own write.
        w.sWordLibVersion = QLatin1String(p.uroven);
        WTab1(w);
        auto d = Vystup("Tabulka1.docx");
        for (const Bunka& b : p.bunky)
            EXPECT_EQ(Text(*d, 3, b.r, b.c), b.text.isNull() ? Text(*sablona, 3, b.r, b.c) : b.text)
                << b.r << " " << b.c;
        // The name and the period land in tables 1 and 2 at both levels.
        EXPECT_EQ(Text(*d, 1, 1, 2), QStringLiteral("Alfa"));
        EXPECT_EQ(Text(*d, 2, 1, 2), QStringLiteral("2021-2030"));
    }
    EXPECT_TRUE(prazdna.isEmpty());
}

// The cut figures are written also when they are zero.
TEST_F(TabulkyWord, TableOneCutRowWhenZero)
{
    // Every category is zero and the cut figures are set to zero. Row 24, columns 2 to 4 must then
    // read "0", not the template's text.
    Tabulka1({});
    TLHC* lhc = LesniCelekVzdy()->GetLHC();
    lhc->FETAT = lhc->FETAT_TO = lhc->FETAT_TV = 0;
    WTab1(w);
    auto d = Vystup("Tabulka1.docx");
    for (int c : {2, 3, 4})
        EXPECT_EQ(Text(*d, 3, 24, c), QStringLiteral("0"));
}

// A table 1 without its last row: "32h" fills its own row, and the whole
// unit is what the records add up to, as the painted table shows.
TEST_F(TabulkyWord, TableOneShortTableRepeatsItsLastRow)
{
    // Only 16 rows are built, so "Cel" is missing and "32h" (index 15) is the last record. Both
    // its own cell and the whole unit at row 23 read 7,00.
    Tabulka1({{QStringLiteral("32h"), Plocha(7.0)}}, 16);
    WTab1(w);
    auto d = Vystup("Tabulka1.docx");
    EXPECT_EQ(Text(*d, 3, 21, 4), QStringLiteral("7,00"));
    EXPECT_EQ(Text(*d, 3, 23, 3), QStringLiteral("7,00"));
}

// Table 2: a page per category with area, joined with a page break; the age
// classes by block and column; the actual-area columns.
TEST_F(TabulkyWord, TableTwoPages)
{
    const QString pole = QStringLiteral(
        "Kateg:A1, Vek_st:A3, Zas_Jehl:N, TO_Jehl:N, TV_Jehl:N, Plo_Por_Jehl:N, Plo_Skut_Jehl:N, Zas_List:N, "
        "TO_List:N, TV_List:N, Plo_Por_List:N, Plo_Skut_List:N, Plo_Tez:N, Zakm:N, ZakmSkut:N");
    // Classes 5 and 12 of each category and their total as the computation
    // stores it; category "2" has no area.
    std::vector<Hodnoty> radky;
    // Each category gets class 5 with stock 500 × area, a "Cel" total of 600 × area, class 12 with
    // 100 × area, and clear land of 0,3 (actual 0,2) × area. Category "2" has area 0, so all its
    // figures are zero except the 0,9 and 0,8 of Zakm.
    for (const char* k : {"1", "2", "C"}) {
        const QString kat = QLatin1String(k);
        const double plocha = kat == QLatin1String("2") ? 0.0 : 1.0;
        for (const auto& [vek, zasoba] : {std::pair{"5", 500.0}, {"Cel", 600.0}})
            radky.push_back({{QStringLiteral("Kateg"), kat}, {QStringLiteral("Vek_st"), QLatin1String(vek)},
                             {QStringLiteral("Zas_Jehl"), zasoba * plocha}, {QStringLiteral("Plo_Por_Jehl"), plocha},
                             {QStringLiteral("Plo_Skut_Jehl"), 0.7 * plocha}, {QStringLiteral("Plo_Tez"), 0.5 * plocha},
                             {QStringLiteral("Zakm"), 0.9}, {QStringLiteral("ZakmSkut"), 0.8}});
        radky.push_back({{QStringLiteral("Kateg"), kat}, {QStringLiteral("Vek_st"), QStringLiteral("12")},
                         {QStringLiteral("Zas_Jehl"), 100.0 * plocha}});
        radky.push_back({{QStringLiteral("Kateg"), kat}, {QStringLiteral("Vek_st"), QStringLiteral("Hol")},
                         {QStringLiteral("Plo_Por_Jehl"), 0.3 * plocha}, {QStringLiteral("Plo_Skut_Jehl"), 0.2 * plocha}});
    }
    Tabulka(Prac(QStringLiteral("TABULKA2.DB")), pole, radky);

    // The actual-area variant writes Tabulka2sk.docx and reads the actual columns: 0,70 for the
    // class, 0,80 for Zakm and 0,20 for clear land.
    const struct {
        bool skut;
        const char* soubor;
        const char* plocha5;  // class 5's area
        const char* zakm;
        const char* holina;
    } pripady[] = {{false, "Tabulka2.docx", "1,00", "0,90", "0,30"}, {true, "Tabulka2sk.docx", "0,70", "0,80", "0,20"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        WTab2(w, p.skut);
        // The writer's working copy of the template is gone once WTab2 returns.
        EXPECT_FALSE(QFile::exists(Prac(QStringLiteral("SablonaTab2Temp.docx"))));
        auto d = Vystup(p.soubor);
        // Two pages of three tables each: category "1" and the total "C".
        ASSERT_EQ(d->Tables().Count(), 6);
        // Table 2 carries the caption of category "1" and table 5 that of the total "C". This
        // confirms that category "2" got no page.
        EXPECT_EQ(Text(*d, 2, 2, 2), QString::fromUtf8("Les hospodářský"));
        EXPECT_EQ(Text(*d, 5, 2, 2), QStringLiteral("Celkem"));
        // Tables 3 and 6 are the figure tables of the two pages. Categories "1" and "C" hold the
        // same values, so both expect the same texts: class 5 in rows 2 and 5, the stored "Cel"
        // total in rows 24 and 27, and the other figures in rows 32 to 34.
        for (int t : {3, 6}) {
            EXPECT_EQ(Text(*d, t, 2, 9), QStringLiteral("500"));
            EXPECT_EQ(Text(*d, t, 5, 9), QLatin1String(p.plocha5));
            EXPECT_EQ(Text(*d, t, 24, 10), QStringLiteral("600"));
            EXPECT_EQ(Text(*d, t, 27, 10), QLatin1String(p.plocha5));
            EXPECT_EQ(Text(*d, t, 32, 9), QStringLiteral("0,50"));
            EXPECT_EQ(Text(*d, t, 33, 9), QLatin1String(p.zakm));
            EXPECT_EQ(Text(*d, t, 34, 4), QLatin1String(p.holina));
        }
        EXPECT_EQ(Text(*d, 1, 1, 2), QStringLiteral("Alfa"));
        EXPECT_EQ(Text(*d, 4, 1, 3), QStringLiteral("2021-2030"));
        // The page count is checked only when LibreOffice is present and reports pages. Two pages
        // means the page break joined exactly the two categories.
        if (lhp::test::LibreOfficeAvailable()) {
            QStringList strany;
            EXPECT_TRUE(lhp::test::ConvertsToPdf(Prac(QLatin1String(p.soubor)), dir.Path(), &strany));
            if (!strany.isEmpty()) {
                EXPECT_EQ(strany.size(), 2);
            }
        }
    }
    // The template cell is blank, so the 500 found there was written by WTab2.
    auto sablona = Sablona("ftab2.docx");
    EXPECT_TRUE(Text(*sablona, 3, 2, 9).isEmpty());
}

// Table 3: a row is inserted for every species with area, in all three
// tables; the total and the normal area fill the template's own rows, in
// Czech and in German captions alike.
QString PoleTab3()
{
    // Appends VS01 to VS17 and Celk, then the same fields with a "Skut" suffix. The %1 is padded
    // to two digits, so k = 1 gives ", VS01:N" and the second pass with k = 17 gives ",
    // VS17Skut:N".
    QString pole = QStringLiteral("CDr:S, Drevina:A30, Holina:N, HolinaSkut:N");
    for (const char* pripona : {"", "Skut"}) {
        for (int k = 1; k <= 17; ++k)
            pole += QStringLiteral(", VS%1%2:N").arg(k, 2, 10, QLatin1Char('0')).arg(QLatin1String(pripona));
        pole += QStringLiteral(", Celk%1:N").arg(QLatin1String(pripona));
    }
    return pole + QStringLiteral(", Zasoba:N, ZasProc:N, PloProc:N, PloSkutProc:N, Bonita:N, BonitaSkut:N");
}

TEST_F(TabulkyWord, TableThreeSpeciesRows)
{
    const QString pole = PoleTab3();
    const struct {
        const char* jazyk;
        const char* celkem;
        const char* normalni;
    } jazyky[] = {{"cs", "Celkem", "Norm.pl."}, {"de", "Gesamt", "Norm.Fläche"}};
    auto sablona = Sablona("ftab3.docx");
    // Table 6 is checked against table 3's row count, and table 9 against its own.
    const int radkuT3 = sablona->Tables().Item(3).RowsCount();
    const int radkuT9 = sablona->Tables().Item(9).RowsCount();
    for (const auto& j : jazyky) {
        SCOPED_TRACE(j.jazyk);
        const auto q = [](const char* s) { return QString::fromUtf8(s); };
        // CDr 0 holds only the clear land. "jedle" has nothing but an actual total of 0,3, and it
        // gets no row in either variant. Only "smrk" and "buk" are inserted, which is why the
        // counts grow by 2 and the four rows from row 3 are smrk, buk, total and normal area.
        Tabulka(Prac(QStringLiteral("TABULKA3.DB")), pole,
                {{{QStringLiteral("CDr"), 0}, {QStringLiteral("Holina"), 0.4}, {QStringLiteral("HolinaSkut"), 0.2}},
                 {{QStringLiteral("CDr"), 1}, {QStringLiteral("Drevina"), q("smrk")}, {QStringLiteral("VS01"), 1.0},
                  {QStringLiteral("Celk"), 1.0}, {QStringLiteral("VS01Skut"), 0.5}, {QStringLiteral("CelkSkut"), 0.5},
                  {QStringLiteral("Zasoba"), 300.0}, {QStringLiteral("ZasProc"), 60.0},
                  {QStringLiteral("PloProc"), 40.0}, {QStringLiteral("Bonita"), 28.0}},
                 {{QStringLiteral("CDr"), 5}, {QStringLiteral("Drevina"), q("jedle")},
                  {QStringLiteral("CelkSkut"), 0.3}},
                 {{QStringLiteral("CDr"), 13}, {QStringLiteral("Drevina"), q("buk")}, {QStringLiteral("VS12"), 1.5},
                  {QStringLiteral("Celk"), 1.5}},
                 {{QStringLiteral("CDr"), 27}, {QStringLiteral("Drevina"), q(j.celkem)},
                  {QStringLiteral("VS01"), 1.0}, {QStringLiteral("VS12"), 1.5}, {QStringLiteral("Celk"), 2.5},
                  {QStringLiteral("Zasoba"), 500.0}},
                 {{QStringLiteral("CDr"), 99}, {QStringLiteral("Drevina"), q(j.normalni)},
                  {QStringLiteral("VS01"), 0.2}, {QStringLiteral("Celk"), 2.5}, {QStringLiteral("Zasoba"), 9.0}}});
        for (bool skut : {false, true}) {
            SCOPED_TRACE(skut);
            WTab3(w, skut);
            auto d = Vystup(skut ? "Tabulka3sk.docx" : "Tabulka3.docx");
            EXPECT_EQ(d->Tables().Item(3).RowsCount(), radkuT3 + 2);
            EXPECT_EQ(d->Tables().Item(6).RowsCount(), radkuT3 + 2);
            EXPECT_EQ(d->Tables().Item(9).RowsCount(), radkuT9 + 2);
            const QString rady[] = {q("smrk"), q("buk"), q(j.celkem), q(j.normalni)};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(Text(*d, 3, 3 + i, 1), rady[i]);
                EXPECT_EQ(Text(*d, 6, 3 + i, 1), rady[i]);
            }
            // Smrk's first class: VS01 1,00, or VS01Skut 0,50 in the actual variant.
            EXPECT_EQ(Text(*d, 3, 3, 3), skut ? QStringLiteral("0,50") : QStringLiteral("1,00"));
            // Buk has no actual figures, so its class 12 cell in table 6 is blank in the actual
            // variant.
            EXPECT_EQ(Text(*d, 6, 4, 5), skut ? QString() : QStringLiteral("1,50"));
            EXPECT_EQ(Text(*d, 6, 3, 11), skut ? QStringLiteral("0,50") : QStringLiteral("1,00"));
            // The normal area's VS01 0,20 has no actual counterpart, so the cell is blank in the
            // actual variant.
            EXPECT_EQ(Text(*d, 3, 6, 3), skut ? QString() : QStringLiteral("0,20"));
            // Table 9 starts its data one row lower, at row 4. Bonita 28,00 is blank in the actual
            // variant because BonitaSkut is 0. The stock of 300 is the same in both variants.
            EXPECT_EQ(Text(*d, 9, 4, 1), q("smrk"));
            EXPECT_EQ(Text(*d, 9, 4, 3), skut ? QString() : QStringLiteral("28,00"));
            EXPECT_EQ(Text(*d, 9, 4, 4), QStringLiteral("300"));
            EXPECT_EQ(Text(*d, 9, 4, 6), skut ? QStringLiteral("0,50") : QStringLiteral("1,00"));
            EXPECT_EQ(Text(*d, 9, 6, 1), q(j.celkem));
            // The normal area's row keeps the template's caption and gets
            // the clear land written before the insertions.
            EXPECT_EQ(Text(*d, 9, 7, 1), Text(*sablona, 9, 5, 1));
            // Template row 5 moves to row 7 after two insertions. The clear land from the CDr 0
            // record is 0,40, or 0,20 in the actual variant.
            EXPECT_EQ(Text(*d, 9, 7, 3), skut ? QStringLiteral("0,20") : QStringLiteral("0,40"));
            EXPECT_EQ(Text(*d, 9, 7, 4), Text(*sablona, 9, 5, 4));
        }
    }
}

// As the views show them: figures stand right in their cells, names and
// codes keep the template's alignment; in LibreOffice's rendering the
// species names of table 3 stay whole words in their column.
TEST_F(TabulkyWord, TableThreeAsAUserSeesIt)
{
    // Three species with codes 2 to 4. Their large figures test alignment and that names stay
    // whole words.
    const QString q[] = {QStringLiteral("borovice"), QStringLiteral("douglaska"), QString::fromUtf8("modřín")};
    std::vector<Hodnoty> radky{{{QStringLiteral("CDr"), 0}, {QStringLiteral("Holina"), 0.4}}};
    for (int i = 0; i < 3; ++i)
        radky.push_back({{QStringLiteral("CDr"), i + 2}, {QStringLiteral("Drevina"), q[i]},
                         {QStringLiteral("VS01"), 1234.5}, {QStringLiteral("VS12"), 12.25},
                         {QStringLiteral("Celk"), 1246.75}, {QStringLiteral("Zasoba"), 300.0},
                         {QStringLiteral("Bonita"), 28.0}});
    Tabulka(Prac(QStringLiteral("TABULKA3.DB")), PoleTab3(), radky);
    WTab3(w, false);
    auto d = Vystup("Tabulka3.docx");
    // The alignment of a cell's first paragraph, or an empty string for a cell without paragraphs.
    const auto zarovnani = [&d](int t, int r, int c) {
        const auto odstavce = d->Tables().Item(t).Cell(r, c).Paragraphs();
        return odstavce.empty() ? QString() : odstavce[0].alignment;
    };
    // 1234.5 is written with a decimal comma and no thousands separator.
    EXPECT_EQ(Text(*d, 3, 3, 3), QString::fromUtf8("1234,50"));
    EXPECT_EQ(zarovnani(3, 3, 3), QStringLiteral("right"));
    EXPECT_EQ(zarovnani(6, 3, 5), QStringLiteral("right"));
    EXPECT_EQ(zarovnani(9, 4, 4), QStringLiteral("right"));
    // The name column and the column next to it keep the template's alignment, so they must not be
    // forced right.
    EXPECT_NE(zarovnani(3, 3, 1), QStringLiteral("right"));
    EXPECT_NE(zarovnani(3, 3, 2), QStringLiteral("right"));

    // The alignment checks above run even without LibreOffice. Only the PDF text check is skipped.
    LHP_SKIP_WITHOUT_LIBREOFFICE();
    const QString pdf = dir.MakeDir(QStringLiteral("pdf"));
    ASSERT_TRUE(lhp::test::AllConvertToPdf({Prac(QStringLiteral("Tabulka3.docx"))}, pdf));
    const QString text = lhp::test::PdfText(Prac(QStringLiteral("Tabulka3.docx")), pdf);
    if (!text.isEmpty()) {
        // Each name must appear exactly three times, bounded by whitespace or the ends of the
        // text. A name split across lines would miss the count.
        for (const QString& drevina : q)
            EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(^|\\s)") + drevina + QStringLiteral("(\\s|$)"))), 3)
                << drevina.toStdString() << "\n" << text.toStdString();
    }
}

// Table 4 grows by inserting above its first data row and deleting it; the
// selection forest's note lands in row n + 6.
TEST_F(TabulkyWord, TableFourRowsAndNote)
{
    // With a selection forest the note is written below the data.
    glo.VybernyLes = true;
    const QString pole =
        QStringLiteral("Kategorie:A1, Obmyti:A3, Por_Plo:N, Skut_Plo:N, Zas_Jehl:N, Zas_List:N, Zas_Cel:N");
    const int radkuSablony = Sablona("ftab4.docx")->Tables().Item(3).RowsCount();
    const QString poznamka = QString::fromUtf8("V tabulce nejsou zahrnuty údaje výběrného lesa");
    for (int n : {0, 1, 3, 5}) {
        SCOPED_TRACE(n);
        // Rotations of 1, 2, 3 ... ha, and a totals row of their sum.
        std::vector<Hodnoty> radky;
        std::vector<double> plochy;
        for (int k = 0; k < n; ++k) {
            // For n > 1 the last record is a totals row ("Cel", category " ") whose area is the
            // sum of the ones before it, k(k+1)/2. n = 3 gives 1, 2, 3 and n = 5 gives 1, 2, 3, 4,
            // 10. For n = 1 there is a single row of 1 ha and no totals row.
            const bool celkem = k == n - 1 && n > 1;
            plochy.push_back(celkem ? k * (k + 1) / 2.0 : 1.0 + k);
            radky.push_back({{QStringLiteral("Kategorie"), celkem ? QStringLiteral(" ") : QStringLiteral("1")},
                             {QStringLiteral("Obmyti"), celkem ? QStringLiteral("Cel") : QString::number(100 + 10 * k)},
                             {QStringLiteral("Por_Plo"), plochy.back()}, {QStringLiteral("Skut_Plo"), 0.5},
                             {QStringLiteral("Zas_Cel"), 100.0}});
        }
        Tabulka(Prac(QStringLiteral("TABULKA4.DB")), pole, radky);
        WTab4(w, false);
        auto d = Vystup("Tabulka4.docx");
        // The template's row count changes by 0 for n = 0, −1 for n = 1, 0 for n = 3 and +2 for n
        // = 5.
        EXPECT_EQ(d->Tables().Item(3).RowsCount(), n == 0 ? radkuSablony : radkuSablony + std::max(n - 2, 0) - 1);
        // The note follows the data: row 6 when there are no rows, row 11 for n = 5.
        EXPECT_EQ(Text(*d, 3, n + 6, 1), poznamka);
        for (int k = 0; k < n; ++k) {
            // Every area is a whole number, so QString::number gives "3" or "10" and ",00"
            // completes the written text.
            EXPECT_EQ(Text(*d, 3, k + 5, 4), QString::number(plochy[size_t(k)]) + QStringLiteral(",00"));
            // The category's caption appears only in the first data row.
            EXPECT_EQ(Text(*d, 3, k + 5, 2), k == 0 ? QString::fromUtf8("Les hospodářský") : QString());
            // The rotation and the figures stand right, as in the view.
            for (int c : {3, 4, 6})
                if (!Text(*d, 3, k + 5, c).isEmpty()) {
                    EXPECT_EQ(d->Tables().Item(3).Cell(k + 5, c).Paragraphs().at(0).alignment, QStringLiteral("right"))
                        << k << ", " << c;
                }
        }
        if (n > 1) {
            // The totals row is the last data row, n + 4. Its rotation cell stays empty.
            EXPECT_TRUE(Text(*d, 3, n + 4, 3).isEmpty());  // "Cel" is not written
        }
    }
    // The actual variant writes Skut_Plo, 0,50, in the first data row.
    WTab4(w, true);
    EXPECT_EQ(Text(*Vystup("Tabulka4sk.docx"), 3, 5, 4), QStringLiteral("0,50"));
}

// Table 5: the rows by management system, category and form, the totals of
// the categories (row 15 to 17 and 27) as the rows add up, the stored
// totals not read, rows 18 to 23 left to the template.
TEST_F(TabulkyWord, TableFiveRows)
{
    const QString pole =
        QStringLiteral("Kategorie:A1, Tvar_Zp:A3, Por_Plo:N, Skut_Plo:N, Zas_Jehl:N, Zas_List:N, Zas_Cel:N");
    // The rows in the computation's order, row i with an area of i ha.
    std::vector<Hodnoty> radky;
    // The 20 rows in order are categories 1, 2, 3 and C crossed with Vys, Niz, Str and Cel, then
    // the four Vyb rows. Row i has area i, actual area i/2 and stock 10i.
    std::vector<std::pair<const char*, const char*>> klice;
    for (const char* kat : {"1", "2", "3", "C"})
        for (const char* tvar : {"Vys", "Niz", "Str", "Cel"})
            klice.emplace_back(kat, tvar);
    for (const char* kat : {"1", "2", "3", "C"})
        klice.emplace_back(kat, "Vyb");
    for (int i = 1; i <= 20; ++i)
        radky.push_back({{QStringLiteral("Kategorie"), QLatin1String(klice[size_t(i - 1)].first)},
                         {QStringLiteral("Tvar_Zp"), QLatin1String(klice[size_t(i - 1)].second)},
                         {QStringLiteral("Por_Plo"), double(i)}, {QStringLiteral("Skut_Plo"), i / 2.0},
                         {QStringLiteral("Zas_Cel"), 10.0 * i}});
    Tabulka(Prac(QStringLiteral("TABULKA5.DB")), pole, radky);
    WTab5(w, false);
    auto d = Vystup("Tabulka5.docx");
    auto sablona = Sablona("ftab5.docx");
    const struct {
        int r, c;
        const char* text;
    } bunky[] = {{6, 4, "1,00"},  {8, 4, "3,00"},  {9, 4, "5,00"},   {14, 4, "11,00"}, {15, 3, "15,00"},
                 {15, 6, "150"},  {17, 3, "21,00"}, {24, 3, "17,00"}, {26, 3, "19,00"}, {27, 2, "54,00"},
                 {27, 5, "540"}};
    // Row 15 is Vys summed over categories 1 to 3 (1 + 5 + 9 = 15, stock 150), and row 17 is Str
    // (3 + 7 + 11 = 21). Row 27 reads 54,00 and 540. None of the stored C rows (areas 13 to 16 and
    // 20) holds that 54.
    for (const auto& b : bunky)
        EXPECT_EQ(Text(*d, 3, b.r, b.c), QLatin1String(b.text)) << b.r << " " << b.c;
    // Rows 18 to 23 keep the template's first column.
    for (int r = 18; r <= 23; ++r)
        EXPECT_EQ(Text(*d, 3, r, 1), Text(*sablona, 3, r, 1));
    // The actual variant shows 1/2 = 0,50 for the first row.
    WTab5(w, true);
    EXPECT_EQ(Text(*Vystup("Tabulka5sk.docx"), 3, 6, 4), QStringLiteral("0,50"));
}

// Table 6: one row per cadastral area from row 8, the totals below them.
TEST_F(TabulkyWord, TableSixAreasAndTotals)
{
    const QString pole = QStringLiteral(
        "nazev:A20, kod:I, porostni:N, bezlesi:N, jine_poz:N, porostni_v:N, bezlesi_v:N, jine_poz_v:N");
    // One area gives a table of 10 rows with row 9 empty and the totals in row 10. Five areas push
    // the totals to row n + 8 = 13.
    for (int n : {1, 5}) {
        SCOPED_TRACE(n);
        std::vector<Hodnoty> radky;
        for (int k = 1; k <= n; ++k)
            radky.push_back({{QStringLiteral("nazev"), QStringLiteral("Ku%1").arg(k)},
                             {QStringLiteral("kod"), 600000 + k},
                             {QStringLiteral("porostni"), 1.0 * k},
                             {QStringLiteral("porostni_v"), 0.5 * k}});
        Tabulka(Prac(QStringLiteral("TABULKA6.DB")), pole, radky);
        WTab6(w);
        auto d = Vystup("Tabulka6.docx");
        EXPECT_EQ(Text(*d, 1, 3, 1), QStringLiteral("Alfa"));
        EXPECT_EQ(Text(*d, 1, 3, 3), QStringLiteral("2021-2030"));
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(Text(*d, 1, k + 7, 1), QStringLiteral("Ku%1").arg(k));
            EXPECT_EQ(Text(*d, 1, k + 7, 2), QString::number(600000 + k));
            EXPECT_EQ(Text(*d, 1, k + 7, 6), QStringLiteral("%1,00").arg(k));
        }
        // For n = 5 the totals sum 1 + … + 5 = 15 in column 6 and half of it, 7,50, in column 3.
        // For n = 1 they are 1,00 and 0,50.
        const int soucty = n == 1 ? 10 : n + 8;
        EXPECT_EQ(d->Tables().Item(1).RowsCount(), soucty);
        EXPECT_EQ(Text(*d, 1, soucty, 1), QStringLiteral("Celkem"));
        EXPECT_EQ(Text(*d, 1, soucty, 3), n == 1 ? QStringLiteral("0,50") : QStringLiteral("7,50"));
        EXPECT_EQ(Text(*d, 1, soucty, 6), n == 1 ? QStringLiteral("1,00") : QStringLiteral("15,00"));
        if (n == 1) {
            EXPECT_TRUE(Text(*d, 1, 9, 1).isEmpty());
        }
    }
}

// Table 7: the stock factor from row 2 or else row 6, the ranges of row 2,
// the cells left to the template, and the actual-area columns.
TEST_F(TabulkyWord, TableSevenIndicators)
{
    const QString pole = QStringLiteral(
        "Kateg:A12, Plocha:N, PrumObm:N, PrumObnD:N, PloMytV:N, ZasMytV:N, TVzProcVEt:N, TVUmis:N, TOZProc:N, "
        "TOUmis:N, NPasHaV:N, PlochaSkut:N, PrumObmSkut:N, PrumObnDSkut:N, PloSkutMytV:N, ZasSkutMytV:N, "
        "TVzProcVEtSkut:N, NPasHaVSkut:N");
    // Eleven records, all with a blank Kateg. Only indexes 0, 2, 3 and 6 carry figures. Index 3
    // has an area but no stock, while index 6 has both.
    std::vector<Hodnoty> radky(11);
    radky[0] = {{QStringLiteral("Plocha"), 2.0}, {QStringLiteral("PlochaSkut"), 3.0}};
    radky[2] = {{QStringLiteral("NPasHaV"), 0.25}, {QStringLiteral("NPasHaVSkut"), 0.1},
                {QStringLiteral("TVUmis"), 100.0}, {QStringLiteral("TOZProc"), 50.0},
                {QStringLiteral("PrumObm"), 110.0}};
    radky[3] = {{QStringLiteral("TOZProc"), 5.0}, {QStringLiteral("PloMytV"), 8.0}};
    radky[6] = {{QStringLiteral("PloMytV"), 250.0}, {QStringLiteral("ZasMytV"), 75000.0},
                {QStringLiteral("PloSkutMytV"), 100.0}, {QStringLiteral("ZasSkutMytV"), 50000.0}};
    Tabulka(Prac(QStringLiteral("TabulkaE.DB")), pole, radky);
    auto sablona = Sablona("ftab7.docx");
    const struct {
        bool skut;
        const char* soubor;
        // Cell (17,4) expects 300 and 500, which match 75000 / 250 and 50000 / 100 from index 6.
        // The area in (4,2) is 2,00, or 3,00 in the actual variant. PrumObmSkut is not set, so
        // (14,4) becomes 0,00 there.
        std::vector<std::tuple<int, int, QString>> bunky;  // null: the template's text
    } pripady[] = {
        {false,
         "Tabulka7.docx",
         {{17, 4, QStringLiteral("300")}, {6, 7, QStringLiteral("75")}, {7, 7, QStringLiteral("60")},
          {8, 7, QStringLiteral("90")}, {4, 7, QStringLiteral("0")}, {4, 2, QStringLiteral("2,00")},
          {7, 3, QStringLiteral("100")}, {8, 3, QStringLiteral("120")}, {7, 6, QStringLiteral("45")},
          {8, 6, QStringLiteral("55")}, {14, 4, QStringLiteral("110,00")}, {18, 4, QStringLiteral("0,25")},
          {10, 6, {}}, {10, 8, {}}, {20, 2, {}}, {21, 1, {}}, {21, 2, {}}, {3, 1, {}}}},
        {true,
         "Tabulka7sk.docx",
         {{17, 4, QStringLiteral("500")}, {6, 7, QStringLiteral("50")}, {4, 2, QStringLiteral("3,00")},
          {18, 4, QStringLiteral("0,10")}, {14, 4, QStringLiteral("0,00")}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        WEtat(w, p.skut);
        auto d = Vystup(p.soubor);
        for (const auto& [r, c, text] : p.bunky)
            EXPECT_EQ(Text(*d, 3, r, c), text.isNull() ? Text(*sablona, 3, r, c) : text) << r << " " << c;
    }
    // Neither variant leaves a TFQuib1 form open.
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib1")), nullptr);

    // A selection forest and the derived-harvest captions.
    glo.VybernyLes = true;
    // The captions then change: row 21 shows the selection forest with a zero area, and row 3
    // shows the derived-harvest caption.
    glo.OdvozTezzHS = true;
    WEtat(w, false);
    auto d = Vystup("Tabulka7.docx");
    EXPECT_EQ(Text(*d, 3, 20, 2), QStringLiteral("Plocha"));
    EXPECT_EQ(Text(*d, 3, 21, 1), QString::fromUtf8("Výběrný les"));
    EXPECT_EQ(Text(*d, 3, 21, 2), QStringLiteral("0,00"));
    EXPECT_EQ(Text(*d, 3, 3, 1), QString::fromUtf8("Deduktivní etát"));
    // The "\r" inside the expected text is a line break within the caption, which Text keeps.
    EXPECT_EQ(Text(*d, 3, 5, 1), QString::fromUtf8("Les ochranný\r  a zvl. určení"));
}
