// The tile devices: the memory budget, the strips of the tile device, the
// grid of the transparent tile device, the tile walk and the transparency
// blend.
#include "graphics/E_device.h"

#include "framework/E_Class.h"
#include "framework/Models.h"
#include "framework/ValueLists.h"
#include "framework/World.h"
#include "graphics/TMemoryElement.h"
#include "platform/UserInteraction.h"

namespace {

constexpr uint64_t kDefaultBudget = 20000000;
constexpr uint64_t kLeastBudget = 2000000;

std::unique_ptr<lhp::CanvasBitmap> MakeBitmap(int32_t width, int32_t height)
{
    const lhp::BitmapMaker& maker = lhp::CurrentBitmapMaker();
    // Callers treat a null bitmap as a failed allocation and respond by halving the tile and
    // retrying. That includes the case where no bitmap maker is registered.
    if (!maker || width <= 0 || height <= 0)
        return nullptr;
    return maker(width, height);
}

// The "MEMORY_TILE" entry of the system register's "RASTER" list; 0 when
// there is none.
int32_t RasterMemoryTile()
{
    // With no world or no system register the caller gets 0, which TileMemoryBudget reads as "no
    // entry" and keeps the default.
    if (!World)
        return 0;
    TSystemRegister* reg = World->GetSystemRegister();
    if (!reg)
        return 0;
    // If the RASTER element is missing, or is not a string list, the cast yields null and the
    // result is 0.
    auto* raster = dynamic_cast<TStringListElement*>(reg->GetElement(QStringLiteral("RASTER")));
    return raster ? raster->GetIntegerByName(QStringLiteral("MEMORY_TILE")) : 0;
}

}  // namespace

uint64_t TileMemoryBudget(TElement* poster)
{
    // The budget is in bytes, checked against three bytes per pixel. It starts at 20,000,000, and
    // a nonzero MEMORY_TILE entry replaces it.
    uint64_t budget = kDefaultBudget;
    if (const int32_t tile = RasterMemoryTile(); tile != 0)
        budget = static_cast<uint32_t>(tile);
    Owned<TMemoryElement> memory(new TMemoryElement);
    // The budget is lowered to the memory actually available. For example, a default of 20,000,000
    // with 5,000,000 available gives 5,000,000.
    if (memory->GetAvailMemory() < budget)
        budget = memory->GetAvailMemory();
    // Below the floor there are two outcomes. If the page file has more than 2,000,000 free, the
    // budget is raised to 2,000,000. Otherwise a message is posted, when a poster was given, and 0
    // is returned. Callers treat 0 as no budget limit and let failed allocations shrink the tiles
    // instead.
    if (budget < kLeastBudget) {
        if (memory->GetAvailPageFile() <= kLeastBudget) {
            if (poster)
                poster->PostTextMsg(8, QString::fromUtf8(TTileDevice::kMemoryText), nullptr);
            budget = 0;
        } else {
            budget = kLeastBudget;
        }
    }
    return budget;
}

// ---- TTileDevice ----

void TTileDevice::DeclareProperties(PropertyTableBuilder& p)
{
    // The tile count and the end flag are exposed for reading and writing but never stored.
    // Scripts poll LastTile to end their drawing loop.
    p.Add("TilesCount", TypeInfos::Integer).Read<&TTileDevice::FTilesCount>().Write<&TTileDevice::FTilesCount>().NotStored();
    p.Add("LastTile", TypeInfos::Boolean).Read<&TTileDevice::FLastTile>().Write<&TTileDevice::FLastTile>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTileDevice, TBitmapDevice, "E_device", &TTileDevice::DeclareProperties)

uint64_t TTileDevice::MemoryBudget()
{
    return TileMemoryBudget(this);
}

// Leaves the device with no bitmap, no tiles and LastTile set, so a caller's tile loop ends before
// drawing anything.
void TTileDevice::GiveUp()
{
    PostTextMsg(8, QString::fromUtf8(kNoBitmapText), nullptr);
    SetBitmap(nullptr);
    FTilesCount = 0;
    FTile = 0;
    FLastTile = true;
}

