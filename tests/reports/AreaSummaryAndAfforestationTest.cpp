// The area table's summary and version A and the afforestation reports on
// the recording canvas at 96 ppi (rows of Arial 10 are 13 px, a character
// of Arial 10 is 6 px wide, of Arial 8 5 px; margins 0): where the rows
// stand, how the pages are cut, the separators and the totals.
#include "reports/SluzbySestav.h"
#include "reports/USestCanvasPloTabA.h"
#include "reports/USestCanvasPloTabSum.h"
#include "reports/USestCanvasZales.h"

#include "app/Formulare.h"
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

// A drawn text with its position. The defaulted == lets std::find and EXPECT_EQ compare expected
// and drawn texts exactly.
struct Text {
    QString text;
    int x, y;
    bool operator==(const Text&) const = default;
};

// Prints a Text in failure messages as its text followed by (x, y).
std::ostream& operator<<(std::ostream& os, const Text& t)
{
    return os << t.text.toStdString() << " (" << t.x << ", " << t.y << ")";
}

// Keeps only the text items of a recording, in drawing order, and drops lines and other items.
std::vector<Text> Texty(const lhp::RecordingCanvas& c)
{
    std::vector<Text> out;
    for (const auto& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text)
            out.push_back({i.text, i.x, i.y});
    return out;
}

// Matches both text and position exactly, so a text drawn one pixel off counts as missing.
bool Obsahuje(const std::vector<Text>& texty, const Text& t)
{
    return std::find(texty.begin(), texty.end(), t) != texty.end();
}

// Counts equal texts anywhere on the page, for example how often an area value was drawn.
int Pocet(const std::vector<Text>& texty, const QString& text)
{
    return int(std::count_if(texty.begin(), texty.end(), [&](const Text& t) { return t.text == text; }));
}

// Collects the texts whose y is exactly the given row, in drawing order. Blank cells draw nothing,
// so the count shows how many cells were filled.
QStringList NaRadku(const std::vector<Text>& texty, int y)
{
    QStringList out;
    for (const Text& t : texty)
        if (t.y == y)
            out << t.text;
    return out;
}

// The y of every horizontal line from x1 to x2.
std::vector<int> Vodorovne(const lhp::RecordingCanvas& c, int x1, int x2)
{
    std::vector<int> out;
    // Only exact horizontal lines (y equal to y2) with exactly these end points count, and they
    // are kept in drawing order; a line drawn right to left does not match.
    for (const auto& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Line && i.y == i.y2 && i.x == x1 && i.x2 == x2)
            out.push_back(i.y);
    return out;
}

lhp::CanvasFont Arial(int velikost, bool tucne = false, bool kurziva = false)
{
    // Only size, bold and italic vary; the other CanvasFont fields are fixed as shown for every
    // expected font.
    return lhp::CanvasFont{QStringLiteral("Arial"), velikost, tucne, kurziva, false, false, 238};
}

lhp::CanvasFont PismoTextu(const lhp::RecordingCanvas& c, const QString& text)
{
    // Returns the font of the first item drawn with this text. When the text was never drawn, it
    // records a failure and returns a default font, so the caller's comparison fails as well.
    for (const auto& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.text == text)
            return i.font;
    ADD_FAILURE() << "not drawn: " << text.toStdString();
    return {};
}

using Radek = QMap<QString, QVariant>;

