// Tile devices: the memory budget, strip and grid sizing, the tile walk onto
// a target, the transparency blend, and tilings that cannot get a bitmap.
#include "tests/graphics_devices/DeviceFixtures.h"

#include "framework/Models.h"
#include "framework/ValueLists.h"
#include "framework/World.h"
#include "platform/SystemInfo.h"

using devtest::ImageDevice;
using devtest::PostedTexts;
using devtest::Ring;

namespace {

// "RASTER" "MEMORY_TILE" in the system register while it lives, and plenty
// of memory (or what the test gives).
struct RasterSetting {
    // Null when memoryTile is 0; in that case no "RASTER" entry is added, and the destructor has
    // nothing to remove.
    TStringListElement* raster = nullptr;
    lhp::MemoryStatusProvider previous;

    explicit RasterSetting(int32_t memoryTile, lhp::MemoryStatus status = Plenty())
    {
        // The provider is installed even when memoryTile is 0. It returns the fixed status that
        // was captured by value. The previous provider is put back in the destructor.
        previous = lhp::InstallMemoryStatusProvider([status] { return status; });
        if (memoryTile == 0)
            return;
        raster = new TStringListElement;
        raster->SetName(QStringLiteral("RASTER"));
        raster->SetIntegerByName(QStringLiteral("MEMORY_TILE"), memoryTile);
        World->GetSystemRegister()->AddElement(raster);
    }
    ~RasterSetting()
    {
        if (raster)
            World->GetSystemRegister()->FreeElement(raster);
        lhp::InstallMemoryStatusProvider(previous);
    }
    static lhp::MemoryStatus Plenty()
    {
        lhp::MemoryStatus s;
        // 2^40 bytes is set in all four fields.
        s.AvailVirtual = s.TotalVirtual = s.AvailPageFile = s.TotalPageFile = uint64_t(1) << 40;
        return s;
    }
};

// A tile device with the budget given.
class TBudgetTileDevice : public TTileDevice {
public:
    uint64_t budget = 0;
    // A fixed budget, so that the strip sizes do not depend on the system register or on the
    // memory status.
    uint64_t MemoryBudget() override { return budget; }
};

// Draws a few shapes: a diagonal, a filled triangle and a frame, in model
// units of a target where one unit is one pixel.
void DrawScene(TDevice* device, double w, double h)
{
    device->SetPen({1, lhp::PenStyle::Solid, 0x000000});
    // Model (0, 0) is the pixel (0, h), so the diagonal runs from the bottom-left corner to the
    // top-right.
    device->MoveTo(0, 0);
    device->LineTo(w, h);
    device->SetBrush({0x3366CC, false});
    // Every coordinate is a fraction of w and h, so the same scene fits a target of any size.
    auto triangle = Ring({{w * 0.1, h * 0.2}, {w * 0.8, h * 0.35}, {w * 0.3, h * 0.9}});
    device->Polygon(triangle.get());
    device->SetBrush({0xCC0000, false});
    device->FrameRect({w * 0.05, h * 0.05, w * 0.95, h * 0.95});
}

// Renders the scene through the tile device onto the target; the tops of the
// strips drawn.
std::vector<int32_t> Render(TTileDevice* tiles, ImageDevice& target)
{
    std::vector<int32_t> tops;
    // SetDevice sizes the tiling and selects the first tile.
    tiles->SetDevice(target.device.get());
    while (!tiles->FLastTile) {
        // A tile's top is recorded before it is drawn. The loop ends once NextTile has set
        // FLastTile.
        tops.push_back(tiles->FDeviceY);
        tiles->Reset();
        // Each tile gets the whole scene, in the target's model units.
        DrawScene(tiles, target.Image().width(), target.Image().height());
        tiles->Close();
        tiles->NextTile();
    }
    return tops;
}

}  // namespace

