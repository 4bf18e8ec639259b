// Pages and projections: the mapping both ways, the page centre, fitting a
// model rectangle, the paper projection, clamping far points, and the older
// stream form of pages and projections.
#include <gtest/gtest.h>

#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "graphics/E_proje.h"
#include "tests/support/TempDir.h"

namespace {

using lhp::test::TempDir;

// A page 0..1000 × 0..800 pixels at 4000 pixels per metre both ways.
Owned<T_Page> Page()
{
    // The page is built fresh for each caller, so tests that change its rectangle or clip flags do
    // not affect one another.
    Owned<T_Page> page(new T_Page);
    page->SetRect(0, 0, 1000, 800);
    // With 4000 pixels per metre this page is 1000 / 4000 = 0.25 m wide and 800 / 4000 = 0.2 m
    // high, the sizes the paper projection test reads back.
    page->SetResolution(4000, 4000);
    return page;
}

// Scale 5000 and centre (1000, 2000) on the page.
Owned<TPageProjection> Projection(T_Page* page)
{
    // One metre of paper is 4000 pixels and stands for 5000 model units at this scale, so one
    // pixel spans 5000 / 4000 = 1.25 model units, the factor the tests below expect.
    Owned<TPageProjection> projection(new TPageProjection);
    projection->ChangeProjection({1000, 2000}, 5000, page);
    return projection;
}

}  // namespace