// A work folder with the recording printer and page pictures.
struct Slozka {
    // Members initialize in declaration order, so dir exists before pracovni points the work
    // folder into it.
    TempDir dir;
    TFQuibGlo& glo = QuibGlo();
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.Path() + QLatin1Char('/')};
    // Clears the program windows and keeps the old ones so they can be put back.
    std::shared_ptr<TOknaProgramu> predtim = NastavOknaProgramu(nullptr);
    std::shared_ptr<Tiskarna96> tiskarna = std::make_shared<Tiskarna96>();
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    // Declared last, so it is destroyed first. Forms close and the windows, printer, picture
    // factory and session are reset while the printer, pictures and folder still exist.
    AtScopeExit zpet{[this] {
        ZavriVsechnyFormulare();
        NastavOknaProgramu(predtim);
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
        lhp::Session().Reset();
    }};

    Slozka()
    {
        // The printer canvas is marked as a printer before the printer is installed. The session's
        // database folder is the temporary folder, so the tables written there are the ones read.
        InstalujRegistrFormularu();
        tiskarna->platno_.SetPrinterCanvas(true);
        lhp::SetPrinter(tiskarna);
        lhp::SetPagePictureFactory(obrazky);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, dir.Path());
        // Writes the computed unit's name, code and validity years into Quib.ini in the work
        // folder, for the report headers to read.
        lhp::IniFile ini(dir.File(QStringLiteral("Quib.ini")));
        const QString s = QStringLiteral("Vypoctene LHC");
        ini.WriteString(s, QStringLiteral("PlT_LHC_NAZ"), QStringLiteral("Celek"));
        ini.WriteString(s, QStringLiteral("PlT_LHC_KOD"), QStringLiteral("990001"));
        ini.WriteString(s, QStringLiteral("PlT_LHC_OD"), QStringLiteral("2022"));
        ini.WriteString(s, QStringLiteral("PlT_LHC_DO"), QStringLiteral("2031"));
    }

    // Each row gives the values of the columns it names, the others are
    // blank.
    void Tabulka(const char* soubor, const QStringList& pole, const std::vector<Radek>& radky)
    {
        // One fixture holds the field list as a single comma-separated string, with the other
        // arguments as shown.
        lhp::test::ParadoxFixture t{pole.join(QStringLiteral(", ")), 0, 1250, QString(), {}};
        for (const Radek& r : radky) {
            QVariantList hodnoty;
            // Field specs have the form "Name:Type", and the part before ':' is the row's key. A
            // name the row lacks yields an invalid QVariant, which becomes a blank cell. For
            // example, "PorPlo:N" reads r["PorPlo"].
            for (const QString& p : pole)
                hodnoty << r.value(p.section(QLatin1Char(':'), 0, 0));
            t.rows.push_back(hodnoty);
        }
        // Writes the file into the temporary folder, which the constructor set as the database
        // folder.
        lhp::test::WriteParadoxFixture(dir.File(QLatin1String(soubor)), t);
    }
    // Writes the summary table, whose areas and measured areas are split into stand, non-forest,
    // total, other and remaining land.
    void TabPloSu(const std::vector<Radek>& radky)
    {
        Tabulka("TABPLOSU.DB",
                QString::fromLatin1("Katastr:A10, Katastr_jmeno:A30, Vlastnik:A8, Vlastnik_jmeno:A30, Kateg:A3, "
                                    "PorPlo:N, Bezlesi:N, Celkem:N, Jine:N, Ostatni:N, PorVymera:N, BezlesiVymera:N, "
                                    "CelkemVymera:N, JineVymera:N, OstatniVymera:N")
                    .split(QStringLiteral(", ")),
                radky);
    }
    // Writes version A's stand rows, including the non-forest and other land parts and their
    // codes.
    void TabPlochA(const std::vector<Radek>& radky)
    {
        Tabulka("TABPLOCHA.DB",
                QString::fromLatin1("Katastr:A9, Vlastnik:A8, Odd:I, Dil:A1, Por:A1, Kat:A3, Plo:N, Vymera:N, "
                                    "KodBe:I, PloBe:N, VymeraBe:N, PozBe:A30, CelPlo:N, CelVymera:N, KodJOP:I, "
                                    "PloJOP:N, VymeraJOP:N, KultJOP:I, PozJOP:A30, KodOP:A5")
                    .split(QStringLiteral(", ")),
                radky);
    }
    // Writes afforestation by species. Jehl marks conifers, and kod is a column of its own.
    void TBZalDre(const std::vector<Radek>& radky)
    {
        Tabulka("TBZalDre.DB",
                QString::fromLatin1("DREV:A3, Jehl:L, PlochHol:N, PlochVyl:N, PlochTez:N, PlochCel:N, ProcPloCel:N, "
                                    "LHC_NAZ:A40, Platnost:A20, kod:I")
                    .split(QStringLiteral(", ")),
                radky);
    }
    // Writes planned afforestation: group rows and species rows in one table, and Zp_zal holds the
    // afforestation kind.
    void TBHolina(const std::vector<Radek>& radky)
    {
        Tabulka("TBHolina.DB",
                QString::fromLatin1("Odd:I, Dil:A1, Por:A1, Skup:A1, StareOzn:A10, LHC_NAZ:A40, PlochZal:N, Zp_zal:I, "
                                    "Drev:A3, Procento:I, PlochDrev:N, Platnost:A20")
                    .split(QStringLiteral(", ")),
                radky);
    }

    TFSestCanvas* Okno(const char* klic)
    {
        // Finds the open form with this report key. The result is null when none is open or when
        // the form is not a TFSestCanvas, so callers check it or know the form exists.
        for (TFormular* o : OtevreneFormulare())
            if (o->JmenoSestavy() == QLatin1String(klic))
                return dynamic_cast<TFSestCanvas*>(o);
        return nullptr;
    }
    // The latest picture the factory recorded, which is the page just drawn.
    const lhp::RecordingCanvas& Nahled() const { return *obrazky->Pictures().back().canvas; }
    std::vector<Text> Stranka(TFSestCanvas& f, int cislo)
    {
        // Page numbers start at 1, while the combo index starts at 0. The change handler draws
        // that page, and its texts are read from the newest picture.
        f.CBStranka.ItemIndex = cislo - 1;
        f.CBStrankaChange();
        return Texty(Nahled());
    }
};

