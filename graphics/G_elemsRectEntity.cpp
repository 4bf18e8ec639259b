// The rectangle entity: bounding rectangle, reference point, alignment words
// and anchors.
#include "graphics/G_elems.h"

#include "framework/ValueStream.h"

#include <algorithm>

namespace {

// A relative reference value that is below this extent has no place on it.
constexpr double kTiny = 1e-20;
// What `Width` and `Height` read for an extent of exactly 0.
constexpr double kZeroExtent = 0.00001;

// TRectEntity is an owner entity with a lazily made bounding TRectangle and a lazily made
// reference coordinate. The coordinate's X and Y hold the reference point as fractions of width
// and height, with 0 meaning LEFT/DOWN and 1 meaning RIGHT/TOP. The absolute reference point is
// MinX + RelRefX·Width. The alignment words and the RefPosition number (1–9, 0 for none, stored as
// an unsigned byte) are views of those fractions at the anchors 0, 0.5 and 1. Changing a fraction
// moves the rectangle so the absolute point stays put, while SetWidth and SetHeight resize and
// then recompute the fraction around the kept point. Update folds owned coordinates and rectangle
// entities into the bounds.
constexpr TTypeInfo TypeInfo_TRefPosition{tkInteger, "TRefPosition", otUByte};

// The column of a relative value among the anchors 0, 0.5, 1; -1 for any other.
int AnchorIndex(double value)
{
    // Comparison is exact, so 0.4999 gives -1.
    if (value == 0)
        return 0;
    if (value == 0.5)
        return 1;
    if (value == 1)
        return 2;
    return -1;
}

// Maps an anchor column back to its fraction for SetRefPosition.
constexpr double kAnchorValues[3] = {0, 0.5, 1};

}  // namespace

void TRectEntity::DeclareProperties(PropertyTableBuilder& p)
{
    // MaxX, MaxY and the reference fractions are not stored, so a stored entity comes back from
    // MinX/MinY, Width/Height and AbsRefX/AbsRefY.
    p.Add("Index", TypeInfos::Integer).Read<&TRectEntity::GetIndex>().Write<&TRectEntity::SetIndex>();
    p.Add("MinX", TypeInfos::Double).Read<&TRectEntity::GetMinX>().Write<&TRectEntity::SetMinX>();
    p.Add("MinY", TypeInfos::Double).Read<&TRectEntity::GetMinY>().Write<&TRectEntity::SetMinY>();
    p.Add("MaxX", TypeInfos::Double).Read<&TRectEntity::GetMaxX>().Write<&TRectEntity::SetMaxX>().NotStored();
    p.Add("MaxY", TypeInfos::Double).Read<&TRectEntity::GetMaxY>().Write<&TRectEntity::SetMaxY>().NotStored();
    p.Add("IsValid", TypeInfos::Boolean).Read<&TRectEntity::GetIsValid>().NotStored();
    p.Add("Width", TypeInfos::Double).Read<&TRectEntity::GetWidth>().Write<&TRectEntity::SetWidth>();
    p.Add("Height", TypeInfos::Double).Read<&TRectEntity::GetHeight>().Write<&TRectEntity::SetHeight>();
    p.Add("CenterX", TypeInfos::Double).Read<&TRectEntity::GetCenterX>().NotStored();
    p.Add("CenterY", TypeInfos::Double).Read<&TRectEntity::GetCenterY>().NotStored();
    p.Add("X", TypeInfos::Double).Read<&TRectEntity::GetX>().Write<&TRectEntity::SetX>().NotStored();
    p.Add("Y", TypeInfos::Double).Read<&TRectEntity::GetY>().Write<&TRectEntity::SetY>().NotStored();
    p.Add("RelRefX", TypeInfos::Double)
        .Read<&TRectEntity::GetRelRefX>()
        .Write<&TRectEntity::SetRelRefX>()
        .NotStored();
    p.Add("RelRefY", TypeInfos::Double)
        .Read<&TRectEntity::GetRelRefY>()
        .Write<&TRectEntity::SetRelRefY>()
        .NotStored();
    p.Add("DeltaRefX", TypeInfos::Double)
        .Read<&TRectEntity::GetDeltaRefX>()
        .Write<&TRectEntity::SetDeltaRefX>()
        .NotStored();
    p.Add("DeltaRefY", TypeInfos::Double)
        .Read<&TRectEntity::GetDeltaRefY>()
        .Write<&TRectEntity::SetDeltaRefY>()
        .NotStored();
    p.Add("AbsRefX", TypeInfos::Double).Read<&TRectEntity::GetAbsRefX>().Write<&TRectEntity::SetAbsRefX>();
    p.Add("AbsRefY", TypeInfos::Double).Read<&TRectEntity::GetAbsRefY>().Write<&TRectEntity::SetAbsRefY>();
    p.Add("HorizAllign", TypeInfos::String)
        .Read<&TRectEntity::GetHorizAllign>()
        .Write<&TRectEntity::SetHorizAllign>()
        .NotStored();
    p.Add("VertAllign", TypeInfos::String)
        .Read<&TRectEntity::GetVertAllign>()
        .Write<&TRectEntity::SetVertAllign>()
        .NotStored();
    p.Add("RefPosition", TypeInfo_TRefPosition)
        .Read<&TRectEntity::GetRefPosition>()
        .Write<&TRectEntity::SetRefPosition>()
        .NotStored();
    // These four are write-only actions, never read or stored.
    p.Add("DeltaX", TypeInfos::Double).Write<&TRectEntity::SetDeltaX>().NotStored();
    p.Add("DeltaY", TypeInfos::Double).Write<&TRectEntity::SetDeltaY>().NotStored();
    p.Add("UpdateNoReset", TypeInfos::Boolean).Write<&TRectEntity::SetUpdateNoReset>().NotStored();
    p.AddClass<TElement>("UpdateByElement").Write<&TRectEntity::SetUpdateByElement>().NotStored();
}

