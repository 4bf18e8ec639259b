// Table 5 on a 96-ppi recording canvas (cells of 6 × 13 px, margins 72 and
// 96 px): positions derived by hand from the layout, how the rows of the
// work table land in the two blocks, the languages, and the sums kept by
// an open form.
#include "reports/MrizkaDat.h"
#include "reports/Uquib4d.h"
#include "reports/Uquib5.h"

#include "tests/reports/RecordedPage.h"
#include "tests/reports/Tables45Fixture.h"

namespace {

const char* const kPole = "Kategorie:A1, Tvar_Zp:A3, Por_Plo:N, Skut_Plo:N, Zas_Jehl:N, Zas_List:N, Zas_Cel:N";

QVariantList Radek5(const char* kategorie, const char* tvar, double plocha, double jehl, double list)
{
    return {QString::fromUtf8(kategorie), QString::fromUtf8(tvar), plocha, plocha * 0.9, jehl, list, jehl + list};
}

// The texts drawn on a line of the page, by x.
std::map<int, QString> NaRadku(const lhp::RecordingCanvas& c, int y)
{
    std::map<int, QString> out;
    for (const lhp::DrawnItem& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.y == y && i.angle == 0)
            out[i.x] = i.text;
    return out;
}

class Table5 : public Tables45Unit {
protected:
    void SetUp() override
    {
        Tables45Unit::SetUp();
        Tabulka("TABULKA5.DB", kPole, {Radek5("1", "Vys", 2.0, 500, 0), Radek5("2", "Vyb", 1.0, 0, 300)});
    }
};

}  // namespace

