// Page pictures with real fonts: resolution, font faces and sizes, text
// placement (turned too), the opaque text cell, pens and fills.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontDatabase>

#include "platform/paint/PainterCanvas.h"
#include "tests/platform_paint/PaintTestSupport.h"

using namespace lhp;
using lhp::test::DarkBounds;
using lhp::test::IsDark;

namespace {

class PagePictureTest : public lhp::test::WithMappedFonts {
protected:
    // A letter-sized preview page, as the previews ask for it.
    std::unique_ptr<ImagePagePicture> NewPage(int ppi = ImagePagePictureFactory::kScreenPpi)
    {
        // The page comes from the image factory at the given resolution; the static_cast relies on
        // that factory creating ImagePagePicture objects, so the tests can read the image.
        std::unique_ptr<PagePicture> picture = ImagePagePictureFactory(ppi).NewPicture(816, 1152);
        return std::unique_ptr<ImagePagePicture>(static_cast<ImagePagePicture*>(picture.release()));
    }
};

}  // namespace

TEST_F(PagePictureTest, NewPageIsBlankAtAFixedResolutionWithCourierNew10)
{
    struct Case {
        int ppi;
        int dotsPerMetre;
    } cases[] = {{96, 3780}, {300, 11811}};
    for (const Case& c : cases) {
        auto page = NewPage(c.ppi);
        const QImage& image = page->Image();
        EXPECT_EQ(image.logicalDpiX(), c.ppi);
        EXPECT_EQ(image.logicalDpiY(), c.ppi);
        EXPECT_EQ(image.dotsPerMeterX(), c.dotsPerMetre);
        EXPECT_EQ(image.dotsPerMeterY(), c.dotsPerMetre);
        Canvas& canvas = page->PictureCanvas();
        EXPECT_EQ(canvas.PixelsPerInch(), c.ppi);
        EXPECT_EQ(canvas.ClipRect(), QRect(0, 0, 816, 1152));
        EXPECT_FALSE(canvas.IsPrinter());
        CanvasFont courier;
        courier.name = QStringLiteral("Courier New");
        // A new page's font equals a default CanvasFont with only the name set to Courier New, so
        // size, bold and the rest are at their defaults.
        EXPECT_EQ(canvas.font, courier);
        // A null dark box means no dark pixel anywhere: the page starts white.
        EXPECT_TRUE(DarkBounds(image).isNull());
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
}

TEST_F(PagePictureTest, FacesMapToMetricCompatibleFonts)
{
    // The family Qt resolves for the system's general font; faces with no metric-compatible
    // counterpart are expected to map to it.
    const QString ui = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    struct Case {
        const char* name;
        QString family;
        bool monospaced;
    } cases[] = {
        {"Arial", QStringLiteral("Liberation Sans"), false},
        {"Arial CE", QStringLiteral("Liberation Sans"), false},
        {"Courier New", QStringLiteral("Liberation Mono"), true},
        {"courier new", QStringLiteral("Liberation Mono"), true},
        {"MS Sans Serif", ui, false},
        {"System", ui, false},
    };
    auto page = NewPage();
    Canvas& canvas = page->PictureCanvas();
    for (const Case& c : cases) {
        canvas.font.name = QLatin1String(c.name);
        const QFont font = MappedFont(canvas.font, 96);
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.name;
        // Monospaced faces give four narrow and four wide letters the same advance, and the
        // Liberation proportional face gives the narrow ones less; the system fallback is not
        // measured, as its family varies.
        if (c.monospaced) {
            EXPECT_EQ(canvas.TextWidth(QStringLiteral("iiii")), canvas.TextWidth(QStringLiteral("WWWW"))) << c.name;
        } else if (c.family.startsWith(QLatin1String("Liberation"))) {
            EXPECT_LT(canvas.TextWidth(QStringLiteral("iiii")), canvas.TextWidth(QStringLiteral("WWWW"))) << c.name;
        }
    }
}

TEST_F(PagePictureTest, FontPixelSizeIsTheRoundedPointSizeAtTheDevicesResolution)
{
    struct Case {
        int ppi;
        int points;
        int pixels;
    } cases[] = {{96, 8, 11}, {96, 10, 13}, {96, 12, 16}, {96, 14, 19}, {96, 18, 24}, {300, 10, 42}};
    for (const Case& c : cases) {
        auto page = NewPage(c.ppi);
        auto& canvas = static_cast<PainterCanvas&>(page->PictureCanvas());
        canvas.font.name = QStringLiteral("Arial");
        canvas.font.size = c.points;
        EXPECT_EQ(canvas.FontPixelHeight(), c.pixels) << c.ppi << " " << c.points;
        // The font the canvas draws with reports the same pixel size, so measuring and drawing
        // agree.
        EXPECT_EQ(QFontInfo(canvas.CurrentFont()).pixelSize(), c.pixels) << c.ppi << " " << c.points;
        // The cell holds the ascent and descent: taller than the font's pixel size.
        EXPECT_GT(canvas.TextHeight(QStringLiteral("Kg")), c.pixels) << c.ppi << " " << c.points;
    }
}

TEST_F(PagePictureTest, CharacterColumnsAddUpOnPicturesAndPaper)
{
    // The tables place text in columns of the width of "0": a string of n
    // characters must be n columns wide, measured and drawn.
    const QString zeros(40, QLatin1Char('0'));
    auto page = NewPage();
    // Only the printer's canvas is measured here; no document is begun.
    PdfPrinter printer(QStringLiteral("unused.pdf"));
    for (const char* face : {"Courier New", "Arial"}) {
        for (Canvas* canvas : {&page->PictureCanvas(), &printer.PrinterCanvas()}) {
            canvas->font.name = QLatin1String(face);
            canvas->font.size = 10;
            // Both faces on both devices, whatever their resolutions: even for the proportional
            // Arial, 40 zeros must measure exactly 40 times one.
            const int column = canvas->TextWidth(QStringLiteral("0"));
            EXPECT_EQ(canvas->TextWidth(zeros), 40 * column) << face << " " << canvas->PixelsPerInch();
        }
    }
    Canvas& canvas = page->PictureCanvas();
    canvas.font.name = QStringLiteral("Courier New");
    const int column = canvas.TextWidth(QStringLiteral("0"));
    canvas.TextOut(10, 10, zeros);
    // DarkBounds gives the box of dark pixels, so its right edge is where the last zero's ink
    // ends, which for text at x = 10 must fall between 10 + 39 and 10 + 40 column widths.
    const QRect dark = DarkBounds(page->Image());
    EXPECT_GT(dark.right(), 10 + 39 * column);  // the last glyph in the last column
    EXPECT_LT(dark.right(), 10 + 40 * column);
}

TEST_F(PagePictureTest, TextLiesInItsCellTurnedAboutTheAnchor)
{
    // The cell of width w (advance) and height h (text height) with its
    // top-left corner at the anchor, turned counter-clockwise.
    const QString text = QStringLiteral("Kategorie");
    const int x = 100, y = 200;
    for (int escapement : {0, 900, 1800, 2700}) {
        auto page = NewPage();
        Canvas& canvas = page->PictureCanvas();
        canvas.font.name = QStringLiteral("Arial");
        canvas.font.size = 10;
        canvas.font.bold = true;
        const CanvasFont before = canvas.font;
        const int w = canvas.TextWidth(text);
        const int h = canvas.TextHeight(text);
        // Both corners are included, so each box is one pixel wider and taller than w by h; for
        // 900 the text runs upward from the anchor, spanning x to x + h across and y - w to y
        // along the base line.
        QRect cell;  // inclusive bounds
        switch (escapement) {
        case 0: cell = QRect(QPoint(x, y), QPoint(x + w, y + h)); break;
        case 900: cell = QRect(QPoint(x, y - w), QPoint(x + h, y)); break;
        case 1800: cell = QRect(QPoint(x - w, y - h), QPoint(x, y)); break;
        case 2700: cell = QRect(QPoint(x - h, y), QPoint(x, y + w)); break;
        }
        if (escapement == 0)
            canvas.TextOut(x, y, text);
        else
            canvas.TextOutTurned(x, y, text, escapement);
        const QRect dark = DarkBounds(page->Image());
        ASSERT_FALSE(dark.isNull()) << escapement;
        EXPECT_TRUE(cell.contains(dark)) << escapement << ": " << dark.x() << "," << dark.y() << " " << dark.width()
                                         << "x" << dark.height();
        // The glyphs run along the turned base line, most of the advance long.
        const bool upright = escapement % 1800 == 0;
        // Along the base line the ink must cover more than three quarters of the advance, across
        // it no more than the text height.
        EXPECT_GT(upright ? dark.width() : dark.height(), w * 3 / 4) << escapement;
        EXPECT_LT(upright ? dark.height() : dark.width(), h + 1) << escapement;
        // Turned output leaves the canvas font as it was, so the escapement does not stay in it.
        EXPECT_EQ(canvas.font, before) << escapement;
    }
}

// Each case draws a rule through the text row, then the text, and compares it with a page holding
// the text alone: with an opaque brush the text cell paints over the rule, so inside it only the
// glyphs stay dark; with a clear brush the rule stays whole.
TEST_F(PagePictureTest, TextCellHidesARuleExceptUnderTheGlyphs)
{
    const QString text = QStringLiteral("Kategorie lesa");
    const int x = 100, y = 200;
    struct Case {
        bool clearBrush;
        bool ruleHidden;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        auto glyphsOnly = NewPage();
        auto page = NewPage();
        for (auto* p : {glyphsOnly.get(), page.get()}) {
            p->PictureCanvas().font.name = QStringLiteral("Arial");
            p->PictureCanvas().brush.clear = c.clearBrush;
        }
        Canvas& canvas = page->PictureCanvas();
        const int w = canvas.TextWidth(text);
        const int ruleY = y + canvas.TextHeight(text) / 2;  // through the letters' bodies
        canvas.MoveTo(50, ruleY);
        canvas.LineTo(400, ruleY);
        canvas.TextOut(x, y, text);
        glyphsOnly->PictureCanvas().TextOut(x, y, text);

        // broken counts light rule pixels outside the cell, which must be none; erased counts
        // light pixels inside it; differing counts pixels inside that differ from the text-only
        // page.
        int erased = 0, differing = 0, broken = 0;
        for (int px = 50; px < 400; ++px) {
            const bool dark = IsDark(page->Image().pixel(px, ruleY));
            if (px < x || px >= x + w) {
                broken += !dark;
                continue;
            }
            erased += !dark;
            if (c.ruleHidden)
                differing += dark != IsDark(glyphsOnly->Image().pixel(px, ruleY));
        }
        EXPECT_EQ(broken, 0) << "the rule outside the cell stays";
        EXPECT_EQ(differing, 0) << "inside the cell only the glyphs are dark";
        // With the opaque cell more than a third of its width shows light gaps between glyphs;
        // with a clear brush the rule inside the cell is unbroken.
        if (c.ruleHidden)
            EXPECT_GT(erased, w / 3);
        else
            EXPECT_EQ(erased, 0);
    }
}

TEST_F(PagePictureTest, PensDrawSolidOrDottedWithRoundEndsWhenWide)
{
    struct Case {
        int width;
        PenStyle style;
        int thickness;
        bool gaps;
    } cases[] = {
        {1, PenStyle::Solid, 1, false},
        {1, PenStyle::Dot, 1, true},
        {3, PenStyle::Solid, 3, false},
        {3, PenStyle::Dot, 3, false},  // only 1-pixel pens are dotted
        {7, PenStyle::Solid, 7, false},
    };
    const int y = 100, from = 20, to = 300;
    for (const Case& c : cases) {
        auto page = NewPage();
        Canvas& canvas = page->PictureCanvas();
        canvas.pen.width = c.width;
        canvas.pen.style = c.style;
        canvas.MoveTo(from, y);
        canvas.LineTo(to, y);
        // After LineTo the pen position is the end point drawn to.
        EXPECT_EQ(canvas.PenPos(), QPoint(to, y));
        const QImage& image = page->Image();
        // A strip 4 pixels wide at x = 150 measures the line's thickness and is wide enough to
        // take in a dot of the dotted pen.
        const QRect across = DarkBounds(image, QRect(150, 0, 4, 200));  // a dot among them
        EXPECT_EQ(across.height(), c.thickness) << c.width << " " << across.y();
        int gaps = 0;
        // Gaps are light pixels along the line's own row; only the 1-pixel dotted pen may have
        // any, since the 3-pixel dotted pen is drawn solid.
        for (int x = from; x < to; ++x)
            gaps += !IsDark(image.pixel(x, y));
        EXPECT_EQ(gaps > 0, c.gaps) << c.width;
        if (c.width >= 7) {
            // A round end: beyond the end point on the line, not in the corner.
            const int r = c.width / 2;
            EXPECT_TRUE(IsDark(image.pixel(to + r - 1, y)));
            EXPECT_FALSE(IsDark(image.pixel(to + r - 1, y - r)));
        }
    }
}

// FillRect paints only the brush, and nothing when the brush is clear; Rectangle draws a black
// outline on the rectangle's own edge pixels and fills inside with the brush unless it is clear.
// For QRect(10, 20, 30, 40) the checked pixels are the corners (10, 20) and (39, 59), the centre
// (24, 39), and (40, 60) and (9, 19) just outside, which stay white; 0xFF0000 shows as red, so
// colours are given as 0xRRGGBB.
TEST_F(PagePictureTest, FillsAndRectanglesStayOnTheirPixels)
{
    struct Case {
        bool rectangle;
        bool clearBrush;
        QRgb corner, inside;
    } cases[] = {
        {false, false, qRgb(255, 0, 0), qRgb(255, 0, 0)},
        {false, true, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {true, false, qRgb(0, 0, 0), qRgb(255, 0, 0)},
        {true, true, qRgb(0, 0, 0), qRgb(255, 255, 255)},
    };
    const QRect rect(10, 20, 30, 40);
    for (const Case& c : cases) {
        auto page = NewPage();
        Canvas& canvas = page->PictureCanvas();
        canvas.brush.color = 0xFF0000;
        canvas.brush.clear = c.clearBrush;
        if (c.rectangle)
            canvas.Rectangle(rect);
        else
            canvas.FillRect(rect);
        const QImage& image = page->Image();
        EXPECT_EQ(image.pixel(rect.topLeft()), c.corner) << c.rectangle << c.clearBrush;
        EXPECT_EQ(image.pixel(rect.bottomRight()), c.corner) << c.rectangle << c.clearBrush;
        EXPECT_EQ(image.pixel(rect.center()), c.inside) << c.rectangle << c.clearBrush;
        EXPECT_EQ(image.pixel(rect.bottomRight() + QPoint(1, 1)), qRgb(255, 255, 255)) << c.rectangle << c.clearBrush;
        EXPECT_EQ(image.pixel(rect.topLeft() - QPoint(1, 1)), qRgb(255, 255, 255)) << c.rectangle << c.clearBrush;
    }
}
