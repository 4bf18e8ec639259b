// The universal renderer: passes, which renderer draws what and whether the
// walk goes inside, map layers, tiles, the break from the timer alarm and
// the reviews.
#include "tests/graphics_devices/RendererFixtures.h"

#include "framework/ValueLists.h"
#include "framework/World.h"
#include "platform/SystemInfo.h"
#include "tests/support/FakeSystem.h"

using rendertest::Log;
using rendertest::PostedCodes;
using rendertest::Shape;
using rendertest::Stage;

namespace {

// A container with two areas and a polyline, each with a text inside.
Owned<TInterpretContainer> SmallMap()
{
    Owned<TInterpretContainer> map(new TInterpretContainer);
    // Three shapes side by side, each 30 wide from its x and all at y 10..40: a1 spans 10..40, l1
    // 60..90 and a2 110..140, with gaps of 20 between them.
    const struct {
        const char* name;
        bool area;
        double x;
    } shapes[] = {{"a1", true, 10}, {"l1", false, 60}, {"a2", true, 110}};
    for (const auto& s : shapes) {
        // The area is cast to TRectEntity so both arms of the conditional have one type; the text
        // is then added inside whichever shape was made.
        TRectEntity* shape = s.area ? static_cast<TRectEntity*>(Shape<TAreaElement>(s.name, s.x, 10, s.x + 30, 40))
                                    : Shape<TPolyLineElement>(s.name, s.x, 10, s.x + 30, 40);
        // Each text is a 5 by 5 square in its shape's corner, named t- plus the shape's name, e.g.
        // t-a1.
        shape->AddElement(Shape<TTextElement>(QStringLiteral("t-") + s.name, s.x, 10, s.x + 5, 15));
        map->AddElement(shape);
    }
    return map;
}

}  // namespace

TEST(UniversalRenderer, PassesDrawTheTreeOncePerPass)
{
    // passesDrawn lists, in drawing order, the pass in which a1 was drawn, so three passes give 0,
    // 1, 2.
    const struct {
        const char* name;
        int32_t passes;  // -1: no script at all
        bool shrinkDuringFirst;
        std::vector<int32_t> passesDrawn;  // the pass of each drawing of a1
        int doneMessages;
    } cases[] = {
        {"no script", -1, false, {}, 0},
        {"no passes", 0, false, {}, 0},
        {"three passes", 3, false, {0, 1, 2}, 3},
        // The script loses its later passes during the first: the next pass
        // is out of range, sets Error 8 and ends the passes.
        {"error stops the passes", 3, true, {0}, 1},
    };
    for (const auto& c : cases) {
        Stage stage;
        PostedCodes posted;
        auto map = SmallMap();
        // A negative count takes the script away from the renderer entirely, rather than giving it
        // a script with zero passes.
        if (c.passes < 0) {
            stage.uni->SetScript(nullptr);
        } else {
            stage.script->SetPassesCount(c.passes);
            // Draw follows each SetPass, so every pass from 0 to passes-1 gets an area renderer of
            // its own.
            for (int32_t p = 0; p < c.passes; ++p) {
                stage.script->SetPass(p);
                stage.Draw(QStringLiteral("TAreaElement"));
            }
        }
        // The hook runs after every drawing; setting the count to 1 again after the first changes
        // nothing more.
        if (c.shrinkDuringFirst)
            Log().afterDraw = [&](TElement*) { stage.script->SetPassesCount(1); };
        stage.uni->SetInput(map.get());
        stage.uni->DoIt();
        std::vector<int32_t> a1;
        // Only a1's entries are kept, so the other shapes drawn in the same pass do not lengthen
        // the list.
        for (const auto& [pass, name] : Log().drawn)
            if (name == QStringLiteral("a1"))
                a1.push_back(pass);
        EXPECT_EQ(a1, c.passesDrawn) << c.name;
        // One tm_Done per finished pass: three passes post three, and the broken run posts only
        // the first.
        EXPECT_EQ(posted.Count(tm_Done), c.doneMessages) << c.name;
        // Ink appears exactly when a1 was drawn at least once.
        EXPECT_EQ(stage.image.Inked() > 0, !c.passesDrawn.empty()) << c.name;
    }
}

