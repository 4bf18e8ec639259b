// The recapitulation of the management book, the tending areas and the
// area table on the recording canvas at 96 ppi (rows of Arial 10 are 13 px,
// a character of Arial 10 is 6 px wide, of Arial 8 5 px; margins 0): where
// the rows stand, how the pages are cut, what the print range prints.
#include "reports/SluzbySestav.h"
#include "reports/USestCanvasPloTab.h"
#include "reports/USestCanvasRekap.h"

#include "app/Formulare.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"

#include "tests/reports/RecordedPage.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>

using lhp::test::AtScopeExit;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// One drawn text with its position, compared as a whole when looking up expected texts.
struct Text {
    QString text;
    int x, y;
    bool operator==(const Text&) const = default;
};

// Lets gtest show a text with its coordinates when an expectation fails.
std::ostream& operator<<(std::ostream& os, const Text& t)
{
    return os << t.text.toStdString() << " (" << t.x << ", " << t.y << ")";
}

// A page number below 0, the default, takes the texts of every page; otherwise only texts recorded
// on that page are taken.
std::vector<Text> Texty(const lhp::RecordingCanvas& c, int stranka = -1)
{
    std::vector<Text> out;
    for (const auto& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && (stranka < 0 || i.page == stranka))
            out.push_back({i.text, i.x, i.y});
    return out;
}

bool Obsahuje(const std::vector<Text>& texty, const Text& t)
{
    return std::find(texty.begin(), texty.end(), t) != texty.end();
}

// Counts by text alone, whatever the position.
int Pocet(const std::vector<Text>& texty, const QString& text)
{
    return int(std::count_if(texty.begin(), texty.end(), [&](const Text& t) { return t.text == text; }));
}

// The texts drawn on row y (in pixels).
QStringList NaRadku(const std::vector<Text>& texty, int y)
{
    QStringList out;
    for (const Text& t : texty)
        if (t.y == y)
            out << t.text;
    return out;
}

// Arial as the reports set it, with bold and italic as given, the two further flags off and the
// same charset value as in the other expected fonts.
lhp::CanvasFont Arial(int velikost, bool tucne = false, bool kurziva = false)
{
    return lhp::CanvasFont{QStringLiteral("Arial"), velikost, tucne, kurziva, false, false, 238};
}

// The font of the first drawing of the text.
lhp::CanvasFont PismoTextu(const lhp::RecordingCanvas& c, const QString& text)
{
    for (const auto& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.text == text)
            return i.font;
    ADD_FAILURE() << "not drawn: " << text.toStdString();
    return {};
}

