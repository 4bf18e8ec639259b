// Table 1: what the painter draws on a 96-ppi recording canvas (Courier New
// 10 gives cells of 6 px and rows of 11.7 px, margins 86 and 96 px), the
// print-all step's turned page and the "Tisk" button's unturned one, short
// work tables, captions, and the grid viewer editing the work table.
#include "reports/MrizkaDat.h"
#include "reports/Uquib1.h"
#include "reports/Uquib1d.h"
#include "reports/Uquibtez.h"

#include "app/Formulare.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"
#include "reports/LesniCelekSestav.h"

#include "tests/reports/RecordedPage.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

const QStringList kKategorie = {"  ",  "10",  "21a", "21b", "21c", "31a", "31b", "31c", "32a",
                                "32b", "32c", "32d", "32e", "32f", "32g", "32h", "Cel"};

// The figures of one record: Plocha, Zasoba, Tez_Celk, Tez_Mytni,
// Tez_Predmyt, Plo_Prob, Plo_Pro_40_N, Plo_Pror, Zal_hol, Zal_tez.
using Radek = std::array<double, 10>;

const Radek kDesitka = {2.0, 500, 30, 0, 30, 2.0, 0, 0, 0, 0};

// A computed unit "Demo" with its work folder, TABULKA1.DB and a unit
// header with maximum fellings; forms and services are cleaned up after.
class Table1 : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    TempDir dir;
    ScopedProgramFolder program{dir.MakeDir(QStringLiteral("program"))};
    lhp::ScopedRecordingUI ui;
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    ScopedValue<QString> data{glo.AdresarDat, dir.MakeDir(QStringLiteral("PRAZDNA"))};
    ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral("Demo")};
    ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    ScopedValue<bool> nemecky{glo.NemeckeTexty, false};
    ScopedValue<QString> v1{glo.VypLHC_KOD, QString()}, v2{glo.VypLHC_NAZ, QString()}, v3{glo.VypLHC_OD, QString()},
        v4{glo.VypLHC_DO, QString()};
    ScopedValue<std::optional<QStringList>> nazvy{glo.NazvyKategorii, std::nullopt};
    ScopedValue<double> sirka{ZakladniSirkaCary(), 0.0};
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    AtScopeExit uklid{[this] {
        ZavriVsechnyFormulare();
        lhp::SetPagePictureFactory(nullptr);
        lhp::SetPrinter(nullptr);
        lhp::Session().Reset();
        glo.LesniCelek.reset();
    }};

    void SetUp() override
    {
        InstalujRegistrFormularu();
        lhp::Session().SetDatabaseFolder(kQuibPracovni, glo.AdresarPracovni);
        lhp::SetPagePictureFactory(obrazky);
        dir.Write(QStringLiteral("PRAZDNA/README.TXT"), QByteArray("x"));
        lhp::IniFile ini(SouborQuib());
        for (const auto& [klic, hodnota] : {std::pair{"A1_LHC_KOD", "999"}, {"A1_LHC_NAZ", "Demo"},
                                            {"A1_LHC_OD", "2021"}, {"A1_LHC_DO", "2030"}})
            ini.WriteString(QStringLiteral("Vypoctene LHC"), QLatin1String(klic), QLatin1String(hodnota));
        Etat(1700, 1000, 500);
        Tabulka({{"10", kDesitka}, {"Cel", kDesitka}});
    }

    QString SouborQuib() const { return glo.AdresarPracovni + QStringLiteral("Quib.ini"); }

    void Etat(int etat, int to, int tv)
    {
        TLHC* lhc = LesniCelekVzdy()->GetLHC();
        lhc->FETAT = etat;
        lhc->FETAT_TO = to;
        lhc->FETAT_TV = tv;
    }

    // TABULKA1.DB with the first `zaznamu` categories; unnamed ones are 0.
    void Tabulka(const std::map<QString, Radek>& hodnoty, int zaznamu = 17)
    {
        lhp::test::ParadoxFixture t{QStringLiteral("Ktg:A1, Kateg:A3, Plocha:N, Zasoba:N, Tez_Celk:N, Tez_Mytni:N, "
                                                   "Tez_Predmyt:N, Plo_Prob:N, Plo_Pro_40:N, Plo_Pro_40_N:N, "
                                                   "Plo_Pror:N, Zal_hol:N, Zal_tez:N"),
                                    0, 1250, QString(), {}};
        for (int i = 0; i < zaznamu; ++i) {
            const QString& k = kKategorie[i];
            const auto it = hodnoty.find(k);
            const Radek r = it == hodnoty.end() ? Radek{} : it->second;
            t.rows.push_back({k.left(1), k, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[6], r[7], r[8], r[9]});
        }
        lhp::test::WriteParadoxFixture(glo.AdresarPracovni + QStringLiteral("TABULKA1.DB"), t);
    }

    // The page of the print form as `ZobrazTab1` painted it last.
    const lhp::RecordingCanvas& Stranka()
    {
        EXPECT_FALSE(obrazky->Pictures().empty());
        return *obrazky->Pictures().back().canvas;
    }
};

}  // namespace