LHP_IMPLEMENT_CLASS(TRectEntity, TOwnerEntity, "G_elems", &TRectEntity::DeclareProperties)

void TRectEntity::SetMinX(double value)
{
    GetRect()->SetMinX(value);
}

void TRectEntity::SetMinY(double value)
{
    GetRect()->SetMinY(value);
}

TRectangle* TRectEntity::GetRect()
{
    // Any read of the bounds creates the rectangle on first use; the entity owns it.
    if (!FRect)
        FRect.reset(new TRectangle);
    return FRect.get();
}

void TRectEntity::SetRect(TRectangle* aRect)
{
    // Takes ownership and frees the previous rectangle. Passing the current one does nothing, so
    // it is not freed. Passing null frees it, and the next GetRect makes a fresh empty one.
    if (aRect != FRect.get())
        FRect.reset(aRect);
}

TCoordinate* TRectEntity::GetRefCoordinate()
{
    // Same lazy ownership as GetRect, with a T2DCoordinate as the default.
    if (!FRefPosition)
        FRefPosition.reset(new T2DCoordinate);
    return FRefPosition.get();
}

void TRectEntity::SetRefCoordinate(TCoordinate* aCoordinate)
{
    if (aCoordinate != FRefPosition.get())
        FRefPosition.reset(aCoordinate);
}

bool TRectEntity::IsOverRegionEx(double minX, double minY, double maxX, double maxY)
{
    // Same test as IsOverRegion.
    return IsOverRegion(minX, minY, maxX, maxY);
}

bool TRectEntity::IsHit(TCoordinate* aCoordinate, double)
{
    // A null coordinate is never a hit, and the tolerance argument is ignored.
    return aCoordinate && PointIsInside(aCoordinate->GetX(), aCoordinate->GetY());
}

bool TRectEntity::IsHitByXY(double, double x, double y)
{
    return PointIsInside(x, y);
}

void TRectEntity::Update()
{
    // Only widens the bounds, since nothing resets them first; ResetAndUpdate shrinks to the owned
    // elements. Elements that are neither coordinates nor rectangle entities are skipped.
    for (int32_t i = 0; i < GetCount(); ++i)
        UpdateRect(Get(i));
}