// A work folder with the recording printer and page pictures.
struct Slozka {
    TempDir dir;
    TFQuibGlo& glo = QuibGlo();
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.Path() + QLatin1Char('/')};
    ScopedValue<QString> od{glo.VypLHC_OD, QString()}, rokDo{glo.VypLHC_DO, QString()};
    std::shared_ptr<TOknaProgramu> predtim = NastavOknaProgramu(nullptr);
    std::shared_ptr<Tiskarna96> tiskarna = std::make_shared<Tiskarna96>();
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    AtScopeExit zpet{[this] {
        ZavriVsechnyFormulare();
        NastavOknaProgramu(predtim);
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
        lhp::Session().Reset();
    }};

    Slozka()
    {
        InstalujRegistrFormularu();
        // The printer's canvas is marked as a printer canvas before the printer is installed.
        tiskarna->platno_.SetPrinterCanvas(true);
        lhp::SetPrinter(tiskarna);
        lhp::SetPagePictureFactory(obrazky);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
        lhp::IniFile ini(dir.File(QStringLiteral("Quib.ini")));
        const QString s = QStringLiteral("Vypoctene LHC");
        // The A6_ years give the recapitulation header its "2021-2030". The PlT_ values give the
        // area table's header its "Celek" and "2022-2031".
        ini.WriteString(s, QStringLiteral("A6_LHC_OD"), QStringLiteral("2021"));
        ini.WriteString(s, QStringLiteral("A6_LHC_DO"), QStringLiteral("2030"));
        ini.WriteString(s, QStringLiteral("PlT_LHC_NAZ"), QStringLiteral("Celek"));
        ini.WriteString(s, QStringLiteral("PlT_LHC_KOD"), QStringLiteral("990001"));
        ini.WriteString(s, QStringLiteral("PlT_LHC_OD"), QStringLiteral("2022"));
        ini.WriteString(s, QStringLiteral("PlT_LHC_DO"), QStringLiteral("2031"));
    }

    struct Porost {
        int odd;
        const char* dil;
        const char* por;
        double plocha, zasoba;
    };
    // "TREKAP.DB": the stands with their area and stock, the other sums 0.
    void TRekap(const std::vector<Porost>& porosty)
    {
        // 12 named fields plus Zal1 to Zal6 make 18 columns. Each row gets unit 990001, "Celek"
        // and the stand's five values, and is padded with zeros up to 18.
        QString pole = QStringLiteral("LHC:I, LHCNaz:A80, ODD:I, DIL:A1, POR:A1, Plocha:N, Zasoba:N, ObjTV:N, PloTV:N, "
                                      "ObjTO:N, PloTO:N, ProRez:N");
        for (int i = 1; i <= 6; ++i)
            pole += QStringLiteral(", Zal%1:N").arg(i);
        lhp::test::ParadoxFixture t{pole, 0, 1250, QString(), {}};
        for (const Porost& p : porosty) {
            QVariantList r{990001, QStringLiteral("Celek"), p.odd, QLatin1String(p.dil), QLatin1String(p.por),
                           p.plocha, p.zasoba};
            while (r.size() < 18)
                r << 0.0;
            t.rows.push_back(r);
        }
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TREKAP.DB")), t);
    }
    // n stands of compartment 1 with area 1 and stock 10.
    void TRekapJednoOddeleni(int n)
    {
        // Every stand is compartment 1, "a" "1", with area 1 and stock 10, so each stand's area
        // prints as "   1,00".
        TRekap(std::vector<Porost>(size_t(n), Porost{1, "a", "1", 1.0, 10}));
    }

    struct Vychova {
        int kategorie, kod;
        double manipulacni, nasobna, nalehava;
    };
    void TRekVych(const std::vector<Vychova>& radky)
    {
        lhp::test::ParadoxFixture t{QStringLiteral("LHC:I, LHCNaz:A80, Kategorie:I, KodVychovy:I, DruhVychovy:A30, "
                                                   "Manipulacni:N, Nasobna:N, ManipulacniNalehava:N, NasobnaNalehava:N"),
                                    0, 1250, QString(), {}};
        // The urgent value goes into the manipulating-urgent column; the multiple-urgent column is
        // always 0 and the kind of tending is empty.
        for (const Vychova& v : radky)
            t.rows.push_back({990001, QStringLiteral("Celek"), v.kategorie, v.kod, QString(), v.manipulacni, v.nasobna,
                              v.nalehava, 0.0});
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TREKVYCH.DB")), t);
    }

    // "TABPLOCH.DB": each row gives the values of the columns it names,
    // the others are blank.
    using RadekPloch = QMap<QString, QVariant>;
    void TabPloch(const std::vector<RadekPloch>& radky)
    {
        // 7 leading fields, 21 numbered ones (Kat, Plo and Vymera 1 to 7) and 12 trailing ones
        // make 40 columns.
        QStringList pole{QStringLiteral("Podtrz:I"), QStringLiteral("TOdd:I"), QStringLiteral("Vlastnik:A8"),
                         QStringLiteral("Katastr:A9"), QStringLiteral("Odd:I"), QStringLiteral("Dil:A1"),
                         QStringLiteral("Por:A1")};
        for (const char* skupina : {"Kat%1:A3", "Plo%1:N", "Vymera%1:N"})
            for (int i = 1; i <= 7; ++i)
                pole << QString::fromLatin1(skupina).arg(i);
        pole << QStringLiteral("KodBe:I") << QStringLiteral("PloBe:N") << QStringLiteral("VymeraBe:N")
             << QStringLiteral("PozBe:A30") << QStringLiteral("KodJOP:I") << QStringLiteral("PloJOP:N")
             << QStringLiteral("VymeraJOP:N") << QStringLiteral("KultJOP:I") << QStringLiteral("PozJOP:A30")
             << QStringLiteral("KodOP:A5") << QStringLiteral("CelPlo:N") << QStringLiteral("CelVymera:N");
        lhp::test::ParadoxFixture t{pole.join(QStringLiteral(", ")), 0, 1250, QString(), {}};
        for (const RadekPloch& r : radky) {
            QVariantList hodnoty;
            // Each value is looked up by the field's name before the colon. A name the row does
            // not give yields an invalid QVariant for that cell.
            for (const QString& p : pole)
                hodnoty << r.value(p.section(QLatin1Char(':'), 0, 0));
            t.rows.push_back(hodnoty);
        }
        lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("TABPLOCH.DB")), t);
    }

    // Finds the open report window by its report key. The result is null when no window matches or
    // the match is not a TFSestCanvas.
    TFSestCanvas* Okno(const char* klic)
    {
        for (TFormular* o : OtevreneFormulare())
            if (o->JmenoSestavy() == QLatin1String(klic))
                return dynamic_cast<TFSestCanvas*>(o);
        return nullptr;
    }
    // The page previewed last.
    const lhp::RecordingCanvas& Nahled() const { return *obrazky->Pictures().back().canvas; }
    // Selects page `cislo` in the page combo, whose index is zero-based, and runs its change
    // handler. The texts of the newest preview are then returned.
    std::vector<Text> Stranka(TFSestCanvas& f, int cislo)
    {
        f.CBStranka.ItemIndex = cislo - 1;
        f.CBStrankaChange();
        return Texty(Nahled());
    }
};

