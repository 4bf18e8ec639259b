// The plain device, the canvas device with its clipped lines, polygons and
// areas with holes, the border buffer and the bitmap device.
#include "graphics/E_device.h"

#include "framework/E_Class.h"
#include "graphics/G_elems.h"
#include "platform/UserInteraction.h"

#include <cmath>
#include <exception>

namespace {

// The canvas rectangle of page pixels whose right and bottom edge are left
// out, as the page rectangles count them.
QRect CanvasRect(const TRect& r)
{
    // Page rectangles can come with Left > Right or Top > Bottom (model Y runs up, page Y down),
    // so the corners are sorted first. The width right − left then leaves the right column out:
    // (10, 20, 30, 5) becomes QRect(10, 5, 20, 15), which covers x 10…29 and y 5…19.
    const int32_t left = std::min(r.Left, r.Right), right = std::max(r.Left, r.Right);
    const int32_t top = std::min(r.Top, r.Bottom), bottom = std::max(r.Top, r.Bottom);
    return QRect(left, top, right - left, bottom - top);
}

// Points are copied one for one and in order, so ring lengths counted on a TBodL list still hold
// for the canvas list.
std::vector<QPoint> CanvasPoints(const std::vector<TBodL>& points)
{
    std::vector<QPoint> out;
    out.reserve(points.size());
    for (const TBodL& p : points)
        out.emplace_back(p.X, p.Y);
    return out;
}

}  // namespace

// ---- TDevice ----

TDevice::TDevice()
{
    // Every device starts with its own page and projection, held both in the TRef fields and as
    // child elements.
    auto* page = new T_Page;
    auto* projection = new TPageProjection;
    FPage = page;
    FProjection = projection;
    AddElement(page);
    AddElement(projection);
}

void TDevice::DeclareProperties(PropertyTableBuilder& p)
{
    // ANWCS is the only stored property here; the others are setters or runtime views marked
    // NotStored, and RealWidth and RealHeight can only be read.
    p.Add("ANWCS", TypeInfos::Byte).Read<&TDevice::FANWCS>().Write<&TDevice::FANWCS>();
    p.Add("Visible", TypeInfos::Boolean).Read<&TDevice::GetVisible>().Write<&TDevice::SetVisible>().NotStored();
    p.Add("PenWidth", TypeInfos::Double).Write<&TDevice::SetPenWidth>().NotStored();
    p.Add("Caption", TypeInfos::String).Write<&TDevice::SetCaption>().NotStored();
    p.Add("Action", TypeInfos::String).Write<&TDevice::SetAction>().NotStored();
    p.Add("RealWidth", TypeInfos::Double).Read<&TDevice::GetRealWidth>().NotStored();
    p.Add("RealHeight", TypeInfos::Double).Read<&TDevice::GetRealHeight>().NotStored();
}

LHP_IMPLEMENT_CLASS(TDevice, TOwnerEntity, "E_device", &TDevice::DeclareProperties)

void TDevice::Destroy()
{
    // The references are dropped before the base teardown, so GetPage and GetProjection return
    // null from here on.
    FPage = nullptr;
    FProjection = nullptr;
    inherited::Destroy();
}

double TDevice::GetRealWidth()
{
    // The page width over the horizontal resolution; no page or a zero resolution gives 0 rather
    // than a division by zero.
    T_Page* page = FPage;
    if (!page || page->GetHRes() == 0)
        return 0;
    return page->GetWidth() / page->GetHRes();
}

double TDevice::GetRealHeight()
{
    T_Page* page = FPage;
    if (!page || page->GetVRes() == 0)
        return 0;
    return page->GetHeight() / page->GetVRes();
}

uint32_t TDevice::GetPixel(double, double)
{
    // The plain device has no canvas, so every pixel reads as 0.
    return 0;
}

void TDevice::SetPenWidth(double aWidth)
{
    lhp::CanvasPen* pen = GetPen();
    TPageProjection* projection = FProjection;
    // On the plain device GetPen gives null, so the width is ignored.
    if (!pen || !projection)
        return;
    // The model length becomes horizontal page pixels, and a length that maps to 0 or less still
    // gives a 1-pixel pen.
    pen->width = std::max(1, projection->GetPageLengthHoriz1(aWidth));
}

