// Painting on real devices: the canvas on a QPainter, the page pictures of
// the previews (a QImage each) and the printers on paper and to a PDF file.
//
// Rules the back ends keep, beside the canvas contract of Canvas.h:
// - A font's pixel size is round(points × PPI / 72) of the device, set as the
//   QFont's pixel size (never its point size: pictures and printers report
//   different logical DPIs). It is the "absolute height" the page measure
//   reads. Text is measured and drawn with that one QFont on the one device,
//   so the width measured is the width drawn. Glyph advances are whole
//   pixels (full hinting), so n characters of Courier New are exactly n
//   character columns wide.
// - `TextOut(x, y)` puts the top-left corner of the text cell (advance width
//   × ascent + descent) at (x, y): Qt draws at the baseline, so the text is
//   drawn one ascent lower. Unless the brush is clear, the cell is first
//   filled with the brush colour (white by default), so a caption over a rule
//   hides the rule except under its glyphs.
// - Turned text is drawn by translating to the anchor and rotating there; it
//   keeps the canvas font's pixel size and leaves the canvas font unchanged.
// - Lines and fills are drawn without antialiasing, text with it. Pens wider
//   than one pixel have round caps and joins and are always solid; only a
//   1-pixel pen is dotted.
// - Faces: "Arial" and "Arial CE" are Liberation Sans, "Courier New" is
//   Liberation Mono (both metric-compatible), "MS Sans Serif" and "System"
//   the user-interface font; any other face is asked for by its name. The
//   character set is kept on the canvas font and has no effect.
// - A page picture has a fixed resolution (96 pixels per inch unless its
//   factory is told otherwise), never the screen's; it starts white, with the
//   canvas font Courier New 10.
// - A printer's canvas covers the printable area with the origin at its
//   corner; drawing outside a document is dropped, measuring works always.
// - Every back end needs a QGuiApplication (headless: QT_QPA_PLATFORM=offscreen).
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/canvas/Canvas.h"

class QPaintDevice;
class QPrinter;

namespace lhp {

// The installed face a canvas font name stands for.
QString MappedFamily(const QString& name);
// The QFont of a canvas font on a device of `ppi` pixels per inch.
QFont MappedFont(const CanvasFont& font, int ppi);
// The faces of the mapping that are not installed; empty when all are.
QStringList MissingMappedFonts();

// A canvas drawing through a QPainter on a paint device. Its resolution and
// drawable area are the device's.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPaintDevice& device);

    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    int FontPixelHeight() override;
    int PixelsPerInch() const override;

    void TextOut(int x, int y, const QString& text) override;
    void TextOutTurned(int x, int y, const QString& text, int escapement) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<QPoint>& points) override;
    void FillRect(const QRect& rect) override;
    void Rectangle(const QRect& rect) override;
    QRect ClipRect() const override;
    bool IsPrinter() const override { return printer_; }
    void Polygon(const std::vector<QPoint>& points) override;
    void PolyPolygon(const std::vector<QPoint>& points, const std::vector<int>& counts) override;
    // Reads the device's pixel where it is an image.
    uint32_t GetPixel(int x, int y) override;
    void SetPixel(int x, int y, uint32_t color) override;
    // Draws image bitmaps (below); other bitmaps are not drawn.
    void DrawBitmap(int x, int y, CanvasBitmap& bitmap) override;
    void StretchDrawBitmap(const QRect& target, CanvasBitmap& bitmap) override;

    // The painter, active on the device, that drawing goes through; null
    // drops drawing.
    void SetPainter(QPainter* painter);
    void SetPrinterCanvas(bool printer) { printer_ = printer; }
    // The QFont of the current canvas font on this device.
    const QFont& CurrentFont();