// recOutfirst-recOutlast of every page.
QStringList Rozsahy(const TFSestCanvas& f)
{
    // The range of records on each page, for instance "1-22".
    QStringList out;
    for (const TRecStr& s : f.AStranky)
        out << QStringLiteral("%1-%2").arg(s.recOutfirst).arg(s.recOutlast);
    return out;
}

// A stand of the area table: compartment 1, owner "5", category 1 "10".
Slozka::RadekPloch Porost(const QString& katastr, double plocha = 2.0)
{
    // The measured area is always the area plus 1. With the default 2 the cells print "   2,00"
    // and "   3,00".
    return {{QStringLiteral("TOdd"), 1},       {QStringLiteral("Katastr"), katastr},
            {QStringLiteral("Vlastnik"), QStringLiteral("5")}, {QStringLiteral("Odd"), 1},
            {QStringLiteral("Dil"), QStringLiteral("a")}, {QStringLiteral("Por"), QStringLiteral("1")},
            {QStringLiteral("Kat1"), QStringLiteral("10")}, {QStringLiteral("Plo1"), plocha},
            {QStringLiteral("Vymera1"), plocha + 1},  {QStringLiteral("CelPlo"), plocha},
            {QStringLiteral("CelVymera"), plocha + 1}};
}

Slozka::RadekPloch Soucet(double plocha)
{
    // The compartment's sum row: "Součet" in the cadastre column, "oddělení" in the owner column,
    // and no part, stand or category.
    return {{QStringLiteral("TOdd"), 1},  {QStringLiteral("Katastr"), QString::fromUtf8("Součet")},
            {QStringLiteral("Vlastnik"), QString::fromUtf8("oddělení")}, {QStringLiteral("Odd"), 1},
            {QStringLiteral("Plo1"), plocha}, {QStringLiteral("Vymera1"), plocha + 1},
            {QStringLiteral("CelPlo"), plocha}, {QStringLiteral("CelVymera"), plocha + 1}};
}

}  // namespace

// The first page of the recapitulation: title, lines of two compartments
// with their numbers on their first lines, subtotals and the grand total.
TEST(RecapitulationReport, FirstPage)
{
    // Two stands in compartment 1 give 2 + 1 = 3,00 and 500 + 100 = 600. Adding the stand in
    // compartment 2 gives 3,50 and 620 in all.
    Slozka s;
    s.TRekap({{1, "a", "1", 2.0, 500}, {1, "a", "2", 1.0, 100}, {2, "b", "1", 0.5, 20}});
    lhp::ScopedRecordingUI ui;
    TSluzbySestav().ZobrazSestavuRekap();
    TFSestCanvas* f = s.Okno(kSCRekap);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("LHP - Rekapitulace HK"));
    EXPECT_EQ(f->orientation, lhp::PageOrientation::Landscape);
    EXPECT_EQ(s.obrazky->Pictures().back().width, 1152);
    // Opening the report fills the computed unit's start year from the A6_ entry.
    EXPECT_EQ(QuibGlo().VypLHC_OD, QStringLiteral("2021"));
    const std::vector<Text> t = Texty(s.Nahled());
    const Text ocekavane[] = {
        {QString::fromUtf8("Rekapitulace hospodářské knihy"), 336, 98},
        {QStringLiteral("Celek"), 96, 78},
        {QStringLiteral("2021-2030"), 931, 78},
        // 97.5 and 214.5 round to even.
        {QStringLiteral("1"), 130, 214},
        {QStringLiteral("a"), 156, 214},
        {QStringLiteral("1"), 178, 214},
        {QStringLiteral("   2,00"), 209, 214},
        {QStringLiteral("      500"), 264, 214},
        {QStringLiteral("2"), 178, 234},
        {QString::fromUtf8("Oddělení: 1"), 96, 254},
        {QStringLiteral("   3,00"), 209, 254},
        {QStringLiteral("      600"), 264, 254},
        {QStringLiteral("2"), 130, 292},
        {QString::fromUtf8("Oddělení: 2"), 96, 312},
        {QStringLiteral("Celkem"), 96, 370},
        {QStringLiteral("   3,50"), 209, 370},
        {QStringLiteral("      620"), 264, 370},
        {QStringLiteral("holin"), 724, 176},
    };
    for (const Text& o : ocekavane)
        EXPECT_TRUE(Obsahuje(t, o)) << o;
    // The compartment number only on the compartment's first line.
    EXPECT_FALSE(Obsahuje(t, {QStringLiteral("1"), 130, 234}));
    EXPECT_EQ(PismoTextu(s.Nahled(), QString::fromUtf8("Rekapitulace hospodářské knihy")), Arial(14, true));
    EXPECT_EQ(PismoTextu(s.Nahled(), QString::fromUtf8("Zásoba")), Arial(8));
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("      500")), Arial(10));
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Celkem")), Arial(10, true));
    // Thirteen numbers on each line, subtotal and total row.
    EXPECT_EQ(NaRadku(t, 214).size(), 16);
    EXPECT_EQ(NaRadku(t, 254).size(), 14);
    EXPECT_EQ(NaRadku(t, 370).size(), 14);

    // Opened again while open: nothing happens.
    const size_t obrazku = s.obrazky->Pictures().size();
    TSluzbySestav().ZobrazSestavuRekap();
    EXPECT_EQ(OtevreneFormulare().size(), 1u);
    EXPECT_EQ(s.obrazky->Pictures().size(), obrazku);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// Pages by the length of one compartment: a last line below row 50 moves