// Returns the model Y at the middle of the rows top..top+h-1 of the target. For an even h the
// single row top+h/2 is used. For an odd h the model Ys of that row and the next are averaged: top
// 0 and h 5 average rows 2 and 3.
double TTileDevice::TargetCentreY(int32_t top, int32_t h)
{
    TPageProjection* target = FDevice->GetProjection();
    const int32_t row = top + h / 2;
    if (h % 2 == 0)
        return target->GetModelY(row);
    return (target->GetModelY(row) + target->GetModelY(row + 1)) / 2;
}

void TTileDevice::SetDevice(TDevice* value)
{
    // Every call starts over: the strip count is back at 1 and the old bitmap is dropped even when
    // the new target is null.
    FDevice = value;
    FTilesCount = 1;
    SetBitmap(nullptr);
    if (!value)
        return;
    T_Page* targetPage = value->GetPage();
    const int32_t W = targetPage->GetWidth();
    const int32_t H = targetPage->GetHeight();
    int64_t count = 1;
    int32_t b = H;
    // Begins with one strip the full height of the target. StripSizing then halves the strip
    // height and doubles the count until the strip fits the budget.
    StripSizing(W, MemoryBudget(), b, count);
    std::unique_ptr<lhp::CanvasBitmap> bitmap = MakeBitmap(W, b);
    // The budget can still exceed what the bitmap maker can give. Each failure halves the height
    // and doubles the count again. Once a single-row strip cannot be made, the device gives up.
    while (!bitmap) {
        if (b <= 1) {
            GiveUp();
            return;
        }
        count *= 2;
        b = HalveUp(b);
        bitmap = MakeBitmap(W, b);
    }
    // Halving can leave more strips than the page needs. A strip is dropped while the strips
    // before the last already reach the bottom. For H=5 with 2-row strips and count 4, 4*2-2=6 is
    // at least 5, so the count becomes 3. Then 3*2-2=4 is below 5, so trimming stops.
    while (count * b - b >= H && count > 1)
        --count;
    FTilesCount = static_cast<int32_t>(count);
    PostTextMsg(47, QString::fromUtf8(kTileCountText) + QString::number(FTilesCount), nullptr);
    lhp::UI().ProcessPendingMessages();
    FKillBitmap = true;
    // The unique_ptr gives up the bitmap here and the device holds it from now on.
    SetBitmap(bitmap.release());
    lhp::UI().ProcessPendingMessages();
    T_Page* page = FPage;
    // The target's resolution is copied so that the scale given next maps model units to the same
    // pixel sizes as on the target.
    page->SetResolution(targetPage->GetHRes(), targetPage->GetVRes());
    TPageProjection* target = value->GetProjection();
    // X keeps the target's centre and Y is the centre of the first strip's rows, so the first
    // strip draws the top band of the target at the same scale.
    FProjection->ChangeProjection({target->GetCenter_X(), TargetCentreY(0, b)}, target->FScale, page);
    FProjection->FVirtualScale = target->FVirtualScale;
    page->SetColor(targetPage->FColor);
    // Resets the walk so that NextTile advances from strip 0, copied to the target's origin.
    FTile = 0;
    FDeviceY = 0;
    FDeviceX = 0;
    FLastTile = false;
}

void TTileDevice::StripSizing(int32_t W, uint64_t budget, int32_t& b, int64_t& count)
{
    // A zero budget means no limit here, so b and count are left as given.
    if (budget == 0)
        return;
    // Strips of one row are the least: halving 1 gives 1.
    while (static_cast<uint64_t>(std::max(W, 0)) * 3 * static_cast<uint64_t>(std::max(b, 0)) > budget && b > 1) {
        b = HalveUp(b);
        count *= 2;
    }
}

void TTileDevice::ReFreshDevice()
{
    // Copies the current strip into the target at its offset. Close does the same, so a strip's
    // drawing reaches the target only through one of these two calls.
    if (FDevice.get() && FBitmap)
        FDevice->DrawDevice(FDeviceX, FDeviceY, FBitmap);
}

void TTileDevice::Close()
{
    if (FDevice.get() && FBitmap)
        FDevice->DrawDevice(FDeviceX, FDeviceY, FBitmap);
}

void TTileDevice::Reset()
{
    // Clear is only called when a canvas exists, so Reset after GiveUp does nothing.
    if (FCanvas)
        Clear();
}

