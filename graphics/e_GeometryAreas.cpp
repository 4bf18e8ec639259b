// Lines made of member polylines with their origin bits, areas with holes,
// multi-areas and line-bounded areas, and the unit's registration.
#include "graphics/e_Geometry.h"

#include "framework/E_Class.h"
#include "framework/Messages.h"
#include "graphics/PlaneGeometry.h"

#include <algorithm>

// ---- origin bits ----

namespace lhp::origins {

bool Get(const QString& bits, int32_t i)
{
    // Bit i sits in character i / 8 at position i % 8, so i = 10 reads bit 2 of the second
    // character. An index past the string, or a negative one, reads false.
    if (i < 0 || bits.size() < i / 8 + 1)
        return false;
    return (bits[i / 8].unicode() >> (i % 8)) & 1;
}

void Set(QString& bits, int32_t i, bool value)
{
    if (i < 0)
        return;
    const int32_t needed = i / 8 + 1;
    // Missing characters are padded with zero, so setting bit 10 of an empty string makes two
    // characters, the second 0x04.
    if (bits.size() < needed)
        bits.append(QString(needed - bits.size(), QChar(0)));
    char16_t c = bits[i / 8].unicode();
    const char16_t mask = static_cast<char16_t>(1u << (i % 8));
    c = value ? static_cast<char16_t>(c | mask) : static_cast<char16_t>(c & ~mask);
    // Only the low byte is kept, so every character written here fits in two hex digits.
    bits[i / 8] = QChar(static_cast<char16_t>(c & 0xFF));
}

QString ToHex(const QString& bits)
{
    QString hex;
    // Each character up to 0xFF becomes two upper-case hex digits, so bit 10 set alone gives
    // "0004".
    for (const QChar c : bits)
        hex += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

namespace {
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
}  // namespace

QString FromHex(const QString& hex)
{
    QString bits;
    // Digits are read in pairs and an odd last digit is dropped, so "041" gives one character
    // 0x04. A bad first digit makes the character 0, and a bad second leaves the first alone, so
    // "4G" gives 0x04.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        int value = 0;
        if (hi >= 0)
            value = lo >= 0 ? hi * 16 + lo : hi;
        bits += QChar(static_cast<char16_t>(value));
    }
    return bits;
}

}  // namespace lhp::origins

// ---- members with origin bits (the multi-line and the line-bounded area) ----

namespace {

// Each member polyline gives its coordinates less one, because a member's last coordinate is the
// next one's first: members of 3 and 4 coordinates give 5. Elements that are no polylines are
// skipped.
int32_t MemberCoordsCount(TEntity* self)
{
    int32_t n = 0;
    for (int32_t i = 0; i < self->GetCount(); ++i)
        if (auto* line = dynamic_cast<TPolyLineElement*>(self->Get(i)))
            n += line->GetCount() - 1;
    return n;
}

T2DCoordinate* MemberCoord(TEntity* self, const QString& bits, int32_t k)
{
    // s counts the coordinates of the members before member i. k falls in the member where k < s +
    // span and is read there in that member's own direction. With spans 2 and 3, k = 3 is
    // coordinate 1 of the second member; a k past all spans gives none.
    int32_t s = 0;
    for (int32_t i = 0; i < self->GetCount(); ++i) {
        auto* line = dynamic_cast<TPolyLineElement*>(self->Get(i));
        if (!line)
            continue;
        const int32_t span = line->GetCount() - 1;
        if (k < s + span)
            return line->GetOrientedCoordElement(k - s, lhp::origins::Get(bits, i));
        s += span;
    }
    return nullptr;
}

void InsertMember(TEntity* self, QString& bits, int32_t i, TPolyLineElement* line, bool fromBegin)
{
    // The count before insertion decides whether i was a valid place; for any other i the bits are
    // left alone.
    const int32_t count = self->GetCount();
    self->InsertElement(i, line);
    if (i < 0 || i > count)
        return;
    const int32_t last = self->GetLastIndex();
    // Bits from i upward move up one, top first so none is overwritten before it is copied. Bits
    // 1,0,1 with an insert at 1 become 1, fromBegin, 0, 1. An empty bit string reads all false, so
    // there is nothing to move.
    if (!bits.isEmpty() && i < last)
        for (int32_t j = last; j > i; --j)
            lhp::origins::Set(bits, j, lhp::origins::Get(bits, j - 1));
    lhp::origins::Set(bits, i, fromBegin);
}

// The bits above a member that leaves move down by one.
void DropMemberBit(TEntity* self, QString& bits, TElement* aElement)
{
    if (!dynamic_cast<TPolyLineElement*>(aElement) || bits.isEmpty())
        return;
    // The member must still be in the list for its index to be found, so callers run this before
    // removing it.
    const int32_t index = self->IndexOf(aElement);
    if (index < 0)
        return;
    // Bits above the index move down one, and the highest bit keeps its old value. For bits 1,0,1
    // losing member 0, the result is 0,1,1.
    for (int32_t j = index; j <= self->GetCount() - 2; ++j)
        lhp::origins::Set(bits, j, lhp::origins::Get(bits, j + 1));
}

bool HasMember(TEntity* self, const QString& bits, TPolyLineElement* line, bool fromBegin)
{
    // Both the line and its direction must match, so a line held once forwards is not found
    // backwards.
    for (int32_t i = 0; i < self->GetCount(); ++i)
        if (self->Get(i) == line && lhp::origins::Get(bits, i) == fromBegin)
            return true;
    return false;
}

// A divided member's new part goes in beside it, running the same way
// (inverted when the divided part carries an angle).
void DivideMember(TEntity* self, QString& bits, TKruvoMessage* message)
{
    if (!message)
        return;
    auto* sender = dynamic_cast<TPolyLineElement*>(message->FSender.get());
    auto* data = dynamic_cast<TPolyLineElement*>(message->FData.get());
    if (!sender || !data)
        return;
    // Only a sender that is a member here is handled; a divided line that this geometry does not
    // hold is ignored.
    const int32_t i = self->IndexOf(sender);
    if (i < 0)
        return;
    const bool bit = lhp::origins::Get(bits, i);
    // A forward member at index 2 gets its new part at 2, pushing the sender to 3; a backward one
    // gets it at 3, after the sender.
    InsertMember(self, bits, bit ? i : i + 1, data, sender->FAngle != 0 ? !bit : bit);
}

}  // namespace