QStringList Rozsahy(const TFSestCanvas& f)
{
    QStringList out;
    // Gives one "first-last" string per page of AStranky. For example, 43 rows over two pages give
    // {"1-40", "41-43"}.
    for (const TRecStr& s : f.AStranky)
        out << QStringLiteral("%1-%2").arg(s.recOutfirst).arg(s.recOutlast);
    return out;
}

// A row of the summary: cadastral area, owner (told apart by it), the
// stand area (its measured area one more).
Radek Suma(const QString& katastr, const QString& vlastnik, double plocha = 2.0)
{
    // The measured area is one more than the stand area. With the default of 2.0, areas print 2,00
    // and measured areas 3,00, so the two kinds can be told apart. Celkem equals the stand area,
    // so each row prints its value twice.
    return {{QStringLiteral("Katastr"), katastr}, {QStringLiteral("Katastr_jmeno"), QStringLiteral("Lhota")},
            {QStringLiteral("Vlastnik"), vlastnik}, {QStringLiteral("Vlastnik_jmeno"), QStringLiteral("Novak Jan")},
            {QStringLiteral("Kateg"), QStringLiteral("10")}, {QStringLiteral("PorPlo"), plocha},
            {QStringLiteral("PorVymera"), plocha + 1}, {QStringLiteral("Celkem"), plocha},
            {QStringLiteral("CelkemVymera"), plocha + 1}};
}

std::vector<Radek> Katastry(const std::vector<std::pair<const char*, int>>& katastry)
{
    // Owners are numbered 1, 2 and so on across all cadastral areas (out.size() + 1 before the
    // push), so a row's owner text is its row number. For example, {{"1",41},{"2",1},{"3",2}}
    // gives owners 1–41 in area "1", 42 in "2", and 43 and 44 in "3".
    std::vector<Radek> out;
    for (const auto& [katastr, pocet] : katastry)
        for (int i = 0; i < pocet; ++i)
            out.push_back(Suma(QLatin1String(katastr), QString::number(out.size() + 1)));
    return out;
}

// A stand row of version A and a compartment's sum row.
Radek PorostA(int odd, const QString& katastr = QStringLiteral("123456"))
{
    // Every stand row has the same owner 5 and stand "a 1", an area of 2.0 and a measured area of
    // 3.0.
    return {{QStringLiteral("Katastr"), katastr}, {QStringLiteral("Vlastnik"), QStringLiteral("5")},
            {QStringLiteral("Odd"), odd},          {QStringLiteral("Dil"), QStringLiteral("a")},
            {QStringLiteral("Por"), QStringLiteral("1")}, {QStringLiteral("Kat"), QStringLiteral("10")},
            {QStringLiteral("Plo"), 2.0},          {QStringLiteral("Vymera"), 3.0},
            {QStringLiteral("CelPlo"), 2.0},       {QStringLiteral("CelVymera"), 3.0}};
}

Radek SoucetA(int odd)
{
    // A compartment's sum row carries the words "Součet" and "oddělení" in the cadastral-area and
    // owner columns. Its 4.0 is two stand rows of 2.0.
    return {{QStringLiteral("Katastr"), QString::fromUtf8("Součet")}, {QStringLiteral("Vlastnik"), QString::fromUtf8("oddělení")},
            {QStringLiteral("Odd"), odd}, {QStringLiteral("Plo"), 4.0}, {QStringLiteral("CelPlo"), 4.0}};
}

}  // namespace

// The first rows of the summary for both area kinds: placement, blank small
// areas, codes that differ by blanks form one area with one line under it.
TEST(AreaTableSummary, RowsAndOneArea)
{
    const struct {
        TSpecOfArea druh;
        const char* porostni;
    } pripady[] = {{soaPlocha, "    2,00"}, {soaVymera, "    3,00"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.druh == soaVymera ? "measured" : "areas");
        // A fresh folder for each case, so no form, session or table carries over.
        Slozka s;
        // " 123456", with a leading blank, and "123456" must form one area. Owners 5 and 6 keep
        // the two rows apart.
        Radek r1 = Suma(QStringLiteral(" 123456"), QStringLiteral("5"));
        // A non-forest value of 0.001 must print as a blank cell.
        r1[QStringLiteral("Bezlesi")] = 0.001;
        r1[QStringLiteral("BezlesiVymera")] = 0.001;
        s.TabPloSu({r1, Suma(QStringLiteral("123456"), QStringLiteral("6"))});
        lhp::ScopedRecordingUI ui;
        TSluzbySestav().ZobrazSestavuPloTabSum(p.druh);
        TFSestCanvas* f = s.Okno(kSCPloTabSum);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QString::fromUtf8("LHP - Plochová tabulka - sumář"));
        EXPECT_TRUE(f->TiskRozsahVisible);
        EXPECT_EQ(f->orientation, lhp::PageOrientation::Portrait);
        const std::vector<Text> t = Texty(s.Nahled());
        const Text ocekavane[] = {
            {QStringLiteral("Tabulka 9"), 96, 39},
            {QStringLiteral("123456"), 105, 156},
            {QStringLiteral("Lhota"), 154, 156},
            {QStringLiteral("5"), 278, 156},
            {QStringLiteral("10"), 346, 156},
            {QLatin1String(p.porostni), 413, 156},
            {QStringLiteral("123456"), 105, 176},
            {QStringLiteral("6"), 278, 176},
        };
        for (const Text& o : ocekavane)
            EXPECT_TRUE(Obsahuje(t, o)) << o;
        // Katastr, name, owner, category, stand area and total: non-forest
        // land of 0.001 is blank, the owner's name never printed.
        EXPECT_EQ(NaRadku(t, 156).size(), 6);
        EXPECT_EQ(Pocet(t, QStringLiteral("Novak Jan")), 0);
        EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Tabulka 9")), Arial(12, true));
        EXPECT_EQ(PismoTextu(s.Nahled(), QString::fromUtf8("Sumář plochové tabulky")), Arial(14, true));
        EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("123456")), Arial(8));
        EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("10")), Arial(10));
        EXPECT_TRUE(Obsahuje(t, {QStringLiteral("Celek"), 144, 65}));
        // One area: its line under the second row only (the header's rule
        // on row 11 spans the same edges).
        EXPECT_EQ(Vodorovne(s.Nahled(), 96, 720), (std::vector<int>{143, 195}));
    }
}

