// Projections: the abstract projection with its stored values and the page
// projection with the conversions both ways.
#include "graphics/E_proje.h"

#include "framework/E_Class.h"
#include "framework/ValueStream.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// The type info under which the ModelView property is declared; that property is opaque and not
// stored.
constexpr TTypeInfo TypeInfo_TDoubleRect{tkRecord, "TDoubleRect"};

[[noreturn]] void Abstract()
{
    throw EAbstractError(QStringLiteral("Abstract Error"));
}

// A float quotient that fails as the arithmetic of the platform did.
double Quotient(double a, double b)
{
    // A zero divisor raises EInvalidOp for 0/0 or NaN/0 and EZeroDivide otherwise; for example,
    // 1/0 raises EZeroDivide.
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
        throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    }
    const double q = a / b;
    // A finite dividend with an infinite result, as in 1e300/1e-300, raises EOverflow. An infinite
    // dividend passes on its infinity without raising.
    if (std::isinf(q) && std::isfinite(a))
        throw EOverflow(QStringLiteral("Floating point overflow"));
    // A NaN result, as in inf/inf, raises EInvalidOp.
    if (std::isnan(q))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    return q;
}

// The whole pixels of a quotient, 0 for a zero factor or a failed division.
int32_t PixelsOf(double value, double factor)
{
    // Conversions toward pixels never raise: a zero factor or a non-finite quotient gives 0, and
    // any other quotient is rounded with clamping to the 32-bit range.
    if (factor == 0)
        return 0;
    const double q = value / factor;
    if (!std::isfinite(q))
        return 0;
    return ClampRound(q);
}

// The page centre in pixels (see the header comment).
void PageCentre(T_Page* page, int64_t& cx, int64_t& cy)
{
    const TRect& r = page->FClipping && page->FCenterToClipRegion ? page->FClipRegion : page->FRect;
    // The differences are taken in 64 bits, so a rectangle spanning the whole int32 range cannot
    // overflow. For the rectangle (10,20,110,220) the halves are 50 and 100.
    const int64_t halfWidth = (int64_t{r.Right} - r.Left) / 2;
    const int64_t halfHeight = (int64_t{r.Bottom} - r.Top) / 2;
    if (page->FClipping && page->FCenterToClipRegion) {
        cx = r.Left + halfWidth;
        cy = r.Top + halfHeight;
    } else {
        // Without clip centring the centre counts from pixel 0 and not from Left and Top: the
        // rectangle (10,20,110,220) gives (50,100), while clip centring on that region gives
        // (60,120).
        cx = halfWidth;
        cy = halfHeight;
    }
}

void PutDouble(char* block, int offset, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = qToLittleEndian(bits);
    std::memcpy(block + offset, &bits, sizeof bits);
}

double TakeDouble(const char* block, int offset)
{
    uint64_t bits;
    std::memcpy(&bits, block + offset, sizeof bits);
    bits = qFromLittleEndian(bits);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

// ---- TProjection ----

void TProjection::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("ModelView", TypeInfo_TDoubleRect).Opaque(true, true).NotStored();
    p.Add("Scale", TypeInfos::Double).Read<&TProjection::FScale>().Write<&TProjection::SetScale>();
    p.Add("Angle", TypeInfos::Double).Read<&TProjection::FAngle>().Write<&TProjection::SetAngle>();
    p.Add("RotateCenter_X", TypeInfos::Double).Field<&TProjection::FRotateCenter_X>();
    p.Add("RotateCenter_Y", TypeInfos::Double).Field<&TProjection::FRotateCenter_Y>();
    // Reading goes through GetVirtualScale, so a projection whose value is unset reports, and
    // stores, 5000.
    p.Add("VirtualScale", TypeInfos::Double)
        .Read<&TProjection::GetVirtualScale>()
        .Write<&TProjection::FVirtualScale>();
    p.Add("Center_X", TypeInfos::Double).Read<&TProjection::GetCenter_X>().Write<&TProjection::SetCenter_X>();
    p.Add("Center_Y", TypeInfos::Double).Read<&TProjection::GetCenter_Y>().Write<&TProjection::SetCenter_Y>();
    p.Add("IsOK", TypeInfos::Boolean).Read<&TProjection::GetIsOK>().NotStored();
    p.Add("ModelMinX", TypeInfos::Double).Read<&TProjection::GetModelMinX>().NotStored();
    p.Add("ModelMinY", TypeInfos::Double).Read<&TProjection::GetModelMinY>().NotStored();
    p.Add("ModelMaxX", TypeInfos::Double).Read<&TProjection::GetModelMaxX>().NotStored();
    p.Add("ModelMaxY", TypeInfos::Double).Read<&TProjection::GetModelMaxY>().NotStored();
}

