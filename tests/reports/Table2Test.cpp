// Table 2: the four category pages as the print form's pictures show them
// on a 96-ppi recording canvas (Courier New 10 gives cells of 6 × 13 px;
// margins 96 and 72 px), captions in both languages, printing from the
// form and in the print-all run, the gate, and the grid viewer editing the
// work table.
#include "reports/MrizkaDat.h"
#include "reports/Uquib2.h"
#include "reports/Uquib2d.h"

#include "tests/reports/ComputedUnit.h"

namespace {

const QString kSloupce = QStringLiteral(
    "Kateg:A1, Vek_st:A3, Zas_Jehl:N, TO_Jehl:N, TV_Jehl:N, Plo_Por_Jehl:N, Zas_List:N, TO_List:N, TV_List:N, "
    "Plo_Por_List:N, Plo_Tez:N, Zakm:N");

class Table2 : public ComputedUnit {
protected:
    void SetUp() override
    {
        ComputedUnit::SetUp();
        Spocteno("A2_");
        Radky({
            {{"Kateg", "1"}, {"Vek_st", "Hol"}, {"Plo_Por_Jehl", 0.5}},
            {{"Kateg", "1"}, {"Vek_st", "5"}, {"Zas_Jehl", 500}, {"Plo_Por_Jehl", 2.0}, {"Zakm", 0.9}},
            {{"Kateg", "1"}, {"Vek_st", "12"}, {"Zas_Jehl", 12}},
            {{"Kateg", "1"}, {"Vek_st", "13"}, {"Zas_Jehl", 40}},
            {{"Kateg", "1"}, {"Vek_st", "Cel"}, {"Zas_Jehl", 552}, {"Plo_Por_Jehl", 2.0}, {"Zakm", 0.9}},
            {{"Kateg", "2"}, {"Vek_st", "5"}, {"Zas_Jehl", 333}},
            {{"Kateg", "C"}, {"Vek_st", "5"}, {"Zas_Jehl", 833}, {"Plo_Por_Jehl", 2.0}, {"Zakm", 0.9}},
        });
    }
    void Radky(const std::vector<Radek>& radky) { Tabulka(QStringLiteral("TABULKA2.DB"), kSloupce, radky); }
};

}  // namespace