TEST(UniversalRenderer, WalksInsideOnlyWhereTheRendererSays)
{
    // A text renderer is always present; an area renderer is optional, and goInside says whether
    // the walk enters the areas that renderer draws.
    const struct {
        const char* name;
        bool areaRenderer;
        bool goInside;
        QStringList drawn;
    } cases[] = {
        {"drawn area not walked into", true, false, {"a1", "t-l1", "a2"}},
        {"drawn area walked into", true, true, {"a1", "t-a1", "t-l1", "a2", "t-a2"}},
        {"unclaimed areas walked into", false, false, {"t-a1", "t-l1", "t-a2"}},
    };
    for (const auto& c : cases) {
        Stage stage;
        auto map = SmallMap();
        stage.Draw(QStringLiteral("TTextElement"));
        if (c.areaRenderer)
            stage.Draw(QStringLiteral("TAreaElement"), c.goInside);
        stage.uni->SetInput(map.get());
        stage.uni->DoIt();
        // No renderer ever claims the polyline, so l1 never appears but the walk goes into it and
        // draws t-l1.
        EXPECT_EQ(Log().Names(), c.drawn) << c.name;
    }
}

TEST(UniversalRenderer, LayersByVisibilityAndVirtualScale)
{
    // At scale 2000, each layer holding one area of its own name.
    const struct {
        // The projection scale is 2000: a layer is drawn only when its min is below 2000 and its
        // max above it, a bound of 0 not counting, so a bound equal to 2000 hides the layer.
        // Transparency 100 hides it, 50 does not.
        const char* name;
        bool switchedOff;
        int32_t transparency;
        double minScale, maxScale;
        bool drawn;
    } layers[] = {
        {"off", true, 0, 0, 0, false},
        {"transparent", false, 100, 0, 0, false},
        {"min 5000", false, 0, 5000, 0, false},
        {"max 1000", false, 0, 0, 1000, false},
        {"min 2000", false, 0, 2000, 0, false},
        {"max 2000", false, 0, 0, 2000, false},
        {"1000 to 5000", false, 0, 1000, 5000, true},
        {"half transparent", false, 50, 0, 0, true},
    };
    Stage stage(200, 200, 2000);
    // No stage.Draw here: everything drawn in this test comes through the layers' own
    // TRecordRenderer.
    stage.script->SetPassesCount(1);
    Owned<TInterpretContainer> map(new TInterpretContainer);
    QStringList expected;
    for (const auto& l : layers) {
        auto* layer = new TInterpretLayer;
        layer->SetName(l.name);
        layer->FSwitchedOff = l.switchedOff;
        layer->FTransparency = l.transparency;
        layer->FMinScaleNumber = l.minScale;
        layer->FMaxScaleNumber = l.maxScale;
        layer->SetLayerClassName(QStringLiteral("TAreaElement"));
        layer->SetInterpretName(QStringLiteral("TRecordRenderer"));
        layer->AddAndUpdateRect(Shape<TAreaElement>(l.name, 0, 0, 10, 10));
        // Not of the layer's class: never drawn by the layer's renderer.
        layer->AddAndUpdateRect(Shape<TPolyLineElement>(QStringLiteral("line"), 0, 0, 10, 10));
        map->AddElement(layer);
        // expected follows the layer order, which is also the order in which the layers are drawn.
        if (l.drawn)
            expected << l.name;
    }
    stage.uni->SetInput(map.get());
    stage.uni->DoIt();
    EXPECT_EQ(Log().Names(), expected);

    // The virtual scale of a layer is in force inside it only.
    TPageProjection* projection = stage.image.device->GetProjection();
    // Seeding the device with 7000 shows both cases: a layer scale of 0 leaves 7000 in force,
    // while 2.5 replaces it.
    projection->FVirtualScale = 7000;
    const struct {
        double layerScale;
        double seen;
    } scales[] = {{0, 7000}, {2.5, 2.5}};
    for (const auto& s : scales) {
        Owned<TInterpretLayer> layer(new TInterpretLayer);
        layer->FVirtualScale = s.layerScale;
        layer->SetLayerClassName(QStringLiteral("TAreaElement"));
        layer->SetInterpretName(QStringLiteral("TRecordRenderer"));
        layer->AddAndUpdateRect(Shape<TAreaElement>(QStringLiteral("inside"), 0, 0, 10, 10));
        // Cleared for each case so that only this run's recordings are compared.
        Log().virtualScales.clear();
        stage.uni->SetInput(layer.get());
        stage.uni->DoIt();
        EXPECT_EQ(Log().virtualScales, std::vector<double>{s.seen}) << s.layerScale;
        // Whatever the layer set, the device's own scale is 7000 again after the layer ends.
        EXPECT_EQ(projection->FVirtualScale, 7000) << s.layerScale;
        // The layer's renderer lets go of the device when the layer ends.
        EXPECT_EQ(layer->GetInterpret()->GetDevice(), nullptr);
    }
}

