// Table 3: the pages of the print form on a 96-ppi recording canvas
// (Courier New 10 gives cells of 6 × 13 px; margins 96 and 72 px), the
// row counting the site-class page relies on, sheets on the printer, the
// selection-forest page, the gate over both work tables, and the grid
// viewers of both species lists.
#include "reports/MrizkaDat.h"
#include "reports/Uquib3.h"
#include "reports/Uquib3d.h"

#include "tests/reports/ComputedUnit.h"

namespace {

QString Sloupce()
{
    QString s = QStringLiteral("CDr:S, Drevina:A30, Holina:N, Holina_vyb:N");
    for (int k = 1; k <= 17; ++k)
        s += QStringLiteral(", VS%1:N").arg(k, 2, 10, QLatin1Char('0'));
    return s + QStringLiteral(", Celk:N, Bonita:N, Zasoba:N, ZasProc:N, PloProc:N, Plocha_vyb:N, Bonita_vyb:N, "
                              "Zasoba_vyb:N, ZasProc_vyb:N, PloProc_vyb:N");
}

using Radek = ComputedUnit::Radek;

Radek Drevina(int cdr, const char* nazev, double celk)
{
    return {{"CDr", cdr}, {"Drevina", QString::fromUtf8(nazev)}, {"VS05", celk}, {"Celk", celk}, {"Bonita", 24},
            {"Zasoba", 500}, {"ZasProc", 100}, {"PloProc", 100}};
}

// The bare-land row, the species, the totals row (code 27 in the species
// groups, 100 in the detailed list) and the normal-area row.
std::vector<Radek> Seznam(const char* nazev, int druhu = 1, int celkem = 27)
{
    std::vector<Radek> r = {{{"CDr", 0}, {"Holina", 0.5}, {"Holina_vyb", 0.2}}};
    for (int i = 1; i <= druhu; ++i)
        r.push_back(Drevina(i, nazev, 2.0));
    r.push_back(Drevina(celkem, "Celkem", 2.0 * druhu));
    r.back()["Zasoba"] = 500 * druhu;
    r.push_back({{"CDr", 99}, {"Drevina", "Norm.pl."}, {"VS05", 2.0}, {"Celk", 2.0}});
    return r;
}

class Table3 : public ComputedUnit {
protected:
    void SetUp() override
    {
        ComputedUnit::SetUp();
        Spocteno("A3_");
        Tabulky();
    }
    void Tabulky(int druhu = 1)
    {
        Tabulka(QStringLiteral("TABULKA3.DB"), Sloupce(), Seznam("smrk", druhu));
        Tabulka(QStringLiteral("TABDETA3.DB"), Sloupce(), Seznam("smrk ztepilý", druhu, 100));
    }
    TFQuib3* Formular() { return NajdiFormular<TFQuib3>(QStringLiteral("TFQuib3")); }
    // Texts at (x, y), without the empty ones.
    static QStringList Texty(const lhp::RecordingCanvas& c, int x, int y)
    {
        QStringList t = Na(c, x, y);
        t.removeAll(QString());
        return t;
    }
};

}  // namespace