// with its subtotal, which still sums the whole compartment; a subtotal
// ending below row 50 leaves "Celkem" alone on a page.
TEST(RecapitulationReport, Pages)
{
    const struct {
        const char* nazev;
        int porostu;
        // The last expected range is the same for 22 and 23 stands.
        QStringList rozsahy;  // recOutfirst-recOutlast
        int subtotalStrana1;  // y of the subtotal on page 1, 0: none
        std::vector<Text> strana2;
        QStringList nicNaStrane2;
    } pripady[] = {
        {"22 stands", 22, {"1-22", "23-23"}, 644, {{QStringLiteral("Celkem"), 96, 234}, {QStringLiteral("  22,00"), 209, 234}},
         {QString::fromUtf8("Oddělení: 1"), QStringLiteral("a")}},
        {"23 stands", 23, {"1-22", "23-23"}, 0,
         {{QStringLiteral("1"), 130, 214}, {QStringLiteral("a"), 156, 214}, {QString::fromUtf8("Oddělení: 1"), 96, 234},
          {QStringLiteral("  23,00"), 209, 234}, {QStringLiteral("Celkem"), 96, 292}, {QStringLiteral("  23,00"), 209, 292}},
         {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Slozka s;
        s.TRekapJednoOddeleni(p.porostu);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuRekap();
        TFSestCanvas& f = *s.Okno(kSCRekap);
        EXPECT_EQ(Rozsahy(f), p.rozsahy);
        EXPECT_EQ(f.RekapCelkem.plocha, p.porostu);
        const std::vector<Text> t1 = Texty(s.Nahled());
        EXPECT_EQ(Pocet(t1, QStringLiteral("   1,00")), 22);
        EXPECT_EQ(Pocet(t1, QString::fromUtf8("Oddělení: 1")), p.subtotalStrana1 ? 1 : 0);
        if (p.subtotalStrana1) {
            EXPECT_TRUE(Obsahuje(t1, {QString::fromUtf8("Oddělení: 1"), 96, p.subtotalStrana1}));
        }
        EXPECT_EQ(Pocet(t1, QStringLiteral("Celkem")), 0);
        // Page 2 is shown twice to check that showing a page again gives the same texts.
        for (int kolikrat = 1; kolikrat <= 2; ++kolikrat) {
            const std::vector<Text> t2 = s.Stranka(f, 2);
            for (const Text& o : p.strana2)
                EXPECT_TRUE(Obsahuje(t2, o)) << o;
            for (const QString& n : p.nicNaStrane2)
                EXPECT_EQ(Pocet(t2, n), 0) << n.toStdString();
            EXPECT_EQ(Pocet(t2, QStringLiteral("   1,00")), p.porostu - 22);
        }
        // The grand total is the same whatever range is printed.
        for (int od : {0, 1}) {
            s.tiskarna->platno_.Clear();
            f.CBTiskOd.ItemIndex = od;
            f.CBTiskDo.ItemIndex = 1;
            f.Tiskni();
            const std::vector<Text> t = Texty(s.tiskarna->platno_);
            const std::vector<Nalez> celkem = Najdi(s.tiskarna->platno_, QStringLiteral("Celkem"));
            ASSERT_EQ(celkem.size(), 1u);
            EXPECT_TRUE(Na(s.tiskarna->platno_, 209, celkem[0].y).contains(QStringLiteral("  %1,00").arg(p.porostu)));
            EXPECT_EQ(Pocet(t, QStringLiteral("   1,00")), od == 0 ? p.porostu : p.porostu - 22);
        }
        // Printing a range must not change the stored grand total.
        EXPECT_EQ(f.RekapCelkem.plocha, p.porostu);
    }
}

// Without the work table a message and no window; an empty table gives a
// header without lines and an empty page table.
TEST(RecapitulationReport, MissingAndEmptyTables)
{
    const QString hlaska = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
    const struct {
        const char* nazev;
        std::function<void()> otevri;
    } openers[] = {
        {"recapitulation", [] { ZobrazSestavuRekap(); }},
        {"tending areas", [] { ZobrazSestavuRekVych(); }},
        {"area table", [] { ZobrazSestavuPloTab(true, soaPlocha); }},
    };
    // With no work table written, each opener shows only the not-computed message and leaves no
    // window open.
    for (const auto& o : openers) {
        SCOPED_TRACE(o.nazev);
        Slozka s;
        lhp::ScopedRecordingUI ui;
        o.otevri();
        EXPECT_TRUE(OtevreneFormulare().empty());
        EXPECT_EQ(ui->Messages(), QStringList{hlaska});
    }
    Slozka s;
    // An empty recapitulation still opens a window, with no page ranges, the title drawn once and
    // no total line.
    s.TRekap({});
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuRekap();
    TFSestCanvas* f = s.Okno(kSCRekap);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->AStranky.empty());
    const std::vector<Text> t = Texty(s.Nahled());
    EXPECT_EQ(Pocet(t, QString::fromUtf8("Rekapitulace hospodářské knihy")), 1);
    EXPECT_EQ(Pocet(t, QStringLiteral("Celkem")), 0);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// The tending areas: rows by block and category, "Celkem" in bold at the
// place of category 4, the multiplicity, no row of code 140, one page.
TEST(TendingAreasReport, Rows)
{
    Slozka s;
    // Category and code rows. The row of code 140 is expected nowhere on the page, so no "   9,00"
    // is drawn.
    s.TRekVych({
        {1, 100, 2.0, 4.0, 2.0},
        {0, 100, 2.0, 4.0, 2.0},
        {2, 100, 0.0, 3.0, 0.0},
        {1, 140, 9.0, 9.0, 9.0},
        {3, 150, 5.0, 5.0, 5.0},  // another code keeps the block before
        {1, 200, 1.0, 1.0, 1.0},
        {3, 240, 1.0, 1.0, 1.0},
    });
    lhp::ScopedRecordingUI ui;
    TSluzbySestav().ZobrazSestavuRekVych();
    TFSestCanvas* f = s.Okno(kSCRekVych);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("LHP - Výchova - plochy"));
    EXPECT_EQ(f->AStranky.size(), 1u);
    EXPECT_EQ(f->orientation, lhp::PageOrientation::Portrait);
    const std::vector<Text> t = Texty(s.Nahled());
    const Text ocekavane[] = {
        // Row 17.5 of block 0.
        {QStringLiteral("1"), 96, 228},
        {QStringLiteral("   4,00"), 246, 228},
        {QStringLiteral("   2,00"), 342, 228},
        {QStringLiteral("   2,00"), 486, 228},
        {QStringLiteral("   2,00"), 630, 228},
        {QStringLiteral("Celkem"), 96, 286},
        {QStringLiteral("2"), 96, 247},
        {QStringLiteral("   0,00"), 486, 247},
    };
    for (const Text& o : ocekavane)
        EXPECT_TRUE(Obsahuje(t, o)) << o;
    // Code 150 stays in block 0 (row 20.5), 200 is block 1 (row 34.5), 240
    // block 2 (row 54.5).
    EXPECT_TRUE(Obsahuje(t, {QStringLiteral("3"), 96, 266}));
    EXPECT_TRUE(Obsahuje(t, {QStringLiteral("1"), 96, 448}));
    EXPECT_TRUE(Obsahuje(t, {QStringLiteral("3"), 96, 708}));
    EXPECT_EQ(Pocet(t, QStringLiteral("   9,00")), 0);
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Celkem")), Arial(10, true));
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("1")), Arial(10));
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Probírky do 40 let")), Arial(14, true));
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Kategorie")), Arial(10, false, true));
    // The italic "Kategorie" caption is expected exactly three times on the page.
    EXPECT_EQ(Pocet(t, QStringLiteral("Kategorie")), 3);
}