// Category 1 and the other pages: where the figures land, which rows each
// page takes, and the pens; positions derived by hand from the layout.
TEST_F(Table2, PagesAtScreenResolution)
{
    ZobrazTab2();
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    auto* f = NajdiFormular<TFQuib2>(QStringLiteral("TFQuib2"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Demo"));
    ASSERT_EQ(obrazky->Pictures().size(), 4u);
    for (const auto& p : obrazky->Pictures())
        EXPECT_EQ(std::pair(p.width, p.height), std::pair(792, 1152));

    const lhp::RecordingCanvas& c = Obrazek(0);
    const std::vector<Nalez> titul = Najdi(c, QStringLiteral("Tabulka: 2"));
    ASSERT_EQ(titul.size(), 1u);
    EXPECT_EQ(std::tuple(titul[0].x, titul[0].y, titul[0].pismo.size, titul[0].pismo.bold), std::tuple(99, 72, 12, true));
    const std::vector<Nalez> kategorie = Najdi(c, QString::fromUtf8("Les hospodářský"));
    ASSERT_EQ(kategorie.size(), 1u);
    EXPECT_EQ(std::tuple(kategorie[0].x, kategorie[0].y, kategorie[0].pismo.size), std::tuple(456, 98, 12));

    const struct {
        size_t obrazek;
        int x, y;
        QStringList texty;
    } bunky[] = {
        {0, 465, 150, {"      500"}},          // age class 5, stock of conifers
        {0, 465, 176, {"        0"}},          // a zero figure is drawn
        {0, 465, 228, {"     2,00"}},          // stand area
        {0, 465, 384, {"     0,90"}},          // stocking
        {0, 519, 436, {"       12"}},          // age class 12: second block, sixth column
        {0, 249, 722, {"       40"}},          // age class 13: third block, first column
        {0, 519, 722, {"      552"}},          // the total under "Celkem"
        {0, 249, 982, {"     0,50"}},          // bare land
        {0, 249, 150, {}},                      // age class 1 has no row: empty
        {0, 237, 150, {" 1"}},                 // row numbers 1 to 31
        {0, 237, 956, {"30"}},
        {0, 237, 982, {"31"}},
        {1, 465, 150, {"      333"}},          // category 2
        {3, 465, 150, {"      833"}},          // the total page takes "C"
    };
    for (const auto& b : bunky) {
        SCOPED_TRACE(testing::Message() << b.obrazek << ": " << b.x << "," << b.y);
        QStringList texty = Na(Obrazek(b.obrazek), b.x, b.y);
        texty.removeAll(QString());
        EXPECT_EQ(texty, b.texty);
    }
    // The total page's caption, right-aligned at column 80.
    const std::vector<Nalez> celkem = Najdi(Obrazek(3), QStringLiteral("Celkem"));
    ASSERT_EQ(celkem.size(), 2u);
    EXPECT_EQ(std::pair(celkem[0].x, celkem[0].y), std::pair(528, 98));
    EXPECT_EQ(std::pair(celkem[1].x, celkem[1].y), std::pair(537, 696));

    // Base 96/125 → 1 px, medium 1 px, heavy 2 px.
    const struct {
        const char* cara;
        int x1, y1, x2, y2;
        std::vector<int> pera;
    } cary[] = {
        {"heavy rule over the figures, row 7.5", 252, 170, 576, 170, {2}},
        {"base vertical at column 23", 234, 118, 234, 1002, {1}},
        {"base and medium rule above the second block", 96, 404, 576, 404, {1, 1}},
        {"medium rule above the third block from column 36", 312, 690, 576, 690, {1}},
        {"heavy frame of the bare-land figure", 252, 1002, 306, 1002, {2}},
    };
    for (const auto& k : cary)
        EXPECT_EQ(Cary(c, k.x1, k.y1, k.x2, k.y2), k.pera) << k.cara;
    for (const lhp::DrawnItem& i : c.Items())
        EXPECT_NE(i.kind, lhp::DrawnItem::Kind::Fill);  // the page is not cleared
}

// The captions by language; the selection-forest note is Czech only.
TEST_F(Table2, CaptionsByLanguage)
{
    const struct {
        bool nemecky, vyberny;
        const char* titul;
        const char* kategorie;
        int x, velikost;
        bool poznamka;
    } pripady[] = {
        {false, false, "Tabulka: 2", "Les hospodářský", 456, 12, false},
        {false, true, "Tabulka: 2", "Les hospodářský", 456, 12, true},
        {true, true, "Tabelle: 2", "Wirtschaftswald", 486, 10, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.titul + std::string(p.vyberny ? " selection forest" : ""));
        Spocteno("A2_", p.vyberny);
        glo.NemeckeTexty = p.nemecky;
        TFQuib2& f = VytvorFormular<TFQuib2>();  // the captions are the form's
        lhp::test::AtScopeExit zavri([&f] { f.Close(); });
        ASSERT_TRUE(CtiIniTab2());
        lhp::RecordingCanvas c(96, QRect(0, 0, 792, 1152));
        f.SestTab2(c, 1);
        EXPECT_EQ(Najdi(c, QString::fromUtf8(p.titul)).size(), 1u);
        const std::vector<Nalez> k = Najdi(c, QString::fromUtf8(p.kategorie));
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(std::tuple(k[0].x, k[0].y, k[0].pismo.size), std::tuple(p.x, 98, p.velikost));
        const std::vector<Nalez> poznamka = Najdi(c, QString::fromUtf8("V tabulce nejsou zahrnuty údaje výběrného lesa"));
        EXPECT_EQ(poznamka.size(), p.poznamka ? 1u : 0u);
        if (p.poznamka) {
            EXPECT_EQ(std::pair(poznamka[0].x, poznamka[0].y), std::pair(318, 982));
        }
    }
    glo.NemeckeTexty = true;
    TFQuib2& f = VytvorFormular<TFQuib2>();
    EXPECT_EQ(f.TabbedNotebook1, (QStringList{"Wirtschaftswald", "Schutzwald", "Wald mit der Wohlfahrtswirkungen",
                                              "gesamt"}));
    lhp::RecordingCanvas c(96, QRect(0, 0, 792, 1152));
    f.SestTab2(c, 0);
    const std::vector<Nalez> gesamt = Najdi(c, QStringLiteral("gesamt"));
    ASSERT_EQ(gesamt.size(), 2u);  // the caption and the total column
    EXPECT_EQ(std::pair(gesamt[1].x, gesamt[1].y), std::pair(522, 696));
    EXPECT_EQ(Najdi(c, QStringLiteral("   Altesstufe")).size(), 3u);
}

// "Tisk" prints the active tab's category; the print-all step prints the
// four pages, turning the page itself between them.
TEST_F(Table2, PrintFromTheFormAndInThePrintAllRun)
{
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    ZobrazTab2();
    auto* f = NajdiFormular<TFQuib2>(QStringLiteral("TFQuib2"));
    ASSERT_NE(f, nullptr);
    f->PageIndex = 3;
    ui->QueueAnswer(lhp::Answer::Ok);  // the printer set-up
    f->Button4Click();
    EXPECT_EQ(Na(tiskarna->platno_, 465, 150), QStringList{"      833"});
    EXPECT_EQ(tiskarna->Orientation(), lhp::PageOrientation::Portrait);

    auto vse = std::make_shared<lhp::RecordingPrinter>();
    lhp::SetPrinter(vse);
    f->Close();
    vse->BeginDoc();
    bool pokracovat = true;
    TiskniTab2(pokracovat);
    vse->EndDoc();
    EXPECT_TRUE(pokracovat);
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib2")), nullptr);  // made for the step only
    std::vector<int> strankyTitulu;
    for (const lhp::DrawnItem& i : vse->Recorded().Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.text == QStringLiteral("Tabulka: 2"))
            strankyTitulu.push_back(i.page);
    EXPECT_EQ(strankyTitulu, (std::vector<int>{1, 2, 3, 4}));
    for (const char* k : {"Les hospodářský", "Les ochranný", "Les zvláštního určení"})
        EXPECT_FALSE(Najdi(vse->Recorded(), QString::fromUtf8(k)).empty()) << k;
}

// A failed gate: the menu entries say so and open nothing; the print-all
// step clears the go-on flag and prints nothing.
TEST_F(Table2, NotComputedForTheLoadedUnit)
{
    glo.NazevLHC = QStringLiteral("Jiný");
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    ZobrazTab2();
    ZobrazTab2D();
    bool pokracovat = true;
    TiskniTab2(pokracovat);
    EXPECT_FALSE(pokracovat);
    const QString hlaska = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
    EXPECT_EQ(ui->Messages(), (QStringList{hlaska, hlaska}));
    EXPECT_TRUE(OtevreneFormulare().empty());
    EXPECT_TRUE(tiskarna->platno_.Items().empty());
}

// An edit in the grid viewer reaches the open form at once, on new
// pictures; a row gone from the table leaves its cell empty at the next
// showing.
TEST_F(Table2, GridViewerEditsAndTheOpenFormShowsTheStoredRows)
{
    ZobrazTab2();
    ZobrazTab2D();
    auto* d = NajdiFormular<TFQuib2D>(QStringLiteral("TFQuib2D"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), QStringLiteral("Demo"));
    EXPECT_EQ(d->DBNavigator1, &d->DataSource1);
    d->TabbedNotebook1Change(3);
    EXPECT_EQ(d->DBNavigator1, &d->DataSourceC);
    {
        TMrizkaDat c(*d->DataSourceC.DataSet(), TFQuib2D::Sloupce());
        ASSERT_EQ(c.rowCount(), 1);
        EXPECT_EQ(c.Text(0, 1), QStringLiteral("833"));
        TMrizkaDat m(*d->Query1, TFQuib2D::Sloupce());
        ASSERT_EQ(m.rowCount(), 5);
        ASSERT_EQ(m.columnCount(), 11);
        EXPECT_EQ(m.Text(1, 0), QStringLiteral("5"));
        EXPECT_EQ(m.Text(1, 4), QStringLiteral("2,00"));
        EXPECT_TRUE(m.setData(m.index(1, 1), QStringLiteral("600")));
    }
    ASSERT_EQ(obrazky->Pictures().size(), 8u);  // the open form painted anew
    EXPECT_EQ(Na(Obrazek(4), 465, 150), QStringList{"      600"});
    d->Close();
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib2D")), nullptr);

    // Age class 13 is gone from the table meanwhile: its cell is empty.
    EXPECT_EQ(Na(Obrazek(4), 249, 722), QStringList{"       40"});
    Radky({{{"Kateg", "1"}, {"Vek_st", "5"}, {"Zas_Jehl", 600}}});
    ZobrazTab2();
    ASSERT_EQ(obrazky->Pictures().size(), 12u);
    EXPECT_EQ(Na(Obrazek(8), 465, 150), QStringList{"      600"});
    EXPECT_TRUE(Na(Obrazek(8), 249, 722).isEmpty());

    ZavriTab2();
    EXPECT_TRUE(OtevreneFormulare().empty());
}

// A damaged work table: its message is shown and no form is left open;
// the print-all step's error reaches the run.
TEST_F(Table2, DamagedWorkTable)
{
    dir.Write(QStringLiteral("Tabulky/TABULKA2.DB"), QByteArray("x"));
    ZobrazTab2();
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].contains(QStringLiteral("TABULKA2.DB"))) << ui->Messages()[0].toStdString();
    EXPECT_TRUE(OtevreneFormulare().empty());
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    bool pokracovat = true;
    EXPECT_ANY_THROW(TiskniTab2(pokracovat));
    EXPECT_TRUE(OtevreneFormulare().empty());
}