private:
    void DrawText(int x, int y, const QString& text, int escapement);
    QPen CurrentPen() const;
    QBrush CurrentBrush() const;

    QPaintDevice* device_;
    QPainter* painter_ = nullptr;
    bool printer_ = false;
    // The QFont made for `fontOf_` at `fontPpi_`.
    CanvasFont fontOf_;
    int fontPpi_ = 0;
    QFont font_;
};

// A page picture on a QImage.
class ImagePagePicture : public PagePicture {
public:
    ImagePagePicture(int width, int height, int ppi);
    Canvas& PictureCanvas() override { return canvas_; }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    // The picture as drawn so far.
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    PainterCanvas canvas_;
    QPainter painter_;
};

// A 24-bit bitmap on a QImage (RGB888) at 96 pixels per inch, white when
// made, drawn without antialiasing. Its painter is closed while its rows are
// reached, so raw access never races an active painter.
class ImageBitmap : public CanvasBitmap {
public:
    static constexpr int kPpi = 96;
    // `image` must be RGB888 and not null.
    explicit ImageBitmap(QImage image);
    ~ImageBitmap() override;
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    Canvas& BitmapCanvas() override { return canvas_; }
    void BeginRowAccess() override;
    uint8_t* ScanLine(int row) override;
    void EndRowAccess() override;
    const QImage& Image() const { return image_; }

    // The maker the program and the tests install: null when the QImage
    // cannot be made.
    static std::unique_ptr<CanvasBitmap> Make(int width, int height);

private:
    QImage image_;
    PainterCanvas canvas_;
    QPainter painter_;
};

// Makes QImage page pictures of a fixed resolution (the previews' 96 pixels
// per inch unless told otherwise).
class ImagePagePictureFactory : public PagePictureFactory {
public:
    static constexpr int kScreenPpi = 96;
    explicit ImagePagePictureFactory(int ppi = kScreenPpi) : ppi_(ppi) {}
    std::unique_ptr<PagePicture> NewPicture(int width, int height) override;

private:
    int ppi_;
};

// A printer on a QPrinter. `BeginDoc` throws EInOutError with a Czech
// message when the job cannot be opened. A spooling printer keeps the pages
// as recordings and hands the whole document to the device only at
// `EndDoc` (which then throws the same error when the device cannot take
// it); its aborted document never reaches the device.
class PainterPrinter : public Printer {
public:
    ~PainterPrinter() override;
    bool Printing() const override { return printing_; }
    PageOrientation Orientation() const override;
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

    // The device the printer set-up dialog works on.
    QPrinter& Device() { return *printer_; }
    const QPrinter& Device() const { return *printer_; }

protected:
    PainterPrinter(std::unique_ptr<QPrinter> printer, bool spool = false);
    // The message of a job that cannot be opened.
    virtual QString CannotBeginMessage() const = 0;
    // Takes back what an aborted document left, where the device allows.
    virtual void DiscardAborted() {}

private:
    // Spooling: a new recorded page with the painter on it.
    void StartRecordedPage();
    void CheckDeviceReady() const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    PainterCanvas canvas_;
    QString title_;
    bool printing_ = false;
    int page_ = 0;
    bool spool_ = false;
    std::vector<std::unique_ptr<QPicture>> pages_;
};

// The printer on paper: the system's default printer until the printer set-up
// dialog chooses another. It spools: the print system takes a job as soon as
// its device is closed and cannot be asked to drop it, so an aborted
// document must never have been opened there.
class PaperPrinter : public PainterPrinter {
public:
    PaperPrinter();

protected:
    QString CannotBeginMessage() const override;
};

// The printer to a PDF file: an A4 sheet at 600 pixels per inch whose
// printable area is inset 0.25 in on each side. An aborted document leaves
// no file.
class PdfPrinter : public PainterPrinter {
public:
    static constexpr int kPpi = 600;
    explicit PdfPrinter(const QString& file);
    const QString& File() const { return file_; }

protected:
    QString CannotBeginMessage() const override;
    void DiscardAborted() override;

private:
    QString file_;
};

}  // namespace lhp
