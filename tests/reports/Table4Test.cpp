// Table 4 on a 96-ppi recording canvas (Courier New 10 gives cells of
// 6 × 13 px, margins 72 and 96 px): positions derived by hand from the
// layout, the labels of the categories, the pens of the row rules, the
// print paths, and the grid viewer editing the work table.
#include "reports/MrizkaDat.h"
#include "reports/Uquib4.h"
#include "reports/Uquib4d.h"

#include "tests/reports/RecordedPage.h"
#include "tests/reports/Tables45Fixture.h"

#include <map>
#include <numeric>
#include <set>

namespace {

const char* const kPole = "Kategorie:A1, Obmyti:A3, Por_Plo:N, Skut_Plo:N, Zas_Jehl:N, Zas_List:N, Zas_Cel:N";

QVariantList Radek4(const char* kategorie, const char* obmyti, double plocha = 2.0, double jehl = 500, double list = 0)
{
    return {QString::fromUtf8(kategorie), QString::fromUtf8(obmyti), plocha, plocha * 0.9, jehl, list, jehl + list};
}

class Table4 : public Tables45Unit {
protected:
    void SetUp() override
    {
        Tables45Unit::SetUp();
        Tabulka("TABULKA4.DB", kPole, {Radek4("1", "100"), Radek4("", "Cel")});
    }

    // The lines drawn from (x, y1) down to (x, y2), with their pens' widths.
    static std::vector<int> Svisle(const lhp::RecordingCanvas& c, int x, int y1, int y2)
    {
        std::vector<int> sirky;
        for (const lhp::DrawnItem& i : c.Items())
            if (i.kind == lhp::DrawnItem::Kind::Line && i.x == x && i.x2 == x && i.y == y1 && i.y2 == y2)
                sirky.push_back(i.pen.width);
        return sirky;
    }
};

}  // namespace