// Pages: a page is full below row 75; an area ending there carries the
// last three rows read to the next page, which begins with them and the
// line under their area. At the end of the query they get a page too.
TEST(AreaTableSummary, CarriedRows)
{
    // Each case lists cadastral areas with their row counts, the expected page ranges, texts and
    // lines on page 2, and the number of rows on page 1.
    const struct {
        const char* nazev;
        std::vector<std::pair<const char*, int>> katastry;
        QStringList rozsahy;
        std::vector<Text> strana2;
        std::vector<int> caryStrana2;
        int radkuStrana1;
    } pripady[] = {
        {"one area of 43 rows, carried at the end",
         {{"1", 43}},
         {"1-40", "41-43"},
         {{QStringLiteral("41"), 278, 156}, {QStringLiteral("43"), 278, 195}},
         {143, 214},
         40},
        {"one row of the area before is carried",
         {{"1", 41}, {"2", 1}, {"3", 2}},
         {"1-39", "40-44"},
         {{QStringLiteral("40"), 278, 156}, {QStringLiteral("41"), 278, 176}, {QStringLiteral("42"), 278, 214},
          {QStringLiteral("43"), 278, 254}},
         {143, 195, 234, 292},
         39},
        {"an area that continues gets no line on the first page",
         {{"1", 50}},
         {"1-43", "44-50"},
         {{QStringLiteral("44"), 278, 156}, {QStringLiteral("50"), 278, 273}},
         {143, 292},
         43},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Slozka s;
        // Owner texts equal row numbers here, so "41" on page 2 is row 41.
        s.TabPloSu(Katastry(p.katastry));
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuPloTabSum(soaPlocha);
        TFSestCanvas& f = *s.Okno(kSCPloTabSum);
        // Worked example: 43 rows in one area fill page 1, and the area ends there, so rows 41–43
        // are carried, giving 1-40 and 41-43. With 50 rows the area goes on past page 1, so
        // nothing is carried: 1-43 and 44-50.
        EXPECT_EQ(Rozsahy(f), p.rozsahy);
        const std::vector<Text> t1 = Texty(s.Nahled());
        // Stand area and total of every row.
        EXPECT_EQ(Pocet(t1, QStringLiteral("    2,00")), 2 * p.radkuStrana1);
        const std::vector<Text> t2 = s.Stranka(f, 2);
        for (const Text& o : p.strana2)
            EXPECT_TRUE(Obsahuje(t2, o)) << o;
        EXPECT_EQ(Vodorovne(s.Nahled(), 96, 720), p.caryStrana2);
        // Page 2 names its number exactly once.
        EXPECT_EQ(Pocet(t2, QStringLiteral("Stránka číslo:  2")), 1);
    }
    // Printed whole, every row comes out once.
    Slozka s;
    s.TabPloSu(Katastry({{"1", 43}}));
    lhp::ScopedRecordingUI ui;
    ZobrazSestavuPloTabSum(soaPlocha);
    TFSestCanvas& f = *s.Okno(kSCPloTabSum);
    // Tiskni prints every page onto the recording printer's canvas. Carried rows must not print
    // twice: 43 rows give exactly 86 values.
    f.Tiskni();
    EXPECT_EQ(Pocet(Texty(s.tiskarna->platno_), QStringLiteral("    2,00")), 2 * 43);
}