void TDevice::PrepareForPolyPolygon(TElement*, std::vector<TBodL>& PCoords, std::vector<int32_t>& PLengths,
                                    int32_t& CrdSize, int32_t& LNumber)
{
    // All four outputs are emptied, which is all a device without its own clipping reports.
    PCoords.clear();
    PLengths.clear();
    CrdSize = 0;
    LNumber = 0;
}

void TDevice::TransformIn(double& X, double& Y)
{
    TPageProjection* projection = FProjection;
    // A zero angle leaves the point exactly as it was, with no round trip through sqrt and sin.
    if (!projection || projection->FAngle == 0)
        return;
    const double a = projection->FAngle;
    const double cx = projection->FRotateCenter_X, cy = projection->FRotateCenter_Y;
    // The point is taken as distance r and direction b from the rotation centre and put back at
    // direction b + a; X comes from the sine and Y from the cosine, so the point stays on its
    // circle about the centre.
    const double r = std::sqrt((X - cx) * (X - cx) + (Y - cy) * (Y - cy));
    const double b = DirectionAngle(Y - cy, X - cx);
    X = cx + r * std::sin(b + a);
    Y = cy + r * std::cos(b + a);
}

void TDevice::TransformOut(double& X, double& Y)
{
    TPageProjection* projection = FProjection;
    if (!projection || projection->FAngle == 0)
        return;
    const double a = projection->FAngle;
    const double cx = projection->FRotateCenter_X, cy = projection->FRotateCenter_Y;
    const double r = std::sqrt((X - cx) * (X - cx) + (Y - cy) * (Y - cy));
    const double b = DirectionAngle(Y - cy, X - cx);
    // Subtracting the angle undoes TransformIn, so TransformOut after TransformIn returns the
    // point up to rounding.
    X = cx + r * std::sin(b - a);
    Y = cy + r * std::cos(b - a);
}

void TDevice::SetAction(const QString& aAction)
{
    try {
        // Matching goes through upper-casing, and an unknown action string does nothing.
        const QString a = aAction.toUpper();
        if (a == QLatin1String("ADJUST"))
            Adjust();
        else if (a == QLatin1String("CLEAR"))
            Clear();
        else if (a == QLatin1String("CLOSE"))
            Close();
        else if (a == QLatin1String("RESET"))
            Reset();
    } catch (const Exception& e) {
        // Framework and standard exceptions end here in a message naming the device; exceptions of
        // other types still propagate.
        lhp::UI().ShowMessage(QStringLiteral("Device \"%1\"\r\n%2").arg(GetName(), e.Message));
    } catch (const std::exception& e) {
        lhp::UI().ShowMessage(QStringLiteral("Device \"%1\"\r\n%2").arg(GetName(), QString::fromUtf8(e.what())));
    }
}

// ---- TBorderBuffer ----

LHP_IMPLEMENT_CLASS(TBorderBuffer, TRectangle, "E_device", nullptr)

void TBorderBuffer::SetRectEntity(TRectEntity* value)
{
    // The old points go first, so a rejected ring leaves an empty buffer.
    FRectEntity = value;
    FBuffer.clear();
    FPointNo = 0;
    // The size counts 8 bytes for every child of the entity, coordinate or not, so the limit of
    // 2,500,000 bytes caps a ring at 312,500 children; a missing projection also leaves nothing.
    FBufferSize = value ? 8 * value->GetCount() : 0;
    if (!value || !FProjection || FBufferSize > kMaxBufferBytes) {
        FBufferSize = 0;
        return;
    }
    FBuffer.reserve(static_cast<size_t>(value->GetCount()));
    for (int32_t i = 0; i < value->GetCount(); ++i) {
        auto* c = dynamic_cast<T2DCoordinate*>(value->Get(i));
        if (!c)
            continue;
        // Coordinates become page pixels without turning; any turning is done on the entity before
        // it reaches this buffer.
        const TBodL p{FProjection->GetPageX(c->GetX()), FProjection->GetPageY(c->GetY())};
        // Only neighbours are compared, so a ring whose last point repeats its first keeps both.
        // FBufferSize still counts the dropped points: 5 coordinates with one repeat give FPointNo
        // 4 and FBufferSize 40.
        if (!FBuffer.empty() && FBuffer.back() == p)
            continue;
        FBuffer.push_back(p);
    }
    FPointNo = static_cast<int32_t>(FBuffer.size());
    // An unset minimum means 3, the polygon case.
    if (FMinPointNo == 0)
        FMinPointNo = 3;
    // A ring with too few distinct page points, such as a polygon squeezed into two pixels, is
    // dropped whole.
    if (FPointNo < FMinPointNo) {
        FBuffer.clear();
        FBufferSize = 0;
        FPointNo = 0;
    }
}