// ---- TMultiPolyLineElement ----

void TMultiPolyLineElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("LinesOriginesHex", TypeInfos::String)
        .Read<&TMultiPolyLineElement::GetLinesOriginesHex>()
        .Write<&TMultiPolyLineElement::SetLinesOriginesHex>();
}

LHP_IMPLEMENT_CLASS(TMultiPolyLineElement, TPolyLineElement, "e_Geometry", &TMultiPolyLineElement::DeclareProperties)

void TMultiPolyLineElement::InsertPolyLine(int32_t i, TPolyLineElement* line, bool fromBegin)
{
    InsertMember(this, FLinesOrigines, i, line, fromBegin);
}

bool TMultiPolyLineElement::HasLine(TPolyLineElement* line, bool fromBegin)
{
    return HasMember(this, FLinesOrigines, line, fromBegin);
}

void TMultiPolyLineElement::RemoveElement(TElement* aElement)
{
    // Order matters: the bit shift needs the member's index, which the inherited removal would
    // end.
    DropMemberBit(this, FLinesOrigines, aElement);
    inherited::RemoveElement(aElement);
}

bool TMultiPolyLineElement::IsHitByXY(double tolerance, double x, double y)
{
    // Each kind of walk has its own guard per geometry. When this multi-line is reached again
    // inside its own hit test, the inner call finds nothing instead of recursing.
    TWalk walk(this, wkHit);
    if (!walk)
        return false;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* g = dynamic_cast<TGeometry*>(Get(i)); g && g->IsHitByXY(tolerance, x, y))
            return true;
    return false;
}

void TMultiPolyLineElement::on_tm_DivideGeometry(TKruvoMessage*& aMessage, bool&)
{
    DivideMember(this, FLinesOrigines, aMessage);
}

TGeometry* TMultiPolyLineElement::GetSimpleGeometryByXY(double tolerance, double x, double y)
{
    TWalk walk(this, wkSimple);
    if (!walk)
        return nullptr;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* line = dynamic_cast<TPolyLineElement*>(Get(i)))
            if (TGeometry* g = line->GetSimpleGeometryByXY(tolerance, x, y))
                return g;
    return nullptr;
}

int32_t TMultiPolyLineElement::GetCoordsCount()
{
    TWalk walk(this, wkCoordsCount);
    if (!walk)
        return 0;
    return MemberCoordsCount(this);
}

T2DCoordinate* TMultiPolyLineElement::GetCoord(int32_t i)
{
    TWalk walk(this, wkCoord);
    if (!walk)
        return nullptr;
    return MemberCoord(this, FLinesOrigines, i);
}

