// Drawing on a canvas device: page set-up, pen width, rotation, clipped
// lines, polylines, polygons and areas with holes, turned text, actions.
#include "tests/graphics_devices/DeviceFixtures.h"

#include "graphics/e_Geometry.h"
#include "graphics/t_Device.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"

#include <numbers>

using devtest::ImageDevice;
using devtest::Ring;

TEST(CanvasDevice, PageSetUpFromA96PpiImageAndPenWidth)
{
    ImageDevice d(100, 80);
    T_Page* page = d.device->GetPage();
    EXPECT_NEAR(page->GetHRes(), 3779.53, 0.01);
    // 96 pixels per inch is 96 / 0.0254 ≈ 3779.53 per metre. GetRealWidth of 100 pixels is
    // therefore 100 / 3779.53 ≈ 0.0265.
    EXPECT_DOUBLE_EQ(page->GetHRes(), 96000 / 25.4);
    EXPECT_DOUBLE_EQ(page->GetVRes(), page->GetHRes());
    // The page rectangle and the clip region both cover the whole 100 × 80 image.
    EXPECT_EQ(page->FRect, (TRect{0, 0, 100, 80}));
    EXPECT_EQ(page->FClipRegion, page->FRect);
    EXPECT_NEAR(d.device->GetRealWidth(), 100 / page->GetHRes(), 1e-12);

    // One model unit is one pixel: a length that maps to no pixel still
    // gives a pen.
    const struct {
        double length;
        int width;
    } cases[] = {{0, 1}, {0.2, 1}, {3, 3}};
    for (const auto& c : cases) {
        d.device->SetPenWidth(c.length);
        EXPECT_EQ(d.device->GetPen()->width, c.width) << c.length;
    }
}

TEST(Device, RotationTurnsAboutTheCentreAndBack)
{
    Owned<TDevice> device(new TDevice);
    TPageProjection* projection = device->GetProjection();
    const struct {
        double angle;
        TDoubleCoord in, turned;
    } cases[] = {
        {0, {0, 1}, {0, 1}},
        {0, {-7.5, 3}, {-7.5, 3}},
        {std::numbers::pi / 2, {0, 1}, {1, 0}},
        {std::numbers::pi, {2, 0}, {-2, 0}},
    };
    for (const auto& c : cases) {
        // The rotation centre is set back to the origin for each case, so only the angle changes
        // between cases.
        projection->FAngle = c.angle;
        projection->FRotateCenter_X = 0;
        projection->FRotateCenter_Y = 0;
        double x = c.in.X, y = c.in.Y;
        // A quarter turn takes (0, 1) to (1, 0), and a half turn takes (2, 0) to (-2, 0).
        device->TransformIn(x, y);
        EXPECT_NEAR(x, c.turned.X, 1e-12) << c.angle;
        EXPECT_NEAR(y, c.turned.Y, 1e-12) << c.angle;
        // TransformOut undoes TransformIn to within 1e-12.
        device->TransformOut(x, y);
        EXPECT_NEAR(x, c.in.X, 1e-12) << c.angle;
        EXPECT_NEAR(y, c.in.Y, 1e-12) << c.angle;
    }
}