TEST(TileMemoryBudget, RasterSettingAndShortMemory)
{
    lhp::MemoryStatus little;
    // As the cases expect: with no setting, the budget is 20,000,000; a RASTER value is taken as
    // it stands; 1000 is raised to 2,000,000; 1,500,000 of virtual memory and 3,000,000 of page
    // file give 2,000,000; and 1,000,000 with 2,000,000 give 0, with one text of code 8 posted.
    little.AvailVirtual = 1500000;
    little.AvailPageFile = 3000000;
    lhp::MemoryStatus none;
    none.AvailVirtual = 1000000;
    none.AvailPageFile = 2000000;
    const struct {
        const char* name;
        int32_t memoryTile;
        lhp::MemoryStatus status;
        uint64_t budget;
        bool warned;
    } cases[] = {
        {"default", 0, RasterSetting::Plenty(), 20000000, false},
        {"raster", 6000000, RasterSetting::Plenty(), 6000000, false},
        {"raster below the least", 1000, RasterSetting::Plenty(), 2000000, false},
        {"little free memory", 0, little, 2000000, false},
        {"memory and page file short", 0, none, 0, true},
    };
    for (const auto& c : cases) {
        // A fresh setting and observer for each case; both are undone at the end of the iteration.
        RasterSetting setting(c.memoryTile, c.status);
        PostedTexts posted;
        Owned<TTileDevice> poster(new TTileDevice);
        EXPECT_EQ(TileMemoryBudget(poster.get()), c.budget) << c.name;
        ASSERT_EQ(posted.texts.size(), c.warned ? 1u : 0u) << c.name;
        if (c.warned) {
            EXPECT_EQ(posted.texts[0].code, 8);
            EXPECT_EQ(posted.texts[0].text,
                      QStringLiteral("TILE... Zoufale kritický stav paměti ... uvolněte místo na swapovacím disku!"));
        }
    }
}

TEST(TileDevice, StripSizing)
{
    const struct {
        const char* name;
        int32_t W, H;
        uint64_t budget;
        int32_t b;
        int64_t count;
    } cases[] = {
        {"2000 × 3000 in 6,000,000", 2000, 3000, 6000000, 750, 4},
        {"1000 × 1001 in 1,500,000", 1000, 1001, 1500000, 251, 4},
        {"no budget", 1000, 1001, 0, 1001, 1},
        // Less than one row's bytes: strips of one row, no endless halving.
        {"below one row", 1000, 5, 2999, 1, 8},
        {"one row page below one row", 1000, 1, 10, 1, 1},
    };
    for (const auto& c : cases) {
        // The size is passed in and out by reference. It starts at the full page height and one
        // strip. In every case the expected row count is the height divided by the count and
        // rounded up: 3000 over 4 is 750, 1001 over 4 is 251, and 5 over 8 is 1.
        int32_t b = c.H;
        int64_t count = 1;
        TTileDevice::StripSizing(c.W, c.budget, b, count);
        EXPECT_EQ(b, c.b) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
    }
}

TEST(TileDevice, StripsWalkTheTargetAndCutTheLast)
{
    const struct {
        uint64_t budget;
        std::vector<int32_t> tops;
        int32_t lastHeight;
    } cases[] = {
        {1500000, {0, 251, 502, 753}, 248},
        {0, {0}, 1001},
    };
    for (const auto& c : cases) {
        ImageDevice target(1000, 1001);
        Owned<TBudgetTileDevice> tiles(new TBudgetTileDevice);
        tiles->budget = c.budget;
        std::vector<int32_t> tops, heights;
        tiles->SetDevice(target.device.get());
        // SetDevice sets the tile count before any tile is walked.
        EXPECT_EQ(tiles->FTilesCount, static_cast<int32_t>(c.tops.size()));
        while (!tiles->FLastTile) {
            tops.push_back(tiles->FDeviceY);
            // The last strip is cut to what is left of the page: 1001 − 3 · 251 is 248.
            heights.push_back(tiles->GetPage()->GetHeight());
            // Every strip keeps the target's resolution.
            EXPECT_EQ(tiles->GetPage()->GetHRes(), target.device->GetPage()->GetHRes());
            tiles->NextTile();
        }
        EXPECT_EQ(tops, c.tops) << c.budget;
        EXPECT_EQ(heights.back(), c.lastHeight) << c.budget;
        // The strips are walked without Reset, and the test expects the tile device to hold no
        // bitmap afterwards.
        EXPECT_EQ(tiles->GetBitmap(), nullptr);
    }
}