// Version A: one landscape page, the rows of a compartment, its sum row
// between two separators, a compartment without a sum row still closed.
TEST(AreaTableVersionA, RowsAndSeparators)
{
    Slozka s;
    Radek r = PorostA(1);
    // A code of 0 and an area of 0.001 print blank, while code 7 prints.
    r[QStringLiteral("KodBe")] = 0;
    r[QStringLiteral("PloBe")] = 0.001;
    r[QStringLiteral("KodJOP")] = 7;
    // Compartment 1 has two stand rows and a sum row. Compartment 2 has one stand row and no sum
    // row, yet its separator must still close it.
    s.TabPlochA({r, PorostA(1), SoucetA(1), PorostA(2)});
    lhp::ScopedRecordingUI ui;
    TSluzbySestav().ZobrazSestavuPloTabVerzeA(soaPlocha);
    TFSestCanvas* f = s.Okno(kSCPloTabSirka);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("LHP - Plochová tabulka - verze A"));
    EXPECT_FALSE(f->TiskRozsahVisible);
    EXPECT_EQ(f->orientation, lhp::PageOrientation::Landscape);
    // 1152 px is the width of a landscape picture at 96 ppi.
    EXPECT_EQ(s.obrazky->Pictures().back().width, 1152);
    EXPECT_EQ(f->AStranky.size(), 1u);
    const std::vector<Text> t = Texty(s.Nahled());
    const Text ocekavane[] = {
        {QStringLiteral("Tabulka 8 a"), 96, 65},
        {QStringLiteral("123456"), 118, 254},
        {QStringLiteral("5"), 225, 254},
        {QStringLiteral("10"), 311, 254},
        {QStringLiteral("   2,00"), 337, 254},
        {QStringLiteral("    7"), 690, 254},  // other land's code, 0.1 in left of edge 13
        {QStringLiteral("123456"), 118, 273},
        // The sum row after a separator: its owner text 10 pt, 0.1 in left.
        {QString::fromUtf8("Součet"), 118, 312},
        {QString::fromUtf8("oddělení"), 173, 312},
        {QStringLiteral("   4,00"), 337, 312},
        {QStringLiteral("123456"), 118, 351},
    };
    for (const Text& o : ocekavane)
        EXPECT_TRUE(Obsahuje(t, o)) << o;
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Tabulka 8 a")), Arial(14, true));
    EXPECT_EQ(PismoTextu(s.Nahled(), QString::fromUtf8("oddělení")), Arial(10));
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("5")), Arial(8));
    // Blank cells: code 0 and area 0.001 of the non-forest land.
    EXPECT_EQ(NaRadku(t, 254).size(), 12);
    // The thick closing lines of the separators (rows 22.5, 25.5, 28.5)
    // below the two thick header lines.
    EXPECT_EQ(Vodorovne(s.Nahled(), 96, 1018), (std::vector<int>{233, 252, 122, 309, 348, 387}));
}