TEST(CanvasDevice, LinesAreClippedInPixels)
{
    // Clip region 10..90 × 10..90 of a 100 × 100 image; row r is model y 100 − r.
    struct Case {
        const char* name;
        TDoubleCoord from, to;
        TPagePoint position;  // ox, oy afterwards
        std::vector<QPoint> ink, blank;
        int inked;  // -1: not counted
    };
    const Case cases[] = {
        {"to the current pixel", {50, 50}, {50.2, 50.2}, {50, 50}, {}, {{50, 50}}, 0},
        {"wholly above", {0, 95}, {100, 95}, {100, 5}, {}, {{50, 5}}, 0},
        {"wholly inside", {20, 50}, {80, 50}, {80, 50}, {{20, 50}, {50, 50}, {79, 50}}, {{19, 50}}, -1},
        {"crossing", {0, 50}, {100, 50}, {100, 50}, {{10, 50}, {50, 50}, {89, 50}}, {{5, 50}, {9, 50}, {95, 50}}, -1},
        {"far away in the model", {-1e12, 50}, {1e12, 50}, {-2147483647 - 1, 50}, {{10, 50}, {89, 50}}, {{5, 50}}, -1},
    };
    for (const Case& c : cases) {
        ImageDevice d(100, 100);
        d.device->GetPage()->FClipping = true;
        d.device->GetPage()->SetClipRegion({10, 10, 90, 90});
        d.device->MoveTo(c.from.X, c.from.Y);
        d.device->LineTo(c.to.X, c.to.Y);
        // -2147483647 - 1 is the least int, written this way to avoid overflowing a literal. Here
        // it marks a case whose position is not checked.
        if (c.position.X != -2147483647 - 1) {
            EXPECT_EQ((TPagePoint{d.device->ox, d.device->oy}), c.position) << c.name;
        }
        for (const QPoint& p : c.ink)
            EXPECT_EQ(d.Pixel(p.x(), p.y()), 0u) << c.name << " " << p.x();
        for (const QPoint& p : c.blank)
            EXPECT_EQ(d.Pixel(p.x(), p.y()), 0xFFFFFFu) << c.name << " " << p.x();
        if (c.inked >= 0) {
            EXPECT_EQ(d.Inked(), c.inked) << c.name;
        }
    }
}

