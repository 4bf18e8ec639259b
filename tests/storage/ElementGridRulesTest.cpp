// The element grid's display-free rules: what a typed cell must satisfy,
// the columns of a set's settings, the "$" toggle, the layout of cell texts
// and the stopwatch's text.
#include <gtest/gtest.h>

#include "platform/canvas/RecordingCanvas.h"
#include "storage/U_Zobraz.h"

namespace {

struct Sloupec {
    int32_t pocetZnaku;
    int32_t desMista;
    char typ;
};

TVlastnostiSloupcu* NovySloupec(Sloupec s)
{
    auto* v = new TVlastnostiSloupcu;
    v->FPocetZnaku = s.pocetZnaku;
    v->FDesMista = s.desMista;
    v->FTypPolozky = QLatin1Char(s.typ);
    return v;
}

}  // namespace

// Kinds as the cases show them: ' ' takes any text, 'I' digits with blanks around them but no
// sign, 'A' ASCII letters, blanks and hyphens only, and 'F' a number with a comma or point. Here
// "12.5" passes with 2 places, and 0 decimal places leaves the count open. A limit of 0 characters
// means no limit.
TEST(ElementGridInput, TextIsCheckedByLengthThenKindAndDecimals)
{
    struct Pripad {
        Sloupec sloupec;
        const char* text;
        bool vyhovuje;
    } pripady[] = {
        {{3, 0, ' '}, "123", true},
        {{3, 0, ' '}, "1234", false},
        {{0, 0, ' '}, "cokoli 12,5", true},
        {{0, 0, 'I'}, "12", true},
        {{0, 0, 'I'}, " 12 ", true},
        {{0, 0, 'I'}, "12a", false},
        {{0, 0, 'I'}, "-1", false},
        {{0, 0, 'A'}, "Abc de-f", true},
        {{0, 0, 'A'}, "Ab1", false},
        {{0, 0, 'A'}, "Žďár", false},
        {{0, 2, 'F'}, "1,23", true},
        {{0, 2, 'F'}, "1,234", false},
        {{0, 2, 'F'}, "1.234", false},
        {{0, 2, 'F'}, "12.5", true},
        {{0, 0, 'F'}, "1,23456", true},
        {{0, 2, 'F'}, "x1", false},
        // An empty text fits every column.
        {{2, 2, 'F'}, "", true},
        {{2, 0, 'I'}, "", true},
        {{2, 0, 'A'}, "", true},
        // The length limit comes first, whatever the kind.
        {{2, 0, 'A'}, "abc", false},
    };
    // Each case gets its own column. The streamed text names the failing case.
    for (const Pripad& p : pripady) {
        Owned<TVlastnostiSloupcu> s(NovySloupec(p.sloupec));
        EXPECT_EQ(TextVyhovujeSloupci(s.get(), QString::fromUtf8(p.text)), p.vyhovuje) << p.text;
    }
    // Without column settings every text fits.
    EXPECT_TRUE(TextVyhovujeSloupci(nullptr, QStringLiteral("x")));
}