// The left and right pages of one compartment with one stand, for areas
// and measured areas.
TEST(AreaTableReport, OneCompartment)
{
    // Each case gives the side, the area kind, the texts expected at their positions and the
    // captions naming the area kind.
    const struct {
        bool leva;
        TSpecOfArea druh;
        std::vector<Text> ocekavane;
        QStringList slova;  // captions of the area kind
    } pripady[] = {
        {true, soaPlocha,
         {{QStringLiteral("Kategorie a subkategorie"), 125, 254}, {QStringLiteral("10"), 320, 254},
          {QStringLiteral("123456"), 118, 273}, {QStringLiteral("5"), 225, 273}, {QStringLiteral("1"), 253, 273},
          {QStringLiteral("   2,00"), 304, 273}, {QString::fromUtf8("Součet"), 112, 292},
          {QString::fromUtf8("oddělení"), 173, 292}, {QStringLiteral("   2,00"), 304, 292}},
         {QString::fromUtf8("Porostní půda - plocha")}},
        {true, soaVymera,
         {{QStringLiteral("   3,00"), 304, 273}, {QStringLiteral("   3,00"), 304, 292}},
         {QString::fromUtf8("Porostní půda - výměra")}},
        {false, soaPlocha,
         {{QStringLiteral("   2,00"), 332, 273}, {QStringLiteral("   2,00"), 332, 292}},
         {QStringLiteral("plocha"), QStringLiteral("Plocha")}},
        {false, soaVymera,
         {{QStringLiteral("   3,00"), 332, 273}, {QStringLiteral("   3,00"), 332, 292}},
         {QString::fromUtf8("výměra"), QString::fromUtf8("Výměra")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.leva ? "left " : "right ") + (p.druh == soaVymera ? "measured" : "areas"));
        Slozka s;
        s.TabPloch({Porost(QStringLiteral("123456")), Soucet(2.0)});
        lhp::ScopedRecordingUI ui;
        TSluzbySestav().ZobrazSestavuPloTab(p.leva, p.druh);
        TFSestCanvas* f = s.Okno(p.leva ? kSCPloTabLeva : kSCPloTabPrava);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(p.leva ? "LHP - Plochová tabulka - levá strana"
                                                         : "LHP - Plochová tabulka - pravá strana"));
        EXPECT_TRUE(f->TiskRozsahVisible);
        const std::vector<Text> t = Texty(s.Nahled());
        for (const Text& o : p.ocekavane)
            EXPECT_TRUE(Obsahuje(t, o)) << o;
        for (const QString& slovo : p.slova)
            EXPECT_EQ(Pocet(t, slovo), p.leva ? 1 : (slovo.at(0).isUpper() ? 1 : 2)) << slovo.toStdString();
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("Celek"), 144, 104}));
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("2022-2031"), 643, 104}));
        EXPECT_EQ(Pocet(t, QStringLiteral("Stránka číslo:  1")), 1);
        EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Stránka číslo:  1")), Arial(10, false, true));
        EXPECT_EQ(PismoTextu(s.Nahled(), QString::fromUtf8("Plochová tabulka")), Arial(18, true));
        if (p.leva) {
            // The owner column is drawn in size 8 while the sum row's "oddělení" is in size 10.
            EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("5")).size, 8);
            EXPECT_EQ(PismoTextu(s.Nahled(), QString::fromUtf8("oddělení")).size, 10);
            for (const auto& i : s.Nahled().Items())
                if (i.kind == lhp::DrawnItem::Kind::Text && i.text == QStringLiteral("Porost")) {
                    EXPECT_EQ(i.angle, 900);
                }
        } else {
            // The category row is empty: nothing on row 254.
            EXPECT_TRUE(NaRadku(t, 254).isEmpty());
        }
    }
}