void TTileDevice::NextTile()
{
    // Without a bitmap or target there is nothing to walk, so the walk ends at once.
    if (!FBitmap || !FDevice.get()) {
        FLastTile = true;
        return;
    }
    // The step is the height of the current strip. Only the final strip can be shorter, and the
    // walk ends right after it.
    const int32_t b = FBitmap->Height();
    ++FTile;
    FDeviceY += b;
    FLastTile = FTile >= FTilesCount;
    // Past the last strip the bitmap is dropped, and LastTile tells the caller to stop.
    if (FLastTile) {
        SetBitmap(nullptr);
        return;
    }
    T_Page* targetPage = FDevice->GetPage();
    int32_t h = b;
    // Example: H=1000 with 300-row strips puts strips at 0, 300, 600 and 900. At 900, 900+300 is
    // more than 1000, so h=100.
    if (FDeviceY + b > targetPage->GetHeight()) {
        h = targetPage->GetHeight() - FDeviceY;
        // The last strip is cut to the rows left; the tools stay.
        if (std::unique_ptr<lhp::CanvasBitmap> cut = MakeBitmap(FBitmap->Width(), h)) {
            const lhp::CanvasFont font = FCanvas->font;
            const lhp::CanvasPen pen = FCanvas->pen;
            const lhp::CanvasBrush brush = FCanvas->brush;
            SetBitmap(cut.release());
            FCanvas->font = font;
            FCanvas->pen = pen;
            FCanvas->brush = brush;
        } else {
            // If the shorter bitmap cannot be made, the full bitmap is kept. The page rectangle
            // and clip are then limited to h rows, so drawing below the target's bottom is clipped
            // away.
            FPage->SetRect(0, 0, FBitmap->Width(), h);
            FPage->SetClipRegion(FPage->FRect);
        }
        // The resolution is applied again after the page was replaced or resized, keeping the
        // scale in step with the target.
        FPage->SetResolution(targetPage->GetHRes(), targetPage->GetVRes());
    }
    TPageProjection* target = FDevice->GetProjection();
    // The strip's top row is FTile*b, because every earlier strip had the full height b.
    FProjection->ChangeProjection({target->GetCenter_X(), TargetCentreY(FTile * b, h)}, target->FScale, FPage);
}

// ---- TTransparentTileDevice ----

void TTransparentTileDevice::DeclareProperties(PropertyTableBuilder& p)
{
    // These are runtime-only properties. FrameELement can only be written, and it picks the region
    // that SetDevice tiles.
    p.Add("Transparency", TypeInfos::Integer).Read<&TTransparentTileDevice::FTransparency>().Write<&TTransparentTileDevice::FTransparency>().NotStored();
    p.Add("TransparencyMode", TypeInfos::Boolean).Read<&TTransparentTileDevice::FTransparencyMode>().Write<&TTransparentTileDevice::FTransparencyMode>().NotStored();
    p.AddClass<TElement>("FrameELement").Write<&TTransparentTileDevice::SetFrameELement>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTransparentTileDevice, TTileDevice, "E_device", &TTransparentTileDevice::DeclareProperties)

void TTransparentTileDevice::Destroy()
{
    // Both the copy bitmap and the tile records are released before the base class tears down the
    // rest.
    FBitmapT.reset();
    Tiles.clear();
    inherited::Destroy();
}

void TTransparentTileDevice::SetFrameELement(TElement* Value)
{
    // Any value other than a rectangle entity, null included, turns framing off. SetDevice then
    // tiles the whole target page.
    FByFrame = false;
    if (auto* r = dynamic_cast<TRectEntity*>(Value)) {
        FFrame = {r->GetMinX(), r->GetMinY(), r->GetMaxX(), r->GetMaxY()};
        FByFrame = true;
    }
}