// The SLHP list: pages 3a and 3c, the rows the count leaves bare, the
// picture sizes and the 2-pixel borders; positions derived by hand.
TEST_F(Table3, SpeciesGroupPages)
{
    ZobrazTab3(false);
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    TFQuib3* f = Formular();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Demo"));
    EXPECT_EQ(f->NZpracDrev, 3);
    EXPECT_EQ(f->TabbedNotebook1.size(), 3);
    ASSERT_EQ(obrazky->Pictures().size(), 3u);
    for (const auto& p : obrazky->Pictures())
        EXPECT_EQ(std::pair(p.width, p.height), std::pair(792, 306));  // 72 + (2 × 3 + 12) × 13

    const struct {
        size_t obrazek;
        int x, y;
        QStringList texty;
    } bunky[] = {
        {0, 99, 72, {"Tabulka: 3a"}},
        {0, 489, 98, {"List 1"}},
        {0, 99, 215, {"smrk"}},
        {0, 165, 215, {" 1"}},
        {0, 333, 215, {"     2,00"}},  // age class 5
        {0, 165, 267, {"99"}},         // the normal-area row on 3a
        {1, 99, 72, {"Tabulka: 3b"}},
        {1, 507, 215, {"     2,00"}},  // the total, one column further right
        {2, 99, 72, {"Tabulka: 3c"}},
        {2, 189, 215, {" 24,00"}},
        {2, 237, 215, {"       500"}},
        {2, 309, 215, {" 100,00"}},
        {2, 357, 215, {"      2,00"}},
        {2, 429, 215, {" 100,00"}},
        {2, 99, 241, {"Celkem"}},
        {2, 189, 241, {}},              // the totals row: no site class
        {2, 237, 241, {"       500"}},
        {2, 99, 267, {"Holina[ha]"}},   // the normal-area row: the bare land only
        {2, 219, 267, {"     0,50"}},
        {2, 357, 267, {}},
        {2, 489, 98, {}},               // 3c numbers its sheets only when it has several
    };
    for (const auto& b : bunky) {
        SCOPED_TRACE(testing::Message() << b.obrazek << ": " << b.x << "," << b.y);
        EXPECT_EQ(Texty(Obrazek(b.obrazek), b.x, b.y), b.texty);
    }
    EXPECT_TRUE(Najdi(Obrazek(2), QStringLiteral("Norm.pl.")).empty());
    const std::vector<Nalez> smrk = Najdi(Obrazek(0), QStringLiteral("smrk"));
    ASSERT_EQ(smrk.size(), 1u);
    EXPECT_EQ(std::tuple(smrk[0].pismo.size, smrk[0].pismo.bold), std::tuple(10, true));

    // The closing rule under the third row and a row's left border: 2 px.
    EXPECT_EQ(Cary(Obrazek(0), 96, 286, 558, 286), std::vector<int>{2});
    EXPECT_EQ(Cary(Obrazek(0), 96, 234, 96, 260), std::vector<int>{2});
    // On 3c the closing rule is 2 px with a heavy part from column 14 to 36.
    EXPECT_EQ(Cary(Obrazek(2), 96, 286, 480, 286), std::vector<int>{2});
    EXPECT_EQ(Cary(Obrazek(2), 180, 286, 312, 286), std::vector<int>{2});
}

// The detailed list: rows 0.8 high, names in Arial 8, no group codes.
TEST_F(Table3, DetailedListPages)
{
    ZobrazTab3(true);
    TFQuib3* f = Formular();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->FDetail);
    ASSERT_EQ(obrazky->Pictures().size(), 3u);
    EXPECT_EQ(obrazky->Pictures()[0].height, 306);
    const std::vector<Nalez> jmeno = Najdi(Obrazek(0), QString::fromUtf8("smrk ztepilý"));
    ASSERT_EQ(jmeno.size(), 1u);
    EXPECT_EQ(std::tuple(jmeno[0].x, jmeno[0].y, jmeno[0].pismo.size, jmeno[0].pismo.bold),
              std::tuple(99, 186, 8, false));
    EXPECT_TRUE(Najdi(Obrazek(0), QStringLiteral(" 1")).empty());
    const std::vector<Nalez> holina = Najdi(Obrazek(2), QStringLiteral("Holina[ha]"));
    ASSERT_EQ(holina.size(), 1u);
    EXPECT_EQ(holina[0].pismo.size, 8);
}