// Blank cells: areas of 0.001 or less and codes of 0 or less; notes and
// the other-land code are always written.
TEST(AreaTableReport, BlankCells)
{
    Slozka s;
    // Area 0.001 leaves Plo1 and the total blank, while 0.0011 in Plo2 is above the limit and
    // prints as "   0,00". Code 0 and code -1 leave their code cells blank, but the note "pozn",
    // the culture code and "X" are written.
    Slozka::RadekPloch r = Porost(QStringLiteral("1"), 0.001);
    r[QStringLiteral("Plo2")] = 0.0011;
    r[QStringLiteral("KodBe")] = 0;
    r[QStringLiteral("PloBe")] = 0.001;
    r[QStringLiteral("PozBe")] = QStringLiteral("pozn");
    r[QStringLiteral("KodJOP")] = -1;
    r[QStringLiteral("PloJOP")] = 0.5;
    r[QStringLiteral("KultJOP")] = 3;
    r[QStringLiteral("KodOP")] = QStringLiteral("X");
    s.TabPloch({r, Soucet(0.0)});
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuPloTab(true, soaPlocha);
    const std::vector<Text> leva = Texty(s.Nahled());
    // The left row is cadastre, owner, compartment, part, stand, then only Plo2's value.
    EXPECT_EQ(NaRadku(leva, 273),
              (QStringList{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("a"),
                           QStringLiteral("1"), QStringLiteral("   0,00")}));
    ZobrazSestavuPloTab(false, soaPlocha);
    const std::vector<Text> prava = Texty(s.Nahled());
    EXPECT_EQ(NaRadku(prava, 273), (QStringList{QStringLiteral("pozn"), QStringLiteral("   0,50"), QStringLiteral("    3"),
                                                QString(), QStringLiteral("X")}));
    EXPECT_TRUE(Obsahuje(prava, {QStringLiteral("pozn"), 197, 273}));
    EXPECT_TRUE(Obsahuje(prava, {QStringLiteral("X"), 682, 273}));
}