// A page of version A ends after the first row or separator past row 50;
// nothing is carried, so a sum row can open the next page.
TEST(AreaTableVersionA, Pages)
{
    // Each case gives a number of stand rows, all in compartment 1 and followed by its sum row,
    // with the expected page ranges and page 2's first text.
    const struct {
        const char* nazev;
        int porostu;
        QStringList rozsahy;
        std::vector<Text> strana2;
    } pripady[] = {
        // Stand rows on rows 19.5 ... 48, then the separator passes row 50.
        {"the separator ends the page", 20, {"1-20", "21-21"}, {{QString::fromUtf8("Součet"), 118, 254}}},
        {"a row ends the page", 23, {"1-21", "22-24"}, {{QStringLiteral("123456"), 118, 254}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Slozka s;
        // Copies the same stand row porostu times, then appends the compartment's sum row.
        std::vector<Radek> radky(size_t(p.porostu), PorostA(1));
        radky.push_back(SoucetA(1));
        s.TabPlochA(radky);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuPloTabVerzeA(soaVymera);
        TFSestCanvas& f = *s.Okno(kSCPloTabSirka);
        // With 20 stands, rows 1–20 fill page 1 and the sum row, record 21, opens page 2 alone.
        // With 23 stands, page 1 ends after row 21, and page 2 holds stands 22 and 23 and the sum
        // row.
        EXPECT_EQ(Rozsahy(f), p.rozsahy);
        // Category area and stand area of every stand row.
        EXPECT_EQ(Pocet(Texty(s.Nahled()), QStringLiteral("   3,00")), 2 * std::min(p.porostu, 21));
        const std::vector<Text> t2 = s.Stranka(f, 2);
        for (const Text& o : p.strana2)
            EXPECT_TRUE(Obsahuje(t2, o)) << o;
        // Page 2 carries the header again, with the four "výměra" labels of measured areas.
        EXPECT_EQ(Pocet(t2, QString::fromUtf8("výměra")), 4);
    }
}

// Afforestation by species: rows, totals of all species, conifers and
// broadleaves; an empty table shows the header only; totals that do not fit
// go to a page of their own and count every row once.
TEST(AfforestationBySpecies, RowsAndTotals)
{
    // Builds one species row. Only PlochHol and PlochCel are given, so the other area columns are
    // blank and total to 0,00.
    const auto dre = [](const char* drev, int kod, bool jehl, double hol, double cel, double proc) {
        return Radek{{QStringLiteral("DREV"), QLatin1String(drev)}, {QStringLiteral("kod"), kod},
                     {QStringLiteral("Jehl"), jehl},                 {QStringLiteral("PlochHol"), hol},
                     {QStringLiteral("PlochCel"), cel},              {QStringLiteral("ProcPloCel"), proc},
                     {QStringLiteral("LHC_NAZ"), QStringLiteral("Celek")}, {QStringLiteral("Platnost"), QStringLiteral("2022-2031")}};
    };
    {
        Slozka s;
        // SM is written second but must be drawn first, on row 195.
        s.TBZalDre({dre("BK", 2, false, 1.0, 1.0, 40), dre("SM", 1, true, 1.5, 1.5, 60)});
        lhp::ScopedRecordingUI ui;
        TSluzbySestav().ZobrazSestavuZalDre();
        TFSestCanvas* f = s.Okno(kSCZalDre);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QString::fromUtf8("LHP - Zalesnění po dřevinách "));
        const std::vector<Text> t = Texty(s.Nahled());
        // The totals are 1.0 + 1.5 = 2,50 at 100 %. Conifers (SM) total 1,50 at 60 %, and
        // broadleaves (BK) 1,00 at 40 %.
        const Text ocekavane[] = {
            {QString::fromUtf8("Zalesnění po dřevinách"), 240, 98},
            {QStringLiteral("Celek"), 96, 78},
            {QStringLiteral("2022-2031"), 547, 78},
            {QStringLiteral("SM"), 96, 195},
            {QStringLiteral("   1,50"), 203, 195},
            {QStringLiteral("   1,50"), 491, 195},
            {QStringLiteral("   60,0"), 587, 195},
            {QStringLiteral("BK"), 96, 214},
            {QStringLiteral("Celkem"), 96, 254},
            {QStringLiteral("   2,50"), 491, 254},
            {QStringLiteral("  100,0"), 587, 254},
            {QString::fromUtf8("Jehličnaté"), 384, 273},
            {QStringLiteral("   1,50"), 491, 273},
            {QStringLiteral("   60,0"), 587, 273},
            {QStringLiteral("Listnaté"), 384, 292},
            {QStringLiteral("   1,00"), 491, 292},
            {QStringLiteral("   40,0"), 587, 292},
            {QStringLiteral("%"), 622, 154},
        };
        for (const Text& o : ocekavane)
            EXPECT_TRUE(Obsahuje(t, o)) << o;
        EXPECT_EQ(NaRadku(t, 273).size(), 3);
        EXPECT_EQ(PismoTextu(s.Nahled(), QString::fromUtf8("Zalesnění po dřevinách")), Arial(14, true));
        EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("SM")), Arial(10));
    }
    {
        Slozka s;
        // An empty table gives no pages, but the picture still shows the title and the column
        // header "Celkem [ha]", with no totals row.
        s.TBZalDre({});
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuZalDre();
        TFSestCanvas& f = *s.Okno(kSCZalDre);
        EXPECT_TRUE(f.AStranky.empty());
        const std::vector<Text> t = Texty(s.Nahled());
        EXPECT_EQ(Pocet(t, QString::fromUtf8("Zalesnění po dřevinách")), 1);
        EXPECT_EQ(Pocet(t, QStringLiteral("Celkem [ha]")), 1);
        EXPECT_EQ(Pocet(t, QStringLiteral("Celkem")), 0);
    }
    {
        // 39 rows end on row 73.5: the totals block does not fit.
        Slozka s;
        std::vector<Radek> radky;
        // i % 3 != 0 makes 26 of the 39 rows conifers and 13 broadleaves. The totals on page 2
        // must show 26,00 and 13,00, and 39,00 in all.
        for (int i = 1; i <= 39; ++i)
            radky.push_back(dre("SM", i, i % 3 != 0, 1.0, 1.0, 1.0));
        s.TBZalDre(radky);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuZalDre();
        TFSestCanvas& f = *s.Okno(kSCZalDre);
        EXPECT_EQ(f.AStranky.size(), 2u);
        // Page 1 holds only rows, because the totals block moved to page 2.
        EXPECT_EQ(Pocet(Texty(s.Nahled()), QStringLiteral("Celkem")), 0);
        // Page 2 is drawn twice, and its totals must not grow on the second drawing.
        for (int kolikrat = 1; kolikrat <= 2; ++kolikrat) {
            const std::vector<Text> t2 = s.Stranka(f, 2);
            EXPECT_EQ(Pocet(t2, QStringLiteral("SM")), 0);
            // The totals row's cells in drawing order: the label, the PlochHol total, two blank
            // columns summed to 0,00, the PlochCel total, and the percentage, 39 × 1.0.
            EXPECT_EQ(NaRadku(t2, 214), (QStringList{QStringLiteral("Celkem"), QStringLiteral("  39,00"),
                                                     QStringLiteral("   0,00"), QStringLiteral("   0,00"),
                                                     QStringLiteral("  39,00"), QStringLiteral("   39,0")}));
            EXPECT_TRUE(Obsahuje(t2, {QStringLiteral("  26,00"), 491, 234}));
            EXPECT_TRUE(Obsahuje(t2, {QStringLiteral("  13,00"), 491, 254}));
        }
    }
}