// Printed from the form, a page breaks into sheets of the rows-per-sheet
// setting; a setting of 0 or less counts as 38, so a long list never runs
// off its sheet and no sheet holds the header alone.
TEST_F(Table3, SheetsOnThePrinter)
{
    const struct {
        const char* nastaveni;
        int druhu;  // species rows besides the totals and normal-area rows
        int zalozka;
        int listu;
    } pripady[] = {
        {"2", 1, 0, 2}, {"2", 1, 2, 2}, {"", 1, 0, 1}, {"3", 1, 1, 1},
        {"-1", 40, 0, 2}, {"0", 40, 0, 2}, {"abc", 40, 2, 2}, {"38", 40, 0, 2},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << '"' << p.nastaveni << "\", " << p.druhu << " species, tab " << p.zalozka);
        Tabulky(p.druhu);
        ZapisIni(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"), QLatin1String(p.nastaveni));
        ZobrazTab3(false);
        TFQuib3* f = Formular();
        ASSERT_NE(f, nullptr);
        auto tiskarna = std::make_shared<lhp::RecordingPrinter>();
        lhp::SetPrinter(tiskarna);
        f->PageIndex = p.zalozka;
        ui->QueueAnswer(lhp::Answer::Ok);
        f->TiskClick();
        EXPECT_EQ(tiskarna->Documents(), 1);
        const lhp::RecordingCanvas& c = tiskarna->Recorded();
        int listu = 1;
        for (const lhp::DrawnItem& i : c.Items())
            listu += i.kind == lhp::DrawnItem::Kind::NewPage;
        EXPECT_EQ(listu, p.listu);
        // Every sheet starts with its header and holds rows.
        for (int list = 1; list <= listu; ++list) {
            int titulu = 0, radku = 0;
            for (const lhp::DrawnItem& i : c.Items()) {
                if (i.kind != lhp::DrawnItem::Kind::Text || i.page != list)
                    continue;
                titulu += i.text.startsWith(QLatin1String("Tabulka: 3"));
                radku += QStringList{"smrk", "Celkem", "Norm.pl.", "Holina[ha]"}.contains(i.text);
            }
            EXPECT_EQ(titulu, 1) << list;
            EXPECT_GT(radku, 0) << list;
        }
        if (p.listu == 2) {
            EXPECT_EQ(Najdi(c, QStringLiteral("List 1")).size(), 1u);
            EXPECT_EQ(Najdi(c, QStringLiteral("List 2")).size(), 1u);
        }
        f->Close();
    }
}

// A unit with selection forest gets the page 3d on a fourth tab once; its
// rows are every row after the first, and no page numbers its sheets.
TEST_F(Table3, SelectionForestPage)
{
    for (const bool vyberny : {false, true}) {
        SCOPED_TRACE(vyberny);
        Spocteno("A3_", vyberny);
        ZobrazTab3(false);
        ZobrazTab3(false);
        TFQuib3* f = Formular();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->TabbedNotebook1.size(), vyberny ? 4 : 3);
        EXPECT_EQ(f->TabbedNotebook1.last(), vyberny ? QString::fromUtf8("Výběrný les") : QStringLiteral("Bonita a zásoba"));
        EXPECT_EQ(f->ImageVyb != nullptr, vyberny);
        EXPECT_EQ(f->NZpracDrevVyb, vyberny ? 3 : 0);
        if (vyberny) {
            // Each opening painted its pages on new pictures.
            ASSERT_EQ(obrazky->Pictures().size(), 8u);
            const auto jednou = [](const char* text) { return QStringList{QString::fromUtf8(text)}; };
            const lhp::RecordingCanvas& d = Obrazek(7);
            EXPECT_EQ(Texty(d, 99, 72), jednou("Tabulka: 3d"));
            EXPECT_EQ(Texty(d, 456, 98), jednou("výběrný les"));
            EXPECT_EQ(Texty(d, 357, 215), jednou("      0,00"));  // a zero area is shown on 3d
            EXPECT_EQ(Texty(d, 219, 267), jednou("     0,20"));  // the selection forest's bare land
            EXPECT_EQ(Texty(Obrazek(4), 456, 98), jednou("pasečný les"));
            EXPECT_TRUE(Najdi(Obrazek(4), QStringLiteral("List 1")).empty());
        }
        f->Close();
        obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
        lhp::SetPagePictureFactory(obrazky);
    }
}