void TBorderBuffer::ClipIt()
{
    // Nothing to clip when SetRectEntity kept no points.
    if (FBuffer.empty())
        return;
    // When the entity reports lying inside the model bounds set on this buffer, its points go out
    // unclipped.
    if (FRectEntity && FRectEntity->IsInsideRegion(GetMinX(), GetMinY(), GetMaxX(), GetMaxY()))
        return;
    // The clipper takes the points over; clearing the moved-from vector makes the buffer empty for
    // certain, so a failed clip below leaves HasBuffer false.
    auto points = std::make_unique<TPoleBodu>(std::move(FBuffer));
    FBuffer.clear();
    // FBufferSize is passed as the clipper's room in bytes, 8 per point.
    TOrezavacPloch clipper(FClipRect, FPointNo, FBufferSize, std::move(points));
    clipper.Orezavej();
    std::unique_ptr<TPoleBodu> result;
    int32_t size = 0, count = 0;
    clipper.DejKopiiPoleVelikostAPocet(result, size, count);
    // Out of room or clipped away: the ring counts as not drawn.
    if (!result || count <= 0) {
        FBufferSize = 0;
        FPointNo = 0;
        return;
    }
    // Only the first count points are the result, so the copy is cut to them before it becomes the
    // buffer.
    result->resize(static_cast<size_t>(count));
    FBuffer = std::move(*result);
    FBufferSize = size;
    FPointNo = count;
}

TRectEntity* CreateRotatedEntity(TElement* Entita, TDevice* Device)
{
    // The caller gets a new entity even when Entita is not an entity; it is then empty.
    auto* out = new TRectEntity;
    auto* source = dynamic_cast<TEntity*>(Entita);
    if (!source)
        return out;
    for (int32_t i = 0; i < source->GetCount(); ++i) {
        // Children other than 2D coordinates are skipped, so the copy may hold fewer points than
        // the source.
        auto* c = dynamic_cast<T2DCoordinate*>(source->Get(i));
        if (!c)
            continue;
        double x = c->GetX(), y = c->GetY();
        // Without a device the copy keeps its coordinates unturned.
        if (Device)
            Device->TransformIn(x, y);
        auto* turned = new T2DCoordinate;
        turned->SetX(x);
        turned->SetY(y);
        out->AddAndUpdateRect(turned);
    }
    return out;
}

// ---- TCanvasDevice ----

void TCanvasDevice::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("NoPageSetup", TypeInfos::Boolean).Read<&TCanvasDevice::FNoPageSetup>().Write<&TCanvasDevice::FNoPageSetup>().NotStored();
    // CurX and CurY expose the pen position ox, oy in page pixels.
    p.Add("CurX", TypeInfos::Integer).Read<&TCanvasDevice::ox>().Write<&TCanvasDevice::ox>().NotStored();
    p.Add("CurY", TypeInfos::Integer).Read<&TCanvasDevice::oy>().Write<&TCanvasDevice::oy>().NotStored();
}

LHP_IMPLEMENT_CLASS(TCanvasDevice, TDevice, "E_device", &TCanvasDevice::DeclareProperties)

lhp::CanvasBrush* TCanvasDevice::GetBrush()
{
    // With no canvas every tool getter gives null and every tool setter does nothing.
    return FCanvas ? &FCanvas->brush : nullptr;
}

lhp::CanvasFont* TCanvasDevice::GetFont()
{
    return FCanvas ? &FCanvas->font : nullptr;
}

lhp::CanvasPen* TCanvasDevice::GetPen()
{
    return FCanvas ? &FCanvas->pen : nullptr;
}

uint32_t TCanvasDevice::GetPixel(double X, double Y)
{
    // This needs a canvas and a projection; the point is mapped but not turned.
    return FCanvas->GetPixel(FProjection->GetPageX(X), FProjection->GetPageY(Y));
}

void TCanvasDevice::SetBrush(const lhp::CanvasBrush& value)
{
    if (FCanvas)
        FCanvas->brush = value;
}