// 37 stands and the sum row: the last stand moves with the sum row; the
// print range prints exactly the pages chosen.
TEST(AreaTableReport, PagesAndPrintRange)
{
    // 37 stands plus the sum row make 38 records.
    Slozka s;
    std::vector<Slozka::RadekPloch> radky;
    for (int i = 1; i <= 37; ++i)
        radky.push_back(Porost(QString::number(100000 + i)));
    radky.push_back(Soucet(74.0));
    s.TabPloch(radky);
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuPloTab(true, soaPlocha);
    TFSestCanvas& f = *s.Okno(kSCPloTabLeva);
    // Page 1 could hold the 37th stand, but it moves with the sum row, giving "1-36" and "37-38".
    EXPECT_EQ(Rozsahy(f), (QStringList{"1-36", "37-38"}));
    const std::vector<Text> t1 = Texty(s.Nahled());
    EXPECT_TRUE(Obsahuje(t1, {QStringLiteral("100036"), 118, 956}));
    EXPECT_EQ(Pocet(t1, QStringLiteral("100037")), 0);
    EXPECT_EQ(Pocet(t1, QString::fromUtf8("Součet")), 0);
    const std::vector<Text> t2 = s.Stranka(f, 2);
    EXPECT_TRUE(Obsahuje(t2, {QStringLiteral("100037"), 118, 254}));
    EXPECT_TRUE(Obsahuje(t2, {QString::fromUtf8("Součet"), 112, 273}));
    EXPECT_TRUE(Obsahuje(t2, {QStringLiteral("  74,00"), 304, 273}));
    // A continued compartment gets no second category row: only the
    // header's caption.
    EXPECT_EQ(Pocet(t1, QStringLiteral("Kategorie a subkategorie")), 2);
    EXPECT_EQ(Pocet(t2, QStringLiteral("Kategorie a subkategorie")), 1);
    EXPECT_EQ(Pocet(t2, QStringLiteral("100001")), 0);

    // Both combos on index 1 print only page 2. The queued OK answers the printer set-up, and
    // afterwards the printer must no longer be printing.
    f.CBTiskOd.ItemIndex = 1;
    f.CBTiskDo.ItemIndex = 1;
    ui->QueueAnswer(lhp::Answer::Ok);
    f.BBTiskClick();
    EXPECT_FALSE(s.tiskarna->Printing());
    const std::vector<Text> t = Texty(s.tiskarna->platno_);
    EXPECT_EQ(Pocet(t, QStringLiteral("Tabulka 8")), 1);
    EXPECT_EQ(Pocet(t, QStringLiteral("Stránka číslo:  2")), 1);
    // Only page 2 is printed: its heading and page number appear once, and stand 100036 from page
    // 1 does not.
    EXPECT_EQ(Pocet(t, QStringLiteral("100036")), 0);
    EXPECT_TRUE(Obsahuje(t, {QStringLiteral("100037"), 118, 254}));
    EXPECT_TRUE(Obsahuje(t, {QString::fromUtf8("Součet"), 112, 273}));
}