// The Czech page with the figures of "10" and "Cel" and the maximum
// fellings; positions derived by hand from the layout.
TEST_F(Table1, CzechPageAtScreenResolution)
{
    ZobrazTab1();
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    auto* f = NajdiFormular<TFQuib1>(QStringLiteral("TFQuib1"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Demo"));
    ASSERT_EQ(obrazky->Pictures().size(), 1u);
    EXPECT_EQ(obrazky->Pictures()[0].width, 1152);
    EXPECT_EQ(obrazky->Pictures()[0].height, 816);
    const lhp::RecordingCanvas& c = Stranka();

    const struct {
        const char* text;
        int x, y, uhel;
        const char* pismo;
        int velikost;
        bool tucne;
    } texty[] = {
        {"Tabulka: 1", 89, 96, 0, "Arial", 12, true},
        {"Kategorie", 89, 236, 900, "Arial", 10, false},
        {"§7 odst.1 písm.a)", 107, 295, 0, "Arial", 10, false},
        {"Maximální výše těžeb", 167, 699, 0, "Arial", 10, true},
    };
    for (const auto& t : texty) {
        SCOPED_TRACE(t.text);
        const std::vector<Nalez> n = Najdi(c, QString::fromUtf8(t.text));
        ASSERT_EQ(n.size(), 1u);
        EXPECT_EQ(n[0].x, t.x);
        EXPECT_EQ(n[0].y, t.y);
        EXPECT_EQ(n[0].uhel, t.uhel);
        EXPECT_EQ(n[0].pismo.name, QLatin1String(t.pismo));
        EXPECT_EQ(n[0].pismo.size, t.velikost);
        EXPECT_EQ(n[0].pismo.bold, t.tucne);
    }
    // The "Cel" row (y 669): the Tez_Mytni column (x 389) stays empty.
    const struct {
        int x, y;
        const char* text;  // null: nothing there
    } bunky[] = {
        {209, 669, "     2,00"}, {269, 669, "      500"}, {329, 669, "       30"}, {389, 669, nullptr},
        {449, 669, "       30"}, {509, 669, "     2,00"}, {329, 699, "     1700"}, {389, 699, "     1000"},
        {449, 699, "      500"},
    };
    for (const auto& b : bunky) {
        SCOPED_TRACE(testing::Message() << b.x << "," << b.y);
        EXPECT_EQ(Na(c, b.x, b.y), b.text ? QStringList{QString::fromUtf8(b.text)} : QStringList());
    }
    // A tenth of a character cell.
    EXPECT_EQ(ZakladniSirkaCary(), 1.0);
}

// German captions, and a header without maximum fellings leaves the box's
// cells empty.
TEST_F(Table1, GermanPageAndNoMaximumFelling)
{
    glo.NemeckeTexty = true;
    Etat(0, 0, 0);
    ZobrazTab1();
    const lhp::RecordingCanvas& c = Stranka();
    EXPECT_EQ(Najdi(c, QStringLiteral("Tabelle: 1")).size(), 1u);
    EXPECT_TRUE(Najdi(c, QStringLiteral("Tabulka: 1")).empty());
    const std::vector<Nalez> stitek = Najdi(c, QString::fromUtf8("Maxim. Nutzungshöhe"));
    ASSERT_EQ(stitek.size(), 1u);
    EXPECT_EQ(stitek[0].x, 167);
    EXPECT_EQ(stitek[0].y, 699);
    EXPECT_EQ(Najdi(c, QStringLiteral("Gesamt")).size(), 3u);  // the thinning heading and the two total rows
    for (int x : {329, 389, 449})
        EXPECT_TRUE(Na(c, x, 699).isEmpty()) << x;
}

// The print-all step turns the landscape layout a quarter onto a portrait
// page: (x, y) lands at (y, 1152 − x). "Tisk" prints it unturned on
// landscape paper.
TEST_F(Table1, TurnedInThePrintAllStepUnturnedFromTheButton)
{
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniTab1(pokracovat);
    tiskarna->EndDoc();
    EXPECT_TRUE(pokracovat);
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib1")), nullptr);  // made for the step only
    std::vector<Nalez> n = Najdi(tiskarna->platno_, QStringLiteral("Tabulka: 1"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(std::tuple(n[0].x, n[0].y, n[0].uhel), std::tuple(96, 1063, 900));
    n = Najdi(tiskarna->platno_, QStringLiteral("Kategorie"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(std::tuple(n[0].x, n[0].y, n[0].uhel), std::tuple(236, 1152 - 89, 1800));

    tiskarna->platno_.Clear();
    ZobrazTab1();
    auto* f = NajdiFormular<TFQuib1>(QStringLiteral("TFQuib1"));
    ASSERT_NE(f, nullptr);
    ui->QueueAnswer(lhp::Answer::Ok);  // the printer set-up
    f->BTiskClick();
    EXPECT_EQ(tiskarna->Orientation(), lhp::PageOrientation::Portrait);  // restored
    n = Najdi(tiskarna->platno_, QStringLiteral("Tabulka: 1"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(std::tuple(n[0].x, n[0].y, n[0].uhel), std::tuple(89, 96, 0));
    EXPECT_EQ(f->RAngle, 0.0);
}

// The maximum-felling dialog changes the unit header in memory; the next
// paint of the table shows the new figures in its box (this store cannot
// take the header back, so the painter keeps the header it has).
TEST_F(Table1, NextPaintShowsTheFiguresOfTheMaximumFellingDialog)
{
    ZobrazTab1();
    EXPECT_EQ(Na(Stranka(), 329, 699), QStringList{QStringLiteral("     1700")});
    TFQuibTez d;
    d.FormShow();
    d.Edit1 = QStringLiteral("1200");
    d.Edit2 = QStringLiteral("600");
    ASSERT_TRUE(d.OKBtnClick());
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Údaje nelze uložit do tohoto typu dat.")});
    ZobrazTab1();
    const lhp::RecordingCanvas& c = Stranka();
    EXPECT_EQ(Na(c, 329, 699), QStringList{QStringLiteral("     1800")});
    EXPECT_EQ(Na(c, 389, 699), QStringList{QStringLiteral("     1200")});
    EXPECT_EQ(Na(c, 449, 699), QStringList{QStringLiteral("      600")});
}

// A failed gate: the menu entries say so and open nothing; the print-all
// step clears the go-on flag and prints nothing.
TEST_F(Table1, NotComputedForTheLoadedUnit)
{
    glo.NazevLHC = QStringLiteral("Jiný");
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    ZobrazTab1();
    ZobrazTab1D();
    bool pokracovat = true;
    TiskniTab1(pokracovat);
    EXPECT_FALSE(pokracovat);
    const QString hlaska = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
    EXPECT_EQ(ui->Messages(), (QStringList{hlaska, hlaska}));
    EXPECT_TRUE(OtevreneFormulare().empty());
    EXPECT_TRUE(tiskarna->platno_.Items().empty());
}

// Short work tables repeat their last record; totals take every value but
// draw only positive ones; category captions are cut to 23 characters,
// the total rows' captions are not.
TEST_F(Table1, RowsTotalsAndCaptions)
{
    const QString dlouhy = QStringLiteral("Velmi dlouhý název kategorie lesa");  // 33 characters
    const Radek h32 = {1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* nazev;
        std::map<QString, Radek> hodnoty;
        int zaznamu;
        QString hledany;      // a figure in the Plocha column
        QStringList radky;    // the row numbers whose rows show it ("Cel": row 18)
    } pripady[] = {
        {"16 records ending with 32h", {{"32h", h32}}, 16, QStringLiteral("     1,50"), {"16", "17", "18"}},
        // The rows after the last record do not repeat it.
        {"a short table leaves the later rows empty", {{"21c", Radek{0.7}}}, 5, QStringLiteral("     0,70"),
         {" 4", " 5", "18"}},
        // The whole unit is what the records add up to, not the stored "Cel".
        {"the full table", {{"32h", h32}, {"Cel", kDesitka}}, 17, QStringLiteral("     1,50"), {"16", "17", "18"}},
        {"stands without a category count in the whole unit",
         {{"  ", Radek{1.0}}, {"32h", Radek{0.5}}, {"Cel", kDesitka}}, 17, QStringLiteral("     1,50"), {"18"}},
        {"a negative value enters the total",
         {{"21a", Radek{-1.0}}, {"21b", Radek{3.0}}}, 17, QStringLiteral("     2,00"), {" 5", "18"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Tabulka(p.hodnoty, p.zaznamu);
        TFQuib1& f = VytvorFormular<TFQuib1>();
        AtScopeExit zavri([&f] { f.Close(); });
        glo.NazvyKategorii = QStringList(17, QStringLiteral("Kategorie"));
        (*glo.NazvyKategorii)[1] = dlouhy;
        (*glo.NazvyKategorii)[4] = dlouhy;
        lhp::RecordingCanvas c(96, QRect(0, 0, 1152, 816));
        f.SestTab1(c);

        std::vector<int> ocekavane;
        for (const QString& r : p.radky) {
            const std::vector<Nalez> cislo = Najdi(c, r);
            ASSERT_FALSE(cislo.empty()) << r.toStdString();
            ocekavane.push_back(cislo[0].y);
        }
        if (p.radky.contains(QStringLiteral("18"))) {
            ASSERT_EQ(Najdi(c, QStringLiteral("Celkem (těžba umíst.)"))[0].y, ocekavane.back());
        }
        std::vector<int> nalezene;
        for (const Nalez& n : Najdi(c, p.hledany))
            if (n.x == 209)
                nalezene.push_back(n.y);
        EXPECT_EQ(nalezene, ocekavane);
        EXPECT_TRUE(Najdi(c, QStringLiteral("    -1,00")).empty());

        EXPECT_EQ(Najdi(c, dlouhy.left(23)).size(), 1u);  // row 2
        EXPECT_EQ(Najdi(c, dlouhy).size(), 1u);           // the total row 5
    }
}

// The base line width is a tenth of a character cell of the device.
TEST_F(Table1, BaseLineWidthFollowsTheDevice)
{
    for (const auto& [ppi, sirka] : {std::pair{96, 1.0}, {600, 4.0}}) {
        TFQuib1& f = VytvorFormular<TFQuib1>();
        AtScopeExit zavri([&f] { f.Close(); });
        lhp::RecordingCanvas c(ppi, QRect(0, 0, 12 * ppi, 8 * ppi));
        f.SestTab1(c);
        EXPECT_EQ(ZakladniSirkaCary(), sirka) << ppi;
    }
}

// The grid viewer lists the categories with stands in the display formats
// and posts an edit into TABULKA1.DB, which the next paint shows.
TEST_F(Table1, GridViewerEditsTheWorkTable)
{
    ZobrazTab1D();
    auto* d = NajdiFormular<TFQuib1D>(QStringLiteral("TFQuib1D"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), QStringLiteral("Demo"));
    ASSERT_TRUE(d->Query1->Active());
    {
        TMrizkaDat mrizka(*d->Query1, TFQuib1D::Sloupce());
        ASSERT_EQ(mrizka.rowCount(), 2);
        ASSERT_EQ(mrizka.columnCount(), 11);
        EXPECT_EQ(mrizka.Text(0, 0), QStringLiteral("10"));
        EXPECT_EQ(mrizka.Text(1, 0), QStringLiteral("Cel"));
        EXPECT_EQ(mrizka.Text(0, 1), QStringLiteral("2,00"));
        EXPECT_EQ(mrizka.Text(0, 2), QStringLiteral("500"));
        EXPECT_TRUE(mrizka.setData(mrizka.index(0, 1), QStringLiteral("3")));
        EXPECT_EQ(mrizka.Text(0, 1), QStringLiteral("3,00"));
        // A text that is no number changes nothing and says why.
        EXPECT_FALSE(mrizka.setData(mrizka.index(0, 2), QStringLiteral("abc")));
        EXPECT_EQ(mrizka.Text(0, 2), QStringLiteral("500"));
        EXPECT_EQ(ui->Messages().size(), 1);
    }
    d->Close();
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFQuib1D")), nullptr);

    ZobrazTab1();
    const lhp::RecordingCanvas& c = Stranka();
    const std::vector<Nalez> radek1 = Najdi(c, QStringLiteral(" 1"));
    ASSERT_EQ(radek1.size(), 1u);
    EXPECT_EQ(Na(c, 209, radek1[0].y), QStringList{QStringLiteral("     3,00")});
}

// An edit and a deletion in the grid viewer reach the open print form at
// once, its category rows, its subtotal and the whole unit alike, and the
// print-all step.
TEST_F(Table1, OpenFormShowsTheStoredRowsAfterGridChanges)
{
    const auto plocha = [](double v) { return Radek{v}; };
    Tabulka({{"10", plocha(30)}, {"21a", plocha(2)}, {"21b", plocha(8)}, {"21c", plocha(5)}, {"Cel", plocha(45)}});
    glo.NazvyKategorii = QStringList(17, QStringLiteral("Kategorie"));
    const auto radek = [](const lhp::RecordingCanvas& c, const char* cislo) {
        const std::vector<Nalez> n = Najdi(c, QString::fromUtf8(cislo));
        return n.empty() ? QStringList{QStringLiteral("no row")} : Na(c, 209, n[0].y);
    };
    ZobrazTab1();
    EXPECT_EQ(radek(Stranka(), " 5"), QStringList{QStringLiteral("    15,00")});
    EXPECT_EQ(radek(Stranka(), "18"), QStringList{QStringLiteral("    45,00")});

    ZobrazTab1D();
    auto* d = NajdiFormular<TFQuib1D>(QStringLiteral("TFQuib1D"));
    ASSERT_NE(d, nullptr);
    TMrizkaDat mrizka(*d->Query1, TFQuib1D::Sloupce());
    ASSERT_EQ(mrizka.Text(1, 0), QStringLiteral("21a"));
    const size_t obrazku = obrazky->Pictures().size();
    ASSERT_TRUE(mrizka.setData(mrizka.index(1, 1), QStringLiteral("3")));
    ASSERT_GT(obrazky->Pictures().size(), obrazku);  // painted anew
    EXPECT_EQ(radek(Stranka(), " 5"), QStringList{QStringLiteral("    16,00")});
    EXPECT_EQ(radek(Stranka(), "18"), QStringList{QStringLiteral("    46,00")});

    ASSERT_EQ(mrizka.Text(2, 0), QStringLiteral("21b"));
    mrizka.NastavRadek(2);
    ui->QueueAnswer(lhp::Answer::Yes);
    mrizka.Stiskni(TTlacitkoNavigatoru::Zrusit);
    // 21c keeps its own row; the row of 21b is empty.
    EXPECT_TRUE(radek(Stranka(), " 3").isEmpty());
    EXPECT_EQ(radek(Stranka(), " 4"), QStringList{QStringLiteral("     5,00")});
    EXPECT_EQ(radek(Stranka(), " 5"), QStringList{QStringLiteral("     8,00")});
    EXPECT_EQ(radek(Stranka(), "18"), QStringList{QStringLiteral("    38,00")});
    d->Close();

    // The next print of the whole run: the same sums.
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    tiskarna->BeginDoc();
    bool pokracovat = true;
    TiskniTab1(pokracovat);
    tiskarna->EndDoc();
    ASSERT_TRUE(pokracovat);
    EXPECT_EQ(Najdi(tiskarna->platno_, QStringLiteral("    38,00")).size(), 1u);
    EXPECT_TRUE(Najdi(tiskarna->platno_, QStringLiteral("    45,00")).empty());
}

// The navigator over the rows: what each button may do where the cursor
// stands, and the display formats of the grids.
TEST_F(Table1, NavigatorAndDisplayFormats)
{
    const struct {
        const char* format;
        double hodnota;
        const char* text;
    } formaty[] = {{"0.00", 2, "2,00"}, {"0.", 500, "500"}, {"0.", 2.5, "3"}, {"0.0", 2.25, "2,3"}, {"0.00", -0.005, "-0,01"}};
    for (const auto& f : formaty)
        EXPECT_EQ(FormatZobrazeni(QLatin1String(f.format), f.hodnota), QLatin1String(f.text)) << f.format;

    ZobrazTab1D();
    auto* d = NajdiFormular<TFQuib1D>(QStringLiteral("TFQuib1D"));
    ASSERT_NE(d, nullptr);
    TMrizkaDat m(*d->Query1, TFQuib1D::Sloupce());
    using T = TTlacitkoNavigatoru;
    EXPECT_EQ(m.Radek(), 0);
    EXPECT_FALSE(m.Povoleno(T::Zacatek));
    EXPECT_TRUE(m.Povoleno(T::Nasledujici));
    EXPECT_FALSE(m.Povoleno(T::Ulozit));
    m.Stiskni(T::Konec);
    EXPECT_EQ(m.Radek(), 1);
    EXPECT_FALSE(m.Povoleno(T::Konec));
    m.Stiskni(T::Editace);
    EXPECT_TRUE(m.Povoleno(T::Ulozit));
    EXPECT_TRUE(m.Povoleno(T::Zpet));
    m.Stiskni(T::Zpet);
    EXPECT_FALSE(m.Povoleno(T::Zpet));
    // Deleting asks first; "no" keeps the row.
    ui->QueueAnswer(lhp::Answer::No);
    m.Stiskni(T::Zrusit);
    EXPECT_EQ(m.rowCount(), 2);
    m.Stiskni(T::Obnovit);
    EXPECT_EQ(m.rowCount(), 2);
}