// Table 3 opens only when both work tables exist.
TEST_F(Table3, GateNeedsBothWorkTables)
{
    QFile::remove(glo.AdresarPracovni + QStringLiteral("TABDETA3.DB"));
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    ZobrazTab3(false);
    ZobrazTab3D(false);
    bool pokracovat = true;
    TiskniTab3(false, pokracovat);
    EXPECT_FALSE(pokracovat);
    const QString hlaska = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
    EXPECT_EQ(ui->Messages(), (QStringList{hlaska, hlaska}));
    EXPECT_TRUE(OtevreneFormulare().empty());
    EXPECT_TRUE(tiskarna->platno_.Items().empty());
}

// The viewers of both lists stand side by side; opening one again replaces
// it and leaves the other.
TEST_F(Table3, GridViewersOfBothLists)
{
    ZobrazTab3D(false);
    ZobrazTab3D(true);
    auto* slhp = NajdiFormular<TFQuib3D>(QStringLiteral("TFQuib3D"));
    auto* det = NajdiFormular<TFQuib3D>(QStringLiteral("TFQuib3DDet"));
    ASSERT_NE(slhp, nullptr);
    ASSERT_NE(det, nullptr);
    ASSERT_NE(slhp, det);
    EXPECT_FALSE(slhp->DetDrev);
    EXPECT_TRUE(det->DetDrev);
    EXPECT_EQ(det->Table1->TableName(), QStringLiteral("TABDETA3.DB"));
    {
        TMrizkaDat m(*det->Table1, TFQuib3D::Sloupce());
        ASSERT_EQ(m.rowCount(), 4);
        EXPECT_EQ(m.columnCount(), 25);
        EXPECT_EQ(m.Text(1, 1), QString::fromUtf8("smrk ztepilý"));
        EXPECT_EQ(m.Text(1, 23), QStringLiteral("500"));
    }
    slhp->SetCaption(QStringLiteral("první"));
    det->SetCaption(QStringLiteral("starý"));
    ZobrazTab3D(true);
    ASSERT_EQ(OtevreneFormulare().size(), 2u);
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib3D"))->Caption(), QString::fromUtf8("první"));
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib3DDet"))->Caption(), QStringLiteral("Demo"));
    ZavriTab3();
    EXPECT_TRUE(OtevreneFormulare().empty());
}

// The print-all step counts its own list into an open print form, so its
// "Tisk" then prints the detailed list.
TEST_F(Table3, PrintAllStepLeavesItsListOnTheForm)
{
    ZobrazTab3(false);
    TFQuib3* f = Formular();
    ASSERT_NE(f, nullptr);
    auto tiskarna = std::make_shared<lhp::RecordingPrinter>();
    lhp::SetPrinter(tiskarna);
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniTab3(true, pokracovat);
    tiskarna->EndDoc();
    EXPECT_TRUE(pokracovat);
    ASSERT_EQ(Formular(), f);  // the open form stays
    EXPECT_TRUE(f->FDetail);
    QStringList tituly;
    for (const lhp::DrawnItem& i : tiskarna->Recorded().Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.text.startsWith(QLatin1String("Tabulka: 3")))
            tituly << i.text + QLatin1Char('/') + QString::number(i.page);
    EXPECT_EQ(tituly, (QStringList{"Tabulka: 3a/1", "Tabulka: 3b/2", "Tabulka: 3c/3"}));

    auto druha = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(druha);
    f->PageIndex = 0;
    ui->QueueAnswer(lhp::Answer::Ok);
    f->TiskClick();
    const std::vector<Nalez> jmeno = Najdi(druha->platno_, QString::fromUtf8("smrk ztepilý"));
    ASSERT_EQ(jmeno.size(), 1u);
    EXPECT_EQ(std::pair(jmeno[0].y, jmeno[0].pismo.size), std::pair(186, 8));
}

