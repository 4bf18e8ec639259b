// The min/max rectangle element.
#include "graphics/G_elems.h"

#include "framework/ValueStream.h"

#include <algorithm>
#include <cmath>

namespace {

// TRectangle keeps its bounds in two lazily made 2D coordinates, a minimum and a maximum corner.
// Reset sets the minimum to +1e30 and the maximum to -1e30. The first UpdateByXY then sets both
// corners to that point, and later calls only widen the box. IsValid rejects that empty state and
// any inverted or out-of-range bound. Grow and GrowbyKoef change the size, then shift by half the
// change, with their arithmetic run through Checked. CreateDuplicate and CreateEnvelope both copy
// through Assign.
constexpr double kEmpty = 1e30;

constexpr TTypeInfo TypeInfo_TDoubleRect{tkRecord, "TDoubleRect"};

// A result of the rectangle arithmetic; overflow raises as the arithmetic of
// the original floating-point unit did.
double Checked(double value)
{
    if (std::isinf(value))
        throw EOverflow(QStringLiteral("Floating point overflow"));
    if (std::isnan(value))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    return value;
}

}  // namespace

void TRectangle::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("MinX", TypeInfos::Double).Read<&TRectangle::GetMinX>().Write<&TRectangle::SetMinX>();
    p.Add("MinY", TypeInfos::Double).Read<&TRectangle::GetMinY>().Write<&TRectangle::SetMinY>();
    p.Add("MaxX", TypeInfos::Double).Read<&TRectangle::GetMaxX>().Write<&TRectangle::SetMaxX>();
    p.Add("MaxY", TypeInfos::Double).Read<&TRectangle::GetMaxY>().Write<&TRectangle::SetMaxY>();
    p.Add("Height", TypeInfos::Double).Read<&TRectangle::GetHeight>().Write<&TRectangle::SetHeight>();
    p.Add("Width", TypeInfos::Double).Read<&TRectangle::GetWidth>().Write<&TRectangle::SetWidth>();
    p.Add("DoubleRect", TypeInfo_TDoubleRect).Opaque(true, false);
}

LHP_IMPLEMENT_CLASS(TRectangle, TElement, "G_elems", &TRectangle::DeclareProperties)

TRectangle::TRectangle()
{
    // The corners are made before Reset so its setters have coordinates to write.
    GetMin();
    GetMax();
    Reset();
}

TRectangle* TRectangle::CreateDoubleRect(const TDoubleRect& r)
{
    // The caller owns the result, and the bounds are taken as given, without sorting.
    auto* rect = new TRectangle;
    rect->SetMinX(r.MinX);
    rect->SetMinY(r.MinY);
    rect->SetMaxX(r.MaxX);
    rect->SetMaxY(r.MaxY);
    return rect;
}

TCoordinate* TRectangle::GetMin()
{
    if (!FMin)
        FMin.reset(new T2DCoordinate);
    return FMin.get();
}

TCoordinate* TRectangle::GetMax()
{
    if (!FMax)
        FMax.reset(new T2DCoordinate);
    return FMax.get();
}

void TRectangle::Assign(TElement* Source)
{
    auto* source = dynamic_cast<TRectangle*>(Source);
    // A source of another type throws EConvertError, and a null source is named "nil".
    if (!source)
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                                .arg(Source ? Source->ClassName() : QStringLiteral("nil"), ClassName()));
    SetMinX(source->GetMinX());
    SetMinY(source->GetMinY());
    SetMaxX(source->GetMaxX());
    SetMaxY(source->GetMaxY());
}

TRectangle* TRectangle::CreateDuplicate()
{
    // Creates an object of the runtime class. It is freed, and null returned, if that object is
    // not a TRectangle.
    TObject* obj = ClassType()->Create();
    auto* copy = dynamic_cast<TRectangle*>(obj);
    if (!copy) {
        FreeObject(obj);
        return nullptr;
    }
    copy->Assign(this);
    return copy;
}

int32_t TRectangle::GetSize()
{
    return inherited::GetSize() + GetMin()->GetSize() + GetMax()->GetSize();
}

void TRectangle::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    SetMinX(static_cast<double>(aReader.ReadFloat()));
    SetMinY(static_cast<double>(aReader.ReadFloat()));
    SetMaxX(static_cast<double>(aReader.ReadFloat()));
    SetMaxY(static_cast<double>(aReader.ReadFloat()));
}

void TRectangle::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteFloat(GetMinX());
    aWriter.WriteFloat(GetMinY());
    aWriter.WriteFloat(GetMaxX());
    aWriter.WriteFloat(GetMaxY());
}

TElement* TRectangle::CreateEnvelope()
{
    return CreateDuplicate();
}

void TRectangle::Destroy()
{
    // The corners are freed before the base is destroyed, the reverse of the order in
    // TRectEntity::Destroy.
    FMin.reset();
    FMax.reset();
    inherited::Destroy();
}