TEST(UniversalRenderer, TilesReportProgressAndGiveTheTargetBack)
{
    // MEMORY_TILE in the register's RASTER element limits the memory per tile; with 2000000 and a
    // 1000 by 1000 image, the expected texts show four tiles.
    TStringListElement* raster = new TStringListElement;
    raster->SetName(QStringLiteral("RASTER"));
    raster->SetIntegerByName(QStringLiteral("MEMORY_TILE"), 2000000);
    World->GetSystemRegister()->AddElement(raster);
    // Every memory figure is reported as 2^40 bytes, so a shortage of memory plays no part in how
    // the tiles are cut.
    lhp::MemoryStatus plenty;
    plenty.AvailVirtual = plenty.TotalVirtual = plenty.AvailPageFile = plenty.TotalPageFile = uint64_t(1) << 40;
    lhp::test::ScopedMemoryStatus memory(plenty);
    {
        Stage stage(1000, 1000);
        devtest::PostedTexts posted;
        stage.script->SetPassesCount(1);
        stage.Draw(QStringLiteral("TAreaElement"));
        Owned<TInterpretContainer> map(new TInterpretContainer);
        // One area across all four tiles.
        map->AddElement(Shape<TAreaElement>(QStringLiteral("big"), 100, 100, 900, 900));
        stage.uni->FTile = true;
        stage.uni->SetInput(map.get());
        stage.uni->DoIt();

        QStringList progress;
        for (const auto& t : posted.texts)
            if (t.code == tm_ProgressText)
                progress << t.text;
        // One initialization text comes first, then one text per tile, counted from 1 to 4.
        EXPECT_EQ(progress, (QStringList{"Inicializace....", "Interpretace 1. dlaždice z 4",
                                         "Interpretace 2. dlaždice z 4", "Interpretace 3. dlaždice z 4",
                                         "Interpretace 4. dlaždice z 4"}));
        // After the last tile the renderer holds the stage's own device again.
        EXPECT_EQ(stage.uni->GetDevice(), stage.image.device.get());
        // The big area reaches into all four tiles, so it is drawn once per tile.
        EXPECT_EQ(Log().drawn.size(), 4u);
        // The tiles reached the target: the area's middle is black.
        EXPECT_EQ(stage.image.Pixel(500, 500), 0x000000u);
        EXPECT_EQ(stage.image.Pixel(50, 50), 0xFFFFFFu);
    }
    // The RASTER element is removed from the system register once the stage's scope has ended, so
    // later tests do not see it.
    World->GetSystemRegister()->FreeElement(raster);
}

// The timer's alarm lets pending messages run; a break set there ends the
// walk at that element, quietly, and the renderer is ready again. With a
// break-and-redo the walk still ends its work and asks for a new rendering.
TEST(UniversalRenderer, BreakFromTheTimerAlarm)
{
    const struct {
        const char* name;
        bool redo;
        int doneMessages;
        int reviewMessages;
    } cases[] = {
        {"break", false, 0, 0},
        {"break and redo", true, 1, 1},
    };
    for (const auto& c : cases) {
        // The fake clock moves only when a drawing advances it by 250, which is enough for the
        // timer alarm to fire after a1.
        lhp::test::ScopedFakeClock clock;
        rendertest::ScopedScriptedUI ui;
        Stage stage;
        PostedCodes posted;
        auto map = SmallMap();
        stage.Draw(QStringLiteral("TAreaElement"));
        // Run when the alarm lets pending messages run: it requests a break, and in the redo case
        // it also sets st_BREAK_AND_DOIT.
        ui->onPending = [&] {
            stage.uni->SetBreakWork(true);
            if (c.redo)
                stage.uni->SetStatus(st_BREAK_AND_DOIT, true);
        };
        Log().afterDraw = [&](TElement*) { clock->Advance(250); };
        stage.uni->SetInput(map.get());
        stage.uni->DoIt();

        EXPECT_EQ(Log().Names(), QStringList{QStringLiteral("a1")}) << c.name;
        // The single alarm before the break posts exactly one tm_InterpretStep.
        EXPECT_EQ(posted.Count(tm_InterpretStep), 1) << c.name;
        EXPECT_EQ(posted.Count(tm_Done), c.doneMessages) << c.name;
        EXPECT_EQ(posted.Count(tm_ReView), c.reviewMessages) << c.name;
        // Both busy and the break flag are cleared, so the next DoIt starts over.
        EXPECT_FALSE(stage.uni->GetBusy()) << c.name;
        EXPECT_FALSE(stage.uni->GetBreakWork()) << c.name;

        ui->onPending = nullptr;
        Log().drawn.clear();
        // With the hook gone, the second run walks the whole map and adds one tm_Done.
        stage.uni->DoIt();
        EXPECT_EQ(Log().Names(), (QStringList{"a1", "a2"})) << c.name;
        EXPECT_EQ(posted.Count(tm_Done), c.doneMessages + 1) << c.name;
    }
}