namespace {

Radek Skupina(int odd, int druh, double plocha)
{
    // A group row: compartment, stand, group number, area to afforest and afforestation kind. It
    // has no species.
    return {{QStringLiteral("Odd"), odd},
            {QStringLiteral("Dil"), QStringLiteral("a")},
            {QStringLiteral("Por"), QStringLiteral("1")},
            {QStringLiteral("Skup"), QStringLiteral("1")},
            {QStringLiteral("LHC_NAZ"), QStringLiteral("Celek")},
            {QStringLiteral("PlochZal"), plocha},
            {QStringLiteral("Zp_zal"), druh},
            {QStringLiteral("Platnost"), QStringLiteral("2022-2031")}};
}

Radek Dreviny(int druh, int procento, double plocha)
{
    // A species row of a group. Odd is left out, so it is a blank integer and must not draw a
    // group number.
    return {{QStringLiteral("Drev"), QStringLiteral("SM ")},
            {QStringLiteral("Procento"), procento},
            {QStringLiteral("PlochDrev"), plocha},
            {QStringLiteral("Zp_zal"), druh},
            {QStringLiteral("Platnost"), QStringLiteral("2022-2031")}};
}

}  // namespace

// Planned afforestation: a group and its species on one line, the count
// ahead adds nothing, the total under the last row.
TEST(PlannedAfforestation, GroupsAndTotal)
{
    Slozka s;
    // Each group is followed by its one species row.
    s.TBHolina({Skupina(1, 1, 2.0), Dreviny(1, 100, 2.0), Skupina(2, 1, 1.5), Dreviny(1, 100, 1.5)});
    lhp::ScopedRecordingUI ui;
    TSluzbySestav().ZobrazSestavuZales(cel);
    TFSestCanvas* f = s.Okno(kSCZales);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("LHP - Plánované zalesnění"));
    // SoucetZales adds the groups' PlochZal values: 2.0 + 1.5 = 3.5.
    EXPECT_EQ(f->SoucetZales, 3.5);
    const std::vector<Text> t = Texty(s.Nahled());
    const Text ocekavane[] = {
        {QString::fromUtf8("Plánované zalesnění"), 240, 98},
        {QStringLiteral("Celek"), 96, 78},
        {QStringLiteral("   1"), 90, 195},
        {QStringLiteral("a"), 134, 195},
        {QStringLiteral("1"), 375, 195},
        {QStringLiteral("   2,00"), 467, 195},
        {QStringLiteral("SM"), 581, 195},
        {QStringLiteral(" 100"), 628, 195},
        {QStringLiteral("   2,00"), 661, 195},
        {QStringLiteral("   2"), 90, 214},
        {QStringLiteral("   1,50"), 661, 214},
        {QStringLiteral("Celkem"), 269, 254},
        {QStringLiteral("   3,50"), 467, 254},
    };
    for (const Text& o : ocekavane)
        EXPECT_TRUE(Obsahuje(t, o)) << o;
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("Celkem")), Arial(10, true));
    EXPECT_EQ(PismoTextu(s.Nahled(), QStringLiteral("SM")), Arial(10));
    // A blank integer is no group: the species rows draw no "Odd".
    EXPECT_EQ(Pocet(t, QStringLiteral("   0")), 0);

    // Opened again while open: nothing happens.
    const size_t obrazku = s.obrazky->Pictures().size();
    // Opening the same report while it is open must add no form, no picture and no message, and
    // must keep the total.
    ZobrazSestavuZales(cel);
    EXPECT_EQ(OtevreneFormulare().size(), 1u);
    EXPECT_EQ(s.obrazky->Pictures().size(), obrazku);
    EXPECT_EQ(f->SoucetZales, 3.5);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// The ten variants: key, caption, title and the kinds they list; a variant