void TRectEntity::ResetAndUpdate()
{
    GetRect()->Reset();
    Update();
}

void TRectEntity::Assign(TElement* Source)
{
    // Copies only the index and the bounds, not the reference coordinate. A source of another type
    // throws EConvertError, and a null source is named "nil".
    auto* source = dynamic_cast<TRectEntity*>(Source);
    if (!source)
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                                .arg(Source ? Source->ClassName() : QStringLiteral("nil"), ClassName()));
    FIndex = source->FIndex;
    // SetRect takes over the duplicate and frees the old rectangle. A null duplicate leaves the
    // entity to make an empty one on the next read.
    SetRect(source->GetRect()->CreateDuplicate());
}

int32_t TRectEntity::GetSize()
{
    // Counting the size creates the rectangle and the reference coordinate if they are missing.
    return inherited::GetSize() + GetRect()->GetSize() + GetRefCoordinate()->GetSize();
}

void TRectEntity::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    // The four bounds follow the base data in the order MinX, MinY, MaxX, MaxY. The reference
    // point is not streamed here.
    SetMinX(static_cast<double>(aReader.ReadFloat()));
    SetMinY(static_cast<double>(aReader.ReadFloat()));
    SetMaxX(static_cast<double>(aReader.ReadFloat()));
    SetMaxY(static_cast<double>(aReader.ReadFloat()));
}

void TRectEntity::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteFloat(GetMinX());
    aWriter.WriteFloat(GetMinY());
    aWriter.WriteFloat(GetMaxX());
    aWriter.WriteFloat(GetMaxY());
}

TElement* TRectEntity::CreateEnvelope()
{
    TElement* e = inherited::CreateEnvelope();
    // The envelope keeps its own rectangle object and takes this one's bounds through Assign.
    if (auto* envelope = dynamic_cast<TRectEntity*>(e))
        envelope->GetRect()->Assign(GetRect());
    return e;
}

void TRectEntity::Destroy()
{
    // The base is destroyed first, then the rectangle and the reference coordinate are freed.
    inherited::Destroy();
    FRect.reset();
    FRefPosition.reset();
}

double TRectEntity::GetWidth()
{
    const double w = GetRect()->GetWidth();
    // An extent of exactly zero reads as 0.00001. Every other value passes through, negative ones
    // included.
    return w == 0 ? kZeroExtent : w;
}

double TRectEntity::GetHeight()
{
    const double h = GetRect()->GetHeight();
    return h == 0 ? kZeroExtent : h;
}

void TRectEntity::SetWidth(double value)
{
    // X is taken before the resize, and SetAbsRefX then recomputes the fraction so GetX gives x
    // again. For example, if MinX stays 0, X was 5 and the width becomes 20, RelRefX becomes 0.25.
    const double x = GetX();
    GetRect()->SetWidth(value);
    SetAbsRefX(x);
}

void TRectEntity::SetHeight(double value)
{
    const double y = GetY();
    GetRect()->SetHeight(value);
    SetAbsRefY(y);
}

double TRectEntity::GetMaxLength()
{
    // Uses the raw extents, without the 0.00001 substitution of GetWidth and GetHeight.
    const double w = GetRect()->GetWidth();
    const double h = GetRect()->GetHeight();
    return w >= h ? w : h;
}

double TRectEntity::GetCenterX()
{
    return GetMinX() + (GetMaxX() - GetMinX()) / 2;
}

double TRectEntity::GetCenterY()
{
    return GetMinY() + (GetMaxY() - GetMinY()) / 2;
}

double TRectEntity::GetX()
{
    // Example: MinX 2, width 10 and RelRefX 0.5 give X = 7.
    return GetMinX() + GetRelRefX() * GetWidth();
}

double TRectEntity::GetY()
{
    return GetMinY() + GetRelRefY() * GetHeight();
}

void TRectEntity::SetX(double value)
{
    // A valid rectangle is moved so its reference point lands on value. An invalid one, such as a
    // reset one, collapses its X range onto value.
    if (GetRect()->IsValid()) {
        Move(value - GetX(), 0);
    } else {
        GetRect()->SetMinX(value);
        GetRect()->SetMaxX(value);
    }
}

