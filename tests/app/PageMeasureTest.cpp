/*
 * Tests of the page-measuring helpers, the turned-page canvas, text and number formatting, pens,
 * page pictures and the calibration grid, each drawn on a recording canvas whose recorded items
 * are then compared. TOMira turns inches and character cells into pixels and adds its margins, but
 * only after NastavMiru has read the canvas's pixels per inch and cell size; NastavOkraj before
 * that gives zero margins. Process-wide settings (the base line width, the page-picture factory,
 * the scale switches) are saved first and put back when the test's scope ends, so later tests see
 * them unchanged.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "app/Mira.h"
#include "platform/canvas/RecordingCanvas.h"
#include "tests/support/Scoped.h"

using lhp::DrawnItem;
using lhp::RecordingCanvas;

namespace {

constexpr double kPi = std::numbers::pi;

// A canvas whose font has the given pixels per inch (the recording canvas
// takes any).
RecordingCanvas CanvasAt(int ppi)
{
    return RecordingCanvas(ppi);
}

}  // namespace

TEST(PageMeasure, BeforeItsFontIsSetEveryPositionIsJustTheMargin)
{
    TOMira m;
    m.LOkraj = 30;
    m.HOkraj = 40;
    // With no font set the scale factors are still zero, so each conversion adds nothing to the
    // margin: Px(3.5) is 30 + 0 and Ry(7) is 40 + 0.
    EXPECT_EQ(m.Px(3.5), 30);
    EXPECT_EQ(m.Rx(12), 30);
    EXPECT_EQ(m.Py(2), 40);
    EXPECT_EQ(m.Ry(7), 40);
}

TEST(PageMeasure, FontSetsTheScaleAndKeepsTheMargins)
{
    RecordingCanvas canvas = CanvasAt(96);
    canvas.font.name = QStringLiteral("Courier New");
    canvas.font.size = 10;
    TOMira m;
    // The offsets are set here only so that the later NastavMiru can be seen clearing them.
    m.AbsCastSirky = 5;
    m.AbsCastVysky = 6;
    m.NastavOkraj(canvas, 1, 1);  // PPI still 0: margins 0
    EXPECT_EQ(m.LOkraj, 0);
    m.NastavMiru(canvas);
    m.NastavOkraj(canvas, 0.5, 0.25);
    canvas.font.size = 12;
    m.NastavMiru(canvas);  // a change of font keeps the margins, clears the offsets
    // The margins were worked out at 96 ppi before the font changed: 0.5 × 96 = 48 and 0.25 × 96 =
    // 24, and they stay as they were.
    EXPECT_EQ(m.LOkraj, 48);
    EXPECT_EQ(m.HOkraj, 24);
    EXPECT_EQ(m.AbsCastSirky, 0);
    EXPECT_EQ(m.KoefSirky, 8);
    EXPECT_EQ(m.KoefVysky, 16);
    EXPECT_EQ(m.PPI, 96);

    // Px and Py take inches × PPI plus the margin; Rx and Ry take character cells × KoefSirky or
    // KoefVysky plus the margin; the M forms give the same products without the margin, e.g.
    // Rx(10) = 10 × 8 + 48 and MRy(0.5) = 0.5 × 16.
    struct Case {
        const char* name;
        int got, expected;
    } cases[] = {
        {"Px(1)", m.Px(1), 96 + 48},    {"Py(1)", m.Py(1), 96 + 24},  {"Rx(10)", m.Rx(10), 80 + 48},
        {"Ry(2)", m.Ry(2), 32 + 24},    {"MPx(0.5)", m.MPx(0.5), 48}, {"MPy(2)", m.MPy(2), 192},
        {"MRx(2.5)", m.MRx(2.5), 20},   {"MRy(0.5)", m.MRy(0.5), 8},
        // halves to even: 96 × 1/64 = 1.5 → 2, 96 × 5/128 = 3.75 → 4, 96 × 1/192 = 0.5 → 0
        {"MPx(1/64)", m.MPx(1.0 / 64), 2}, {"MPx(5/128)", m.MPx(5.0 / 128), 4}, {"MPy(1/192)", m.MPy(1.0 / 192), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;

    // An odd PPI puts a half-inch margin at 0.5 × 101 = 50.5, so the margin shows the same
    // rounding of halves as MPx does.
    RecordingCanvas odd = CanvasAt(101);
    TOMira n;
    n.NastavMiru(odd);
    n.NastavOkraj(odd, 0.5, 0);
    EXPECT_EQ(n.LOkraj, 50);  // 50.5 rounds to even
}

TEST(TurnedPage, PointsTurnAboutTheCentresAndTextTurnsWithThePage)
{
    RecordingCanvas canvas;
    // Both centres at the origin: a turn of +π/2 takes (10, 0) to (0, −10), which with y growing
    // downward is upward on the page.
    TRCanvas quarter(canvas, kPi / 2, TRPoint{0, 0}, TRPoint{0, 0});
    TRPoint out;
    quarter.OtocBod(TRPoint{10, 0}, out);
    EXPECT_NEAR(out.x, 0, 1e-12);
    EXPECT_NEAR(out.y, -10, 1e-12);

    // The escapement is in tenths of a degree and is brought into 0 to 3599: −π/2 gives −900 +
    // 3600 = 2700, and −2.5π is −450°, which is 270° or 2700. The text sits on the centre, so its
    // x stays 100.
    struct Case {
        double angle;
        int escapement;
    } cases[] = {{0, 0}, {kPi / 2, 900}, {-kPi / 2, 2700}, {kPi, 1800}, {2 * kPi, 0}, {-2.5 * kPi, 2700}};
    for (const Case& c : cases) {
        canvas.Clear();
        TRCanvas rc(canvas, c.angle, TRPoint{100, 100}, TRPoint{100, 100});
        rc.TextOut(100, 100, QStringLiteral("x"));
        ASSERT_EQ(canvas.Items().size(), 1u);
        EXPECT_EQ(canvas.Items()[0].angle, c.escapement) << c.angle;
        EXPECT_EQ(canvas.Items()[0].x, 100);
    }

    canvas.Clear();
    // The point turns about the first centre and is then placed at the second: (10, 0) turned by
    // −π/2 is (0, 10), and shifted onto (0, 500) it is (0, 510). The page's 2700 plus the text's
    // own 900 makes 3600, which wraps to 0.
    TRCanvas rc(canvas, -kPi / 2, TRPoint{0, 0}, TRPoint{0, 500});
    TextOutOtocenyRC(rc, 10, 0, QStringLiteral("sloupec"), 900);
    ASSERT_EQ(canvas.Items().size(), 1u);
    EXPECT_EQ(canvas.Items()[0].angle, 0);  // 900 − 900
    EXPECT_EQ(QPoint(canvas.Items()[0].x, canvas.Items()[0].y), QPoint(0, 510));
}

TEST(TurnedPage, TheSecondConstructorDrawsAsThePlainCanvas)
{
    RecordingCanvas plain, through;
    // The constructor that takes only the canvas applies no turn, so each call must be recorded
    // item for item as the same call on the plain canvas.
    TRCanvas rc(through);
    plain.MoveTo(3, 4);
    plain.LineTo(50, 60);
    plain.Polyline({QPoint(1, 2), QPoint(3, 4)});
    plain.TextOut(7, 8, QStringLiteral("text"));
    rc.MoveTo(3, 4);
    rc.LineTo(50, 60);
    rc.PolyLine({QPoint(1, 2), QPoint(3, 4)});
    rc.TextOut(7, 8, QStringLiteral("text"));
    ASSERT_EQ(plain.Items().size(), through.Items().size());
    for (size_t i = 0; i < plain.Items().size(); ++i) {
        const DrawnItem& a = plain.Items()[i];
        const DrawnItem& b = through.Items()[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ((std::vector{a.x, a.y, a.x2, a.y2, a.angle}), (std::vector{b.x, b.y, b.x2, b.y2, b.angle}));
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.text, b.text);
    }
}

TEST(TextHelpers, RightAlignedCentredAndFormattedNumbers)
{
    RecordingCanvas canvas;  // Arial 10 at 96 ppi: 6 pixels a character
    // Each expected x is the right or centre point less the text's width at 6 pixels a character:
    // "abc" is 100 − 18 = 82; "   3,14" is 500 − 42 = 458; centred "2,3" is 100 − 18 / 2 = 91.
    // Reals are written with a decimal comma and halves go away from zero: −0.25 with one decimal
    // is "-0,3" and 2.25 is "2,3".
    struct Case {
        const char* name;
        std::function<void()> draw;
        QString text;
        int x;
    } cases[] = {
        {"right", [&] { TextOutVpravo(canvas, 100, 0, QStringLiteral("abc")); }, QStringLiteral("abc"), 82},
        {"integer mask 5", [&] { TextOutCeleVpravo(canvas, 100, 0, QStringLiteral("5"), 42); }, QStringLiteral("   42"), 70},
        {"integer no mask", [&] { TextOutCeleVpravo(canvas, 100, 0, QString(), 42); }, QStringLiteral("42"), 88},
        {"real 7.2", [&] { TextOutRealVpravo(canvas, 500, 100, QStringLiteral("7.2"), 3.14159); },
         QStringLiteral("   3,14"), 458},
        {"real halves away", [&] { TextOutRealVpravo(canvas, 100, 0, QStringLiteral("5.1"), -0.25); },
         QStringLiteral(" -0,3"), 70},
        {"centred trims", [&] { TextOutNaStred(canvas, 100, 0, QStringLiteral("  ab  ")); }, QStringLiteral("ab"), 94},
        {"centred integer", [&] { TextOutCeleNaStred(canvas, 100, 0, QStringLiteral("6"), 7); }, QStringLiteral("7"), 97},
        {"centred real", [&] { TextOutRealNaStred(canvas, 100, 0, QStringLiteral("8.1"), 2.25); },
         QStringLiteral("2,3"), 91},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        c.draw();
        ASSERT_EQ(canvas.Items().size(), 1u) << c.name;
        EXPECT_EQ(canvas.Items()[0].text, c.text) << c.name;
        EXPECT_EQ(canvas.Items()[0].x, c.x) << c.name;
    }

    // Centring halves the width toward zero: 7 pixels centred on 100 start at 97.
    canvas.Clear();
    canvas.font.size = 11;  // 15 pixels a cell, 7 a character
    TextOutNaStred(canvas, 100, 0, QStringLiteral("A"));
    EXPECT_EQ(canvas.Items()[0].x, 97);

    canvas.Clear();
    canvas.font.name = QStringLiteral("Courier New");
    // The font name is unchanged after the turned text, so the helper hands the canvas back with
    // the font it had.
    TextOutOtoceny(canvas, 5, 5, QStringLiteral("nahoru"), 900);
    EXPECT_EQ(canvas.Items()[0].angle, 900);
    EXPECT_EQ(canvas.font.name, QStringLiteral("Courier New"));
}

TEST(TextHelpers, MasksAsTheFormatWrites)
{
    // The masks read like printf widths: "5" pads on the left to five places, "-5" pads on the
    // right, "1" is widened to fit 12345, the sign counts inside the width ("  -42"), and ".3"
    // pads with zeros to three digits. For reals "8.2" is width 8 with two decimals, an empty mask
    // gives two decimals, and "4.0" rounds 2.5 away from zero to 3.
    struct Case {
        const char* mask;
        int value;
        const char* text;
    } cases[] = {{"5", 42, "   42"}, {"", 42, "42"}, {"-5", 42, "42   "}, {"1", 12345, "12345"},
                 {"5", -42, "  -42"}, {".3", 7, "007"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatMaskD(QString::fromLatin1(c.mask), c.value), QString::fromLatin1(c.text)) << c.mask;
    EXPECT_EQ(FormatMaskF(QStringLiteral("8.2"), 1234.5), QStringLiteral(" 1234,50"));
    EXPECT_EQ(FormatMaskF(QString(), 1.0), QStringLiteral("1,00"));
    EXPECT_EQ(FormatMaskF(QStringLiteral("4.0"), 2.5), QStringLiteral("   3"));
}

TEST(Pens, WidthsFollowTheBaseLineWidth)
{
    // ZakladniSirkaCary hands out a reference to one shared value, so it is saved here and put
    // back at scope exit.
    double& base = ZakladniSirkaCary();
    const double saved = base;
    lhp::test::AtScopeExit restore([&] { base = saved; });
    base = 9.6;  // 0.1 inch at 96 ppi
    lhp::CanvasPen pen;
    pen.style = lhp::PenStyle::Dot;
    struct Case {
        void (*set)(lhp::CanvasPen&);
        int width;
    } cases[] = {{NastavPeroTenke, 1}, {NastavPeroZakladni, 10}, {NastavPeroSilne, 19}, {NastavPeroNejsilnejsi, 38}};
    for (const Case& c : cases) {
        c.set(pen);
        EXPECT_EQ(pen.width, c.width);
        EXPECT_EQ(pen.style, lhp::PenStyle::Dot);  // width only
    }
}

TEST(PagePicture, ANewBlankPageOfEightAndAHalfByTwelveInches)
{
    auto factory = std::make_shared<lhp::RecordingPagePictureFactory>();
    lhp::SetPagePictureFactory(factory);
    lhp::test::AtScopeExit restore([] { lhp::SetPagePictureFactory(nullptr); });
    std::unique_ptr<lhp::PagePicture> picture;
    // At 96 ppi, 12 × 96 = 1152 and 8.5 × 96 = 816; true asks for the page lying on its long side.
    // The second call makes a new picture through the factory, so two are recorded.
    NovyObrazekStranky(picture, true);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(QSize(picture->Width(), picture->Height()), QSize(1152, 816));
    NovyObrazekStranky(picture, false);
    EXPECT_EQ(QSize(picture->Width(), picture->Height()), QSize(816, 1152));
    EXPECT_EQ(factory->Pictures().size(), 2u);
}

TEST(CalibrationGrid, DrawnOnlyWithItsSwitchAndPenRestored)
{
    TPrepinaceMeritka& p = PrepinaceMeritka();
    const TPrepinaceMeritka saved = p;
    lhp::test::AtScopeExit restore([&] { p = saved; });
    p.CBPalce = false;  // the inch grid alone
    RecordingCanvas canvas;
    canvas.font.name = QStringLiteral("Courier New");
    TOMira m;
    m.NastavMiru(canvas);
    m.NastavOkraj(canvas, 1, 1);
    canvas.pen.width = 4;
    // With the scale switch off the grid draws nothing and leaves the margins as NastavOkraj set
    // them, 1 × 96 = 96.
    m.Meritko(canvas);
    EXPECT_TRUE(canvas.Items().empty());
    EXPECT_EQ(m.LOkraj, 96);

    // Switched on, the grid draws from the page's edge, so the left margin is cleared to 0. It
    // draws with a pen of width 1 and then gives the canvas back its own width of 4.
    p.Meritko = true;
    m.Meritko(canvas);
    EXPECT_EQ(m.LOkraj, 0);
    EXPECT_EQ(canvas.pen.width, 4);
    int lines = 0, texts = 0;
    for (const DrawnItem& i : canvas.Items()) {
        lines += i.kind == DrawnItem::Kind::Line;
        texts += i.kind == DrawnItem::Kind::Text;
    }
    EXPECT_EQ(lines, 10 + 13);     // inch grid
    EXPECT_EQ(texts, 100 + 1 + 80);  // column digits, ruler, row numbers
    EXPECT_EQ(canvas.Items()[0].pen.width, 1);
}