// A renderer asked to render while it renders returns at once.
TEST(UniversalRenderer, BusyRendererIgnoresNewRequests)
{
    Stage stage;
    auto map = SmallMap();
    stage.Draw(QStringLiteral("TAreaElement"));
    int nested = 0;
    // Only the first drawing re-enters: both the nested DoIt and the tm_ReView arrive while the
    // renderer is busy, so a1 and a2 are each drawn once.
    Log().afterDraw = [&](TElement*) {
        if (nested++ > 0)
            return;
        stage.uni->DoIt();
        TKruvoMessage* message = TKruvoMessage::CreateAll(tm_ReView, nullptr, stage.uni, nullptr, false);
        bool handled = false;
        stage.uni->HandleMessage(message, handled);
        message->Free();
    };
    stage.uni->SetInput(map.get());
    stage.uni->DoIt();
    EXPECT_EQ(Log().Names(), (QStringList{"a1", "a2"}));
}

TEST(UniversalRenderer, Reviews)
{
    // target names the element passed as message data; a1Inked and a2Inked say whether that
    // shape's pixels end up black.
    const struct {
        const char* name;
        int32_t code;
        bool clipToCorner;   // the clip view is the lower left corner only
        const char* target;  // element given as data
        QStringList drawn;
        bool a1Inked, a2Inked;
    } cases[] = {
        {"whole review", tm_ReView, false, nullptr, {"a1", "a2"}, true, true},
        {"review of one element", tm_ReView, false, "a2", {"a2"}, false, true},
        {"area review draws the area only", tm_ReViewByElement, false, "a1", {"a1", "a2"}, true, false},
        {"area review outside the clip view", tm_ReViewByElement, true, "a2", {"a1", "a2"}, false, false},
    };
    for (const auto& c : cases) {
        Stage stage;
        auto map = SmallMap();
        stage.Draw(QStringLiteral("TAreaElement"));
        stage.uni->SetInput(map.get());
        T_Page* page = stage.image.device->GetPage();
        if (c.clipToCorner) {
            // A clip view of 0..60 covers a1 (10..40) but not a2 (110..140).
            stage.image.device->GetProjection()->SetCLipModelView({0, 0, 60, 60});
            page->FClipping = true;
        }
        TElement* target = c.target ? map->FindElementName(c.target) : nullptr;
        TKruvoMessage* message = TKruvoMessage::CreateAll(c.code, nullptr, stage.uni, target, false);
        bool handled = false;
        stage.uni->HandleMessage(message, handled);
        message->Free();
        EXPECT_TRUE(handled) << c.name;
        // Every case logs the shapes it draws; in the area reviews both a1 and a2 are logged even
        // though at most the target's pixels change.
        EXPECT_EQ(Log().Names(), c.drawn) << c.name;
        // a1 covers pixels 10..40 × 160..190, a2 110..140 × 160..190.
        EXPECT_EQ(stage.image.Pixel(25, 175) == 0, c.a1Inked) << c.name;
        EXPECT_EQ(stage.image.Pixel(125, 175) == 0, c.a2Inked) << c.name;
        // The gap between a1 and a2 stays white in every case.
        EXPECT_EQ(stage.image.Pixel(80, 100), 0xFFFFFFu) << c.name;
        // An area review leaves page clipping off with the clip region equal to the page rect,
        // even when clipping was on before.
        if (c.code == tm_ReViewByElement) {
            EXPECT_FALSE(page->FClipping) << c.name;
            EXPECT_EQ(page->FClipRegion, page->FRect) << c.name;
        }
    }
}

// A renderer's own script written again stays in use.
TEST(UniversalRenderer, WritingTheHeldScriptAgainKeepsIt)
{
    Stage stage;
    auto map = SmallMap();
    stage.Draw(QStringLiteral("TAreaElement"));
    // Setting the script the renderer already holds must not free it; the drawing that follows
    // shows it still works.
    stage.uni->SetScript(stage.script);
    ASSERT_EQ(stage.uni->GetScript(), stage.script);
    stage.uni->SetInput(map.get());
    stage.uni->DoIt();
    EXPECT_EQ(Log().Names(), (QStringList{"a1", "a2"}));

    // Another script replaces and frees the old one.
    auto* next = new TInterpretScript;
    // From here the renderer owns next, so the test does not free it.
    stage.uni->SetScript(next);
    EXPECT_EQ(stage.uni->GetScript(), next);
}
