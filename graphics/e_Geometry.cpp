// The geometry base, collections, points, texts and polygons: identity
// properties, hits, lengths, the trapezoid area and label placement.
#include "graphics/e_Geometry.h"

#include "framework/E_Class.h"
#include "framework/Messages.h"
#include "graphics/PlaneGeometry.h"
#include "platform/UserInteraction.h"

#include <QUuid>

#include <cmath>
#include <numbers>

// ---- TGeometry ----

void TGeometry::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("UUID", TypeInfos::String).Field<&TGeometry::FUUID>();
    p.Add("TimeStamp", TypeInfos::TDateTime).Field<&TGeometry::FTimeStamp>();
    p.Add("TimeStampString", TypeInfos::String).Read<&TGeometry::GetTimeStampString>().NotStored();
    p.Add("UID", TypeInfos::String).Field<&TGeometry::FUID>();
    // NewUUID is a write-only trigger and IsDone is kept in the identifier, so neither is saved.
    p.Add("NewUUID", TypeInfos::Boolean).Write<&TGeometry::SetNewUUID>().NotStored();
    p.Add("IsDone", TypeInfos::Boolean).Read<&TGeometry::GetIsDone>().Write<&TGeometry::SetIsDone>().NotStored();
    p.Add("Angle", TypeInfos::Double).Read<&TGeometry::GetAngle>().Write<&TGeometry::SetAngle>();
    p.Add("GIndex", TypeInfos::Integer).Field<&TGeometry::FGIndex>();
}

LHP_IMPLEMENT_CLASS(TGeometry, TRectEntity, "e_Geometry", &TGeometry::DeclareProperties)

void TGeometry::on_tm_DivideGeometry(TKruvoMessage*&, bool&) {}

TGeometry* TGeometry::GetSimpleGeometryByXY(double tolerance, double x, double y)
{
    return IsHitByXY(tolerance, x, y) ? this : nullptr;
}

void TGeometry::HandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    // Handled is cleared first so a stale value cannot skip the dispatch. The divide message
    // reaches the override only when the inherited handler leaves it unhandled.
    Handled = false;
    inherited::HandleMessage(aMessage, Handled);
    if (!Handled && aMessage && aMessage->FMessage == tm_DivideGeometry)
        on_tm_DivideGeometry(aMessage, Handled);
}

bool TGeometry::IsHit(TCoordinate* aCoordinate, double tolerance)
{
    return aCoordinate && IsHitByXY(tolerance, aCoordinate->GetX(), aCoordinate->GetY());
}

bool TGeometry::IsHitByXY(double tolerance, double x, double y)
{
    // Strict comparison on the absolute tolerance: a negative tolerance acts as its magnitude, and
    // zero never hits.
    return Distance(GetX(), GetY(), x, y) < std::fabs(tolerance);
}

bool TGeometry::IsIsolatedFrom(TEntity* bigger)
{
    // Only direct parts are checked, and parts that are no geometries are ignored; with no parts
    // the result is true.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* g = dynamic_cast<TGeometry*>(Get(i)); g && g->IsMyOwner(bigger))
            return false;
    return true;
}

void TGeometry::CreateUUID()
{
    FUUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString TGeometry::GetTimeStampString()
{
    return DateTimeValueText(FTimeStamp);
}

void TGeometry::SetNewUUID(bool value)
{
    if (value)
        CreateUUID();
}

// ---- collections ----

LHP_IMPLEMENT_CLASS(TGeometryString, TGeometry, "e_Geometry", nullptr)
LHP_IMPLEMENT_CLASS(TPolyLineString, TGeometryString, "e_Geometry", nullptr)
LHP_IMPLEMENT_CLASS(TPointString, TGeometryString, "e_Geometry", nullptr)
LHP_IMPLEMENT_CLASS(TTextString, TGeometryString, "e_Geometry", nullptr)
LHP_IMPLEMENT_CLASS(TAreaString, TGeometryString, "e_Geometry", nullptr)

void TGeometryString::on_tm_DivideGeometry(TKruvoMessage*& aMessage, bool&)
{
    // The message's data element joins the collection; Handled stays as the caller passed it.
    if (TElement* data = aMessage ? aMessage->FData.get() : nullptr)
        AddElement(data);
}

// ---- TPointElement, TTextElement ----

LHP_IMPLEMENT_CLASS(TPointElement, TGeometry, "e_Geometry", nullptr)

void TPointElement::SetMinX(double value)
{
    inherited::SetMinX(value);
    // Setting the minimum also moves the maximum, which keeps the rectangle collapsed to the
    // point.
    SetMaxX(value);
}

void TPointElement::SetMinY(double value)
{
    inherited::SetMinY(value);
    SetMaxY(value);
}

void TTextElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Text", TypeInfos::String).Field<&TTextElement::FText>();
}

LHP_IMPLEMENT_CLASS(TTextElement, TGeometry, "e_Geometry", &TTextElement::DeclareProperties)

bool TTextElement::IsHitByXY(double, double x, double y)
{
    return PointIsInside(x, y);
}