double TMultiPolyLineElement::GetLength()
{
    TWalk walk(this, wkLength);
    if (!walk)
        return 0;
    // The result is summed from each member's own length rather than from the joined coordinates,
    // so a member's direction does not matter.
    double sum = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* line = dynamic_cast<TPolyLineElement*>(Get(i)))
            sum += line->GetLength();
    return sum;
}

void TMultiPolyLineElement::AddPolyLine(TPolyElement* line, bool fromBegin)
{
    // The line itself becomes a member, and its bit is set at the new last index; the base version
    // appends the line's coordinates instead.
    AddAndUpdateRect(line);
    SetOrigin(GetLastIndex(), fromBegin);
}

// ---- THolesEntity ----

void THolesEntity::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TAreaElement>("OwnerArea").Read<&THolesEntity::GetOwnerArea>().NotStored();
}

LHP_IMPLEMENT_CLASS(THolesEntity, TRectEntity, "e_Geometry", &THolesEntity::DeclareProperties)

// ---- TAreaElement ----

void TAreaElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TElement>("Holes").Read<&TAreaElement::GetHoles>().Write<&TAreaElement::SetHoles>();
    // NextHole only adds: each write calls AddHole, so holes can be built up one at a time.
    p.AddClass<TAreaElement>("NextHole").Write<&TAreaElement::SetNextHole>().NotStored();
    p.Add("IsHole", TypeInfos::Boolean).Read<&TAreaElement::GetIsHole>().Write<&TAreaElement::SetIsHole>();
    p.AddClass<TAreaElement>("HoleOwnerArea").Read<&TAreaElement::GetHoleOwnerArea>().NotStored();
    p.Add("RealWholeArea", TypeInfos::Double).Read<&TAreaElement::GetRealWholeArea>().NotStored();
    p.Add("RealArea", TypeInfos::Double).Read<&TAreaElement::GetRealArea>().NotStored();
    p.Add("WholeArea", TypeInfos::Double).Read<&TAreaElement::GetWholeArea>().NotStored();
    p.Add("SavedArea", TypeInfos::Double).Read<&TAreaElement::GetSavedArea>().NotStored();
    p.Add("SameFAI", TypeInfos::Boolean).Read<&TAreaElement::GetSameFAI>().NotStored();
    p.Add("FixedArea", TypeInfos::Double).Read<&TAreaElement::GetFixedArea>().Write<&TAreaElement::SetFixedArea>();
    p.Add("FixedAreaIndex", TypeInfos::Byte)
        .Read<&TAreaElement::GetFixedAreaIndex>()
        .Write<&TAreaElement::SetFixedAreaIndex>();
    p.Add("SwapBorder", TypeInfos::Boolean).Write<&TAreaElement::SetSwapBorder>().NotStored();
}

LHP_IMPLEMENT_CLASS(TAreaElement, TPolyElement, "e_Geometry", &TAreaElement::DeclareProperties)

void TAreaElement::ReleaseHoles(TElement* aHoles)
{
    if (!aHoles)
        return;
    // The back-reference is cleared whether or not the entity is freed, so a kept entity no longer
    // names this area.
    if (auto* holes = dynamic_cast<THolesEntity*>(aHoles))
        holes->FOwnerArea = nullptr;
    // A holes entity that some list also holds stays with that list.
    if (!aHoles->IsDestroying() && HandleHolderCount(aHoles) == 0 && aHoles->NoOwners())
        aHoles->Free();
}

void TAreaElement::Destroy()
{
    TElement* holes = FHoles;
    // FHoles is cleared before the release, so nothing reading this area during the free still
    // finds the entity.
    FHoles = nullptr;
    ReleaseHoles(holes);
    inherited::Destroy();
}

TEntity* TAreaElement::HolesEntity()
{
    return dynamic_cast<TEntity*>(FHoles.get());
}

void TAreaElement::SetHoles(TElement* aHoles)
{
    TElement* current = FHoles;
    // Writing the same entity again does nothing, which keeps it from being released by its own
    // assignment.
    if (aHoles == current || aHoles == this)
        return;  // an area is never its own holes entity
    auto* taken = dynamic_cast<THolesEntity*>(aHoles);
    // The entity moves from the area that held it.
    if (taken) {
        TAreaElement* previousOwner = taken->FOwnerArea;
        // The previous owner loses the entity only if it still holds that one, so an area that has
        // since taken another keeps it.
        if (previousOwner && previousOwner != this && previousOwner->FHoles.get() == aHoles)
            previousOwner->FHoles = nullptr;
    }
    FHoles = aHoles;
    // The old entity is released only after FHoles points away from it. The new back-reference is
    // set last, after the old entity's was cleared.
    ReleaseHoles(current);
    if (taken)
        taken->FOwnerArea = this;
}