// No row of either side starts below row 75 (975 px; the page number
// stands at row 79): a compartment beginning low on a page goes whole to the
// next one, with its category row, and every stand and sum is drawn once.
TEST(AreaTableReport, EveryRowStaysOnItsPage)
{
    // Each case gives the number of stands in each compartment; every compartment is followed by
    // its sum row.
    const struct {
        const char* nazev;
        std::vector<int> oddeleni;  // stands of each compartment
    } pripady[] = {
        {"the second compartment would begin on row 75", {35, 3}},
        {"the second compartment would begin on row 73.5", {34, 3}},
        {"a one-stand compartment would begin on row 73.5", {34, 1}},
        {"a one-stand compartment would begin on row 72", {33, 1, 2}},
        {"a full page, then the same again", {35, 35, 3}},
    };
    for (const auto& p : pripady) {
        for (const bool leva : {true, false}) {
            SCOPED_TRACE(std::string(p.nazev) + (leva ? ", left" : ", right"));
            Slozka s;
            std::vector<Slozka::RadekPloch> radky;
            int porostu = 0;
            for (size_t o = 0; o < p.oddeleni.size(); ++o) {
                // Compartments are numbered from 1, and both TOdd and Odd are set on every stand
                // and sum row.
                const int odd = int(o) + 1;
                for (int i = 0; i < p.oddeleni[o]; ++i) {
                    // Stand names count on across compartments from 100001, so each is unique and
                    // begins with "1000" or "1001".
                    Slozka::RadekPloch r = Porost(QString::number(100000 + ++porostu), 1.0);
                    r[QStringLiteral("TOdd")] = odd;
                    r[QStringLiteral("Odd")] = odd;
                    radky.push_back(r);
                }
                Slozka::RadekPloch r = Soucet(p.oddeleni[o]);
                r[QStringLiteral("TOdd")] = odd;
                r[QStringLiteral("Odd")] = odd;
                radky.push_back(r);
            }
            s.TabPloch(radky);
            lhp::ScopedRecordingUI ui;
            ZobrazSestavuPloTab(leva, soaPlocha);
            TFSestCanvas& f = *s.Okno(leva ? kSCPloTabLeva : kSCPloTabPrava);
            QMap<QString, int> porosty;
            int kategorii = 0, souctu = 0;
            for (int stranka = 1; stranka <= int(f.AStranky.size()); ++stranka) {
                for (const Text& t : s.Stranka(f, stranka)) {
                    if (t.text.startsWith(QStringLiteral("Stránka číslo")))
                        continue;
                    // 975 px is row 75 of 13 px; the page number line is skipped because it stands
                    // lower, at row 79.
                    EXPECT_LE(t.y, 975) << t << " on page " << stranka;
                    // Texts above 250 px belong to the header and are not counted.
                    if (t.y < 250)
                        continue;  // the header
                    if (t.text.startsWith(QStringLiteral("1000")) || t.text.startsWith(QStringLiteral("1001")))
                        ++porosty[t.text];
                    kategorii += t.text == QStringLiteral("Kategorie a subkategorie");
                    souctu += t.text == QString::fromUtf8("Součet");
                }
                for (const auto& i : s.Nahled().Items())
                    if (i.kind == lhp::DrawnItem::Kind::Line) {
                        // No line may reach below 995 px on any page.
                        EXPECT_LE(std::max(i.y, i.y2), 995) << "line on page " << stranka;
                    }
            }
            // The counts are checked on the left side only. Every stand must be drawn exactly
            // once, and each compartment gets one category row and one sum row.
            if (leva) {
                EXPECT_EQ(int(porosty.size()), porostu);
                for (auto i = porosty.cbegin(); i != porosty.cend(); ++i) {
                    EXPECT_EQ(i.value(), 1) << i.key().toStdString();
                }
                EXPECT_EQ(kategorii, int(p.oddeleni.size()));
                EXPECT_EQ(souctu, int(p.oddeleni.size()));
            }
        }
    }
}

// The key does not contain the area kind: an open page of one kind stands
// for the other kind; the other page opens a window of its own.
TEST(AreaTableReport, KeyWithoutAreaKind)
{
    // The left page opened for areas is taken as the left page for measured areas too: no new
    // window or preview is made, and its area kind stays as first set.
    Slozka s;
    s.TabPloch({Porost(QStringLiteral("1")), Soucet(2.0)});
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuPloTab(true, soaPlocha);
    const size_t obrazku = s.obrazky->Pictures().size();
    ZobrazSestavuPloTab(true, soaVymera);
    EXPECT_EQ(OtevreneFormulare().size(), 1u);
    EXPECT_EQ(s.obrazky->Pictures().size(), obrazku);
    EXPECT_EQ(s.Okno(kSCPloTabLeva)->ptSpecOfArea, soaPlocha);
    // The right page has its own key, so it opens a second window with the measured area kind.
    ZobrazSestavuPloTab(false, soaVymera);
    EXPECT_EQ(OtevreneFormulare().size(), 2u);
    EXPECT_EQ(s.Okno(kSCPloTabPrava)->ptSpecOfArea, soaVymera);
}