void TCanvasDevice::SetFont(const lhp::CanvasFont& value)
{
    if (FCanvas)
        FCanvas->font = value;
}

void TCanvasDevice::SetPen(const lhp::CanvasPen& value)
{
    if (FCanvas)
        FCanvas->pen = value;
}

void TCanvasDevice::SetPixel(double X, double Y, uint32_t Value)
{
    FCanvas->SetPixel(FProjection->GetPageX(X), FProjection->GetPageY(Y), Value);
}

uint32_t TCanvasDevice::GetTextColor()
{
    return FCanvas ? FCanvas->font.color : 0;
}

void TCanvasDevice::SetTextColor(uint32_t value)
{
    // Only the low 24 bits are kept, so 0x12ABCDEF becomes 0xABCDEF.
    if (FCanvas)
        FCanvas->font.color = value & 0xFFFFFF;
}

void TCanvasDevice::Clear()
{
    T_Page* page = FPage;
    // The brush stays solid in the page colour after the fill.
    FCanvas->brush.color = static_cast<uint32_t>(page->FColor) & 0xFFFFFF;
    FCanvas->brush.clear = false;
    // With clipping on, only the clip region is cleared; otherwise the canvas's own clip
    // rectangle.
    if (page->FClipping)
        FCanvas->FillRect(CanvasRect(page->FClipRegion));
    else
        FCanvas->FillRect(FCanvas->ClipRect());
}

void TCanvasDevice::FillRect(const TDoubleRect& Rect)
{
    // The model rectangle maps to page pixels without turning, and CanvasRect sorts its corners
    // because page Y runs down.
    FCanvas->FillRect(CanvasRect(FProjection->GetPageRect(Rect.MinX, Rect.MinY, Rect.MaxX, Rect.MaxY)));
}

void TCanvasDevice::FrameRect(const TDoubleRect& Rect)
{
    const QRect r = CanvasRect(FProjection->GetPageRect(Rect.MinX, Rect.MinY, Rect.MaxX, Rect.MaxY));
    // A degenerate rectangle draws no frame.
    if (r.isEmpty())
        return;
    // A one-pixel frame in the brush, on the rectangle's own pixels.
    FCanvas->FillRect(QRect(r.left(), r.top(), r.width(), 1));
    // QRect bottom() and right() are the last pixels inside, so for QRect(10, 10, 5, 3) the frame
    // rows are y 10 and 12 and the columns x 10 and 14.
    FCanvas->FillRect(QRect(r.left(), r.bottom(), r.width(), 1));
    FCanvas->FillRect(QRect(r.left(), r.top(), 1, r.height()));
    FCanvas->FillRect(QRect(r.right(), r.top(), 1, r.height()));
}

void TCanvasDevice::SetTextOrientation(double aOrientation)
{
    if (!FCanvas)
        return;
    // Tenths of a degree, halves to even; the turned font stays until the
    // font is replaced.
    FCanvas->font.escapement = static_cast<int>(std::nearbyint(static_cast<long double>(aOrientation) * 10));
    // The angle is also kept in degrees, apart from the font's tenths.
    FOrientation = aOrientation;
}

void TCanvasDevice::MoveTo(double X, double Y)
{
    // The point is turned first and then mapped; ox, oy keep the mapped pixel so LineTo can clip
    // from it.
    TransformIn(X, Y);
    ox = FProjection->GetPageX(X);
    oy = FProjection->GetPageY(Y);
    FCanvas->MoveTo(ox, oy);
}

void TCanvasDevice::LineTo(double X, double Y)
{
    TransformIn(X, Y);
    const int32_t px = FProjection->GetPageX(X);
    const int32_t py = FProjection->GetPageY(Y);
    // A segment that maps onto a single pixel draws nothing and leaves the position unchanged.
    if (px == ox && py == oy)
        return;
    T_Page* page = FPage;
    if (!page->FClipping) {
        ox = px;
        oy = py;
        FCanvas->LineTo(px, py);
        return;
    }
    const TRect& clip = page->FClipRegion;
    // OutCode gives 0 for a point inside the clip region, so with both ends inside, the plain
    // canvas line already stays within it.
    if (OutCode(clip, ox, oy) == 0 && OutCode(clip, px, py) == 0) {
        ox = px;
        oy = py;
        FCanvas->LineTo(px, py);
        return;
    }
    // A shared outcode bit means both ends lie beyond the same edge.
    if ((OutCode(clip, ox, oy) & OutCode(clip, px, py)) != 0) {
        // Wholly on one outer side: the position moves, the canvas pen not.
        ox = px;
        oy = py;
        return;
    }
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool accepted = false;
    // ClipLine gives the visible part in x1, y1, x2, y2 and sets accepted when any part of the
    // segment is left.
    ClipLine(clip, ox, oy, px, py, x1, y1, x2, y2, accepted);
    // The position takes the unclipped end, so the next segment is clipped from the true point;
    // the canvas pen stays where the drawn part ended.
    ox = px;
    oy = py;
    if (accepted) {
        FCanvas->MoveTo(x1, y1);
        FCanvas->LineTo(x2, y2);
    }
}