// Builds a grid of tiles over the frame or the whole page. It makes two bitmaps of the tile size,
// the second used by the transparency blend, and records each tile's model centre, cut size and
// target offset. It then loads the first tile.
void TTransparentTileDevice::SetDevice(TDevice* value)
{
    FDevice = value;
    FStartX = FStartY = 0;
    int64_t countX = 1, countY = 1;
    FTilesCount = 1;
    Tiles.clear();
    SetBitmap(nullptr);
    FBitmapT.reset();
    if (!value)
        return;
    TPageProjection* target = value->GetProjection();
    T_Page* targetPage = value->GetPage();
    FProjection->FVirtualScale = target->FVirtualScale;
    int32_t W = 0, H = 0;
    if (FByFrame) {
        // The frame's top-left corner in target pixels is taken from MinX and MaxY, so MaxY gives
        // the top row.
        FStartX = target->GetPageX(FFrame.MinX);
        FStartY = target->GetPageY(FFrame.MaxY);
        W = target->GetPageLengthHoriz1(FFrame.MaxX - FFrame.MinX);
        H = target->GetPageLengthVert1(FFrame.MaxY - FFrame.MinY);
    } else {
        W = targetPage->GetWidth();
        H = targetPage->GetHeight();
    }
    // An empty or inverted region gives nothing to tile, so the device gives up.
    if (W <= 0 || H <= 0) {
        GiveUp();
        return;
    }
    FTileX = W;
    FTileY = H;
    // Halves the larger side; false when both are one pixel already.
    auto halveLarger = [&]() {
        if (FTileX <= 1 && FTileY <= 1)
            return false;
        if (FTileX > FTileY) {
            FTileX = HalveUp(FTileX);
            countX *= 2;
        } else {
            FTileY = HalveUp(FTileY);
            countY *= 2;
        }
        return true;
    };
    // Only the width is halved while a row would need more than 32767 bytes. Example: W=20000
    // needs 60000 bytes, so the width is halved to 10000 and countX becomes 2.
    while (static_cast<int64_t>(FTileX) * 3 > 32767) {
        FTileX = HalveUp(FTileX);
        countX *= 2;
    }
    // Keeps the bytes of one bitmap (row bytes times rows) within the largest 32-bit signed value
    // by halving the larger side.
    while (2147483647 / (static_cast<int64_t>(FTileX) * 3) < FTileY)
        halveLarger();
    // The two bitmaps share the budget.
    if (const uint64_t budget = MemoryBudget(); budget != 0) {
        // Each bitmap gets half the budget. With 20,000,000 and a 2000x2000 tile, 12,000,000
        // exceeds 10,000,000. The sides are equal, so the height is halved to 1000 (6,000,000
        // bytes) and countY becomes 2.
        while (budget / 2 < static_cast<uint64_t>(FTileY) * static_cast<uint64_t>(FTileX) * 3 && halveLarger()) {
        }
    }
    std::unique_ptr<lhp::CanvasBitmap> tile, copy;
    // Both bitmaps are needed. If either fails, both are dropped, the larger side is halved and
    // the pair is tried again. Only when a 1x1 pair cannot be made does the device give up.
    for (;;) {
        tile = MakeBitmap(FTileX, FTileY);
        copy = tile ? MakeBitmap(FTileX, FTileY) : nullptr;
        if (tile && copy)
            break;
        tile.reset();
        if (!halveLarger()) {
            GiveUp();
            return;
        }
    }
    // As with the strips, columns and rows that start at or past the region's edge are dropped.
    while (FTileX * (countX - 1) >= W)
        --countX;
    while (FTileY * (countY - 1) >= H)
        --countY;
    FTilesCount = static_cast<int32_t>(countX * countY);
    PostTextMsg(47, QString::fromUtf8(kTileCountText) + QString::number(FTilesCount), nullptr);
    lhp::UI().ProcessPendingMessages();
    FKillBitmap = true;
    SetBitmap(tile.release());
    lhp::UI().ProcessPendingMessages();
    SetBitmapT(std::move(copy));
    lhp::UI().ProcessPendingMessages();
    T_Page* page = FPage;
    page->SetResolution(targetPage->GetHRes(), targetPage->GetVRes());
    // The outer loop runs over columns, so the walk goes down one column of tiles before moving to
    // the next.
    Tiles.reserve(static_cast<size_t>(FTilesCount));
    for (int64_t ix = 0; ix < countX; ++ix) {
        const int32_t dx = static_cast<int32_t>(ix * FTileX);
        for (int64_t iy = 0; iy < countY; ++iy) {
            const int32_t dy = static_cast<int32_t>(iy * FTileY);
            TileRecord t;
            // Averages the model X of two pixel columns, which are the same column for an even
            // width. A 5-pixel tile at dx averages columns dx+3 and dx+2, each shifted by FStartX.
            t.X = (target->GetModelX(dx + FTileX / 2 + FTileX % 2 + FStartX) + target->GetModelX(dx + FTileX / 2 + FStartX)) / 2;
            t.Y = (target->GetModelY(dy + FTileY / 2 + FTileY % 2 + FStartY) + target->GetModelY(dy + FTileY / 2 + FStartY)) / 2;
            // Edge tiles are cut to what is left of the region. W=1000, FTileX=300 and dx=900 give
            // a TileX of 100.
            t.TileX = W < dx + FTileX ? W - dx : FTileX;
            t.TileY = H < dy + FTileY ? H - dy : FTileY;
            t.DeviceX = FStartX + dx;
            t.DeviceY = FStartY + dy;
            Tiles.push_back(t);
        }
    }
    page->SetColor(targetPage->FColor);
    // Starting at -1 lets the NextTile call below move to tile 0 and load its record.
    FTile = -1;
    FDeviceY = 0;
    FLastTile = false;
    NextTile();
}