// Traced: in "1.2,3" the comma wins over the earlier point, leaving "3", so 1. In "1,2.34"
// everything after the comma counts, point included, so 4. In "1," nothing follows, so 0.
TEST(ElementGridInput, DecimalsAreCountedAfterTheFirstCommaElseTheFirstPoint)
{
    struct Pripad {
        const char* text;
        int32_t mist;
    } pripady[] = {{"1,234", 3}, {"1.2,3", 1}, {"1,2.34", 4}, {"1.25", 2}, {"12", 0}, {"1,", 0}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(PocetDesetinnychMist(QString::fromLatin1(p.text)), p.mist) << p.text;
}

// A typed character is dropped only when the field already holds pocetZnaku characters and nothing
// is selected, since a selection would be replaced. Comma, point, minus, blank and backspace are
// never dropped. With "123" and two selected, typing "4" leaves two characters, so it fits.
TEST(ElementGridInput, AFullFieldDropsCharactersFromDigitZeroUp)
{
    struct Pripad {
        int32_t pocetZnaku;
        const char* text;
        int32_t vybrano;
        char znak;
        bool zahodit;
    } pripady[] = {
        {3, "123", 0, '4', true},
        {3, "123", 2, '4', false},  // the last two characters selected
        {3, "123", 0, 'a', true},   // letters too
        {3, "123", 0, ',', false},
        {3, "123", 0, '.', false},
        {3, "123", 0, '-', false},
        {3, "123", 0, ' ', false},
        {3, "123", 0, '\b', false},
        {3, "12", 0, '4', false},
        {0, "123456", 0, '7', false},  // no limit
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(ZnakPresahujePocetZnaku(p.pocetZnaku, QString::fromLatin1(p.text), p.vybrano, QLatin1Char(p.znak)),
                  p.zahodit)
            << p.text << " " << p.znak;
}

namespace {

// Settings of three columns, the middle one hidden.
Owned<TVlastnostiSloupcuMN> TriSloupce()
{
    // SetNovyPrvekVzdy makes the new element current, which is why GetAktualniPrvek right after it
    // returns the element to fill. Set indices follow the order of the table: KOD 0, SKRYTY 1,
    // Popis 2.
    Owned<TVlastnostiSloupcuMN> mn(new TVlastnostiSloupcuMN);
    const struct {
        const char* jmeno;
        int32_t sirka;
        bool viditelny;
    } sloupce[] = {{"KOD", 100, true}, {"SKRYTY", 50, false}, {"Popis", 60, true}};
    for (const auto& s : sloupce) {
        mn->SetNovyPrvekVzdy(QString::fromLatin1(s.jmeno));
        auto* v = dynamic_cast<TVlastnostiSloupcu*>(mn->GetAktualniPrvek());
        v->FNadpis = QString::fromLatin1(s.jmeno);
        v->FNazevProperty = QString::fromLatin1(s.jmeno);
        v->FSirka = s.sirka;
        v->FViditelny = s.viditelny;
    }
    return mn;
}

}  // namespace

TEST(ElementGridColumns, VisibleSettingsBecomeColumnsAndScaleWithTheWindow)
{
    Owned<TVlastnostiSloupcuMN> mn = TriSloupce();
    // The hidden SKRYTY is skipped, so Popis becomes grid column 1 while Nastaveni still points at
    // set element 2.
    const std::vector<TSloupecMrizky> sloupce = SloupceMrizky(mn.get());
    ASSERT_EQ(sloupce.size(), 2u);
    EXPECT_EQ(sloupce[0].Nadpis, "KOD");
    EXPECT_EQ(sloupce[0].Sirka, 100);
    EXPECT_EQ(sloupce[1].Nadpis, "Popis");
    EXPECT_EQ(sloupce[1].Nastaveni, mn->Get(2));

    // Widths scale by the new size over the old one: 100 × 1000 / 800 = 125 and 60 × 1000 / 800 =
    // 75.
    const std::vector<TSloupecMrizky> sirsi = SloupceMrizky(mn.get(), 800, 1000);
    EXPECT_EQ(sirsi[0].Sirka, 125);
    EXPECT_EQ(sirsi[1].Sirka, 75);
    // 60 × 1010 / 800 = 75.75.
    EXPECT_EQ(SloupceMrizky(mn.get(), 800, 1010)[1].Sirka, 76);
}

TEST(ElementGridColumns, ColumnOfAPropertyIgnoresCase)
{
    Owned<TVlastnostiSloupcuMN> mn = TriSloupce();
    mn->IndexujSe();
    struct Pripad {
        const char* jmeno;
        int32_t col;
    } pripady[] = {{"KOD", 0}, {"kod", 0}, {"POPIS", 1}, {"SKRYTY", -1}, {"NENI", -1}, {"", -1}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(ColDleProperty(mn.get(), QString::fromLatin1(p.jmeno)), p.col) << p.jmeno;
    EXPECT_EQ(ColDleProperty(nullptr, QStringLiteral("KOD")), -1);
}

// The stored colour for the field name is both returned and written back. Aqua goes to yellow, and
// yellow, white or no mark go to aqua. In every case the element is flagged as edited.
TEST(ElementGridMarks, DollarTurnsAquaYellowAndAnyOtherAquaAndMarksTheElementEdited)
{
    struct Pripad {
        TBarvaPole pred;  // 0: no mark
        TBarvaPole po;
    } pripady[] = {
        {BarvaModra, BarvaZluta},
        {BarvaZluta, BarvaModra},
        {BarvaBila, BarvaModra},
        {0, BarvaModra},
    };
    for (const Pripad& p : pripady) {
        Owned<TObecnyLesniPrvek> prvek(new TObecnyLesniPrvek);
        prvek->VlastnostiMNCreateKdyzNejsou();
        if (p.pred != 0)
            prvek->SetBarva(QStringLiteral("RId"), p.pred);
        EXPECT_EQ(PrepniZnackuPole(prvek.get(), QStringLiteral("RId")), p.po);
        EXPECT_EQ(prvek->GetBarva(QStringLiteral("RId")), p.po);
        EXPECT_TRUE(prvek->GetBylEditovan());
    }
}

TEST(ElementGridMarks, WindowsColoursBecomeScreenColours)
{
    // Results read as 0xRRGGBB: aqua 0x00FFFF, yellow 0xFFFF00, navy 0x000080. The colour for no
    // mark maps to light grey 0xE3E3E3.
    EXPECT_EQ(BarvaNaRgb(BarvaModra), 0x00FFFFu);
    EXPECT_EQ(BarvaNaRgb(BarvaZluta), 0xFFFF00u);
    EXPECT_EQ(BarvaNaRgb(BarvaNavy), 0x000080u);
    EXPECT_EQ(BarvaNaRgb(BarvaCervena), 0xFF0000u);
    EXPECT_EQ(BarvaNaRgb(BarvaBezZnacky), 0xE3E3E3u);
}

TEST(ElementGridText, MarkerSplitsLinesAndEachLineIsAlignedInTheCell)
{
    // The recording canvas at 10 points: 13-pixel cells, characters 6 wide,
    // lines 16 high.
    lhp::RecordingCanvas c;
    const QRect bunka(10, 20, 100, 40);
    // "@$&" starts a new line. The result is the y below the last line: 20 + 2 × 16 = 52, and the
    // second line sits at 20 + 16 = 36.
    EXPECT_EQ(VypisTextDoBunky(c, bunka, QStringLiteral("A@$&B"), naLevo), 20 + 2 * 16);
    ASSERT_EQ(c.Texts(), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(c.Items()[0].x, 10);
    EXPECT_EQ(c.Items()[1].y, 36);

    c.Clear();
    VypisTextDoBunky(c, bunka, QStringLiteral("AB"), naPravo);
    // "AB" is 2 × 6 = 12 wide, so it starts at 110 − 12 − 6 = 92.
    EXPECT_EQ(c.Items()[0].x, 110 - 12 - 6);  // ends one "I" before the right edge
    c.Clear();
    VypisTextDoBunky(c, bunka, QStringLiteral("AB"), uprostred);
    // Centred within the cell: (10 + 110 − 12) / 2 = 54.
    EXPECT_EQ(c.Items()[0].x, (10 + 110 - 12) / 2);
}

TEST(ElementGridText, TooLongTextShrinksTheFontNotBelowSevenPointsAndBreaksAtBlanks)
{
    lhp::RecordingCanvas c;
    c.font.size = 10;
    c.font.name = QStringLiteral("Arial CE");
    // 20 characters: 120 pixels at 10 points, 100 at 8 (11-pixel cells,
    // 5 wide), 80 at 7 (9-pixel cells, 4 wide) in a cell 90 wide.
    VypisTextDoBunky(c, QRect(0, 0, 90, 40), QStringLiteral("abcdefghijklmnopqrst"), naLevo);
    ASSERT_EQ(c.Items().size(), 1u);
    EXPECT_EQ(c.Items()[0].font.size, 7);
    // The shrunken size is used only for the drawn item. The canvas font's size and name are back
    // afterwards.
    EXPECT_EQ(c.font.size, 10);
    EXPECT_EQ(c.font.name, "Arial CE");

    // A line wider than the cell breaks at blanks, each part at the left
    // edge whatever the alignment.
    c.Clear();
    // At 7 points "aaaa bbbb cccc" is still 56 wide, more than 30, so it breaks into three
    // 24-pixel parts.
    VypisTextDoBunky(c, QRect(0, 0, 30, 60), QStringLiteral("aaaa bbbb cccc"), naPravo);
    EXPECT_EQ(c.Texts(), (std::vector<QString>{"aaaa", "bbbb", "cccc"}));
    for (const lhp::DrawnItem& i : c.Items())
        EXPECT_EQ(i.x, 0);
}

TEST(ElementGridStopwatch, ElapsedTimeIsHoursMinutesSecondsAndMilliseconds)
{
    struct Pripad {
        int64_t ms;
        const char* text;
    } pripady[] = {
        {(1 * 3600 + 2 * 60 + 3) * 1000LL + 4, "1:02:03,004"},
        {1250, "0:00:01,250"},
        {0, "0:00:00,000"},
        {(25 * 3600 + 59 * 60 + 59) * 1000LL + 999, "25:59:59,999"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(UplynulyCasText(p.ms), QString::fromLatin1(p.text));
}