void TRectEntity::SetY(double value)
{
    if (GetRect()->IsValid()) {
        Move(0, value - GetY());
    } else {
        GetRect()->SetMinY(value);
        GetRect()->SetMaxY(value);
    }
}

void TRectEntity::SetRelRefX(double value)
{
    // Example: MinX 0, width 10, fraction 0 → 0.5 gives d0 = 0 and new delta 5. Move(-5) makes
    // MinX -5, so X stays at -5 + 5 = 0.
    if (value == GetRelRefX())
        return;
    const double d0 = GetDeltaRefX();
    GetRefCoordinate()->SetX(value);
    Move(d0 - GetDeltaRefX(), 0);
}

void TRectEntity::SetRelRefY(double value)
{
    if (value == GetRelRefY())
        return;
    const double d0 = GetDeltaRefY();
    GetRefCoordinate()->SetY(value);
    Move(0, d0 - GetDeltaRefY());
}

void TRectEntity::SetRelRefCoords(double ax, double ay)
{
    // Moves once for both axes, with the same kept-point rule as SetRelRefX.
    if (ax == GetRelRefX() && ay == GetRelRefY())
        return;
    const double dx0 = GetDeltaRefX();
    const double dy0 = GetDeltaRefY();
    GetRefCoordinate()->SetX(ax);
    GetRefCoordinate()->SetY(ay);
    Move(dx0 - GetDeltaRefX(), dy0 - GetDeltaRefY());
}

double TRectEntity::GetDeltaRefX()
{
    return GetRelRefX() * GetWidth();
}

double TRectEntity::GetDeltaRefY()
{
    return GetRelRefY() * GetHeight();
}

void TRectEntity::SetDeltaRefX(double value)
{
    const double w = GetWidth();
    // A value of 0, or a width below 1e-20, gives fraction 0; otherwise the fraction is value /
    // width. A zero width reads as 0.00001 and divides by that.
    SetRelRefX(value == 0 || w < kTiny ? 0 : value / w);
}

void TRectEntity::SetDeltaRefY(double value)
{
    const double h = GetHeight();
    SetRelRefY(value == 0 || h < kTiny ? 0 : value / h);
}

void TRectEntity::SetAbsRefX(double value)
{
    const double w = GetWidth();
    // Sets the fraction directly, with no move: the rectangle stays and the reference point
    // changes, unlike SetRelRefX.
    GetRefCoordinate()->SetX(w < kTiny ? 0 : (value - GetMinX()) / w);
}

void TRectEntity::SetAbsRefY(double value)
{
    const double h = GetHeight();
    GetRefCoordinate()->SetY(h < kTiny ? 0 : (value - GetMinY()) / h);
}

QString TRectEntity::GetHorizAllign()
{
    // Only the exact fractions 0, 0.5 and 1 get a word; anything else reads "OTHER".
    switch (AnchorIndex(GetRelRefX())) {
    case 0: return QStringLiteral("LEFT");
    case 1: return QStringLiteral("CENTER");
    case 2: return QStringLiteral("RIGHT");
    default: return QStringLiteral("OTHER");
    }
}

QString TRectEntity::GetVertAllign()
{
    switch (AnchorIndex(GetRelRefY())) {
    case 0: return QStringLiteral("DOWN");
    case 1: return QStringLiteral("CENTER");
    case 2: return QStringLiteral("TOP");
    default: return QStringLiteral("OTHER");
    }
}

void TRectEntity::SetHorizAllign(const QString& value)
{
    // The match ignores case. Any unknown word, "OTHER" included, leaves the fraction unchanged.
    const QString word = value.toUpper();
    if (word == QLatin1String("LEFT"))
        SetRelRefX(0);
    else if (word == QLatin1String("CENTER"))
        SetRelRefX(0.5);
    else if (word == QLatin1String("RIGHT"))
        SetRelRefX(1);
}

