// Drawing surfaces of the printed and previewed tables, without a display.
//
// Rules callers rely on:
// - Coordinates are device pixels, origin at the top-left corner of the
//   drawable area; `TextOut(x, y)` places the text's cell with its top-left
//   corner at (x, y), as the tables' painters expect.
// - The current font, pen and brush are plain values owned by the canvas;
//   changing them never draws. A font's size is in points; its pixel size on
//   the device ("absolute height") is `FontPixelHeight`.
// - Turned text (`TextOutTurned`) leaves the canvas font as it was.
// - `IsPrinter` is true only for a printer's canvas: painters number pages
//   differently on paper.
// - The recording canvas has fixed metrics, so what is drawn can be checked
//   without fonts: s = round(points × PPI / 72) pixels per character cell
//   height, every UTF-16 unit s div 2 wide, `TextHeight` s + s div 4.
// - A font's `escapement` (tenths of a degree, counter-clockwise) turns every
//   `TextOut` until the font is replaced; `TextOutTurned` overrides it once.
// - Polygons and poly-polygons are filled by the even-odd rule: a ring inside
//   another is a hole. Colours are 0xRRGGBB; `GetPixel` outside the surface
//   answers kInvalidColor.
// - Bitmaps are 24 bits per pixel (3 bytes a pixel, no padding read); their
//   rows are reached only between `BeginRowAccess` and `EndRowAccess`, while
//   nothing draws on the bitmap.
//
// Back ends on a real painter live in a library of their own that only the
// program and the report windows link.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lhp {

struct CanvasFont {
    QString name = QStringLiteral("Arial");
    int size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 1;  // recorded only (238: Central European)
    int escapement = 0;  // tenths of a degree, counter-clockwise
    uint32_t color = 0x000000;  // of the text, 0xRRGGBB
    bool operator==(const CanvasFont&) const = default;
};

enum class PenStyle { Solid, Dot };

struct CanvasPen {
    int width = 1;  // device pixels
    PenStyle style = PenStyle::Solid;
    uint32_t color = 0x000000;  // 0xRRGGBB
    bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
    uint32_t color = 0xFFFFFF;
    bool clear = false;  // no fill
    bool operator==(const CanvasBrush&) const = default;
};

class CanvasBitmap;

inline constexpr uint32_t kInvalidColor = 0xFFFFFFFF;

class Canvas {
public:
    virtual ~Canvas() = default;

    CanvasFont font;
    CanvasPen pen;
    CanvasBrush brush;

    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    // The current font's pixel size on this device.
    virtual int FontPixelHeight() = 0;
    // Pixels per inch of the device (the font's, as the painters measure).
    virtual int PixelsPerInch() const = 0;

    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Text in the current font turned counter-clockwise about (x, y) by
    // `escapement` tenths of a degree (900: the text reads upwards).
    virtual void TextOutTurned(int x, int y, const QString& text, int escapement) = 0;
    virtual void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const std::vector<QPoint>& points) = 0;
    // Fills the rectangle with the brush, without an outline.
    virtual void FillRect(const QRect& rect) = 0;
    // Outline with the pen, inside filled with the brush.
    virtual void Rectangle(const QRect& rect) = 0;
    // The area drawing reaches; a printer's is its printable area.
    virtual QRect ClipRect() const = 0;
    virtual bool IsPrinter() const { return false; }

    // Outline with the pen, inside filled with the brush (even-odd).
    // (The surfaces of the tables need none of these: by default they draw
    // nothing and read no pixel.)
    virtual void Polygon(const std::vector<QPoint>&) {}
    // Rings one after the other, `counts` points each, filled together by
    // the even-odd rule and outlined with the pen.
    virtual void PolyPolygon(const std::vector<QPoint>&, const std::vector<int>&) {}
    virtual uint32_t GetPixel(int, int) { return kInvalidColor; }
    virtual void SetPixel(int, int, uint32_t) {}
    // The bitmap unscaled with its top-left corner at (x, y).
    virtual void DrawBitmap(int, int, CanvasBitmap&) {}
    // The whole bitmap stretched into the rectangle.
    virtual void StretchDrawBitmap(const QRect&, CanvasBitmap&) {}

    QPoint PenPos() const { return penPos_; }

protected:
    QPoint penPos_;
};

// A 24-bit memory bitmap with a canvas of its own.
class CanvasBitmap {
public:
    virtual ~CanvasBitmap() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual Canvas& BitmapCanvas() = 0;
    // Raw rows: Width() × 3 bytes each, valid until EndRowAccess.
    virtual void BeginRowAccess() = 0;
    virtual uint8_t* ScanLine(int row) = 0;
    virtual void EndRowAccess() = 0;
};

// Makes a bitmap of the given size; null when it cannot be made.
using BitmapMaker = std::function<std::unique_ptr<CanvasBitmap>(int width, int height)>;
// The maker the devices use; empty until the program or a test sets one.
const BitmapMaker& CurrentBitmapMaker();
// Installs a maker; returns the previous one.
BitmapMaker SetBitmapMaker(BitmapMaker maker);

enum class PageOrientation { Portrait, Landscape };

// The one printer the program prints on. A document runs from `BeginDoc`
// to `EndDoc` (or `Abort`); `Printing` is true in between. Pages are
// numbered from 1 as they begin.
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool Printing() const = 0;
    virtual PageOrientation Orientation() const = 0;
    // Ignored while a document is printing.
    virtual void SetOrientation(PageOrientation orientation) = 0;
    virtual void SetTitle(const QString& title) = 0;
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    virtual Canvas& PrinterCanvas() = 0;
    virtual int PageNumber() const = 0;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
};

// A page picture of the previews: a blank page-sized image with a canvas.
class PagePicture {
public:
    virtual ~PagePicture() = default;
    virtual Canvas& PictureCanvas() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class PagePictureFactory {
public:
    virtual ~PagePictureFactory() = default;
    virtual std::unique_ptr<PagePicture> NewPicture(int width, int height) = 0;
};

// The factory the previews use; null until the program or a test sets one.
PagePictureFactory* CurrentPagePictureFactory();
void SetPagePictureFactory(std::shared_ptr<PagePictureFactory> factory);

// The printer the program prints on; null until the program or a test sets one.
Printer* CurrentPrinter();
void SetPrinter(std::shared_ptr<Printer> printer);

}  // namespace lhp