void TCanvasDevice::LineToDevice(int32_t X, int32_t Y)
{
    // Device-pixel drawing bypasses turning, clipping and ox, oy.
    FCanvas->LineTo(X, Y);
}

void TCanvasDevice::MoveToDevice(int32_t X, int32_t Y)
{
    FCanvas->MoveTo(X, Y);
}

void TCanvasDevice::FillBuffer(TElement* Entita, std::vector<TBodL>& Buffer, int32_t& BufferSize, int32_t& PointNo)
{
    Buffer.clear();
    BufferSize = 0;
    PointNo = 0;
    auto* entity = dynamic_cast<TEntity*>(Entita);
    if (!entity)
        return;
    // The size counts 8 bytes a child; above the border buffer's limit the output stays empty.
    BufferSize = 8 * entity->GetCount();
    if (BufferSize > TBorderBuffer::kMaxBufferBytes) {
        BufferSize = 0;
        return;
    }
    for (int32_t i = 0; i < entity->GetCount(); ++i) {
        auto* c = dynamic_cast<T2DCoordinate*>(entity->Get(i));
        if (!c)
            continue;
        // Clamping, unlike clipping, moves a far point onto the ±32000 line, so the shape changes
        // where points lie beyond it.
        const TBodL p{std::clamp(FProjection->GetPageX(c->GetX()), -32000, 32000),
                      std::clamp(FProjection->GetPageY(c->GetY()), -32000, 32000)};
        if (!Buffer.empty() && Buffer.back() == p)
            continue;
        Buffer.push_back(p);
    }
    PointNo = static_cast<int32_t>(Buffer.size());
}

std::unique_ptr<TBorderBuffer, FreeDeleter> TCanvasDevice::ClippedRing(TRectEntity* ring, int32_t minPointNo,
                                                                      bool rotate)
{
    T_Page* page = FPage;
    TPageProjection* projection = FProjection;
    const TRect& clip = page->FClipRegion;
    // The clip region as a model rectangle becomes the buffer's bounds, from which ClipIt decides
    // whether clipping is needed at all.
    const TDoubleRect m = projection->GetModelRect(clip.Left, clip.Top, clip.Right, clip.Bottom);
    Owned<TRectEntity> turned;
    if (rotate && projection->FAngle != 0) {
        // The turned copy is owned by `turned` and freed when this returns, after the buffer has
        // dropped its pointer to it.
        turned.reset(CreateRotatedEntity(ring, this));
        ring = turned.get();
    }
    std::unique_ptr<TBorderBuffer, FreeDeleter> buffer(new TBorderBuffer);
    // The order matters: SetRectEntity reads the projection and the minimum point count, and
    // ClipIt reads the bounds and the clip rectangle, so each is set before its reader.
    buffer->SetProjection(projection);
    buffer->FMinPointNo = minPointNo;
    buffer->SetRectEntity(ring);
    buffer->SetMinX(m.MinX);
    buffer->SetMinY(m.MinY);
    buffer->SetMaxX(m.MaxX);
    buffer->SetMaxY(m.MaxY);
    buffer->SetClipRect(clip);
    buffer->ClipIt();
    buffer->FRectEntity = nullptr;  // the turned copy goes now
    // A ring that was rejected or clipped away yields null, which callers take as nothing to draw.
    if (!buffer->HasBuffer())
        return nullptr;
    return buffer;
}

void TCanvasDevice::Polyline(TElement* Entita)
{
    auto* ring = dynamic_cast<TRectEntity*>(Entita);
    if (!ring)
        return;
    // Polylines need 2 points and are not turned.
    if (auto buffer = ClippedRing(ring, 2, false))
        FCanvas->Polyline(CanvasPoints(buffer->FBuffer));
}