void TTransparentTileDevice::NextTile()
{
    ++FTile;
    // The walk ends past the tile count, past the records actually built, or when there is no
    // target.
    FLastTile = FTile >= FTilesCount || FTile >= static_cast<int32_t>(Tiles.size()) || !FDevice.get();
    if (FLastTile) {
        SetBitmap(nullptr);
        return;
    }
    const TileRecord& t = Tiles[static_cast<size_t>(FTile)];
    FDeviceX = t.DeviceX;
    FDeviceY = t.DeviceY;
    FTileX = t.TileX;
    FTileY = t.TileY;
    // Each tile is centred on its own model point at the target's scale. Its offset and cut size
    // stay in FDeviceX/Y and FTileX/Y for the copy back to the target.
    FProjection->ChangeProjection({t.X, t.Y}, FDevice->GetProjection()->FScale, FPage);
}

void TTransparentTileDevice::ReFreshDevice()
{
    TTileDevice::ReFreshDevice();
}

void TTransparentTileDevice::Close()
{
    TTileDevice::Close();
}

void TTransparentTileDevice::TransparencyBegin(int32_t Value)
{
    // Values of 0 and 100 need no blend, so drawing goes straight to the tile bitmap. It does the
    // same when either bitmap is missing.
    if (Value == 0 || Value == 100 || !FBitmap || !FBitmapT)
        return;
    FNoPageSetup = true;
    SetCanvas(&FBitmapT->BitmapCanvas());
    FNoPageSetup = false;
    // Drawing is switched to the copy, which is first filled with the current tile. Afterwards the
    // copy holds the tile plus everything drawn while transparency is on.
    FBitmapT->BitmapCanvas().DrawBitmap(0, 0, *FBitmap);
    FTransparency = Value;
    FTransparencyMode = true;
}

void TTransparentTileDevice::TransparencyEnd()
{
    // Without a matching TransparencyBegin there is no layer to blend. Drawing is switched back
    // only when one is active.
    if (!FTransparencyMode)
        return;
    FTransparencyMode = false;
    FNoPageSetup = true;
    SetCanvas(FBitmap ? &FBitmap->BitmapCanvas() : nullptr);
    FNoPageSetup = false;
    if (FBitmap && FBitmapT) {
        const int32_t T = FTransparency;
        // The blend covers only the area both bitmaps share, at three bytes per pixel.
        const int rows = std::min(FBitmap->Height(), FBitmapT->Height());
        const int bytes = std::min(FBitmap->Width(), FBitmapT->Width()) * 3;
        FBitmap->BeginRowAccess();
        FBitmapT->BeginRowAccess();
        for (int i = 0; i < rows; ++i) {
            uint8_t* o = FBitmap->ScanLine(i);
            const uint8_t* d = FBitmapT->ScanLine(i);
            for (int j = 0; j < bytes; ++j) {
                // Only the bytes the layer changed; each product divided
                // on its own.
                if (o[j] != d[j])
                    o[j] = static_cast<uint8_t>((100 - T) * d[j] / 100 + o[j] * T / 100);
            }
        }
        FBitmapT->EndRowAccess();
        FBitmap->EndRowAccess();
    }
    // Resetting the value means a later TransparencyEnd without a new Begin finds the mode already
    // off and does nothing.
    FTransparency = 0;
    lhp::UI().ProcessPendingMessages();
}