// ---- TPolyElement ----

void TPolyElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("CoordsCount", TypeInfos::Integer).Read<&TPolyElement::GetCoordsCount>().NotStored();
    p.Add("Length", TypeInfos::Double).Read<&TPolyElement::GetLength>().NotStored();
    p.Add("LastLength", TypeInfos::Double).Read<&TPolyElement::GetLastLength>().NotStored();
    p.Add("Area", TypeInfos::Double).Read<&TPolyElement::GetArea>().NotStored();
    p.Add("RecalculateLabelProps", TypeInfos::Boolean)
        .Write<&TPolyElement::SetRecalculateLabelProps>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TPolyElement, TGeometry, "e_Geometry", &TPolyElement::DeclareProperties)

int32_t TPolyElement::GetCoordsCount()
{
    return GetCount();
}

T2DCoordinate* TPolyElement::GetCoord(int32_t i)
{
    if (i < 0 || i >= GetCoordsCount())
        return nullptr;
    // A slot holding an element of another type reads as none.
    return dynamic_cast<T2DCoordinate*>(Get(i));
}

double TPolyElement::GetX(int32_t i)
{
    T2DCoordinate* c = GetCoord(i);
    // A missing coordinate reads as 0 rather than failing; SetX and SetY below ignore a missing
    // index.
    return c ? c->GetX() : 0;
}

double TPolyElement::GetY(int32_t i)
{
    T2DCoordinate* c = GetCoord(i);
    return c ? c->GetY() : 0;
}

void TPolyElement::SetX(int32_t i, double value)
{
    if (T2DCoordinate* c = GetCoord(i))
        c->SetX(value);
}

void TPolyElement::SetY(int32_t i, double value)
{
    if (T2DCoordinate* c = GetCoord(i))
        c->SetY(value);
}

void TPolyElement::AddXY(double x, double y)
{
    auto* c = new T2DCoordinate;
    c->SetX(x);
    c->SetY(y);
    AddElement(c);
}

void TPolyElement::InsertXY(int32_t i, double x, double y)
{
    auto* c = new T2DCoordinate;
    c->SetX(x);
    c->SetY(y);
    InsertElement(i, c);
}

void TPolyElement::AddPolyLine(TPolyElement* line, bool fromBegin)
{
    if (!line)
        return;
    // The line's own coordinate elements are appended, not copies, so both lines share them; a
    // missing one is skipped.
    const int32_t n = line->GetCoordsCount();
    for (int32_t i = 0; i < n; ++i)
        if (T2DCoordinate* c = line->GetOrientedCoordElement(i, fromBegin))
            AddElement(c);
}

T2DCoordinate* TPolyElement::GetOrientedCoordElement(int32_t i, bool fromBegin)
{
    const int32_t n = GetCoordsCount();
    // Backwards reads mirror the index: with four coordinates, i = 1 reads element 2. An index of
    // n or more gives none, and a negative index is left to GetCoord's range check.
    if (i >= n)
        return nullptr;
    return GetCoord(fromBegin ? i : n - 1 - i);
}

void TPolyElement::GetOrientedCoord(int32_t i, bool fromBegin, double& x, double& y)
{
    T2DCoordinate* c = GetOrientedCoordElement(i, fromBegin);
    x = c ? c->GetX() : 0;
    y = c ? c->GetY() : 0;
}

double TPolyElement::GetLength()
{
    // Fewer than two coordinates give 0; coordinates are read through the virtual GetCoord.
    const int32_t n = GetCoordsCount();
    double sum = 0;
    for (int32_t i = 1; i < n; ++i)
        sum += Distance(GetX(i - 1), GetY(i - 1), GetX(i), GetY(i));
    return sum;
}

double TPolyElement::GetLastLength()
{
    const int32_t n = GetCoordsCount();
    if (n < 2)
        return 0;
    return Distance(GetX(n - 2), GetY(n - 2), GetX(n - 1), GetY(n - 1));
}

double TPolyElement::TrapezoidArea(int32_t count, const std::function<TCoordinate*(int32_t)>& coord)
{
    // Each edge adds (x2 − x1)(y2 + y1)/2, and a last term closes the ring back to the first
    // coordinate. For the square (0,0), (1,0), (1,1), (0,1), only the edge from (1,1) to (0,1) is
    // nonzero, giving −1. No first coordinate gives 0, and a single coordinate closes on itself
    // and gives 0.
    TCoordinate* first = coord(0);
    if (!first)
        return 0;
    double sum = 0;
    TCoordinate* previous = first;
    for (int32_t i = 1; i < count; ++i) {
        TCoordinate* c = coord(i);
        if (!c) {
            lhp::UI().ShowMessage(QStringLiteral("GetCalculatedArea Error"));
            return sum;
        }
        sum += (c->GetX() - previous->GetX()) * (c->GetY() + previous->GetY()) / 2;
        previous = c;
    }
    sum += (first->GetX() - previous->GetX()) * (first->GetY() + previous->GetY()) / 2;
    return sum;
}