void TCanvasDevice::Polygon(TElement* Entita)
{
    auto* ring = dynamic_cast<TRectEntity*>(Entita);
    if (!ring)
        return;
    // Polygons need 3 points and are turned by the projection's angle.
    if (auto buffer = ClippedRing(ring, 3, true))
        FCanvas->Polygon(CanvasPoints(buffer->FBuffer));
}

void TCanvasDevice::PolyPolygon(TElement* Entita)
{
    // An entity without a HOLES element, or with an empty one, draws as a plain polygon.
    auto* holes = Entita ? dynamic_cast<TEntity*>(PropertyElementOf(Entita, QStringLiteral("HOLES"))) : nullptr;
    if (!holes || holes->GetCount() == 0) {
        Polygon(Entita);
        return;
    }
    std::vector<TBodL> points;
    std::vector<int32_t> lengths;
    int32_t size = 0, rings = 0;
    PrepareForPolyPolygon(Entita, points, lengths, size, rings);
    // Nothing is drawn when the outer ring did not survive clipping.
    if (points.empty() || lengths.empty())
        return;
    // Ring lengths are converted to int for the canvas; ring i covers the next lengths[i] points
    // of the list.
    FCanvas->PolyPolygon(CanvasPoints(points), std::vector<int>(lengths.begin(), lengths.end()));
}

void TCanvasDevice::PrepareForPolyPolygon(TElement* Entita, std::vector<TBodL>& PCoords,
                                          std::vector<int32_t>& PLengths, int32_t& CrdSize, int32_t& LNumber)
{
    // The outputs start empty, so an early return leaves no stale points.
    TDevice::PrepareForPolyPolygon(Entita, PCoords, PLengths, CrdSize, LNumber);
    auto* ring = dynamic_cast<TRectEntity*>(Entita);
    if (!ring)
        return;
    auto* holes = dynamic_cast<TEntity*>(PropertyElementOf(Entita, QStringLiteral("HOLES")));
    auto outer = ClippedRing(ring, 3, true);
    // Without a surviving outer ring the holes are not looked at.
    if (!outer)
        return;
    PCoords = outer->FBuffer;
    PLengths.push_back(outer->FPointNo);
    for (int32_t i = 0; holes && i < holes->GetCount(); ++i) {
        auto* hole = dynamic_cast<TRectEntity*>(holes->Get(i));
        if (!hole)
            continue;
        // A hole that is clipped away or too small adds neither points nor a length, so the
        // lengths always match the points: an outer ring of 5, a hole of 4 and one lost hole give
        // PLengths {5, 4}, CrdSize 72 and LNumber 2.
        auto buffer = ClippedRing(hole, 3, true);
        if (!buffer)
            continue;
        PCoords.insert(PCoords.end(), buffer->FBuffer.begin(), buffer->FBuffer.end());
        PLengths.push_back(buffer->FPointNo);
    }
    CrdSize = static_cast<int32_t>(PCoords.size()) * 8;
    LNumber = static_cast<int32_t>(PLengths.size());
}

void TCanvasDevice::Rectangle(double X1, double Y1, double X2, double Y2)
{
    // Rectangles are mapped without turning.
    const TRect r{FProjection->GetPageX(X1), FProjection->GetPageY(Y1), FProjection->GetPageX(X2),
                  FProjection->GetPageY(Y2)};
    FCanvas->Rectangle(CanvasRect(r));
}

void TCanvasDevice::TextOut(double X, double Y, const QString& Text)
{
    TextOutDevice(FProjection->GetPageX(X), FProjection->GetPageY(Y), Text);
}

void TCanvasDevice::TextOutDevice(int32_t X, int32_t Y, const QString& Text)
{
    // The brush stays clear after the text is drawn.
    FCanvas->brush.clear = true;
    FCanvas->TextOut(X, Y, Text);
}

int32_t TCanvasDevice::TextHeight(const QString& Text)
{
    return FCanvas->TextHeight(Text);
}

int32_t TCanvasDevice::TextWidth(const QString& Text)
{
    return FCanvas->TextWidth(Text);
}

double TCanvasDevice::TextModelHeight(const QString& Text)
{
    // Pixel measures become model lengths through the projection.
    return FProjection->GetModelLength(TextHeight(Text));
}