// that lists nothing shows the header without "Celkem".
TEST(PlannedAfforestation, Variants)
{
    const struct {
        TDruhZal druh;
        const char* klic;
        const char* titulek;
        const char* nadpis;
        std::vector<int> druhy;
    } pripady[] = {
        {cel, "SCZales", "LHP - Plánované zalesnění", "Plánované zalesnění", {1, 2, 3, 4, 5, 6}},
        {hol, "SCZalesHol", "LHP - Zalesnění holin ", "Zalesnění holin", {1, 4, 6}},
        {vyl, "SCZalesVyl", "LHP - Plánované vylepšení", "Plánované vylepšení", {2}},
        {tez, "SCZalesTez", "LHP - Zalesnění z umístěné těžby", "Zalesnění z umístěné těžby", {3, 5}},
        {zal1, "SCZales1", "1 - Stávající holiny", "Stávající holiny", {1}},
        {zal2, "SCZales2", "2 - Opakované zalesnění", "Opakované zalesnění", {2}},
        {zal3, "SCZales3", "3 - Z plánované těžby", "Z plánované těžby", {3}},
        {zal4, "SCZales4", "4 - Holiny z delimitace", "Holiny z delimitace", {4}},
        {zal5, "SCZales5", "5 - Podsadby", "Podsadby", {5}},
        {zal6, "SCZales6", "6 - Doplnění kultur a nárostů", "Doplnění kultur a nárostů", {}},
    };
    Slozka s;
    std::vector<Radek> radky;
    // Kinds 1 to 5 each get one group, whose Odd, kind and area all equal the kind, plus a species
    // row. No row has kind 6.
    for (int druh = 1; druh <= 5; ++druh) {
        radky.push_back(Skupina(druh, druh, druh));
        radky.push_back(Dreviny(druh, 100, druh));
    }
    s.TBHolina(radky);
    lhp::ScopedRecordingUI ui;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.klic);
        TSluzbySestav().ZobrazSestavuZales(p.druh);
        TFSestCanvas* f = s.Okno(p.klic);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(p.titulek));
        const std::vector<Text> t = Texty(s.Nahled());
        EXPECT_TRUE(Obsahuje(t, {QString::fromUtf8(p.nadpis), 240, 98}));
        QStringList oddeleni;
        double soucet = 0;
        for (int druh : p.druhy) {
            // Kind 6 has no rows, so it adds nothing. Worked example: hol lists kinds 1, 4 and 6,
            // so it draws Odd "   1" and "   4", with a total of 1 + 4 = 5.
            if (druh <= 5) {
                oddeleni << QStringLiteral("   %1").arg(druh);
                soucet += druh;
            }
        }
        QStringList nakreslene;
        // The group number is drawn at x 90, so this collects the drawn groups in order.
        for (const Text& x : t)
            if (x.x == 90)
                nakreslene << x.text;
        EXPECT_EQ(nakreslene, oddeleni);
        // A variant without groups draws no "Celkem" row.
        EXPECT_EQ(Pocet(t, QStringLiteral("Celkem")), oddeleni.isEmpty() ? 0 : 1);
        EXPECT_EQ(f->SoucetZales, soucet);
    }
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// A group that does not fit on the rest of the page starts the next one;
// a group longer than a page runs on, and that page's header has no unit.
TEST(PlannedAfforestation, GroupsOverPages)
{
    const struct {
        const char* nazev;
        // Each group's area equals its number of species rows, so the expected total is the sum of
        // the sizes, for example 38 × 1 + 3 = 41.
        std::vector<int> skupiny;  // species rows of each group, Odd 1, 2 ...
        int stran;
        std::vector<Text> strana2;
        bool jednotkaNaStrane2;
    } pripady[] = {
        // 38 groups end on row 72: the 3 rows of the next do not fit.
        {"a group moves to the next page", [] { std::vector<int> v(38, 1); v.push_back(3); return v; }(), 2,
         {{QStringLiteral("  39"), 90, 195}, {QStringLiteral("   1,00"), 661, 234}, {QStringLiteral("Celkem"), 269, 273}},
         true},
        // 45 species rows: 40 on page 1, 5 on page 2.
        {"a long group runs on", {45}, 2, {{QStringLiteral("   1,00"), 661, 195}, {QStringLiteral("   1,00"), 661, 254}, {QStringLiteral("Celkem"), 269, 312}}, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Slozka s;
        std::vector<Radek> radky;
        double soucet = 0;
        for (size_t g = 0; g < p.skupiny.size(); ++g) {
            radky.push_back(Skupina(int(g) + 1, 1, p.skupiny[g]));
            soucet += p.skupiny[g];
            // Every species row is 1.0 ha at 10 %.
            for (int i = 0; i < p.skupiny[g]; ++i)
                radky.push_back(Dreviny(1, 10, 1.0));
        }
        s.TBHolina(radky);
        lhp::ScopedRecordingUI ui;
        ZobrazSestavuZales(cel);
        TFSestCanvas& f = *s.Okno(kSCZales);
        EXPECT_EQ(int(f.AStranky.size()), p.stran);
        EXPECT_EQ(f.SoucetZales, soucet);
        const std::vector<Text> t2 = s.Stranka(f, 2);
        for (const Text& o : p.strana2)
            EXPECT_TRUE(Obsahuje(t2, o)) << o;
        // The unit's name appears in page 2's header only when a group starts that page, while the
        // validity years always appear there.
        EXPECT_EQ(Obsahuje(t2, {QStringLiteral("Celek"), 96, 78}), p.jednotkaNaStrane2);
        EXPECT_TRUE(Obsahuje(t2, {QStringLiteral("2022-2031"), 547, 78}));
    }
}