double TPolyElement::GetArea()
{
    return TrapezoidArea(GetCoordsCount(), [this](int32_t i) -> TCoordinate* { return GetCoord(i); });
}

double TPolyElement::GetSubAreaValue(bool fromBegin)
{
    // Unlike GetArea, this counts raw elements, has no closing term and halves once at the end.
    // For (0,1), (1,1) it gives 1, the area between the segment and the X axis; reading backwards
    // gives −1.
    const int32_t n = GetCount();
    if (n < 2)
        return 0;
    double sum = 0;
    double px, py;
    GetOrientedCoord(0, fromBegin, px, py);
    for (int32_t i = 1; i < n; ++i) {
        double x, y;
        GetOrientedCoord(i, fromBegin, x, y);
        sum += (x - px) * (py + y);
        px = x;
        py = y;
    }
    return sum / 2;
}

void TPolyElement::RecalculateRect()
{
    // Starting from inverted extremes lets the coordinates alone fix the bounds; with no
    // coordinates the rectangle is left inverted.
    SetMinX(1e30);
    SetMinY(1e30);
    SetMaxX(-1e30);
    SetMaxY(-1e30);
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i) {
        double x, y;
        GetOrientedCoord(i, true, x, y);
        GetRect()->UpdateByXY(x, y);
    }
}

void TPolyElement::GivePointPropsForLength(double& x, double& y, double& angle, double position)
{
    // All outputs start at 0, so an empty line gives the origin with no angle. A position at or
    // past the length gives the last coordinate with angle 0.
    x = y = angle = 0;
    const int32_t n = GetCount();
    if (n == 0)
        return;
    if (position >= GetLength()) {
        GetOrientedCoord(n - 1, true, x, y);
        return;
    }
    if (n == 1) {
        GetOrientedCoord(0, true, x, y);
        return;
    }
    double sum = 0;
    for (int32_t i = 0; i <= n - 2; ++i) {
        double x1, y1, x2, y2;
        GetOrientedCoord(i, true, x1, y1);
        GetOrientedCoord(i + 1, true, x2, y2);
        const double d = Distance(x1, y1, x2, y2);
        // Segments wholly before the position are skipped, zero-length ones included, since
        // position >= sum + 0 then holds. On (0,0), (4,0), (4,6) at position 5, the first segment
        // brings sum to 4 and the point lies 1 along the second.
        if (position >= sum + d) {
            sum += d;
            continue;
        }
        PointAlongSegment(x, y, x1, y1, x2, y2, position - sum, 0);
        // The label angle is a quarter turn added to the segment's direction.
        angle = DirectionAngle(x2 - x1, y2 - y1) + std::numbers::pi / 2;
        return;
    }
}

void TPolyElement::GiveLabelProps(double& x, double& y, double& angle)
{
    GivePointPropsForLength(x, y, angle, GetLength() / 2);
}

void TPolyElement::CalculateLabelProps()
{
    double x, y, angle;
    GiveLabelProps(x, y, angle);
    // The reference point is the label position, so this moves the geometry's reference point and
    // angle to the midpoint.
    SetAbsRefX(x);
    SetAbsRefY(y);
    SetAngle(angle);
}

// ---- TPolyLineElement ----

LHP_IMPLEMENT_CLASS(TPolyLineElement, TPolyElement, "e_Geometry", nullptr)

bool TPolyLineElement::IsOverRegionEx(double minX, double minY, double maxX, double maxY)
{
    // Only each segment's bounding box is tested for overlap with the region, not the segment
    // itself; fewer than two coordinates never count.
    const int32_t n = GetCount();
    if (n < 2)
        return false;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const double x1 = GetX(i), y1 = GetY(i), x2 = GetX(i + 1), y2 = GetY(i + 1);
        if (minX <= std::max(x1, x2) && std::min(x1, x2) <= maxX && minY <= std::max(y1, y2)
            && std::min(y1, y2) <= maxY)
            return true;
    }
    return false;
}

bool TPolyLineElement::IsHitByXY(double tolerance, double x, double y)
{
    // Vertices are tried first with PointsNear. Each segment then hits only when DistanceToSegment
    // reports the point as on the segment and its distance is below the tolerance.
    const int32_t n = GetCoordsCount();
    for (int32_t i = 0; i < n; ++i)
        if (PointsNear(GetX(i), GetY(i), x, y, tolerance))
            return true;
    for (int32_t i = 0; i + 1 < n; ++i) {
        bool onSegment = false;
        double fx, fy, d;
        DistanceToSegment(onSegment, fx, fy, x, y, GetX(i), GetY(i), GetX(i + 1), GetY(i + 1), d);
        if (onSegment && tolerance > d)
            return true;
    }
    return false;
}

double TPolyLineElement::GetAreaFromBegin(bool fromBegin)
{
    // Reading backwards reverses the ring, which negates the closed trapezoid sum.
    return TrapezoidArea(GetCoordsCount(), [this, fromBegin](int32_t i) -> TCoordinate* {
        return GetOrientedCoordElement(i, fromBegin);
    });
}