LHP_IMPLEMENT_CLASS(TProjection, TOwnerElement, "E_proje", &TProjection::DeclareProperties)

TDoubleRect TProjection::GetModelView() { Abstract(); }
// Each of these base operations raises EAbstractError; TPageProjection overrides all of them.
TDoubleRect TProjection::GetCLipModelView() { Abstract(); }
void TProjection::SetCenterPoint(const TDoubleCoord&) { Abstract(); }
void TProjection::SetCenter_X(double) { Abstract(); }
void TProjection::SetCenter_Y(double) { Abstract(); }
void TProjection::SetScale(double) { Abstract(); }
void TProjection::SetModelView(const TDoubleRect&) { Abstract(); }
void TProjection::SetCLipModelView(const TDoubleRect&) { Abstract(); }

void TProjection::Assign(TElement* Source)
{
    auto* source = dynamic_cast<TProjection*>(Source);
    if (!source)
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                                .arg(Source ? Source->ClassName() : QStringLiteral("nil"), ClassName()));
    // On a page projection, SetCenterPoint and SetScale each recompute the factors through
    // ChangeProjection, and they may raise on a page without a resolution. The factors copied
    // afterwards overwrite those results. AddY, the angle and the rotation centre are not copied.
    SetCenterPoint(source->FCenterPoint);
    SetScale(source->FScale);
    FVirtualScale = source->GetVirtualScale();
    MultX = source->MultX;
    MultY = source->MultY;
    UniMult = source->UniMult;
    AddX = source->AddX;
    AddY = source->AddY;
}

double TProjection::GetVirtualScale()
{
    // Lazily fixes an unset virtual scale at 5000. After that the field is no longer zero.
    if (FVirtualScale == 0)
        FVirtualScale = 5000;
    return FVirtualScale;
}

bool TProjection::GetIsOK()
{
    // A centre of exactly (0,0) counts as unset. The scale must also lie strictly between 0 and
    // 1e30.
    if (FCenterPoint.X == 0 && FCenterPoint.Y == 0)
        return false;
    return FScale > 0 && FScale < 1e30;
}

void TProjection::SetAngle(double value)
{
    FAngle = value;
    // The rotation centre is taken from the model centre only while it is still (0,0). A centre
    // that has been set explicitly is kept.
    if (FRotateCenter_X == 0 && FRotateCenter_Y == 0) {
        FRotateCenter_X = FCenterPoint.X;
        FRotateCenter_Y = FCenterPoint.Y;
    }
}

void TProjection::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    // Eight doubles at offsets 0 through 56. AddY has no slot in the block.
    const QByteArray raw = aReader.ReadRaw(kProjectionBlockSize);
    const char* block = raw.constData();
    FCenterPoint = {TakeDouble(block, 0), TakeDouble(block, 8)};
    FScale = TakeDouble(block, 16);
    FVirtualScale = TakeDouble(block, 24);
    MultX = TakeDouble(block, 32);
    MultY = TakeDouble(block, 40);
    UniMult = TakeDouble(block, 48);
    AddX = TakeDouble(block, 56);
}

void TProjection::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    char block[kProjectionBlockSize] = {};
    PutDouble(block, 0, FCenterPoint.X);
    PutDouble(block, 8, FCenterPoint.Y);
    PutDouble(block, 16, FScale);
    PutDouble(block, 24, FVirtualScale);
    PutDouble(block, 32, MultX);
    PutDouble(block, 40, MultY);
    PutDouble(block, 48, UniMult);
    PutDouble(block, 56, AddX);
    aWriter.WriteRaw(block, kProjectionBlockSize);
}

