// The recording canvas with its fixed metrics, the recording printer and the
// recording page pictures.
#include "platform/canvas/RecordingCanvas.h"

#include <cmath>
#include <utility>

namespace lhp {

namespace {

// Function-local statics are made on first use, so setters and getters called before main or from
// tests see the same slot.
std::shared_ptr<PagePictureFactory>& FactorySlot()
{
    static std::shared_ptr<PagePictureFactory> factory;
    return factory;
}

std::shared_ptr<Printer>& PrinterSlot()
{
    static std::shared_ptr<Printer> printer;
    return printer;
}

BitmapMaker& BitmapMakerSlot()
{
    static BitmapMaker maker;
    return maker;
}

// An A4 sheet at 600 pixels per inch.
constexpr int kA4Width = 4960;
constexpr int kA4Height = 7016;

}  // namespace

const BitmapMaker& CurrentBitmapMaker()
{
    return BitmapMakerSlot();
}

BitmapMaker SetBitmapMaker(BitmapMaker maker)
{
    // Hands back the maker it replaced, so a test can put it back when it is done.
    return std::exchange(BitmapMakerSlot(), std::move(maker));
}

PagePictureFactory* CurrentPagePictureFactory()
{
    return FactorySlot().get();
}

void SetPagePictureFactory(std::shared_ptr<PagePictureFactory> factory)
{
    // Passing null empties the slot, and the getter answers null again.
    FactorySlot() = std::move(factory);
}

Printer* CurrentPrinter()
{
    return PrinterSlot().get();
}

void SetPrinter(std::shared_ptr<Printer> printer)
{
    PrinterSlot() = std::move(printer);
}

RecordingCanvas::RecordingCanvas(int ppi, QRect clip)
    : ppi_(ppi)
    , clip_(clip)
{
}

int RecordingCanvas::CellSize(int points, int ppi)
{
    // std::nearbyint rounds in the current rounding mode, which is to-nearest by default. For
    // example, 10 points at 600 ppi gives 83.33, so the cell is 83.
    return static_cast<int>(std::nearbyint(static_cast<double>(points) * ppi / 72.0));
}

int RecordingCanvas::TextWidth(const QString& text)
{
    // The cell is halved before multiplying. With an 83-pixel cell each UTF-16 unit is 41 wide, so
    // "abc" measures 123 and an empty text measures 0.
    return static_cast<int>(text.size()) * (CellSize(font.size, ppi_) / 2);
}

int RecordingCanvas::TextHeight(const QString&)
{
    const int s = CellSize(font.size, ppi_);
    // The text itself is ignored. An 83-pixel cell gives a height of 83 + 20 = 103.
    return s + s / 4;
}

int RecordingCanvas::FontPixelHeight()
{
    return CellSize(font.size, ppi_);
}

// Copies the font, pen, brush and page as they are now, so later changes to them do not alter
// items already recorded.
DrawnItem RecordingCanvas::Item(DrawnItem::Kind kind) const
{
    DrawnItem item;
    item.kind = kind;
    item.font = font;
    item.pen = pen;
    item.brush = brush;
    item.page = page_;
    return item;
}

void RecordingCanvas::TextOut(int x, int y, const QString& text)
{
    // Passes the font's escapement along, so plain and turned output are recorded alike.
    TextOutTurned(x, y, text, font.escapement);
}

void RecordingCanvas::TextOutTurned(int x, int y, const QString& text, int escapement)
{
    DrawnItem item = Item(DrawnItem::Kind::Text);
    item.text = text;
    item.x = x;
    item.y = y;
    item.angle = escapement;
    items_.push_back(std::move(item));
    // Only unturned text moves the pen, to the end of the text on the same line. Turned text
    // leaves it where it was.
    if (escapement == 0)
        penPos_ = QPoint(x + TextWidth(text), y);  // as a text output moves the pen
}

void RecordingCanvas::LineTo(int x, int y)
{
    // The segment starts at the pen position left by MoveTo, an earlier LineTo or unturned text.
    // Moving the pen to the end afterwards lets chained calls record connected segments.
    DrawnItem item = Item(DrawnItem::Kind::Line);
    item.x = penPos_.x();
    item.y = penPos_.y();
    item.x2 = x;
    item.y2 = y;
    items_.push_back(std::move(item));
    penPos_ = QPoint(x, y);
}

void RecordingCanvas::Polyline(const std::vector<QPoint>& points)
{
    DrawnItem item = Item(DrawnItem::Kind::Polyline);
    item.points = points;
    items_.push_back(std::move(item));
}

void RecordingCanvas::FillRect(const QRect& rect)
{
    DrawnItem item = Item(DrawnItem::Kind::Fill);
    item.rect = rect;
    items_.push_back(std::move(item));
}

void RecordingCanvas::Rectangle(const QRect& rect)
{
    DrawnItem item = Item(DrawnItem::Kind::Rectangle);
    item.rect = rect;
    items_.push_back(std::move(item));
}

void RecordingCanvas::AddNewPage()
{
    // The marker takes the page already set by the caller. RecordingPrinter::NewPage sets the page
    // first, so the marker carries the new number.
    items_.push_back(Item(DrawnItem::Kind::NewPage));
}

std::vector<QString> RecordingCanvas::Texts() const
{
    std::vector<QString> out;
    for (const DrawnItem& i : items_)
        if (i.kind == DrawnItem::Kind::Text)
            out.push_back(i.text);
    return out;
}

RecordingPrinter::RecordingPrinter()
    : canvas_(RecordingCanvas::kPrinterPpi, QRect(0, 0, kA4Width, kA4Height))
{
    // Marks this canvas as the printer's, whose clip is a portrait A4 sheet until the orientation
    // changes.
    canvas_.SetPrinterCanvas(true);
}

void RecordingPrinter::SetOrientation(PageOrientation orientation)
{
    if (printing_)
        return;
    orientation_ = orientation;
    // Landscape swaps the sheet's sides, so the clip becomes 7016 × 4960.
    canvas_.SetClip(QRect(0, 0, PageWidth(), PageHeight()));
}

int RecordingPrinter::PageWidth() const
{
    return orientation_ == PageOrientation::Portrait ? kA4Width : kA4Height;
}

int RecordingPrinter::PageHeight() const
{
    return orientation_ == PageOrientation::Portrait ? kA4Height : kA4Width;
}

void RecordingPrinter::BeginDoc()
{
    // Each document starts on page 1 with the default font, pen and brush. Items drawn in earlier
    // documents stay recorded.
    printing_ = true;
    page_ = 1;
    canvas_.SetPage(page_);
    canvas_.font = CanvasFont{};
    canvas_.pen = CanvasPen{};
    canvas_.brush = CanvasBrush{};
}

void RecordingPrinter::NewPage()
{
    // Called outside a document it does nothing, so no page or marker is added.
    if (!printing_)
        return;
    ++page_;
    canvas_.SetPage(page_);
    canvas_.AddNewPage();
}

void RecordingPrinter::EndDoc()
{
    // EndDoc and Abort count finished and aborted documents separately. A second call without a
    // running document counts nothing.
    if (!printing_)
        return;
    printing_ = false;
    ++documents_;
}

void RecordingPrinter::Abort()
{
    if (!printing_)
        return;
    printing_ = false;
    ++aborted_;
}

RecordingPagePicture::RecordingPagePicture(int width, int height)
    : width_(width)
    , height_(height)
    , canvas_(std::make_shared<RecordingCanvas>(RecordingCanvas::kScreenPpi, QRect(0, 0, width, height)))
{
}

std::unique_ptr<PagePicture> RecordingPagePictureFactory::NewPicture(int width, int height)
{
    auto picture = std::make_unique<RecordingPagePicture>(width, height);
    // Keeps each picture's size and what Recorded() returns, in the order the pictures were made.
    made_.push_back(Made{width, height, picture->Recorded()});
    return picture;
}

void RecordingCanvas::Polygon(const std::vector<QPoint>& points)
{
    DrawnItem item = Item(DrawnItem::Kind::Polygon);
    item.points = points;
    items_.push_back(std::move(item));
}

void RecordingCanvas::PolyPolygon(const std::vector<QPoint>& points, const std::vector<int>& counts)
{
    DrawnItem item = Item(DrawnItem::Kind::PolyPolygon);
    item.points = points;
    item.counts = counts;
    items_.push_back(std::move(item));
}

uint32_t RecordingCanvas::GetPixel(int x, int y)
{
    if (!clip_.contains(x, y))
        return kInvalidColor;
    // Searches backwards, so the newest SetPixel at that point wins; fills, lines and texts do not
    // change the answer. For example, setting (3, 4) to 0xFF0000 and then to 0x0000FF reads
    // 0x0000FF. A pixel never set reads white.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->kind == DrawnItem::Kind::Pixel && it->x == x && it->y == y)
            return it->color;
    }
    return 0xFFFFFF;
}

void RecordingCanvas::SetPixel(int x, int y, uint32_t color)
{
    DrawnItem item = Item(DrawnItem::Kind::Pixel);
    item.x = x;
    item.y = y;
    // The top byte is dropped, so setting kInvalidColor records white.
    item.color = color & 0xFFFFFF;
    items_.push_back(std::move(item));
}

void RecordingCanvas::DrawBitmap(int x, int y, CanvasBitmap& bitmap)
{
    // Recorded as a stretch into a rectangle of the bitmap's own size. Both calls keep only the
    // target rectangle, not the bitmap's pixels.
    StretchDrawBitmap(QRect(x, y, bitmap.Width(), bitmap.Height()), bitmap);
}

void RecordingCanvas::StretchDrawBitmap(const QRect& target, CanvasBitmap&)
{
    DrawnItem item = Item(DrawnItem::Kind::Bitmap);
    item.rect = target;
    items_.push_back(std::move(item));
}

}  // namespace lhp