void TAreaElement::AddHole(TAreaElement* aHole)
{
    if (!aHole)
        return;
    // The first hole creates the holes entity, owned by this area.
    if (!FHoles) {
        auto* holes = new THolesEntity;
        holes->FOwnerArea = this;
        FHoles = holes;
    }
    // When FHoles holds an element that is no rectangle entity, the hole is not added there, yet
    // it is still flagged as a hole.
    if (auto* holes = dynamic_cast<TRectEntity*>(FHoles.get()))
        holes->AddAndUpdateRect(aHole);
    aHole->FIsHole = true;
}

TAreaElement* TAreaElement::GetHoleOwnerArea()
{
    if (!FIsHole)
        return nullptr;
    auto* holes = dynamic_cast<THolesEntity*>(FindOwnerClass(THolesEntity::StaticClass()));
    return holes ? holes->GetOwnerArea() : nullptr;
}

double TAreaElement::GetRealWholeArea()
{
    // The area is signed, without holes, with the closing edge included. Coordinates come through
    // the virtual GetCoord, so a line-bounded area uses its members' joined ring.
    return TrapezoidArea(GetCoordsCount(), [this](int32_t i) -> TCoordinate* { return GetCoord(i); });
}

double TAreaElement::GetWholeArea()
{
    // Reading the whole area also stores its magnitude as the saved area.
    FSavedArea = std::fabs(GetRealWholeArea());
    return FSavedArea;
}

double TAreaElement::GetArea()
{
    TWalk walk(this, wkArea);
    if (!walk)
        return 0;
    // Magnitudes are used throughout: an outer area of 100 with holes of 10 and 5 gives 85. The
    // holes' own holes are not subtracted, and each hole's saved area is refreshed on the way.
    double area = GetWholeArea();
    if (TEntity* holes = HolesEntity())
        for (int32_t i = 0; i < holes->GetCount(); ++i)
            if (auto* hole = dynamic_cast<TAreaElement*>(holes->Get(i)))
                area -= hole->GetWholeArea();
    return area;
}

double TAreaElement::GetRealArea()
{
    TWalk walk(this, wkArea);
    if (!walk)
        return 0;
    // The outer ring keeps its sign while each hole's magnitude is subtracted.
    double area = GetRealWholeArea();
    if (TEntity* holes = HolesEntity())
        for (int32_t i = 0; i < holes->GetCount(); ++i)
            if (auto* hole = dynamic_cast<TAreaElement*>(holes->Get(i)))
                area -= std::fabs(hole->GetRealWholeArea());
    return area;
}

bool TAreaElement::XYIsInsideNoHoles(double x, double y)
{
    Owned<T2DCoordinate> point(new T2DCoordinate);
    point->SetX(x);
    point->SetY(y);
    return PointInArea(this, point.get());
}

TAreaElement* TAreaElement::GetHoleByXY(double x, double y)
{
    TWalk walk(this, wkHoles);
    if (!walk)
        return nullptr;
    TEntity* holes = HolesEntity();
    if (!holes)
        return nullptr;
    // The rectangle test runs before the ring test, and the first hole that contains the point is
    // returned.
    for (int32_t i = 0; i < holes->GetCount(); ++i)
        if (auto* hole = dynamic_cast<TAreaElement*>(holes->Get(i)))
            if (hole->PointIsInside(x, y) && hole->XYIsInsideNoHoles(x, y))
                return hole;
    return nullptr;
}

bool TAreaElement::XYIsInside(double x, double y)
{
    return XYIsInsideNoHoles(x, y) && !GetHoleByXY(x, y);
}

bool TAreaElement::IsHitByXY(double tolerance, double x, double y)
{
    // RegionIsInside is checked for the square of half-side tolerance around the point before the
    // exact inside test, which uses the point alone and excludes holes.
    return RegionIsInside(x - tolerance, y - tolerance, x + tolerance, y + tolerance) && XYIsInside(x, y);
}

void TAreaElement::SetSwapBorder(bool)
{
    // The same elements in reverse order: nothing is freed or re-owned.
    std::vector<TElement*>& items = Elements().Items();
    // Any write reverses the ring, whatever the value; reversing the ring negates its signed area.
    std::reverse(items.begin(), items.end());
}