TEST_F(Table5, CzechPage)
{
    ZobrazTab5();
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    auto* f = NajdiFormular<TFQuib5>(QStringLiteral("TFQuib5"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Test"));
    EXPECT_EQ(obrazky->Pictures().back().width, 1493);
    EXPECT_EQ(obrazky->Pictures().back().height, 1056);
    const lhp::RecordingCanvas& c = Stranka();

    // kat[1,1]: no broadleaf figure (x 396); row number 1 at x 246.
    EXPECT_EQ(NaRadku(c, 317), (std::map<int, QString>{{180, QString::fromUtf8("vysoký")},
                                                         {246, QStringLiteral("1")},
                                                         {252, QStringLiteral("      2,00")},
                                                         {324, QStringLiteral("       500")},
                                                         {468, QStringLiteral("       500")}}));
    // katv[4]: the total of the selection block, not numbered.
    EXPECT_EQ(NaRadku(c, 863), (std::map<int, QString>{{120, QStringLiteral("Celkem")},
                                                         {252, QStringLiteral("      1,00")},
                                                         {396, QStringLiteral("       300")},
                                                         {468, QStringLiteral("       300")}}));
    EXPECT_EQ(Na(c, 240, 785), QStringList{QStringLiteral("10")});
    const std::vector<Nalez> kategorie = Najdi(c, QStringLiteral("Kategorie lesa"));
    ASSERT_EQ(kategorie.size(), 2u);
    EXPECT_EQ(kategorie[0].uhel, 900);  // block 1's caption is turned, block 2's is not
    EXPECT_EQ(kategorie[1].uhel, 0);
    EXPECT_EQ(Najdi(c, QString::fromUtf8("Hospodářský způsob holosečný, násečný a podrostní")).size(), 1u);
    // Twelve row numbers, none for the "Celkem" rows.
    int cisel = 0;
    for (int n = 1; n <= 12; ++n)
        cisel += int(Najdi(c, QString::number(n)).size());
    EXPECT_EQ(cisel, 12 + 6);  // and the six column numbers
}

// How rows reach the sums: a category that is no number is 1, one outside
// 1 to 4 is skipped; an unknown form goes to the selection block. The
// totals (category "C", form "Cel") are the stored rows added up, so a row
// reaches its own line and the total of the categories, while stored "C"
// and "Cel" rows are not drawn; figures of 0 or less stay empty.
TEST_F(Table5, RowsIntoTheBlocks)
{
    const struct {
        const char* nazev;
        std::vector<QVariantList> radky;
        std::vector<int> y;  // the text rows it shows on
        QString text;        // the area as printed
    } pripady[] = {
        {"category 2, coppice, and the total", {Radek5("2", "Niz", 3.0, 1, 1)}, {25, 37}, QStringLiteral("      3,00")},
        {"no number is category 1", {Radek5("x", "Str", 4.0, 1, 1)}, {21, 39}, QStringLiteral("      4,00")},
        {"category 2, selection", {Radek5("2", "Vyb", 5.0, 1, 1)}, {55, 59}, QStringLiteral("      5,00")},
        {"unknown form is selection", {Radek5("3", "???", 6.0, 1, 1)}, {57, 59}, QStringLiteral("      6,00")},
        {"two categories add up", {Radek5("1", "Vys", 2.5, 1, 1), Radek5("3", "Vys", 1.5, 1, 1)}, {35},
         QStringLiteral("      4,00")},
        {"category 5 is skipped", {Radek5("5", "Vys", 7.0, 1, 1)}, {}, QStringLiteral("      7,00")},
        {"a stored total C is not drawn", {Radek5("C", "Niz", 3.0, 1, 1)}, {}, QStringLiteral("      3,00")},
        {"the Cel form is not printed", {Radek5("1", "Cel", 8.0, 1, 1)}, {}, QStringLiteral("      8,00")},
        {"a negative area stays empty", {Radek5("1", "Vys", -1.0, 1, 1)}, {}, QStringLiteral("     -1,00")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Tabulka("TABULKA5.DB", kPole, p.radky);
        TFQuib5& f = VytvorFormular<TFQuib5>();
        lhp::RecordingCanvas c(96, QRect(0, 0, 1493, 1056));
        f.SestTab5(c);
        f.Close();
        std::vector<int> radky;
        for (const Nalez& n : Najdi(c, p.text))
            radky.push_back(n.y);
        std::vector<int> ocekavane;
        for (int y : p.y)
            ocekavane.push_back(96 + 13 * y);
        EXPECT_EQ(radky, ocekavane);
    }
}

// German: no heading of the clear-felling block, size-8 captions of the
// special-purpose forests in both blocks.
TEST_F(Table5, GermanPage)
{
    glo.NemeckeTexty = true;
    ZobrazTab5();
    const lhp::RecordingCanvas& c = Stranka();
    EXPECT_EQ(Najdi(c, QStringLiteral("Tabelle: 5")).size(), 1u);
    EXPECT_TRUE(Najdi(c, QString::fromUtf8("Hospodářský způsob holosečný, násečný a podrostní")).empty());
    EXPECT_EQ(Najdi(c, QStringLiteral("Plenterbetriebsform")).size(), 1u);
    for (const char* text : {"Wälder mit der", "Wälder mit der ", "Wohlf.wirkungen"}) {
        const std::vector<Nalez> n = Najdi(c, QString::fromUtf8(text));
        ASSERT_EQ(n.size(), 1u) << text;
        EXPECT_EQ(n[0].pismo.size, 8) << text;
    }
    EXPECT_EQ(Najdi(c, QStringLiteral("Hochwald")).size(), 4u);
    EXPECT_EQ(Najdi(c, QStringLiteral("Hochwald"))[0].x, 72 + 17 * 6);
}

// A row deleted in the grid leaves the open form at once, its figures and
// their share of the totals; painting twice adds nothing up twice.
TEST_F(Table5, OpenFormShowsTheStoredRowsAfterADeletion)
{
    ZobrazTab5();
    ZobrazTab5();
    EXPECT_EQ(Na(Stranka(), 252, 317), QStringList{QStringLiteral("      2,00")});
    EXPECT_EQ(Na(Stranka(), 252, 96 + 13 * 35), QStringList{QStringLiteral("      2,00")});
    ZobrazTab5D();
    auto* d = NajdiFormular<TFQuib5D>(QStringLiteral("TFQuib5D"));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Table1->Exclusive());
    {
        TMrizkaDat m(*d->Table1, d->SloupceMrizky());
        ASSERT_EQ(m.rowCount(), 2);
        EXPECT_EQ(m.Text(0, 1), QStringLiteral("Vys"));
        ui->QueueAnswer(lhp::Answer::Yes);
        m.Stiskni(TTlacitkoNavigatoru::Zrusit);
        ASSERT_EQ(m.rowCount(), 1);
    }
    // The open form, painted anew by the deletion.
    EXPECT_TRUE(Na(Stranka(), 252, 317).isEmpty());
    EXPECT_TRUE(Na(Stranka(), 252, 96 + 13 * 35).isEmpty());
    EXPECT_EQ(Na(Stranka(), 252, 863), QStringList{QStringLiteral("      1,00")});
    d->Close();
    ZobrazTab5();
    EXPECT_TRUE(Na(Stranka(), 252, 317).isEmpty());
    EXPECT_EQ(Na(Stranka(), 252, 863), QStringList{QStringLiteral("      1,00")});
}

// A failed gate: notice, no window, the print-all step clears the flag.
TEST_F(Table5, Gate)
{
    Vypocteno(false);
    ZobrazTab5();
    ZobrazTab5D();
    bool pokracovat = true;
    TiskniTab5(pokracovat);
    EXPECT_FALSE(pokracovat);
    EXPECT_EQ(ui->Messages().size(), 2);
    EXPECT_TRUE(OtevreneFormulare().empty());
}