TDoubleRect TRectangle::GetDoubleRect()
{
    return {GetMinX(), GetMinY(), GetMaxX(), GetMaxY()};
}

void TRectangle::Reset()
{
    // Example: after Reset, UpdateByXY(3, 4) sets both corners to (3, 4), because 1e30 > 3 and 3 >
    // -1e30.
    SetMinX(kEmpty);
    SetMinY(kEmpty);
    SetMaxX(-kEmpty);
    SetMaxY(-kEmpty);
}

bool TRectangle::IsValid()
{
    const double minX = GetMinX(), minY = GetMinY(), maxX = GetMaxX(), maxY = GetMaxY();
    // Bounds must be below 1e30 in size. NaN fails every comparison and so counts as invalid.
    return minX <= maxX && minY <= maxY && std::fabs(minX) < kEmpty && std::fabs(minY) < kEmpty
           && std::fabs(maxX) < kEmpty && std::fabs(maxY) < kEmpty;
}

void TRectangle::UpdateByXY(double x, double y)
{
    // Each side is checked on its own, so a point already inside changes nothing.
    if (GetMinX() > x)
        SetMinX(x);
    if (x > GetMaxX())
        SetMaxX(x);
    if (GetMinY() > y)
        SetMinY(y);
    if (y > GetMaxY())
        SetMaxY(y);
}

void TRectangle::UpdateByDoubleRect(const TDoubleRect& r)
{
    UpdateByXY(r.MinX, r.MinY);
    UpdateByXY(r.MaxX, r.MaxY);
}

void TRectangle::UpdateByCoordinate(TCoordinate* aCoordinate)
{
    if (aCoordinate)
        UpdateByXY(aCoordinate->GetX(), aCoordinate->GetY());
}

void TRectangle::UpdateByRectangle(TRectangle* aRectangle)
{
    // An empty or invalid source is skipped so its ±1e30 bounds are not folded in.
    // UpdateByDoubleRect has no such check.
    if (!aRectangle || !aRectangle->IsValid())
        return;
    UpdateByXY(aRectangle->GetMinX(), aRectangle->GetMinY());
    UpdateByXY(aRectangle->GetMaxX(), aRectangle->GetMaxY());
}

void TRectangle::Sort()
{
    // Only acts when both corners exist, and swaps each inverted axis separately.
    if (!FMin || !FMax)
        return;
    if (GetMaxX() < GetMinX()) {
        const double x = GetMinX();
        SetMinX(GetMaxX());
        SetMaxX(x);
    }
    if (GetMaxY() < GetMinY()) {
        const double y = GetMinY();
        SetMinY(GetMaxY());
        SetMaxY(y);
    }
}

double TRectangle::Dimension()
{
    const double w = GetWidth();
    const double h = GetHeight();
    return w < h ? h : w;
}

void TRectangle::Move(double dx, double dy)
{
    SetMinX(GetMinX() + dx);
    SetMaxX(GetMaxX() + dx);
    SetMinY(GetMinY() + dy);
    SetMaxY(GetMaxY() + dy);
}

void TRectangle::Grow(double dx, double dy)
{
    // Size changes below zero are clamped to 0, and overflow or NaN throws. Example: width 10 and
    // dx 4 give width 14, then a shift of -2.
    SetWidth(std::max(0.0, Checked(GetWidth() + dx)));
    SetHeight(std::max(0.0, Checked(GetHeight() + dy)));
    Move(Checked(dx / -2), Checked(dy / -2));
}

void TRectangle::GrowbyKoef(double k)
{
    // Example: k = 2 and w = 10 give dx = (20 - 10) / 2 = 5, which Grow adds to the width. Any
    // Exception is swallowed; one raised inside Grow after SetWidth leaves that width in place.
    try {
        const double w = GetWidth();
        const double h = GetHeight();
        const double dx = Checked(Checked(Checked(k * w) - w) / 2);
        const double dy = Checked(Checked(Checked(k * h) - h) / 2);
        Grow(dx, dy);
    } catch (const Exception&) {
    }
}

bool TRectangle::IsOverlap(TRectangle* aRectangle)
{
    if (!aRectangle)
        return false;
    // Touching edges count as overlap, and a null argument never overlaps.
    return GetMinX() <= aRectangle->GetMaxX() && aRectangle->GetMinX() <= GetMaxX()
           && GetMinY() <= aRectangle->GetMaxY() && aRectangle->GetMinY() <= GetMaxY();
}

TDoubleRect TRectangle::AsDoubleRect()
{
    // Pads the box by 10 on every side; the review-by-element handler clips to this padded box.
    return {GetMinX() - 10, GetMinY() - 10, GetMaxX() + 10, GetMaxY() + 10};
}
