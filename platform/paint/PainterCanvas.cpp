// The canvas on a QPainter and the mapping of the program's font faces to
// installed ones.
#include "platform/paint/PainterCanvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>
#include <QPaintDevice>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas/RecordingCanvas.h"

namespace lhp {

namespace {

// The faces the tables and reports ask for, and the installed faces that
// stand for them; an empty face is the user-interface font.
struct FaceMapping {
    const char* name;
    const char* family;
};

constexpr std::array kFaces = {
    FaceMapping{"Arial", "Liberation Sans"},
    FaceMapping{"Arial CE", "Liberation Sans"},
    FaceMapping{"Courier New", "Liberation Mono"},
    FaceMapping{"MS Sans Serif", ""},
    FaceMapping{"System", ""},
};

QColor ColorOf(uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

}  // namespace

QString MappedFamily(const QString& name)
{
    const QString trimmed = name.trimmed();
    // Each name is compared ignoring case, after trimming the spaces around it, so "  courier new
    // " finds "Courier New" and becomes "Liberation Mono". A name matching no entry, such as
    // "Tahoma", is returned trimmed and otherwise unchanged.
    for (const FaceMapping& face : kFaces) {
        if (trimmed.compare(QLatin1String(face.name), Qt::CaseInsensitive) != 0)
            continue;
        // An empty family means the entry stands for the user-interface font, so the family of the
        // system's general font is returned.
        if (*face.family == '\0')
            return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        return QLatin1String(face.family);
    }
    return trimmed;
}

QFont MappedFont(const CanvasFont& font, int ppi)
{
    QFont f(MappedFamily(font.name));
    // The pixel size is never below 1, so a zero or tiny point size still gives a usable QFont. By
    // the header's rule, 10 pt at 96 ppi gives round(13.33) = 13 pixels.
    f.setPixelSize(std::max(1, RecordingCanvas::CellSize(font.size, ppi)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    // Whole-pixel advances, as the tables' character columns count them: a
    // string is as wide as its characters together, on pictures and paper.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QStringList MissingMappedFonts()
{
    QStringList missing;
    for (const FaceMapping& face : kFaces) {
        const QString family = QLatin1String(face.family);
        // Entries with an empty family are skipped, and each family is listed once even though
        // Liberation Sans stands for two faces.
        if (!family.isEmpty() && !missing.contains(family) && !QFontDatabase::hasFamily(family))
            missing << family;
    }
    return missing;
}

PainterCanvas::PainterCanvas(QPaintDevice& device)
    : device_(&device)
{
}

int PainterCanvas::PixelsPerInch() const
{
    // The vertical logical DPI serves for both axes.
    return device_->logicalDpiY();
}

QRect PainterCanvas::ClipRect() const
{
    return QRect(0, 0, device_->width(), device_->height());
}

const QFont& PainterCanvas::CurrentFont()
{
    const int ppi = PixelsPerInch();
    // The QFont is rebuilt only when the canvas font or the device's resolution has changed.
    // fontPpi_ starts at 0, so the first call builds it unless the device reports 0.
    if (fontPpi_ != ppi || !(fontOf_ == font)) {
        font_ = MappedFont(font, ppi);
        fontOf_ = font;
        fontPpi_ = ppi;
    }
    return font_;
}

int PainterCanvas::TextWidth(const QString& text)
{
    // Measuring against the device uses the device's resolution, the same one DrawText draws with,
    // so measured and drawn widths agree.
    return QFontMetrics(CurrentFont(), device_).horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString&)
{
    // The text is ignored: every string has the line height of the current font.
    return QFontMetrics(CurrentFont(), device_).height();
}

int PainterCanvas::FontPixelHeight()
{
    return CurrentFont().pixelSize();
}

void PainterCanvas::SetPainter(QPainter* painter)
{
    painter_ = painter;
    if (painter_) {
        // The hints are set each time a painter is attached, since a newly attached painter does
        // not carry the earlier one's hints.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

QPen PainterCanvas::CurrentPen() const
{
    QPen p(ColorOf(pen.color));
    // Widths 0 and 1 both give a 1-pixel pen, the only pen that can be dotted. A 3-pixel pen asked
    // to be dotted is drawn solid with round caps.
    if (pen.width <= 1) {
        p.setWidth(1);
        p.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    } else {
        p.setWidth(pen.width);
        p.setStyle(Qt::SolidLine);
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    return p;
}

void PainterCanvas::TextOut(int x, int y, const QString& text)
{
    DrawText(x, y, text, font.escapement);
    // Only unturned text moves the pen, to the end of its advance on the same y. For example,
    // TextOut(10, 5, "ab") with 8-pixel advances leaves the pen at (26, 5).
    if (font.escapement == 0)
        penPos_ = QPoint(x + TextWidth(text), y);  // as a text output moves the pen
}

void PainterCanvas::TextOutTurned(int x, int y, const QString& text, int escapement)
{
    // Turned text never moves the pen and leaves the canvas font's escapement as it was.
    DrawText(x, y, text, escapement);
}

void PainterCanvas::DrawText(int x, int y, const QString& text, int escapement)
{
    if (!painter_)
        return;
    const QFont& f = CurrentFont();
    const QFontMetrics metrics(f, device_);
    // save and restore keep the translation, rotation, font and pen of one text from reaching
    // later drawing.
    painter_->save();
    painter_->translate(x, y);
    // The escapement is in tenths of a degree, and whole turns skip the rotation. 900 rotates by
    // -90 degrees, so the text runs up the page.
    if (escapement % 3600 != 0)
        painter_->rotate(-escapement / 10.0);  // counter-clockwise on the page
    // The fill is made after the transform, so the background cell turns with the text.
    if (!brush.clear)
        painter_->fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()), ColorOf(brush.color));
    painter_->setFont(f);
    painter_->setPen(ColorOf(font.color));
    painter_->drawText(QPoint(0, metrics.ascent()), text);
    painter_->restore();
}

void PainterCanvas::LineTo(int x, int y)
{
    // The pen position moves even without a painter, so drawing resumes from the right point once
    // a painter is attached.
    if (painter_) {
        painter_->setPen(CurrentPen());
        painter_->drawLine(penPos_, QPoint(x, y));
    }
    penPos_ = QPoint(x, y);
}

void PainterCanvas::Polyline(const std::vector<QPoint>& points)
{
    if (!painter_ || points.empty())
        return;
    painter_->setPen(CurrentPen());
    // The polyline stays open; its last point is not joined back to the first.
    painter_->drawPolyline(points.data(), static_cast<int>(points.size()));
}

void PainterCanvas::FillRect(const QRect& rect)
{
    if (painter_ && !brush.clear)
        painter_->fillRect(rect, ColorOf(brush.color));
}

void PainterCanvas::Rectangle(const QRect& rect)
{
    if (!painter_)
        return;
    painter_->setPen(CurrentPen());
    // The brush is set on every call because the painter keeps whatever brush it was last given.
    painter_->setBrush(brush.clear ? QBrush(Qt::NoBrush) : QBrush(ColorOf(brush.color)));
    // The outline stays on the rectangle's own pixels.
    painter_->drawRect(rect.adjusted(0, 0, -1, -1));
}

QBrush PainterCanvas::CurrentBrush() const
{
    return brush.clear ? QBrush(Qt::NoBrush) : QBrush(ColorOf(brush.color));
}

void PainterCanvas::Polygon(const std::vector<QPoint>& points)
{
    if (!painter_ || points.empty())
        return;
    painter_->setPen(CurrentPen());
    painter_->setBrush(CurrentBrush());
    // With the odd-even rule, areas where the outline overlaps itself alternate between filled and
    // empty.
    painter_->drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

void PainterCanvas::PolyPolygon(const std::vector<QPoint>& points, const std::vector<int>& counts)
{
    if (!painter_ || points.empty())
        return;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    size_t at = 0;
    for (int n : counts) {
        // Rings are taken in order until a count is not positive or runs past the points; the
        // rings before it are still drawn. With 8 points and counts {4, 4, 3}, two rings are drawn
        // and the third is dropped.
        if (n <= 0 || at + static_cast<size_t>(n) > points.size())
            break;
        QPolygon ring;
        for (int i = 0; i < n; ++i)
            ring << points[at + static_cast<size_t>(i)];
        path.addPolygon(ring);
        // Each ring is closed back to its first point before the next ring starts.
        path.closeSubpath();
        at += static_cast<size_t>(n);
    }
    painter_->setPen(CurrentPen());
    painter_->setBrush(CurrentBrush());
    painter_->drawPath(path);
}

uint32_t PainterCanvas::GetPixel(int x, int y)
{
    // Only QImage devices can be read. Any other device, and any point outside the image, gives
    // kInvalidColor.
    auto* image = dynamic_cast<QImage*>(device_);
    if (!image || !image->valid(x, y))
        return kInvalidColor;
    // The alpha byte is dropped, so the value matches what ColorOf takes.
    return image->pixel(x, y) & 0xFFFFFF;
}

void PainterCanvas::SetPixel(int x, int y, uint32_t color)
{
    // The pixel is set through the painter, so it works on any device.
    if (painter_)
        painter_->fillRect(QRect(x, y, 1, 1), ColorOf(color));
}

void PainterCanvas::DrawBitmap(int x, int y, CanvasBitmap& bitmap)
{
    // Bitmaps of any other kind are skipped without drawing.
    auto* image = dynamic_cast<ImageBitmap*>(&bitmap);
    if (painter_ && image)
        painter_->drawImage(QPoint(x, y), image->Image());
}

void PainterCanvas::StretchDrawBitmap(const QRect& target, CanvasBitmap& bitmap)
{
    auto* image = dynamic_cast<ImageBitmap*>(&bitmap);
    if (painter_ && image)
        painter_->drawImage(target, image->Image());
}

ImageBitmap::ImageBitmap(QImage image)
    : image_(std::move(image))
    , canvas_(image_)
{
    // 96 / 0.0254 = 3779.5, which rounds to 3780 dots per metre.
    const int dpm = static_cast<int>(std::lround(kPpi / 0.0254));
    image_.setDotsPerMeterX(dpm);
    image_.setDotsPerMeterY(dpm);
    image_.fill(Qt::white);
    // The bitmap starts drawable: its painter is opened and attached to the canvas.
    EndRowAccess();
}

ImageBitmap::~ImageBitmap()
{
    // The canvas is detached before the painter ends, so no canvas call reaches an ended painter.
    canvas_.SetPainter(nullptr);
    if (painter_.isActive())
        painter_.end();
}

void ImageBitmap::BeginRowAccess()
{
    // Until EndRowAccess, the canvas drops any drawing.
    canvas_.SetPainter(nullptr);
    if (painter_.isActive())
        painter_.end();
}

uint8_t* ImageBitmap::ScanLine(int row)
{
    // Each RGB888 row holds three bytes per pixel, and QImage pads each line to a multiple of 4
    // bytes.
    return image_.scanLine(row);
}

void ImageBitmap::EndRowAccess()
{
    // The painter is begun only when inactive, so calling EndRowAccess twice is harmless.
    if (!painter_.isActive())
        painter_.begin(&image_);
    canvas_.SetPainter(&painter_);
}

std::unique_ptr<CanvasBitmap> ImageBitmap::Make(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    QImage image(width, height, QImage::Format_RGB888);
    // Non-positive sizes and images that cannot be allocated both give null.
    if (image.isNull())
        return nullptr;
    return std::make_unique<ImageBitmap>(std::move(image));
}

}  // namespace lhp