void TRectEntity::SetVertAllign(const QString& value)
{
    const QString word = value.toUpper();
    if (word == QLatin1String("DOWN"))
        SetRelRefY(0);
    else if (word == QLatin1String("CENTER"))
        SetRelRefY(0.5);
    else if (word == QLatin1String("TOP"))
        SetRelRefY(1);
}

TRefPosition TRectEntity::GetRefPosition()
{
    // Numbers the nine anchors as 1 + 3·column(X) + column(Y): LEFT/DOWN is 1, CENTER/CENTER is 5
    // and RIGHT/TOP is 9. Any off-anchor fraction gives 0.
    const int ix = AnchorIndex(GetRelRefX());
    const int iy = AnchorIndex(GetRelRefY());
    if (ix < 0 || iy < 0)
        return 0;
    return static_cast<TRefPosition>(1 + 3 * ix + iy);
}

void TRectEntity::SetRefPosition(TRefPosition value)
{
    // 0 and values above 9 are ignored. Example: 6 gives i = 5, so X is 0.5 (5 / 3 = 1) and Y is 1
    // (5 % 3 = 2).
    if (value < 1 || value > 9)
        return;
    const int i = value - 1;
    SetRelRefCoords(kAnchorValues[i / 3], kAnchorValues[i % 3]);
}

void TRectEntity::SetUpdateNoReset(bool value)
{
    // True widens the bounds by the owned elements without resetting; false only resets, leaving
    // the bounds empty.
    if (value)
        Update();
    else
        GetRect()->Reset();
}

void TRectEntity::SetByDoubleRect(const TDoubleRect& r)
{
    SetMinX(r.MinX);
    SetMinY(r.MinY);
    SetMaxX(r.MaxX);
    SetMaxY(r.MaxY);
}

void TRectEntity::UpdateRect(TElement* aElement)
{
    // Coordinates are tested first. A rectangle entity contributes its rectangle, which
    // UpdateByRectangle skips if invalid.
    if (auto* coordinate = dynamic_cast<TCoordinate*>(aElement))
        GetRect()->UpdateByCoordinate(coordinate);
    else if (auto* entity = dynamic_cast<TRectEntity*>(aElement))
        GetRect()->UpdateByRectangle(entity->GetRect());
}

void TRectEntity::AddAndUpdateRect(TElement* aElement)
{
    // The bounds are updated before the element is added.
    UpdateRect(aElement);
    AddElement(aElement);
}

bool TRectEntity::IsInsideRegion(double minX, double minY, double maxX, double maxY)
{
    return GetMinX() >= minX && GetMaxX() <= maxX && GetMinY() >= minY && GetMaxY() <= maxY;
}

bool TRectEntity::RegionIsInside(double minX, double minY, double maxX, double maxY)
{
    return GetMinX() <= minX && GetMaxX() >= maxX && GetMinY() <= minY && GetMaxY() >= maxY;
}

bool TRectEntity::IsOverRegion(double minX, double minY, double maxX, double maxY)
{
    // All four region tests use inclusive bounds, so touching edges count as overlap or inside.
    return GetMaxX() >= minX && GetMinX() <= maxX && GetMaxY() >= minY && GetMinY() <= maxY;
}

bool TRectEntity::PointIsInside(double x, double y)
{
    return GetMinX() <= x && x <= GetMaxX() && GetMinY() <= y && y <= GetMaxY();
}

TDoubleRect TRectEntity::InterSectByRect(TRectangle* aRectangle)
{
    if (!aRectangle)
        return {};
    // The overlap is returned only if it has positive width and height. Touching or disjoint boxes
    // give a value-initialised TDoubleRect, as does a null argument.
    const TDoubleRect r{std::max(GetMinX(), aRectangle->GetMinX()), std::max(GetMinY(), aRectangle->GetMinY()),
                        std::min(GetMaxX(), aRectangle->GetMaxX()), std::min(GetMaxY(), aRectangle->GetMaxY())};
    if (r.MaxX > r.MinX && r.MaxY > r.MinY)
        return r;
    return {};
}

void TRectEntity::Move(double dx, double dy)
{
    // The fractions are unchanged, so the absolute reference point moves by the same dx and dy.
    GetRect()->Move(dx, dy);
}
