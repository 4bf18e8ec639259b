/*
 * Checks a canvas, a printer and a picture factory that record what is drawn instead of rendering
 * it. The canvas measures text from the font size and resolution alone and keeps each drawing call
 * together with the font, pen and brush in force at that moment. The printer adds page numbering,
 * orientation and document, abort and busy state on top of a recorded canvas. The factory is
 * installed through the global picture-factory setting and keeps each picture's recording after
 * the picture is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/canvas/RecordingCanvas.h"

using namespace lhp;

TEST(RecordingCanvas, FixedMetricsPerFontSizeAndDevice)
{
    struct Case {
        int ppi;
        int points;
        int cell, width, height;  // of one character
    } cases[] = {
        {96, 8, 11, 5, 13},  {96, 10, 13, 6, 16},  {96, 12, 16, 8, 20},
        {96, 14, 19, 9, 23}, {96, 18, 24, 12, 30}, {600, 10, 83, 41, 103},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(c.ppi);
        canvas.font.size = c.points;
        EXPECT_EQ(canvas.FontPixelHeight(), c.cell) << c.ppi << " " << c.points;
        EXPECT_EQ(canvas.TextWidth(QStringLiteral("0")), c.width) << c.ppi << " " << c.points;
        EXPECT_EQ(canvas.TextHeight(QStringLiteral("0")), c.height) << c.ppi << " " << c.points;
    }
    RecordingCanvas screen;
    // The default canvas measures like the 96 ppi, 10 pt row, 6 pixels a character: 7 characters
    // give 42, and "Základní" is 8 UTF-16 units, 48 pixels, where its 10 UTF-8 bytes would give
    // 60.
    EXPECT_EQ(screen.TextWidth(QStringLiteral("Tabulka")), 42);
    EXPECT_EQ(screen.TextWidth(QString::fromUtf8("Základní")), 48);  // UTF-16 units, not bytes
}

TEST(RecordingCanvas, KeepsEveryCallWithTheFontPenAndBrushInForce)
{
    RecordingCanvas canvas;
    canvas.font.name = QStringLiteral("Courier New");
    canvas.font.bold = true;
    canvas.TextOut(10, 20, QStringLiteral("LHC"));
    canvas.TextOutTurned(30, 40, QStringLiteral("nahoru"), 900);
    canvas.pen.width = 3;
    canvas.pen.style = PenStyle::Dot;
    canvas.MoveTo(0, 5);
    canvas.LineTo(100, 5);
    canvas.LineTo(100, 50);
    canvas.brush.color = 0xC0C0C0;
    canvas.FillRect(QRect(1, 2, 3, 4));

    const auto& items = canvas.Items();
    // MoveTo records nothing; each line item runs from the previous pen position to the new point,
    // so the second line starts where the first ended.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, QStringLiteral("LHC"));
    EXPECT_EQ(items[0].font.name, QStringLiteral("Courier New"));
    EXPECT_TRUE(items[0].font.bold);
    EXPECT_EQ(items[1].angle, 900);
    EXPECT_EQ(canvas.font.name, QStringLiteral("Courier New"));  // turned text leaves the font
    EXPECT_EQ((std::vector{items[2].x, items[2].y, items[2].x2, items[2].y2}), (std::vector{0, 5, 100, 5}));
    EXPECT_EQ((std::vector{items[3].x, items[3].y, items[3].x2, items[3].y2}), (std::vector{100, 5, 100, 50}));
    EXPECT_EQ(items[3].pen.width, 3);
    EXPECT_EQ(items[3].pen.style, PenStyle::Dot);
    EXPECT_EQ(items[4].kind, DrawnItem::Kind::Fill);
    EXPECT_EQ(items[4].brush.color, 0xC0C0C0u);
    EXPECT_FALSE(canvas.IsPrinter());
}

TEST(RecordingPrinter, DocumentsPagesOrientationAndTheBusyTest)
{
    RecordingPrinter printer;
    EXPECT_TRUE(printer.PrinterCanvas().IsPrinter());
    EXPECT_EQ(printer.PrinterCanvas().PixelsPerInch(), 600);
    EXPECT_EQ(printer.PrinterCanvas().ClipRect(), QRect(0, 0, 4960, 7016));
    // Landscape swaps the width and height of the clip rectangle.
    printer.SetOrientation(PageOrientation::Landscape);
    EXPECT_EQ(printer.PrinterCanvas().ClipRect(), QRect(0, 0, 7016, 4960));

    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    printer.SetOrientation(PageOrientation::Portrait);  // not while printing
    EXPECT_EQ(printer.Orientation(), PageOrientation::Landscape);
    // Items carry the page they were drawn on, and NewPage itself is recorded as an item between
    // the two pages.
    printer.PrinterCanvas().TextOut(0, 0, QStringLiteral("1"));
    printer.NewPage();
    printer.PrinterCanvas().TextOut(0, 0, QStringLiteral("2"));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Documents(), 1);
    const auto& items = printer.Recorded().Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].page, 1);
    EXPECT_EQ(items[1].kind, DrawnItem::Kind::NewPage);
    EXPECT_EQ(items[2].page, 2);

    // An aborted document counts in Aborted, not in Documents; SetBusy makes Printing report true
    // with no document open.
    printer.BeginDoc();
    printer.Abort();
    EXPECT_EQ(printer.Aborted(), 1);
    EXPECT_EQ(printer.Documents(), 1);
    printer.SetBusy(true);
    EXPECT_TRUE(printer.Printing());
}

TEST(RecordingPagePictureFactory, KeepsWhatWasDrawnAfterThePictureIsGone)
{
    auto factory = std::make_shared<RecordingPagePictureFactory>();
    // The factory is installed globally so CurrentPagePictureFactory hands it out; the shared
    // pointer kept here lets its records be read after it is uninstalled, and resetting to null
    // keeps later tests from drawing into it.
    SetPagePictureFactory(factory);
    {
        std::unique_ptr<PagePicture> picture = CurrentPagePictureFactory()->NewPicture(1152, 816);
        EXPECT_EQ(picture->PictureCanvas().ClipRect(), QRect(0, 0, 1152, 816));
        picture->PictureCanvas().TextOut(5, 6, QStringLiteral("strana"));
    }
    SetPagePictureFactory(nullptr);
    ASSERT_EQ(factory->Pictures().size(), 1u);
    EXPECT_EQ(factory->Pictures()[0].width, 1152);
    EXPECT_EQ(factory->Pictures()[0].canvas->Texts(), std::vector<QString>{QStringLiteral("strana")});
    EXPECT_EQ(CurrentPagePictureFactory(), nullptr);
}