void TAreaElement::ResetIDs()
{
    inherited::ResetIDs();
    // A holes entity that this pass has reached already (one that the tree
    // also holds elsewhere) keeps its place in the numbering.
    if (TElement* holes = FHoles; holes && holes->FID != PassMark) {
        holes->ResetIDs();
        holes->FID = -2;
    }
}

// ---- TMultiAreaElement ----

LHP_IMPLEMENT_CLASS(TMultiAreaElement, TAreaElement, "e_Geometry", nullptr)

bool TMultiAreaElement::IsHitByXY(double tolerance, double x, double y)
{
    TWalk walk(this, wkHit);
    if (!walk)
        return false;
    // The multi-area's own rectangle filters first; after that, the first member that is hit
    // decides.
    if (!RegionIsInside(x - tolerance, y - tolerance, x + tolerance, y + tolerance))
        return false;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* g = dynamic_cast<TGeometry*>(Get(i)); g && g->IsHitByXY(tolerance, x, y))
            return true;
    return false;
}

TGeometry* TMultiAreaElement::GetSimpleGeometryByXY(double tolerance, double x, double y)
{
    TWalk walk(this, wkSimple);
    if (!walk)
        return nullptr;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* g = dynamic_cast<TGeometry*>(Get(i)))
            if (TGeometry* hit = g->GetSimpleGeometryByXY(tolerance, x, y))
                return hit;
    return nullptr;
}

double TMultiAreaElement::GetArea()
{
    TWalk walk(this, wkArea);
    if (!walk)
        return 0;
    // Each member's own area, holes subtracted, is summed; the multi-area's own holes entity plays
    // no part here.
    double sum = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* member = dynamic_cast<TPolyElement*>(Get(i)))
            sum += member->GetArea();
    return sum;
}

double TMultiAreaElement::GetFixedArea()
{
    TWalk walk(this, wkFixedArea);
    if (!walk)
        return 0;
    double sum = 0;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* member = dynamic_cast<TAreaElement*>(Get(i)))
            sum += member->GetFixedArea();
    return sum;
}

uint8_t TMultiAreaElement::GetFixedAreaIndex()
{
    TWalk walk(this, wkFixedIndex);
    if (!walk)
        return 0;
    // The index comes from the first member alone, and is 0 when there is none or it is no area.
    auto* first = GetCount() > 0 ? dynamic_cast<TAreaElement*>(Get(0)) : nullptr;
    return first ? first->GetFixedAreaIndex() : 0;
}

bool TMultiAreaElement::GetSameFAI()
{
    TWalk walk(this, wkSameFAI);
    // A call reached again inside its own walk reports true, as does a multi-area with no area
    // members.
    if (!walk)
        return true;
    const uint8_t first = GetFixedAreaIndex();
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* member = dynamic_cast<TAreaElement*>(Get(i)); member && member->GetFixedAreaIndex() != first)
            return false;
    return true;
}

// Members keep their own direction; a write changes nothing.
void TMultiAreaElement::SetSwapBorder(bool) {}

// ---- TPolyLineAreaElement ----

void TPolyLineAreaElement::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("LinesOriginesHex", TypeInfos::String)
        .Read<&TPolyLineAreaElement::GetLinesOriginesHex>()
        .Write<&TPolyLineAreaElement::SetLinesOriginesHex>();
}

LHP_IMPLEMENT_CLASS(TPolyLineAreaElement, TAreaElement, "e_Geometry", &TPolyLineAreaElement::DeclareProperties)

void TPolyLineAreaElement::InsertPolyLine(int32_t i, TPolyLineElement* line, bool fromBegin)
{
    InsertMember(this, FLinesOrigines, i, line, fromBegin);
}

bool TPolyLineAreaElement::HasLine(TPolyLineElement* line, bool fromBegin)
{
    return HasMember(this, FLinesOrigines, line, fromBegin);
}

void TPolyLineAreaElement::RemoveElement(TElement* aElement)
{
    DropMemberBit(this, FLinesOrigines, aElement);
    inherited::RemoveElement(aElement);
}

bool TPolyLineAreaElement::IsHitByXY(double tolerance, double x, double y)
{
    // This is the area test, so a point inside the ring hits even when it lies far from every
    // member line.
    return TAreaElement::IsHitByXY(tolerance, x, y);
}