// The totals are summed from the stored rows at each paint: the "Celkem"
// column of every row from its age classes, and the age classes, the area
// and the stock of the totals row from the species rows above it. An
// unedited table gives the stored totals; an edit in the grid viewer moves
// them on the open form and in the next print.
TEST_F(Table3, TotalsFollowTheStoredRows)
{
    Tabulky(2);
    // Page, x, y: species 1 is the first row, the totals the third.
    const struct {
        const char* nazev;
        size_t stranka;
        int x, y;
    } bunky[] = {
        {"3a, species 1, class 5", 0, 333, 215}, {"3a, totals, class 5", 0, 333, 267},
        {"3a, totals, class 6", 0, 375, 267},    {"3b, species 1, total", 1, 507, 215},
        {"3b, totals, total", 1, 507, 267},      {"3c, species 1, area", 2, 357, 215},
        {"3c, totals, area", 2, 357, 267},       {"3c, totals, stock", 2, 237, 267},
    };
    const auto texty = [&](size_t prvni) {
        QStringList t;
        for (const auto& b : bunky)
            t << Texty(Obrazek(prvni + b.stranka), b.x, b.y).value(0);
        return t;
    };
    ZobrazTab3(false);
    EXPECT_EQ(texty(0), QStringList({"     2,00", "     4,00", "", "     2,00", "     4,00", "      2,00", "      4,00",
                                     "      1000"}));

    ZobrazTab3D(false);
    auto* d = NajdiFormular<TFQuib3D>(QStringLiteral("TFQuib3D"));
    ASSERT_NE(d, nullptr);
    {
        TMrizkaDat m(*d->Table1, TFQuib3D::Sloupce());
        ASSERT_EQ(m.Text(1, 1), QStringLiteral("smrk"));
        ASSERT_TRUE(m.setData(m.index(1, 7), QStringLiteral("3")));  // VS05
        ASSERT_TRUE(m.setData(m.index(1, 8), QStringLiteral("1")));  // VS06
        ASSERT_TRUE(m.setData(m.index(2, 23), QStringLiteral("700")));  // the stock of species 2
    }
    d->Close();
    const size_t posledni = obrazky->Pictures().size() - 3;
    ASSERT_GT(posledni, 0u);
    EXPECT_EQ(texty(posledni), QStringList({"     3,00", "     5,00", "     1,00", "     4,00", "     6,00", "      4,00",
                                            "      6,00", "      1200"}));

    // The detailed list sums the same way under its own totals code; the
    // next print shows the sums.
    std::vector<Radek> detail = Seznam("smrk ztepilý", 2, 100);
    detail[1]["VS05"] = 3.5;
    detail[2]["Zasoba"] = 250;
    Tabulka(QStringLiteral("TABDETA3.DB"), Sloupce(), detail);
    auto tiskarna = std::make_shared<lhp::RecordingPrinter>();
    lhp::SetPrinter(tiskarna);
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniTab3(true, pokracovat);
    tiskarna->EndDoc();
    ASSERT_TRUE(pokracovat);
    const auto kolik = [&](const char* text) { return Najdi(tiskarna->Recorded(), QLatin1String(text)).size(); };
    EXPECT_EQ(kolik("     5,50"), 2u);   // class 5 and the total of the totals row
    EXPECT_EQ(kolik("      5,50"), 1u);  // its area on 3c
    EXPECT_EQ(kolik("       750"), 1u);  // its stock
    EXPECT_EQ(kolik("     4,00"), 0u);

    // The selection forest's page sums its own area and stock.
    std::vector<Radek> vyber = Seznam("smrk", 2);
    for (const auto& [radek, plocha, zasoba] : {std::tuple{1, 1.25, 80}, {2, 0.5, 40}, {3, 9.0, 900}}) {
        vyber[size_t(radek)]["Plocha_vyb"] = plocha;
        vyber[size_t(radek)]["Zasoba_vyb"] = zasoba;
    }
    Tabulka(QStringLiteral("TABULKA3.DB"), Sloupce(), vyber);
    Spocteno("A3_", true);
    ZobrazTab3(false);
    ASSERT_NE(Formular()->ImageVyb, nullptr);
    const lhp::RecordingCanvas& strana3d = *obrazky->Pictures().back().canvas;
    ASSERT_EQ(Texty(strana3d, 99, 72), QStringList{"Tabulka: 3d"});
    EXPECT_EQ(Texty(strana3d, 357, 267), QStringList{"      1,75"});
    EXPECT_EQ(Texty(strana3d, 237, 267), QStringList{"       120"});
}