double TCanvasDevice::TextModelWidth(const QString& Text)
{
    return FProjection->GetModelLength(TextWidth(Text));
}

void TCanvasDevice::Draw(double X, double Y, lhp::CanvasBitmap* Graphic)
{
    DrawDevice(FProjection->GetPageX(X), FProjection->GetPageY(Y), Graphic);
}

void TCanvasDevice::StretchDraw(double X, double Y, double Width, double Height, int32_t, int32_t, int32_t, int32_t,
                                lhp::CanvasBitmap* Graphic)
{
    // The source rectangle arguments are not used; the whole graphic is stretched to the mapped
    // width and height.
    StretchDrawDevice(FProjection->GetPageX(X), FProjection->GetPageY(Y), FProjection->GetPageLengthHoriz1(Width),
                      FProjection->GetPageLengthVert1(Height), 0, 0, 0, 0, Graphic);
}

void TCanvasDevice::DrawDevice(int32_t X, int32_t Y, lhp::CanvasBitmap* Graphic)
{
    // A null graphic draws nothing.
    if (Graphic)
        FCanvas->DrawBitmap(X, Y, *Graphic);
}

void TCanvasDevice::StretchDrawDevice(int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t, int32_t,
                                      int32_t, int32_t, lhp::CanvasBitmap* Graphic)
{
    if (Graphic)
        FCanvas->StretchDrawBitmap(QRect(X, Y, Width, Height), *Graphic);
}

void TCanvasDevice::Reset()
{
    // Resetting a canvas device only clears it to the page colour.
    Clear();
}

void TCanvasDevice::SetupPage(TElement*)
{
    // A page is made when the device has none, as after Destroy.
    if (!FPage.get()) {
        auto* page = new T_Page;
        FPage = page;
        AddElement(page);
    }
    T_Page* page = FPage;
    const QRect clip = FCanvas->ClipRect();
    // Right and Bottom lie one past the last pixel, matching the excluded edges of CanvasRect.
    const TRect r{clip.left(), clip.top(), clip.left() + clip.width(), clip.top() + clip.height()};
    page->SetRect(r.Left, r.Top, r.Right, r.Bottom);
    page->SetClipRegion(r);
    // Pixels per inch become pixels per metre, so 96 gives about 3779.5.
    const double perMetre = FCanvas->PixelsPerInch() * 1000 / 25.4;
    page->SetResolution(perMetre, perMetre);
    TPageProjection* projection = FProjection;
    // The projection keeps its centre and scale and is fitted to the changed page.
    projection->ChangeProjection(projection->FCenterPoint, projection->FScale, page);
}

void TCanvasDevice::SetCanvas(lhp::Canvas* value)
{
    FCanvas = value;
    // With NoPageSetup the page keeps its settings; a null canvas is only stored.
    if (FCanvas && !FNoPageSetup)
        SetupPage(this);
}

// ---- TBitmapDevice ----

void TBitmapDevice::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("KillBitmap", TypeInfos::Boolean).Read<&TBitmapDevice::FKillBitmap>().Write<&TBitmapDevice::FKillBitmap>().NotStored();
}

LHP_IMPLEMENT_CLASS(TBitmapDevice, TCanvasDevice, "E_device", &TBitmapDevice::DeclareProperties)

void TBitmapDevice::SetBitmap(lhp::CanvasBitmap* value)
{
    // The old bitmap is freed only when the device owns it and it is not the one being set again.
    if (FKillBitmap && FBitmap != value)
        delete FBitmap;
    FBitmap = value;
    SetCanvas(value ? &value->BitmapCanvas() : nullptr);
}

void TBitmapDevice::Destroy()
{
    // Only an owned bitmap is freed.
    if (FKillBitmap)
        delete FBitmap;
    FBitmap = nullptr;
    // The canvas belonged to the bitmap, so it is dropped with it.
    FCanvas = nullptr;
    inherited::Destroy();
}

void RegisterDeviceClasses()
{
    // Base classes are registered before the classes derived from them.
    RegisterKruvoClass(TDevice::StaticClass());
    RegisterKruvoClass(TCanvasDevice::StaticClass());
    RegisterKruvoClass(TBitmapDevice::StaticClass());
    RegisterKruvoClass(TTileDevice::StaticClass());
    RegisterKruvoClass(TTransparentTileDevice::StaticClass());
}