TEST(TileDevice, StripsRenderAsOneTile)
{
    // Collects the texts posted by both tilings below: one text with the tile count for each
    // SetDevice.
    PostedTexts posted;
    // Drawn straight on the target, and through one tile.
    ImageDevice whole(2000, 3000);
    DrawScene(whole.device.get(), 2000, 3000);
    ImageDevice oneTile(2000, 3000);
    {
        RasterSetting setting(0);
        Owned<TTileDevice> tiles(new TTileDevice);
        // Gives the target page the same white that the image starts with.
        oneTile.device->GetPage()->SetColor(0xFFFFFF);
        EXPECT_EQ(Render(tiles.get(), oneTile), std::vector<int32_t>{0});
    }
    // A single tile must give exactly the same image as drawing straight on the target.
    EXPECT_TRUE(whole.Image() == oneTile.Image());
    ImageDevice strips(2000, 3000);
    {
        RasterSetting setting(6000000);
        Owned<TTileDevice> tiles(new TTileDevice);
        strips.device->GetPage()->SetColor(0xFFFFFF);
        // A 6,000,000 budget on 2000 × 3000 gives the four strips of 750 rows expected by
        // StripSizing.
        EXPECT_EQ(Render(tiles.get(), strips), (std::vector<int32_t>{0, 750, 1500, 2250}));
    }
    ASSERT_EQ(posted.texts.size(), 2u);
    EXPECT_EQ(posted.texts[0].code, 47);
    EXPECT_EQ(posted.texts[0].text, QStringLiteral("TILE... Počet dlaždic 1"));
    EXPECT_EQ(posted.texts[1].text, QStringLiteral("TILE... Počet dlaždic 4"));

    // Away from the seams every pixel has its colour in the other rendering
    // within one pixel: a line cut at a strip's edge may be rasterised one
    // pixel aside.
    EXPECT_GT(whole.Inked(), 10000);
    // Looks for the exact colour within the 3 × 3 neighbourhood, staying inside the 2000 × 3000
    // image.
    auto nearby = [](const ImageDevice& image, int x, int y, uint32_t color) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < 2000 && py < 3000 && image.Pixel(px, py) == color)
                    return true;
            }
        return false;
    };
    int differing = 0, shifted = 0;
    for (int y = 0; y < 3000; ++y) {
        // Skips the rows at each strip boundary, that is, the multiples of 750 and the row before
        // each one. Row 0 is not skipped.
        const bool nearSeam = y > 0 && (y % 750 == 0 || y % 750 == 749);
        for (int x = 0; x < 2000; ++x) {
            const uint32_t a = whole.Pixel(x, y), b = strips.Pixel(x, y);
            if (a == b || nearSeam)
                continue;
            // "shifted" counts the pixels that differ away from the seams. "differing" counts
            // those whose colour cannot be found within one pixel in the other image, checked both
            // ways.
            ++shifted;
            if (!nearby(whole, x, y, b) || !nearby(strips, x, y, a))
                ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    // Fewer than 9000 pixels may be shifted at all.
    EXPECT_LT(shifted, 3000 * 3);
}

TEST(TransparentTileDevice, GridOfTilesAndFrames)
{
    // The expected tiles show that a 2,000,000 budget splits the 1000 × 1000 target into 500 × 500
    // tiles.
    RasterSetting setting(2000000);
    struct Expected {
        int32_t TileX, TileY, DeviceX, DeviceY;
        // The defaulted comparison lets whole vectors of tiles be compared with EXPECT_EQ.
        bool operator==(const Expected&) const = default;
    };
    // The frame's model rectangle: pixels 100..800 × 150..950 of the target.
    auto frame = Ring({{100, 1000 - 950}, {800, 1000 - 150}});
    const struct {
        const char* name;
        TElement* frame;
        std::vector<Expected> tiles;
    } cases[] = {
        {"whole page", nullptr, {{500, 500, 0, 0}, {500, 500, 0, 500}, {500, 500, 500, 0}, {500, 500, 500, 500}}},
        {"frame", frame.get(), {{700, 400, 100, 150}, {700, 400, 100, 550}}},
    };
    for (const auto& c : cases) {
        ImageDevice target(1000, 1000);
        Owned<TTransparentTileDevice> tiles(new TTransparentTileDevice);
        // The frame is set before SetDevice, and Tiles is read only after SetDevice.
        tiles->SetFrameELement(c.frame);
        tiles->SetDevice(target.device.get());
        std::vector<Expected> made;
        for (const TileRecord& t : tiles->Tiles)
            made.push_back({t.TileX, t.TileY, t.DeviceX, t.DeviceY});
        EXPECT_EQ(made, c.tiles) << c.name;
        EXPECT_EQ(tiles->FTilesCount, static_cast<int32_t>(c.tiles.size()));
        // Each tile's projection shows the target's model there.
        while (!tiles->FLastTile) {
            TPageProjection* p = tiles->GetProjection();
            // Pixel (0, 0) of each tile must map to the target's model at the tile's corner, to
            // within one model unit.
            EXPECT_NEAR(p->GetModelX(0), target.device->GetProjection()->GetModelX(tiles->FDeviceX), 1.0) << c.name;
            EXPECT_NEAR(p->GetModelY(0), target.device->GetProjection()->GetModelY(tiles->FDeviceY), 1.0) << c.name;
            tiles->NextTile();
        }
    }
}

TEST(TransparentTileDevice, LayersBlendByTheirTransparency)
{
    const struct {
        int32_t transparency;
        uint32_t inLayer;
        bool mode;
    } cases[] = {
        {40, 0x666666, true},  // 255 · 40 div 100 = 102
        {75, 0xBFBFBF, true},  // 191
        {0, 0x000000, false},
        {100, 0x000000, false},
    };
    for (const auto& c : cases) {
        RasterSetting setting(0);
        ImageDevice target(60, 40);
        target.device->GetPage()->SetColor(0xFFFFFF);
        Owned<TTransparentTileDevice> tiles(new TTransparentTileDevice);
        tiles->SetDevice(target.device.get());
        // The 60 × 40 target fits in a single tile with the default budget.
        ASSERT_EQ(tiles->FTilesCount, 1);
        tiles->Reset();
        tiles->TransparencyBegin(c.transparency);
        // Transparencies of 0 and 100 leave the mode off, so the black fill lands as plain black.
        EXPECT_EQ(tiles->FTransparencyMode, c.mode) << c.transparency;
        tiles->SetBrush({0x000000, false});
        tiles->FillRect({10, 10, 30, 30});
        tiles->TransparencyEnd();
        // TransparencyEnd puts the transparency back to 0.
        EXPECT_EQ(tiles->FTransparency, 0);
        tiles->Close();
        // The model rectangle 10..30 covers pixels x 10..30 and y 40 − 30 to 40 − 10, that is
        // 10..30, so (15, 15) is inside it. (45, 15) lies outside and must stay white.
        EXPECT_EQ(target.Pixel(15, 15), c.inLayer) << c.transparency;
        EXPECT_EQ(target.Pixel(45, 15), 0xFFFFFFu) << c.transparency;
    }
}

TEST(TileDevices, NoBitmapEvenAtOnePixelEndsTheTiling)
{
    RasterSetting setting(0);
    // Every bitmap request fails, whatever its size. The previous maker is put back before the
    // final check.
    const lhp::BitmapMaker previous = lhp::SetBitmapMaker([](int, int) { return nullptr; });
    ImageDevice target(50, 40);
    std::vector<Owned<TTileDevice>> devices;
    devices.emplace_back(new TTileDevice);
    devices.emplace_back(new TTransparentTileDevice);
    for (auto& tiles : devices) {
        PostedTexts posted;
        // When no bitmap can be had, the tiling ends at once: FLastTile is set, no bitmap is held,
        // and one text of code 8 is posted.
        tiles->SetDevice(target.device.get());
        EXPECT_TRUE(tiles->FLastTile) << tiles->ClassName().toStdString();
        EXPECT_EQ(tiles->GetBitmap(), nullptr);
        ASSERT_EQ(posted.texts.size(), 1u);
        EXPECT_EQ(posted.texts[0].code, 8);
        // Reset and Close are still called on the tiling without a bitmap. The target is checked
        // afterwards and must have no ink.
        tiles->Reset();
        tiles->Close();
    }
    lhp::SetBitmapMaker(previous);
    EXPECT_EQ(target.Inked(), 0);
}