TEST(CanvasDevice, RingsNeedEnoughDistinctPagePoints)
{
    lhp::RecordingCanvas canvas(96, QRect(0, 0, 100, 100));
    Owned<TCanvasDevice> device(new TCanvasDevice);
    device->SetCanvas(&canvas);
    T_Page* page = device->GetPage();
    // With the scale equal to the page's resolution, one model unit maps to one pixel.
    device->GetProjection()->ChangeProjection({50, 50}, page->GetHRes(), page);

    // Two distinct pixels: (10, 90) and (40, 60); 10.2 maps onto 10.
    auto two = Ring({{10, 10}, {10.2, 10.2}, {40, 40}});
    auto three = Ring({{10, 10}, {40, 40}, {40, 10}});
    auto tooLong = Ring({});
    for (int i = 0; i < 312501; ++i) {
        auto* c = new T2DCoordinate;
        c->SetX(i % 2 ? 20 : 30);
        c->SetY(i % 3 ? 20 : 30);
        tooLong->AddElement(c);
    }
    const struct {
        const char* name;
        bool polygon;
        TRectEntity* ring;
        size_t points;  // 0: not drawn
    } cases[] = {
        {"polygon of two", true, two.get(), 0},
        {"polyline of two", false, two.get(), 2},
        {"polygon of three", true, three.get(), 3},
        {"ring over the buffer limit", false, tooLong.get(), 0},
    };
    for (const auto& c : cases) {
        canvas.Clear();
        if (c.polygon)
            device->Polygon(c.ring);
        else
            device->Polyline(c.ring);
        if (c.points == 0) {
            // A ring that is not drawn leaves no item on the recording canvas.
            EXPECT_TRUE(canvas.Items().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(canvas.Items().size(), 1u) << c.name;
        EXPECT_EQ(canvas.Items()[0].kind, c.polygon ? lhp::DrawnItem::Kind::Polygon : lhp::DrawnItem::Kind::Polyline);
        // The two-point polyline shows that 10.2 has merged with 10, leaving only distinct pixels.
        EXPECT_EQ(canvas.Items()[0].points.size(), c.points) << c.name;
    }
    device->SetCanvas(nullptr);
}

TEST(CanvasDevice, ClippedPolylineGetsTheClosingEdgeCrossings)
{
    ImageDevice d(100, 100);
    d.device->GetPage()->FClipping = true;
    d.device->GetPage()->SetClipRegion({0, 0, 100, 100});
    // An open "V" reaching far above the page: clipped as a ring, so the
    // top edge between the arms is drawn as the closing edge's part.
    auto v = Ring({{10, 1000}, {50, 50}, {90, 1000}});
    d.device->Polyline(v.get());
    // The tip of the V at (50, 50) is drawn, and so is the top row, where the clipped closing edge
    // runs along the page edge.
    EXPECT_EQ(d.Pixel(50, 50), 0u);
    EXPECT_EQ(d.Pixel(50, 0), 0u);
    // The inside of the V stays blank because a polyline is not filled.
    EXPECT_EQ(d.Pixel(30, 50), 0xFFFFFFu);
    EXPECT_GT(d.Inked(), 100);
}

TEST(CanvasDevice, AreasWithHoles)
{
    // Outer ring 10..90, hole 40..60 (model units = pixels; y upwards).
    auto makeArea = [](bool withHole, TDoubleCoord holeShift) {
        auto area = Ring<TAreaElement>({{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}});
        if (withHole) {
            auto hole = Ring<TAreaElement>({{40 + holeShift.X, 40 + holeShift.Y},
                                            {60 + holeShift.X, 40 + holeShift.Y},
                                            {60 + holeShift.X, 60 + holeShift.Y},
                                            {40 + holeShift.X, 60 + holeShift.Y}});
            // release() gives the hole up from its Owned wrapper before the area takes it.
            area->AddHole(hole.release());
        } else {
            // An empty holes entity draws the same as having no holes.
            area->SetHoles(new THolesEntity);
        }
        return area;
    };
    const struct {
        const char* name;
        bool withHole;
        TDoubleCoord shift;
        uint32_t atHoleCentre;
        int rings;  // of the prepared point lists
    } cases[] = {
        {"empty holes", false, {0, 0}, 0x0000FF, 1},
        {"hole inside", true, {0, 0}, 0xFFFFFF, 2},
        {"hole clipped away", true, {500, 500}, 0x0000FF, 1},
    };
    for (const auto& c : cases) {
        ImageDevice d(100, 100);
        d.device->GetPage()->FClipping = true;
        d.device->SetBrush({0x0000FF, false});
        auto area = makeArea(c.withHole, c.shift);
        d.device->PolyPolygon(area.get());
        EXPECT_EQ(d.Pixel(50, 50), c.atHoleCentre) << c.name;
        EXPECT_EQ(d.Pixel(20, 50), 0x0000FFu) << c.name;
        EXPECT_EQ(d.Pixel(5, 50), 0xFFFFFFu) << c.name;

        std::vector<TBodL> points;
        std::vector<int32_t> lengths;
        int32_t size = 0, count = 0;
        d.device->PrepareForPolyPolygon(area.get(), points, lengths, size, count);
        EXPECT_EQ(count, c.rings) << c.name;
        // size counts 8 for each prepared point.
        EXPECT_EQ(size, static_cast<int32_t>(points.size()) * 8) << c.name;
    }
}

TEST(CanvasDevice, TurnedTextRunsUpwardFromItsAnchor)
{
    ImageDevice d(120, 120);
    lhp::CanvasFont font;
    font.size = 12;
    d.device->SetFont(font);
    d.device->SetTextOrientation(90);
    // Escapement is in tenths of a degree, so 90° becomes 900.
    EXPECT_EQ(d.device->GetFont()->escapement, 900);
    // Model (40, 20) is the pixel (40, 100).
    d.device->TextOut(40, 20, QStringLiteral("HHHH"));
    int inked = 0, lowest = -1, highest = 120;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (d.Pixel(x, y) != 0xFFFFFF) {
                ++inked;
                lowest = std::max(lowest, y);
                highest = std::min(highest, y);
                // A 90° text runs upward from its anchor, so no ink lies left of x = 40.
                EXPECT_GE(x, 40);
            }
    EXPECT_GT(inked, 20);
    EXPECT_LE(lowest, 100);
    EXPECT_LT(highest, 100 - 20);  // four letters reach well above the anchor
    // After TextOut the brush is left clear.
    EXPECT_TRUE(d.device->GetBrush()->clear);

    // Tenths of a degree, halves to even; a new font turns back.
    const struct {
        double degrees;
        int escapement;
    } cases[] = {{0.25, 2}, {0.75, 8}, {-0.25, -2}, {-45, -450}, {12.25, 122}};
    for (const auto& c : cases) {
        d.device->SetTextOrientation(c.degrees);
        EXPECT_EQ(d.device->GetFont()->escapement, c.escapement) << c.degrees;
    }
    d.device->SetFont(font);
    // Setting a font resets the escapement to 0.
    EXPECT_EQ(d.device->GetFont()->escapement, 0);
}

namespace {

// A device whose reset fails.
class TFailingDevice : public TDevice {
public:
    // Reset raises here so that an action's failure can be checked.
    void Reset() override { throw EAbstractError(QStringLiteral("nejde to")); }
};

}  // namespace

TEST(Device, ActionsByName)
{
    lhp::ScopedRecordingUI ui;
    ImageDevice d(20, 20);
    d.device->GetPage()->SetColor(0x00FF00);
    // An action name the device does not know changes no pixel.
    d.device->SetPropertyStringByName(QStringLiteral("Action"), QStringLiteral("Xyz"));
    EXPECT_EQ(d.Pixel(5, 5), 0xFFFFFFu);
    // The action name is matched without regard to case. "reset" fills the page with its colour
    // and turns the brush solid.
    d.device->SetPropertyStringByName(QStringLiteral("Action"), QStringLiteral("reset"));
    EXPECT_EQ(d.Pixel(5, 5), 0x00FF00u);
    EXPECT_EQ(d.Pixel(19, 19), 0x00FF00u);
    EXPECT_FALSE(d.device->GetBrush()->clear);
    // A successful action shows the user nothing.
    EXPECT_TRUE(ui->History().empty());

    Owned<TFailingDevice> failing(new TFailingDevice);
    failing->SetName(QStringLiteral("Mapa"));
    failing->SetAction(QStringLiteral("RESET"));
    ASSERT_EQ(ui->History().size(), 1u);
    // The failure appears as exactly one message: the device's name in quotes, then CR LF, then
    // the error text.
    EXPECT_EQ(ui->History()[0].text, QStringLiteral("Device \"Mapa\"\r\nnejde to"));
}

TEST(CanvasDevice, RectanglesLeaveOutTheRightAndBottomEdge)
{
    ImageDevice d(40, 40);
    d.device->SetBrush({0xFF0000, false});
    // Model (10, 30)..(20, 20) is the pixels 10..20 × 10..20.
    d.device->FillRect({10, 20, 20, 30});
    EXPECT_EQ(d.Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(d.Pixel(19, 19), 0xFF0000u);
    EXPECT_EQ(d.Pixel(20, 15), 0xFFFFFFu);
    EXPECT_EQ(d.Pixel(15, 20), 0xFFFFFFu);

    d.device->SetBrush({0x0000FF, false});
    // FrameRect paints only the outline with the brush colour. The inside stays blank, and so does
    // column 35.
    d.device->FrameRect({25, 5, 35, 15});  // pixels 25..35 × 25..35
    EXPECT_EQ(d.Pixel(25, 25), 0x0000FFu);
    EXPECT_EQ(d.Pixel(34, 30), 0x0000FFu);
    EXPECT_EQ(d.Pixel(30, 30), 0xFFFFFFu);
    EXPECT_EQ(d.Pixel(35, 30), 0xFFFFFFu);

    d.device->SetPixel(2, 38, 0x123456);
    EXPECT_EQ(d.device->GetPixel(2, 38), 0x123456u);
    // In a 40-high image, model (2, 38) is pixel (2, 2).
    EXPECT_EQ(d.Pixel(2, 2), 0x123456u);
}

TEST(DeviceTool, ScaleOfTheDevicesProjection)
{
    Owned<TDeviceTool> tool(new TDeviceTool);
    EXPECT_EQ(tool->GetPropertyStringByName(QStringLiteral("Scale")), QStringLiteral("0"));
    tool->SetScale(5000);
    // With no device, Scale reads 0 and SetScale has no effect.
    EXPECT_EQ(tool->GetScale(), 0);

    auto* device = new TDevice;
    device->GetProjection()->FScale = 2500;
    tool->SetDevice(device);
    // Once a device is attached, Scale reads and writes that device's projection FScale.
    EXPECT_EQ(tool->GetScale(), 2500);
    tool->SetScale(10000);
    EXPECT_EQ(device->GetProjection()->FScale, 10000);
    EXPECT_EQ(tool->GetCount(), 1);

    // A device given back stays alive.
    tool->SetDevice(nullptr);
    EXPECT_EQ(tool->GetCount(), 0);
    EXPECT_EQ(device->GetProjection()->FScale, 10000);
    // The tool did not free the device it gave back, so it is freed here.
    FreeObject(device);
}