// The totals of the form follow the stored rows of the three categories:
// the "Celkem" column of a category page, and on the total page every age
// class, the bare land and the grand total; the stocking is the average
// weighted by the stand area of the rows summed. An unedited table gives
// the stored totals; an edit or a deletion in the grid viewer moves them on
// the open form and in the next print.
TEST_F(Table2, TotalsFollowTheStoredRowsOfTheCategories)
{
    // A consistent table as the computation writes it: two categories, the
    // second with bare land.
    const auto radek = [](const char* kateg, const char* vek, double zas, double plo, double zakm, double list = 0,
                          double ploList = 0) {
        return Radek{{"Kateg", kateg},       {"Vek_st", vek},     {"Zas_Jehl", zas}, {"Plo_Por_Jehl", plo},
                     {"Zas_List", list},     {"Plo_Por_List", ploList}, {"Zakm", zakm}};
    };
    Radky({
        radek("C", "Hol", 0, 0.75, 0),
        radek("C", "1", 0, 1.0, 10),
        radek("C", "5", 800, 4.0, 7.2, 100, 1.0),
        radek("C", "Cel", 800, 5.0, 7.666666666666667, 100, 1.0),
        radek("1", "1", 0, 1.0, 10),
        radek("1", "5", 500, 2.0, 8, 100, 1.0),
        radek("1", "Cel", 500, 3.0, 8.5, 100, 1.0),
        radek("2", "Hol", 0, 0.75, 0),
        radek("2", "5", 300, 2.0, 6),
        radek("2", "Cel", 300, 2.0, 6),
    });
    // Page, column, text row: the cells of the totals.
    const struct {
        const char* nazev;
        size_t stranka;
        int x, y;
    } bunky[] = {
        {"category 1, total stock of conifers", 0, 519, 722},
        {"category 1, total area of conifers", 0, 519, 800},
        {"category 1, total stocking", 0, 519, 956},
        {"total page, class 5 stock", 3, 465, 150},
        {"total page, class 5 stocking", 3, 465, 384},
        {"total page, bare land", 3, 249, 982},
        {"total page, grand total stock", 3, 519, 722},
        {"total page, grand total area of broadleaves", 3, 519, 904},
        {"total page, grand total stocking", 3, 519, 956},
    };
    const auto bunka = [&](size_t prvni, const auto& b) { return Na(Obrazek(prvni + b.stranka), b.x, b.y).value(0); };
    const auto texty = [&](size_t prvni) {
        QStringList t;
        for (const auto& b : bunky)
            t << bunka(prvni, b);
        return t;
    };
    ZobrazTab2();
    EXPECT_EQ(texty(0), QStringList({"      500", "     3,00", "     8,50", "      800", "     7,20", "     0,75",
                                     "      800", "     1,00", "     7,67"}));

    ZobrazTab2D();
    auto* d = NajdiFormular<TFQuib2D>(QStringLiteral("TFQuib2D"));
    ASSERT_NE(d, nullptr);
    {
        TMrizkaDat m(*d->Query1, TFQuib2D::Sloupce());
        ASSERT_EQ(m.Text(1, 0), QStringLiteral("5"));
        ASSERT_TRUE(m.setData(m.index(1, 1), QStringLiteral("600")));
        ASSERT_TRUE(m.setData(m.index(1, 4), QStringLiteral("3")));
    }
    ASSERT_EQ(obrazky->Pictures().size(), 12u);  // painted anew after each edit
    // Class 5 of category 1 now 600 m3 on 3 + 1 ha stocked 8: category 1
    // weighs class 1 (1 ha at 10) against it, 42 / 5; class 5 of the total
    // page weighs it against category 2 (2 ha at 6), 44 / 6; the grand
    // total all three, 54 / 7.
    EXPECT_EQ(texty(8), QStringList({"      600", "     4,00", "     8,40", "      900", "     7,33", "     0,75",
                                     "      900", "     1,00", "     7,71"}));

    d->TabbedNotebook1Change(1);
    {
        TMrizkaDat m(*d->DataSource2.DataSet(), TFQuib2D::Sloupce());
        ASSERT_EQ(m.Text(0, 0), QStringLiteral("Hol"));
        m.NastavRadek(0);
        ui->QueueAnswer(lhp::Answer::Yes);
        m.Stiskni(TTlacitkoNavigatoru::Zrusit);
    }
    const size_t posledni = obrazky->Pictures().size() - 4;
    ASSERT_EQ(posledni, 12u);
    EXPECT_EQ(Na(Obrazek(posledni + 3), 249, 982), QStringList{"     0,00"});  // no bare land left
    d->Close();

    auto tiskarna = std::make_shared<lhp::RecordingPrinter>();
    lhp::SetPrinter(tiskarna);
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniTab2(pokracovat);
    tiskarna->EndDoc();
    ASSERT_TRUE(pokracovat);
    EXPECT_EQ(Najdi(tiskarna->Recorded(), QStringLiteral("      900")).size(), 2u);  // class 5 and the grand total
    EXPECT_TRUE(Najdi(tiskarna->Recorded(), QStringLiteral("      800")).empty());
}