// ---- TPageProjection ----

LHP_IMPLEMENT_CLASS(TPageProjection, TProjection, "E_proje", nullptr)

void TPageProjection::ChangeProjection(const TDoubleCoord& centre, double scale, T_Page* page)
{
    // The centre, scale and page are stored before the page check, so without a page they are kept
    // as given and the factors stay unchanged.
    FCenterPoint = centre;
    FScale = scale;
    FPage = page;
    if (!page)
        return;
    int64_t cx, cy;
    PageCentre(page, cx, cy);
    // Model units per pixel equal scale divided by pixels per metre; scale 5000 at 4000 px/m gives
    // 1.25. A zero resolution raises, and the centre, scale and page have already been replaced by
    // then.
    MultX = Quotient(FScale, page->FResolution.X);
    MultY = Quotient(FScale, page->FResolution.Y);
    UniMult = MultY > MultX ? MultY : MultX;
    // AddX and AddY are chosen so that the centre pixel maps to the centre. For example, centre
    // (1000,2000), cx 50, cy 100 and both factors 1.25 give AddX 937.5 and AddY 2125; the pixel
    // (50,100) then maps back to (1000,2000).
    AddX = centre.X - static_cast<double>(cx) * MultX;
    AddY = centre.Y + static_cast<double>(cy) * MultY;
}

void TPageProjection::ChangeProjectionSimple(T_Page* page)
{
    FScale = 1;
    FPage = page;
    if (!page)
        return;
    int64_t cx, cy;
    PageCentre(page, cx, cy);
    MultX = Quotient(FScale, page->FResolution.X);
    MultY = Quotient(FScale, page->FResolution.Y);
    UniMult = MultY > MultX ? MultY : MultX;
    // With the centre at (cx·MultX, cy·MultY), AddX becomes 0 and AddY becomes 2·cy·MultY.
    FCenterPoint = {static_cast<double>(cx) * MultX, static_cast<double>(cy) * MultY};
    AddX = FCenterPoint.X - static_cast<double>(cx) * MultX;
    AddY = static_cast<double>(cy) * MultY + FCenterPoint.Y;
}

void TPageProjection::ChangeProjectionByRect(const TDoubleRect& modelRect, T_Page* page)
{
    FPage = page;
    SetModelView(modelRect);
}

void TPageProjection::ChangeProjectionByRectangle(TRectangle* rectangle, T_Page* page)
{
    // A null rectangle only replaces the page; the factors stay unchanged.
    if (!rectangle) {
        FPage = page;
        return;
    }
    ChangeProjectionByRect(rectangle->GetDoubleRect(), page);
}

void TPageProjection::SetPage(T_Page* page)
{
    // Every setter below goes through ChangeProjection, so a change of page, centre or scale
    // recomputes all factors.
    ChangeProjection(FCenterPoint, FScale, page);
}

void TPageProjection::SetCenterPoint(const TDoubleCoord& value)
{
    ChangeProjection(value, FScale, FPage);
}

void TPageProjection::SetCenter_X(double value)
{
    ChangeProjection({value, FCenterPoint.Y}, FScale, FPage);
}

void TPageProjection::SetCenter_Y(double value)
{
    ChangeProjection({FCenterPoint.X, value}, FScale, FPage);
}

void TPageProjection::SetScale(double value)
{
    ChangeProjection(FCenterPoint, value, FPage);
}

TDoubleRect TPageProjection::GetModelView()
{
    T_Page* page = FPage;
    if (!page)
        return {};
    const TRect& r = page->FRect;
    // The bottom pixel row gives MinY and the top row gives MaxY, because page y grows downwards
    // while model Y grows upwards.
    return {GetModelX(r.Left), GetModelY(r.Bottom), GetModelX(r.Right), GetModelY(r.Top)};
}

TDoubleRect TPageProjection::GetCLipModelView()
{
    T_Page* page = FPage;
    // Without a page or with clipping off, the clip view is the whole page view.
    if (!page || !page->FClipping)
        return GetModelView();
    const TRect& r = page->FClipRegion;
    return {GetModelX(r.Left), GetModelY(r.Bottom), GetModelX(r.Right), GetModelY(r.Top)};
}

