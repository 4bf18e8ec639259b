// The recording canvas, printer and page-picture factory: every drawing call
// is kept in device pixels with the font, pen and brush in force, and text is
// measured with fixed metrics (see Canvas.h), so tests check what a painter
// drew without fonts or a display.
#pragma once

#include "platform/canvas/Canvas.h"

namespace lhp {

struct DrawnItem {
    enum class Kind { Text, Line, Polyline, Fill, Rectangle, NewPage, Polygon, PolyPolygon, Pixel, Bitmap };
    Kind kind = Kind::Text;
    // Text: the text, its anchor, the font and the escapement (tenths of a degree).
    QString text;
    int x = 0, y = 0;
    CanvasFont font;
    int angle = 0;
    // Lines: from (x, y) to (x2, y2), or the polyline's points; the pen.
    int x2 = 0, y2 = 0;
    std::vector<QPoint> points;
    CanvasPen pen;
    // Polygons: the points as above; a poly-polygon's point count per ring.
    std::vector<int> counts;
    // Pixels: (x, y) and the colour set.
    uint32_t color = 0;
    // Fills and rectangles; a bitmap's target rectangle.
    QRect rect;
    CanvasBrush brush;
    int page = 0;  // the printer's page number, 0 on a picture
};

class RecordingCanvas : public Canvas {
public:
    static constexpr int kScreenPpi = 96;
    static constexpr int kPrinterPpi = 600;

    explicit RecordingCanvas(int ppi = kScreenPpi, QRect clip = QRect(0, 0, 816, 1152));

    // The fixed metrics.
    static int CellSize(int points, int ppi);
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    int FontPixelHeight() override;
    int PixelsPerInch() const override { return ppi_; }

    void TextOut(int x, int y, const QString& text) override;
    void TextOutTurned(int x, int y, const QString& text, int escapement) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<QPoint>& points) override;
    void FillRect(const QRect& rect) override;
    void Rectangle(const QRect& rect) override;
    QRect ClipRect() const override { return clip_; }
    bool IsPrinter() const override { return printer_; }
    void Polygon(const std::vector<QPoint>& points) override;
    void PolyPolygon(const std::vector<QPoint>& points, const std::vector<int>& counts) override;
    // Answers the colour last set at the pixel, white where none was.
    uint32_t GetPixel(int x, int y) override;
    void SetPixel(int x, int y, uint32_t color) override;
    void DrawBitmap(int x, int y, CanvasBitmap& bitmap) override;
    void StretchDrawBitmap(const QRect& target, CanvasBitmap& bitmap) override;

    const std::vector<DrawnItem>& Items() const { return items_; }
    // The texts drawn, in order.
    std::vector<QString> Texts() const;
    void Clear() { items_.clear(); }

    // Used by the recording printer.
    void SetPrinterCanvas(bool printer) { printer_ = printer; }
    void SetClip(QRect clip) { clip_ = clip; }
    void SetPage(int page) { page_ = page; }
    void AddNewPage();

private:
    DrawnItem Item(DrawnItem::Kind kind) const;
    int ppi_;
    QRect clip_;
    bool printer_ = false;
    int page_ = 0;
    std::vector<DrawnItem> items_;
};

// A printer at 600 pixels per inch whose printable area is an A4 sheet
// (4960 × 7016 pixels, swapped in landscape), origin at its corner. It can be
// made busy (printing another job) for the callers' busy test.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter();
    bool Printing() const override { return printing_ || busy_; }
    PageOrientation Orientation() const override { return orientation_; }
    void SetOrientation(PageOrientation orientation) override;
    void SetTitle(const QString& title) override { title_ = title; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    Canvas& PrinterCanvas() override { return canvas_; }
    int PageNumber() const override { return page_; }
    int PageWidth() const override;
    int PageHeight() const override;

    RecordingCanvas& Recorded() { return canvas_; }
    const QString& Title() const { return title_; }
    void SetBusy(bool busy) { busy_ = busy; }
    int Documents() const { return documents_; }   // ended with EndDoc
    int Aborted() const { return aborted_; }

private:
    RecordingCanvas canvas_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    QString title_;
    bool printing_ = false;
    bool busy_ = false;
    int page_ = 0;
    int documents_ = 0;
    int aborted_ = 0;
};

class RecordingPagePicture : public PagePicture {
public:
    RecordingPagePicture(int width, int height);
    Canvas& PictureCanvas() override { return *canvas_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    const std::shared_ptr<RecordingCanvas>& Recorded() const { return canvas_; }

private:
    int width_, height_;
    std::shared_ptr<RecordingCanvas> canvas_;
};

// Makes recording pictures and keeps what was drawn on each, in order, also
// after the picture itself is gone.
class RecordingPagePictureFactory : public PagePictureFactory {
public:
    struct Made {
        int width = 0, height = 0;
        std::shared_ptr<RecordingCanvas> canvas;
    };
    std::unique_ptr<PagePicture> NewPicture(int width, int height) override;
    const std::vector<Made>& Pictures() const { return made_; }

private:
    std::vector<Made> made_;
};

}  // namespace lhp