TEST(PageProjection, ModelAndPageBothWays)
{
    auto page = Page();
    auto p = Projection(page.get());
    // MultX, MultY and UniMult are model units per pixel; the equal resolutions of both axes make
    // all three equal.
    EXPECT_EQ(p->MultX, 1.25);
    EXPECT_EQ(p->MultY, 1.25);
    EXPECT_EQ(p->UniMult, 1.25);

    // Each case is checked both ways, pixel to model and model back to the same pixel. The centre
    // pixel (500, 400) meets the model centre, and Y grows downwards on the page but upwards in
    // the model: pixel (0, 0) gives X = 1000 − 500 × 1.25 = 375 and Y = 2000 + 400 × 1.25 = 2500,
    // while pixel (−8, 4) gives 1000 − 508 × 1.25 = 365 and 2000 + 396 × 1.25 = 2495, so pixels
    // off the page map too.
    const struct {
        int32_t px, py;
        TDoubleCoord model;
    } cases[] = {
        {500, 400, {1000, 2000}},
        {0, 0, {375, 2500}},
        {1000, 800, {1625, 1500}},
        {-8, 4, {365, 2495}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(p->GetModelPoint(c.px, c.py), c.model) << c.px << " " << c.py;
        EXPECT_EQ(p->GetPageX(c.model.X), c.px);
        EXPECT_EQ(p->GetPageY(c.model.Y), c.py);
        EXPECT_EQ(p->GetPagePoint(c.model.X, c.model.Y), (TPagePoint{c.px, c.py}));
    }
    // One pixel right of the centre is 1.25 model units, so 1001.25 lands on pixel 501.
    EXPECT_EQ(p->GetPageX(1001.25), 501);
    // The model view is the whole page rectangle mapped into the model, as the next line checks
    // against the page rectangle itself.
    EXPECT_EQ(p->GetModelView(), (TDoubleRect{375, 1500, 1625, 2500}));
    EXPECT_EQ(p->GetModelRect(0, 0, 1000, 800), p->GetModelView());
    EXPECT_EQ(p->GetPageRect(375, 1500, 1625, 2500), (TRect{0, 0, 1000, 800}));
    // Lengths scale by the factor, 12.5 / 1.25 = 10 pixels, and areas by its square: 2 × 4 pixels
    // × 1.25² = 12.5.
    EXPECT_EQ(p->GetPageLength(12.5), 10);
    EXPECT_EQ(p->GetModelLength(10), 12.5);
    EXPECT_EQ(p->GetModelArea(2, 4), 12.5);
    // The text is the top of the model view, 2000 + 400 × 1.25.
    EXPECT_EQ(p->GetPropertyStringByName("ModelMaxY"), "2500");
    // The returned coordinate is wrapped in Owned, so the caller frees it.
    Owned<T2DCoordinate> element(p->GetModelPointElement(0, 0));
    EXPECT_EQ((TDoubleCoord{element->GetX(), element->GetY()}), (TDoubleCoord{375, 2500}));
}

TEST(PageProjection, ThePageCentre)
{
    // The centre pixel is half the page width counted from pixel 0, not from the rectangle's left
    // edge; only when clipping and centring on the clip region are both set does it become the
    // middle of the clip region, (100 + 1100) / 2 = 600.
    const struct {
        TRect rect;
        bool clipping, centreToClip;
        int32_t centrePixel;
    } cases[] = {
        {{100, 0, 1100, 800}, false, false, 500},  // counted from pixel 0
        {{100, 0, 1100, 800}, true, false, 500},
        {{100, 0, 1100, 800}, false, true, 500},
        {{100, 0, 1100, 800}, true, true, 600},    // the middle of the clip region
        {{0, 0, 1001, 800}, false, false, 500},    // div truncates
    };
    for (const auto& c : cases) {
        auto page = Page();
        page->FRect = c.rect;
        // The clip region is the same in every case, so only the two flags choose between 500 and
        // 600.
        page->SetClipRegion({100, 0, 1100, 800});
        page->FClipping = c.clipping;
        page->FCenterToClipRegion = c.centreToClip;
        auto p = Projection(page.get());
        EXPECT_EQ(p->GetPageX(1000), c.centrePixel) << c.clipping << c.centreToClip;
        // Vertically the rectangle and the clip region agree, so Y stays at 800 / 2 = 400 in every
        // case.
        EXPECT_EQ(p->GetPageY(2000), 400);
    }
}

TEST(PageProjection, FittingAModelRectangle)
{
    auto page = Page();
    auto p = Projection(page.get());
    // Fitting takes the scale that makes the rectangle fit both ways: 1000 model units over 1000
    // pixels need 1 unit per pixel and 400 over 800 only 0.5, so the larger wins, 1 × 4000 = scale
    // 4000, and the rectangle's middle becomes the centre.
    p->SetModelView({0, 0, 1000, 400});
    EXPECT_EQ(p->FScale, 4000);
    EXPECT_EQ(p->FCenterPoint, (TDoubleCoord{500, 200}));

    // Here 100 over 1000 pixels asks for scale 400 and 160 over 800 for 800; the larger is taken,
    // keeping the whole rectangle on the page.
    p->ChangeProjectionByRect({0, 0, 100, 160}, page.get());
    EXPECT_EQ(p->FScale, 800);
    EXPECT_EQ(p->FCenterPoint, (TDoubleCoord{50, 80}));

    // A page of no size fits nothing: the projection stays.
    page->SetRect(0, 0, 0, 0);
    // With a zero-sized page the fit leaves scale and centre at the values of the previous fit.
    p->SetModelView({0, 0, 1000, 400});
    EXPECT_EQ(p->FScale, 800);
    EXPECT_EQ(p->FCenterPoint, (TDoubleCoord{50, 80}));
}

TEST(PageProjection, ThePaperProjection)
{
    auto page = Page();
    Owned<TPageProjection> p(new TPageProjection);
    // The paper projection works in metres of paper: scale 1, the centre at half the page size in
    // metres (0.25 / 2 = 0.125 and 0.2 / 2 = 0.1), and AddY equal to the page height 0.2, so that
    // model (0, 0) lands on the lower left pixel (0, 800).
    p->ChangeProjectionSimple(page.get());
    EXPECT_EQ(p->FScale, 1);
    EXPECT_EQ(p->AddX, 0);
    EXPECT_DOUBLE_EQ(p->AddY, 0.2);
    EXPECT_DOUBLE_EQ(p->FCenterPoint.X, 0.125);
    EXPECT_DOUBLE_EQ(p->FCenterPoint.Y, 0.1);
    EXPECT_EQ(p->GetPagePoint(0, 0), (TPagePoint{0, 800}));
}

TEST(PageProjection, ValuesAndChecks)
{
    Owned<TPageProjection> p(new TPageProjection);
    EXPECT_EQ(p->GetPropertyStringByName("VirtualScale"), "5000");
    EXPECT_EQ(p->FVirtualScale, 5000);

    // In these cases GetIsOK is false for a centre at (0, 0) and for a scale of 0, −1 or 1e30;
    // only the nonzero centre with scale 5000 passes.
    const struct {
        TDoubleCoord centre;
        double scale;
        bool ok;
    } cases[] = {
        {{0, 0}, 5000, false}, {{1, 0}, 0, false}, {{1, 0}, 5000, true}, {{0, 2}, -1, false}, {{0, 2}, 1e30, false},
    };
    for (const auto& c : cases) {
        p->ChangeProjection(c.centre, c.scale, nullptr);
        EXPECT_EQ(p->GetIsOK(), c.ok) << c.centre.X << " " << c.scale;
    }

    // The rotation centre follows the model centre while it is (0, 0).
    p->ChangeProjection({10, 20}, 5000, nullptr);
    // The angle is written as text with a decimal comma. The rotation centre was still (0, 0), so
    // it takes the model centre (10, 20); after that it no longer follows, and moving the centre
    // to (30, 40) and setting another angle keeps (10, 20).
    p->SetPropertyStringByName("Angle", "0,5");
    EXPECT_EQ((TDoubleCoord{p->FRotateCenter_X, p->FRotateCenter_Y}), (TDoubleCoord{10, 20}));
    p->ChangeProjection({30, 40}, 5000, nullptr);
    p->SetAngle(1);
    EXPECT_EQ((TDoubleCoord{p->FRotateCenter_X, p->FRotateCenter_Y}), (TDoubleCoord{10, 20}));

    // Without a page the values are kept and the factors stay.
    p->MultX = 2;
    p->SetPropertyStringByName("Scale", "2500");
    // Center_X changes only X, so Y stays at 40 from the last ChangeProjection.
    p->SetPropertyStringByName("Center_X", "7");
    EXPECT_EQ(p->FScale, 2500);
    EXPECT_EQ(p->FCenterPoint, (TDoubleCoord{7, 40}));
    EXPECT_EQ(p->MultX, 2);

    // The plain projection leaves the page operations to its descendants.
    Owned<TProjection> plain(new TProjection);
    // TProjection itself throws EAbstractError for these page operations, which is why the other
    // tests use TPageProjection.
    EXPECT_THROW(plain->SetScale(1), EAbstractError);
    EXPECT_THROW((void)plain->GetModelView(), EAbstractError);
}

TEST(PageProjection, FarPointsClampAndZeroFactorsGiveZero)
{
    auto page = Page();
    auto p = Projection(page.get());
    // Pixels are 32-bit, so a model point 1e12 away is clamped to the ends of the range instead of
    // wrapping. Y is flipped, so a far negative model Y gives the largest pixel.
    EXPECT_EQ(p->GetPageX(1e12), 2147483647);
    EXPECT_EQ(p->GetPageX(-1e12), -2147483647 - 1);
    EXPECT_EQ(p->GetPageY(-1e12), 2147483647);
    EXPECT_EQ(p->GetPagePoint(1e12, -1e12), (TPagePoint{2147483647, 2147483647}));
    EXPECT_EQ(p->GetPagePoint(-1e12, 2000), (TPagePoint{-2147483647 - 1, 400}));

    // With a zero factor the page results are 0: GetPageX, GetPageLengthHoriz1 and both
    // coordinates of GetPagePoint, even the Y that GetPageY on its own still maps to 400.
    p->MultX = 0;
    EXPECT_EQ(p->GetPageX(1001.25), 0);
    EXPECT_EQ(p->GetPagePoint(1001.25, 2000), (TPagePoint{0, 0}));
    EXPECT_EQ(p->GetPageLengthHoriz1(10), 0);
    EXPECT_EQ(p->GetPageY(2000), 400);
}

TEST(PageProjection, ClipRegionThroughTheModel)
{
    auto page = Page();
    auto p = Projection(page.get());
    // The model clip rectangle is mapped to pixels. X gives (500 − 375) / 1.25 = 100 and (1250 −
    // 375) / 1.25 = 700; Y flips, so the top 2250 gives (2500 − 2250) / 1.25 = 200 and 1750 gives
    // 600.
    p->SetCLipModelView({500, 1750, 1250, 2250});
    EXPECT_EQ(page->FClipRegion, (TRect{100, 200, 700, 600}));
    // The clip view reads back as the whole model view until clipping is switched on.
    EXPECT_EQ(p->GetCLipModelView(), p->GetModelView());
    page->FClipping = true;
    EXPECT_EQ(p->GetCLipModelView(), (TDoubleRect{500, 1750, 1250, 2250}));
}

TEST(PageProjection, AssignCopiesValuesNotTheRotation)
{
    auto page = Page();
    auto source = Projection(page.get());
    source->SetAngle(0.5);
    source->FVirtualScale = 2000;
    Owned<TPageProjection> copy(new TPageProjection);
    // Assign copies the centre, scale, virtual scale and factors, but the angle comes back as 0
    // and the page is not shared.
    copy->Assign(source.get());
    EXPECT_EQ(copy->FCenterPoint, source->FCenterPoint);
    EXPECT_EQ(copy->FScale, 5000);
    EXPECT_EQ(copy->FVirtualScale, 2000);
    EXPECT_EQ(copy->MultX, 1.25);
    EXPECT_EQ(copy->AddY, source->AddY);
    EXPECT_EQ(copy->FAngle, 0);
    EXPECT_EQ(copy->FPage.get(), nullptr);

    Owned<T_Page> other(new T_Page);
    page->FClipping = true;
    page->FColor = 0x123456;
    page->FHandler = 7;
    // A page's Assign copies the rectangle, colour, clip flag and resolution but leaves the
    // handler at 0; assigning a projection to a page throws EConvertError.
    other->Assign(page.get());
    EXPECT_EQ(other->FRect, page->FRect);
    EXPECT_EQ(other->FColor, 0x123456);
    EXPECT_TRUE(other->FClipping);
    EXPECT_EQ(other->FHandler, 0);
    EXPECT_EQ(other->GetPropertyIntByName("Width"), 1000);
    EXPECT_EQ(other->GetPropertyStringByName("VRes"), "4000");
    EXPECT_THROW(other->Assign(copy.get()), EConvertError);
}

TEST(PageProjection, OlderStreamFormOfPagesAndProjections)
{
    const struct {
        bool clipping;
        const char* what;
    } cases[] = {{false, "plain"}, {true, "centred on the clip region"}};
    for (const auto& c : cases) {
        TempDir dir;
        Owned<TOwnerEntity> root(new TOwnerEntity);
        root->SetName(QStringLiteral("Zarizeni"));
        auto* page = new T_Page;
        page->SetName(QStringLiteral("Stranka"));
        page->SetRect(10, 20, 1010, 820);
        page->SetClipRegion({110, 120, 910, 720});
        page->SetColor(0x00FFEEDD);
        page->SetResolution(4000, 3000);
        page->FHandler = 3;
        // The two cases differ only in the clip flags, which shift AddX and AddY before saving.
        page->FClipping = page->FCenterToClipRegion = c.clipping;
        root->AddElement(page);
        auto* p = new TPageProjection;
        p->ChangeProjection({1000, 2000}, 5000, page);
        p->SetAngle(0.25);
        root->AddElement(p);

        root->ResetID();
        {
            Owned<TSaver> saver(TSaver::CreateAll(dir.File("stary.kru")));
            saver->SetInput(root.get());
            saver->DoIt();
        }
        Owned<TLoad> loader(TLoad::CreateAll(dir.File("stary.kru")));
        loader->DoIt();
        Owned<TElement> loaded(loader->FOutput);
        auto* copyRoot = dynamic_cast<TOwnerEntity*>(loaded.get());
        ASSERT_TRUE(copyRoot) << c.what;
        ASSERT_EQ(copyRoot->GetCount(), 2);
        auto* pageCopy = dynamic_cast<T_Page*>(copyRoot->Get(0));
        auto* copy = dynamic_cast<TPageProjection*>(copyRoot->Get(1));
        ASSERT_TRUE(pageCopy && copy) << c.what;

        EXPECT_EQ(pageCopy->GetName(), "Stranka");
        EXPECT_EQ(pageCopy->FRect, page->FRect);
        EXPECT_EQ(pageCopy->FClipRegion, page->FClipRegion);
        EXPECT_EQ(pageCopy->FColor, 0x00FFEEDD);
        EXPECT_EQ(pageCopy->FResolution, (TDoubleCoord{4000, 3000}));
        EXPECT_EQ(pageCopy->FHandler, 3);
        EXPECT_FALSE(pageCopy->FClipping);  // the flags are not stored

        // After loading, the projection's page is the loaded page copy, while the angle and the
        // rotation centre come back as 0.
        EXPECT_EQ(copy->FPage.get(), pageCopy);
        EXPECT_EQ(copy->FCenterPoint, p->FCenterPoint);
        EXPECT_EQ(copy->FScale, 5000);
        EXPECT_EQ(copy->GetVirtualScale(), p->GetVirtualScale());
        EXPECT_EQ(copy->MultX, p->MultX);
        EXPECT_EQ(copy->MultY, p->MultY);
        EXPECT_EQ(copy->FAngle, 0);
        EXPECT_EQ(copy->FRotateCenter_X, 0);
        EXPECT_EQ(copy->FRotateCenter_Y, 0);
        // The factors are those of the page as loaded, without its clip flags.
        Owned<TPageProjection> expected(new TPageProjection);
        expected->ChangeProjection(p->FCenterPoint, 5000, pageCopy);
        EXPECT_EQ(copy->AddX, expected->AddX) << c.what;
        EXPECT_EQ(copy->AddY, expected->AddY) << c.what;
        // Since the clip flags are not stored, the rebuilt offsets match the saved ones only in
        // the plain case.
        EXPECT_EQ(copy->AddX == p->AddX && copy->AddY == p->AddY, !c.clipping) << c.what;

        // A far model point still lands on a defined pixel.
        EXPECT_EQ(copy->GetPagePoint(1e15, 2000).X, 2147483647);
    }
}

TEST(PageProjection, AProjectionWhosePageIsMissingFromTheStream)
{
    TempDir dir;
    Owned<TPageProjection> p(new TPageProjection);
    // The projection is saved on its own, so no page is written with it.
    p->ChangeProjection({1, 2}, 500, nullptr);
    p->MultX = 0.5;
    p->AddX = 3;
    p->ResetID();
    {
        Owned<TSaver> saver(TSaver::CreateAll(dir.File("projekce.kru")));
        saver->SetInput(p.get());
        saver->DoIt();
    }
    Owned<TLoad> loader(TLoad::CreateAll(dir.File("projekce.kru")));
    loader->DoIt();
    Owned<TElement> loaded(loader->FOutput);
    auto* copy = dynamic_cast<TPageProjection*>(loaded.get());
    ASSERT_TRUE(copy);
    // Without a page, the loaded MultX and AddX are the stored values, not values rebuilt from a
    // page.
    EXPECT_EQ(copy->FPage.get(), nullptr);
    EXPECT_EQ(copy->FCenterPoint, (TDoubleCoord{1, 2}));
    EXPECT_EQ(copy->MultX, 0.5);
    EXPECT_EQ(copy->AddX, 3);
}