void TPageProjection::SetModelView(const TDoubleRect& value)
{
    T_Page* page = FPage;
    if (!page)
        return;
    try {
        const double dx = value.MaxX - value.MinX;
        const double dy = value.MaxY - value.MinY;
        // The scale is the model extent divided by the paper extent in metres, taken from pixel 0
        // to Right. For example, dx 1000 with Right 800 at 4000 px/m gives 1000/0.2 = 5000. The
        // larger of the two scales is used, so the whole rectangle fits.
        const double sx = Quotient(dx, Quotient(page->FRect.Right, page->FResolution.X));
        const double sy = Quotient(dy, Quotient(page->FRect.Bottom, page->FResolution.Y));
        const double scale = sy >= sx ? sy : sx;
        ChangeProjection({value.MinX + dx / 2, value.MinY + dy / 2}, scale, page);
    } catch (const EMathError&) {
        // A page of no size fits nothing: the projection stays as it was.
    }
}

void TPageProjection::SetCLipModelView(const TDoubleRect& value)
{
    // Only the clip region changes; FClipping is left as it was.
    if (T_Page* page = FPage)
        page->FClipRegion = GetPageRect(value.MinX, value.MinY, value.MaxX, value.MaxY);
}

T2DCoordinate* TPageProjection::GetModelPointElement(int32_t px, int32_t py)
{
    auto* c = new T2DCoordinate;
    c->SetX(GetModelX(px));
    c->SetY(GetModelY(py));
    return c;
}

TDoubleRect TPageProjection::GetModelRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {GetModelX(left), GetModelY(bottom), GetModelX(right), GetModelY(top)};
}

int32_t TPageProjection::GetPageX(double mx)
{
    // This inverts model X = px·MultX + AddX. With AddX 937.5 and MultX 1.25, mx 1000 gives pixel
    // 50.
    return PixelsOf(mx - AddX, MultX);
}

int32_t TPageProjection::GetPageY(double my)
{
    // AddY − my is used because model Y = AddY − py·MultY.
    return PixelsOf(AddY - my, MultY);
}

TPagePoint TPageProjection::GetPagePoint(double mx, double my)
{
    // If either factor is zero, both coordinates become 0, even when the other factor is usable.
    if (MultX == 0 || MultY == 0)
        return {};
    const double qx = (mx - AddX) / MultX;
    const double qy = (AddY - my) / MultY;
    if (!std::isfinite(qx) || !std::isfinite(qy))
        return {};
    // Clamped: a quotient beyond the 32-bit range has no whole pixel value.
    return {ClampRound(qx), ClampRound(qy)};
}

TRect TPageProjection::GetPageRect(double minX, double minY, double maxX, double maxY)
{
    // maxY gives the top pixel and minY the bottom pixel.
    return {GetPageX(minX), GetPageY(maxY), GetPageX(maxX), GetPageY(minY)};
}

int32_t TPageProjection::GetPageLengthVert1(double l)
{
    // GetPageLength uses this vertical form.
    return PixelsOf(l, MultY);
}

int32_t TPageProjection::GetPageLengthHoriz1(double l)
{
    return PixelsOf(l, MultX);
}

void TPageProjection::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    // A missing element, or one that is not a page, leaves the projection without a page and keeps
    // the loaded factors. A page recomputes them from the loaded centre and scale.
    if (auto* page = dynamic_cast<T_Page*>(LoadElement(aReader, aIndex))) {
        try {
            // On a math error the page is already stored in FPage, but the factors read from the
            // block stay.
            SetPage(page);
        } catch (const EMathError&) {
            // A page without a resolution: the stored factors stay.
        }
    }
}

void TPageProjection::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    // The page is written after the numeric block, through SaveElement.
    SaveElement(FPage.get(), aWriter);
}

void RegisterProjectionClasses()
{
    // The base class is registered before its descendant.
    RegisterKruvoClass(TProjection::StaticClass());
    RegisterKruvoClass(TPageProjection::StaticClass());
}