TEST_F(Table4, CzechPageWithSelectionForestNote)
{
    Vypocteno(true, true);
    ZobrazTab4();
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    auto* f = NajdiFormular<TFQuib4>(QStringLiteral("TFQuib4"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Test"));
    EXPECT_EQ(obrazky->Pictures().back().width, 1177);
    EXPECT_EQ(obrazky->Pictures().back().height, 832);
    const lhp::RecordingCanvas& c = Stranka();

    const struct {
        int x, y;
        const char* text;
        int velikost;
        bool tucne;
    } texty[] = {
        {102, 109, "Tabulka: 4", 12, true},
        {102, 278, " 1", 8, false},
        {120, 278, "Les hospodářský", 10, true},
        {210, 278, "100", 10, true},
        {240, 278, "      2,00", 10, true},
        {318, 278, "       500", 10, true},
        {396, 278, "         0", 10, true},
        {474, 278, "       500", 10, true},
        {102, 304, " 2", 8, false},
        {120, 304, "  Celkem", 10, true},
        {240, 304, "      2,00", 10, true},
        {396, 304, "         0", 10, true},
        {99, 330, "V tabulce nejsou zahrnuty údaje výběrného lesa", 10, true},
    };
    for (const auto& t : texty) {
        SCOPED_TRACE(t.text);
        std::vector<Nalez> n;
        for (const Nalez& i : Najdi(c, QString::fromUtf8(t.text)))
            if (i.x == t.x && i.y == t.y)
                n.push_back(i);
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(n[0].pismo.name, QStringLiteral("Arial"));
        EXPECT_EQ(n[0].pismo.size, t.velikost);
        EXPECT_EQ(n[0].pismo.bold, t.tucne);
    }
    // The totals row shows no rotation; the rotation heading is turned.
    EXPECT_TRUE(Najdi(c, QStringLiteral("Cel")).empty());
    const std::vector<Nalez> obmyti = Najdi(c, QString::fromUtf8("Obmýtí"));
    ASSERT_EQ(obmyti.size(), 1u);
    EXPECT_EQ(obmyti[0].uhel, 900);
    EXPECT_EQ(std::pair(obmyti[0].x, obmyti[0].y), std::pair(216, 226));
}

// The labels: only where the category's first character changes, the
// totals row of a table holding nothing else gets none; German category
// 3 takes two lines in size 8; German pages carry no selection-forest note.
TEST_F(Table4, CategoryLabels)
{
    const struct {
        const char* nazev;
        bool nemecky;
        std::vector<QVariantList> radky;
        QStringList popisky;  // every label drawn at column 8, in order
    } pripady[] = {
        {"only the totals row", false, {Radek4("", "Cel")}, {}},
        {"one label per category", false,
         {Radek4("1", " 80"), Radek4("1", "100"), Radek4("2", "120"), Radek4("", "Cel")},
         {"Les hospodářský", "Les ochranný", "  Celkem"}},
        {"the totals row as the computation writes it", false, {Radek4("1", "100"), Radek4(" ", "Cel")},
         {"Les hospodářský", "  Celkem"}},
        {"an unknown code as it stands", false, {Radek4("7", "100"), Radek4("", "Cel")}, {"7", "  Celkem"}},
        {"German, category 3 on two lines", true, {Radek4("3", "100"), Radek4("", "Cel")},
         {"Wald mit der", "Wohlfahrtswirkungen", "  Gesamt"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        glo.NemeckeTexty = p.nemecky;
        Vypocteno(true, true);
        Tabulka("TABULKA4.DB", kPole, p.radky);
        ZobrazTab4();
        const lhp::RecordingCanvas& c = Stranka();
        QStringList popisky;
        for (const lhp::DrawnItem& i : c.Items())
            if (i.kind == lhp::DrawnItem::Kind::Text && i.x == 120 && i.y > 260)
                popisky << i.text;
        EXPECT_EQ(popisky, p.popisky);
        if (p.nemecky) {
            EXPECT_EQ(Najdi(c, QStringLiteral("Wald mit der"))[0].pismo.size, 8);
            EXPECT_EQ(Najdi(c, QStringLiteral("Tabelle: 4")).size(), 1u);
        }
        EXPECT_EQ(Najdi(c, QString::fromUtf8("V tabulce nejsou zahrnuty údaje výběrného lesa")).size(),
                  p.nemecky ? 0u : 1u);
    }
}

// The outer verticals of a row take the thick pen, but those of the last
// row (a step past it finds the end) the base pen; a thick rule runs above
// the last row only. At 600 ppi the base pen is 5 px.
TEST_F(Table4, PensOfTheRowRules)
{
    Tabulka("TABULKA4.DB", kPole, {Radek4("1", " 80"), Radek4("1", "100"), Radek4("", "Cel")});
    ZobrazTab4();
    const lhp::RecordingCanvas& c = Stranka();
    // Rows 1 to 3 run from y 272, 298, 324 to 298, 324, 350.
    const int od[] = {272, 298, 324};
    const int ocekavane[] = {2, 2, 1};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r + 1);
        EXPECT_EQ(Svisle(c, 99, od[r], od[r] + 26), std::vector<int>{ocekavane[r]});
        // Column 66.5 also has its base-pen rule of step 1 in every row.
        EXPECT_EQ(Svisle(c, 471, od[r], od[r] + 26), (std::vector<int>{1, ocekavane[r]}));
    }
    std::vector<std::pair<int, int>> silneVodorovne;
    for (const lhp::DrawnItem& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Line && i.y == i.y2 && i.pen.width == 2)
            silneVodorovne.emplace_back(i.y, i.x2);
    EXPECT_EQ(silneVodorovne, (std::vector<std::pair<int, int>>{{324, 471}}));

    TFQuib4& f = *NajdiFormular<TFQuib4>(QStringLiteral("TFQuib4"));
    lhp::RecordingCanvas tiskarna(600, QRect(0, 0, 4960, 7016));
    f.SestTab4(tiskarna);
    std::set<int> sirky;
    for (const lhp::DrawnItem& i : tiskarna.Items())
        if (i.kind == lhp::DrawnItem::Kind::Line)
            sirky.insert(i.pen.width);
    // The thick pen: 0.4 of a cell of 41 px.
    EXPECT_EQ(sirky, (std::set<int>{5, 16}));
}

// A failed gate shows the notice and opens nothing; the print-all step
// clears the go-on flag. "Tisk" prints on portrait paper and restores the
// orientation; the print-all step closes the form it made.
TEST_F(Table4, GateAndPrinting)
{
    // Notes the orientation each job begins in.
    struct Tiskarna : Tiskarna96 {
        std::vector<lhp::PageOrientation> zacatky;
        void BeginDoc() override
        {
            zacatky.push_back(Orientation());
            Tiskarna96::BeginDoc();
        }
    };
    auto tiskarna = std::make_shared<Tiskarna>();
    lhp::SetPrinter(tiskarna);
    Vypocteno(false);
    ZobrazTab4();
    ZobrazTab4D();
    bool pokracovat = true;
    TiskniTab4(pokracovat);
    EXPECT_FALSE(pokracovat);
    const QString hlaska = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
    EXPECT_EQ(ui->Messages(), (QStringList{hlaska, hlaska}));
    EXPECT_TRUE(OtevreneFormulare().empty());
    EXPECT_TRUE(tiskarna->platno_.Items().empty());

    Vypocteno(true);
    pokracovat = true;
    TiskniTab4(pokracovat);
    EXPECT_TRUE(pokracovat);
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib4")), nullptr);
    EXPECT_EQ(Najdi(tiskarna->platno_, QStringLiteral("Tabulka: 4")).size(), 1u);

    tiskarna->platno_.Clear();
    tiskarna->SetOrientation(lhp::PageOrientation::Landscape);
    ZobrazTab4();
    ui->QueueAnswer(lhp::Answer::Ok);  // the printer set-up
    NajdiFormular<TFQuib4>(QStringLiteral("TFQuib4"))->TiskClick();
    EXPECT_EQ(tiskarna->Orientation(), lhp::PageOrientation::Landscape);
    EXPECT_EQ(Najdi(tiskarna->platno_, QStringLiteral("Tabulka: 4")).size(), 1u);
    EXPECT_EQ(tiskarna->zacatky, std::vector<lhp::PageOrientation>{lhp::PageOrientation::Portrait});
}

// A table longer than a sheet goes on over further sheets, each under the
// title and header, no row below the bottom margin (as high as the top one)
// and the row numbers running on; the picture grows to hold every row.
TEST_F(Table4, LongTableGoesOnOverSheets)
{
    const struct {
        int radku;  // rows besides the totals
        int listu;
    } pripady[] = {{3, 1}, {40, 2}, {70, 3}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.radku);
        std::vector<QVariantList> radky;
        for (int i = 0; i < p.radku; ++i)
            radky.push_back(Radek4("1", QString::number(10 + i).rightJustified(3).toUtf8().constData()));
        radky.push_back(Radek4("", "Cel"));
        Tabulka("TABULKA4.DB", kPole, radky);
        const int vsech = p.radku + 1;

        auto tiskarna = std::make_shared<lhp::RecordingPrinter>();
        lhp::SetPrinter(tiskarna);
        bool pokracovat = true;
        tiskarna->BeginDoc();
        TiskniTab4(pokracovat);
        tiskarna->EndDoc();
        const lhp::RecordingCanvas& c = tiskarna->Recorded();
        const int spodek = 7016 - 600;
        int listu = 1;
        std::map<int, int> titulu;
        std::vector<int> cisla;  // the row numbers in drawing order
        const std::vector<Nalez> prvni = Najdi(c, QStringLiteral(" 1"));
        ASSERT_FALSE(prvni.empty());
        for (const lhp::DrawnItem& i : c.Items()) {
            listu += i.kind == lhp::DrawnItem::Kind::NewPage;
            if (i.kind == lhp::DrawnItem::Kind::Text) {
                EXPECT_LE(i.y, spodek) << i.text.toStdString();
                titulu[i.page] += i.text == QStringLiteral("Tabulka: 4");
                if (i.font.size == 8 && i.x == prvni[0].x)
                    cisla.push_back(i.text.trimmed().toInt());
            }
            if (i.kind == lhp::DrawnItem::Kind::Line) {
                EXPECT_LE(std::max(i.y, i.y2), spodek);
            }
        }
        EXPECT_EQ(listu, p.listu);
        for (int list = 1; list <= p.listu; ++list)
            EXPECT_EQ(titulu[list], 1) << list;
        std::vector<int> ocekavana(static_cast<size_t>(vsech));
        std::iota(ocekavana.begin(), ocekavana.end(), 1);
        EXPECT_EQ(cisla, ocekavana);

        ZobrazTab4();
        const lhp::RecordingCanvas& obrazek = Stranka();
        EXPECT_EQ(obrazky->Pictures().back().width, 1177);
        EXPECT_EQ(Najdi(obrazek, QString::number(vsech).rightJustified(2)).size(), 1u);
        for (const lhp::DrawnItem& i : obrazek.Items())
            if (i.kind == lhp::DrawnItem::Kind::Line) {
                EXPECT_LE(std::max(i.y, i.y2), obrazky->Pictures().back().height);
            }
        NajdiFormular<TFQuib4>(QStringLiteral("TFQuib4"))->Close();
    }
}

// An area edited in the grid viewer is in the next painting; the actual
// area is not among the columns.
TEST_F(Table4, GridViewerEditsTheWorkTable)
{
    ZobrazTab4D();
    auto* d = NajdiFormular<TFQuib4D>(QStringLiteral("TFQuib4D"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), QStringLiteral("Test"));
    {
        TMrizkaDat m(*d->Table1, d->SloupceMrizky());
        ASSERT_EQ(m.rowCount(), 2);
        QStringList hlavicky;
        for (int s = 0; s < m.columnCount(); ++s)
            hlavicky << m.headerData(s, Qt::Horizontal).toString();
        EXPECT_EQ(hlavicky, QStringList({"Kategorie", "Obmyti", "Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"}));
        EXPECT_EQ(m.Text(0, 2), QStringLiteral("2,00"));
        EXPECT_EQ(m.Text(0, 3), QStringLiteral("500"));
        EXPECT_TRUE(m.setData(m.index(0, 2), QStringLiteral("3,25")));
    }
    d->Close();

    ZobrazTab4();
    EXPECT_EQ(Na(Stranka(), 240, 278), QStringList{QStringLiteral("      3,25")});
}

// The totals row shows the sums of the stored rows above it, each column
// on its own: an unedited table gives the stored totals, an edit or a
// deletion in the grid viewer moves the totals of the open form and of the
// next print.
TEST_F(Table4, TotalsRowFollowsTheStoredRows)
{
    Tabulka("TABULKA4.DB", kPole,
            {Radek4("1", "100", 2.0, 500, 0), Radek4("2", "120", 3.0, 200, 100), Radek4(" ", "Cel", 5.0, 700, 100)});
    const auto soucty = [](const lhp::RecordingCanvas& c, int y) {
        QStringList s;
        for (int x : {240, 318, 396, 474})
            s << Na(c, x, y).value(0);
        return s;
    };
    ZobrazTab4();
    EXPECT_EQ(soucty(Stranka(), 330), QStringList({"      5,00", "       700", "       100", "       800"}));

    ZobrazTab4D();
    auto* d = NajdiFormular<TFQuib4D>(QStringLiteral("TFQuib4D"));
    ASSERT_NE(d, nullptr);
    TMrizkaDat m(*d->Table1, d->SloupceMrizky());
    const size_t obrazku = obrazky->Pictures().size();
    ASSERT_TRUE(m.setData(m.index(0, 2), QStringLiteral("3,25")));
    ASSERT_TRUE(m.setData(m.index(1, 4), QStringLiteral("40")));
    ASSERT_TRUE(m.setData(m.index(1, 5), QStringLiteral("240")));
    ASSERT_GT(obrazky->Pictures().size(), obrazku);
    EXPECT_EQ(soucty(Stranka(), 330), QStringList({"      6,25", "       700", "        40", "       740"}));

    m.NastavRadek(0);
    ui->QueueAnswer(lhp::Answer::Yes);
    m.Stiskni(TTlacitkoNavigatoru::Zrusit);
    EXPECT_EQ(soucty(Stranka(), 304), QStringList({"      3,00", "       200", "        40", "       240"}));
    d->Close();

    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniTab4(pokracovat);
    tiskarna->EndDoc();
    ASSERT_TRUE(pokracovat);
    EXPECT_EQ(Najdi(tiskarna->platno_, QStringLiteral("      3,00")).size(), 2u);
    EXPECT_TRUE(Najdi(tiskarna->platno_, QStringLiteral("      5,00")).empty());
}