void TPolyLineAreaElement::on_tm_DivideGeometry(TKruvoMessage*& aMessage, bool&)
{
    DivideMember(this, FLinesOrigines, aMessage);
}

int32_t TPolyLineAreaElement::GetCoordsCount()
{
    TWalk walk(this, wkCoordsCount);
    if (!walk)
        return 0;
    return MemberCoordsCount(this);
}

T2DCoordinate* TPolyLineAreaElement::GetCoord(int32_t i)
{
    TWalk walk(this, wkCoord);
    if (!walk)
        return nullptr;
    return MemberCoord(this, FLinesOrigines, i);
}

void TPolyLineAreaElement::AddPolyLine(TPolyElement* line, bool fromBegin)
{
    // As in the multi-line, the line becomes a member and its bit is set at the new last index.
    AddAndUpdateRect(line);
    SetOrigin(GetLastIndex(), fromBegin);
}

void TPolyLineAreaElement::SetSwapBorder(bool)
{
    const int32_t count = GetCount();
    // Members are appended again in reverse order with each bit flipped, then the originals are
    // removed from the top down, so each lower original keeps its index until its turn. Members A
    // forwards and B backwards end as B forwards and A backwards.
    for (int32_t i = count - 1; i >= 0; --i)
        if (auto* line = dynamic_cast<TPolyElement*>(Get(i)))
            AddPolyLine(line, !GetOrigin(i));
    for (int32_t i = count - 1; i >= 0; --i)
        RemoveElement(Get(i));
}

bool TPolyLineAreaElement::XYIsInsideNoHoles(double x, double y)
{
    TWalk walk(this, wkInside);
    if (!walk)
        return false;
    // Each call builds a plain area from the border, tests it and frees it when the area leaves
    // scope; the test on that copy ignores its holes.
    Owned<TAreaElement> area(CreateAreaElement());
    return area->XYIsInsideNoHoles(x, y);
}

TAreaElement* TPolyLineAreaElement::CreateAreaElementNoHole()
{
    auto* area = new TAreaElement;
    bool first = true;
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* line = dynamic_cast<TPolyLineElement*>(Get(i));
        if (!line)
            continue;
        const bool fromBegin = GetOrigin(i);
        const int32_t n = line->GetCoordsCount();
        // Every member after the first skips its first coordinate, the joint already added, so
        // members of 3 and 4 coordinates give 6 duplicates.
        for (int32_t j = first ? 0 : 1; j < n; ++j)
            if (T2DCoordinate* c = line->GetOrientedCoordElement(j, fromBegin))
                area->AddElement(c->CreateDuplicate());
        first = false;
    }
    // The copy takes duplicates of the rectangle and reference point, not the originals.
    area->SetRect(GetRect()->CreateDuplicate());
    area->SetRefCoordinate(GetRefCoordinate()->CreateDuplicate());
    return area;
}

TAreaElement* TPolyLineAreaElement::CreateAreaElement()
{
    TAreaElement* area = CreateAreaElementNoHole();
    area->FFixedArea = FFixedArea;
    area->FFixedAreaIndex = FFixedAreaIndex;
    // Only holes that are line-bounded areas are carried over, each as a plain copy without holes
    // of its own.
    if (TEntity* holes = HolesEntity())
        for (int32_t i = 0; i < holes->GetCount(); ++i)
            if (auto* hole = dynamic_cast<TPolyLineAreaElement*>(holes->Get(i)))
                area->AddHole(hole->CreateAreaElementNoHole());
    return area;
}

// ---- start-up ----

void RegisterGeometryClasses()
{
    RegisterKruvoClass(TGeometry::StaticClass());
    RegisterKruvoClass(TPointElement::StaticClass());
    RegisterKruvoClass(TTextElement::StaticClass());
    RegisterKruvoClass(TPolyElement::StaticClass());
    RegisterKruvoClass(TPolyLineElement::StaticClass());
    RegisterKruvoClass(TMultiPolyLineElement::StaticClass());
    RegisterKruvoClass(TAreaElement::StaticClass());
    RegisterKruvoClass(TMultiAreaElement::StaticClass());
    RegisterKruvoClass(TPolyLineAreaElement::StaticClass());
    RegisterKruvoClass(THolesEntity::StaticClass());
    RegisterKruvoClass(TPointString::StaticClass());
    RegisterKruvoClass(TTextString::StaticClass());
    RegisterKruvoClass(TPolyLineString::StaticClass());
    RegisterKruvoClass(TAreaString::StaticClass());
}
