// The rectangle entity: extents, the reference point in its forms (absolute,
// relative, distance, words, anchors), region tests, growing from its
// elements; and the attributes of the entities built on it.
#include <gtest/gtest.h>

#include "framework/Recursors.h"
#include "graphics/G_elems.h"
#include "platform/NumberFormat.h"

namespace {

// Builds an entity of type T whose bounds are set straight from the given extents.
template <class T = TRectEntity>
Owned<T> Entity(double minX, double minY, double maxX, double maxY)
{
    Owned<T> e(new T);
    e->SetByDoubleRect({minX, minY, maxX, maxY});
    return e;
}

// Returns a bare coordinate: callers either hand it to an entity as an element or wrap it in
// Owned.
T2DCoordinate* Point(double x, double y)
{
    auto* c = new T2DCoordinate;
    c->SetX(x);
    c->SetY(y);
    return c;
}

TDoubleRect Bounds(TRectEntity* e)
{
    // The bounds are read from the entity's own rectangle object, which Assign copies rather than
    // shares.
    return e->GetRect()->GetDoubleRect();
}

// Bounds computed through a division may differ from the exact value in the
// last bit.
void ExpectBounds(TRectEntity* e, const TDoubleRect& expected)
{
    const TDoubleRect r = Bounds(e);
    EXPECT_DOUBLE_EQ(r.MinX, expected.MinX);
    EXPECT_DOUBLE_EQ(r.MinY, expected.MinY);
    EXPECT_DOUBLE_EQ(r.MaxX, expected.MaxX);
    EXPECT_DOUBLE_EQ(r.MaxY, expected.MaxY);
}

}  // namespace

TEST(RectEntity, AZeroExtentReadsAsOneHundredThousandth)
{
    // A new entity is invalid until a point updates its rectangle. A single point then reads Width
    // and Height as 0.00001 while GetMaxLength still gives 0, so the floor applies only to the
    // width and height getters.
    Owned<TRectEntity> e(new TRectEntity);
    EXPECT_FALSE(e->GetIsValid());
    e->GetRect()->UpdateByXY(3, 4);
    EXPECT_TRUE(e->GetIsValid());
    EXPECT_EQ(e->GetPropertyStringByName("Width"), e->GetPropertyStringByName("Height"));
    EXPECT_EQ(e->GetWidth(), 0.00001);
    EXPECT_EQ(e->GetHeight(), 0.00001);
    EXPECT_EQ(e->GetMaxLength(), 0);
    e->SetMaxX(5);
    EXPECT_EQ(e->GetWidth(), 2);
    EXPECT_EQ(e->GetMaxLength(), 2);
}

TEST(RectEntity, AlignmentWordsMoveTheRectangleAroundTheReferencePoint)
{
    // The reference point sits at the lower left corner (0, 0) of a 10 × 5 rectangle. Words are
    // matched in any case and read back upper case: right puts the rectangle left of the point,
    // center splits it around the point, and top puts it below. A word not listed leaves the
    // rectangle as it was.
    struct Case {
        const char* property;
        const char* word;
        TDoubleRect expected;
        const char* readBack;
    } cases[] = {
        {"HorizAllign", "right", {-10, 0, 0, 5}, "RIGHT"},
        {"HorizAllign", "Center", {-5, 0, 5, 5}, "CENTER"},
        {"HorizAllign", "LEFT", {0, 0, 10, 5}, "LEFT"},
        {"HorizAllign", "nahoru", {0, 0, 10, 5}, "LEFT"},  // any other word is ignored
        {"VertAllign", "top", {0, -5, 10, 0}, "TOP"},
        {"VertAllign", "center", {0, -2.5, 10, 2.5}, "CENTER"},
        {"VertAllign", "down", {0, 0, 10, 5}, "DOWN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + c.word);
        auto e = Entity(0, 0, 10, 5);
        e->SetPropertyStringByName(c.property, c.word);
        EXPECT_EQ(Bounds(e.get()), c.expected);
        EXPECT_EQ(e->GetX(), 0);  // the reference point stays
        EXPECT_EQ(e->GetY(), 0);
        EXPECT_EQ(e->GetPropertyStringByName(c.property), c.readBack);
    }
    auto e = Entity(0, 0, 10, 5);
    // A relative position that matches no word reads back as OTHER.
    e->SetRelRefX(0.3);
    EXPECT_EQ(e->GetHorizAllign(), "OTHER");
}

TEST(RectEntity, AnchorPositions)
{
    // Positions 1 to 9 form a 3 × 3 grid with relX = integer (p − 1) / 3 × 0.5 and relY = (p − 1)
    // mod 3 × 0.5, so 6 gives (0.5, 1) and 8 gives (1, 0.5).
    struct Case {
        int position;
        double relX, relY;
    } cases[] = {{1, 0, 0}, {2, 0, 0.5}, {3, 0, 1}, {4, 0.5, 0}, {6, 0.5, 1}, {8, 1, 0.5}, {9, 1, 1}};
    for (const Case& c : cases) {
        auto e = Entity(0, 0, 10, 4);
        e->SetPropertyIntByName("RefPosition", c.position);
        EXPECT_EQ(e->GetRelRefX(), c.relX) << c.position;
        EXPECT_EQ(e->GetRelRefY(), c.relY) << c.position;
        EXPECT_EQ(e->GetRefPosition(), c.position);
        // The absolute reference point stayed at the old lower left corner.
        EXPECT_EQ(e->GetX(), 0) << c.position;
        EXPECT_EQ(e->GetY(), 0) << c.position;
    }
    auto e = Entity(0, 0, 10, 4);
    e->SetRefPosition(9);
    // Position 0 is ignored on write, but a relative point off the grid reads back as position 0.
    e->SetRefPosition(0);  // nothing
    EXPECT_EQ(e->GetRefPosition(), 9);
    e->SetRelRefX(0.25);
    EXPECT_EQ(e->GetRefPosition(), 0);
}

TEST(RectEntity, ReferencePointWrites)
{
    struct Case {
        const char* name;
        TDoubleRect start;
        std::function<void(TRectEntity&)> write;
        TDoubleRect expected;
        double relX, relY;
    } cases[] = {
        {"X moves the rectangle", {0, 0, 10, 5}, [](TRectEntity& e) { e.SetX(3); }, {3, 0, 13, 5}, 0, 0},
        {"X on an empty rectangle makes it a line", {1e30, 1e30, -1e30, -1e30},
         [](TRectEntity& e) { e.SetX(3); }, {3, 1e30, 3, -1e30}, 0, 0},
        {"AbsRefX moves the reference point only", {0, 0, 10, 5}, [](TRectEntity& e) { e.SetAbsRefX(2.5); },
         {0, 0, 10, 5}, 0.25, 0},
        {"DeltaRefX keeps the absolute point", {0, 0, 10, 5}, [](TRectEntity& e) { e.SetDeltaRefX(5); },
         {-5, 0, 5, 5}, 0.5, 0},
        {"DeltaRefY on a height of exactly 0", {0, 0, 10, 0}, [](TRectEntity& e) { e.SetDeltaRefY(2); },
         {0, -2, 10, -2}, 0, 200000},
        {"DeltaRefY on an empty rectangle", {1e30, 1e30, -1e30, -1e30},
         [](TRectEntity& e) { e.SetDeltaRefY(2); }, {1e30, 1e30, -1e30, -1e30}, 0, 0},
        {"Width keeps the absolute reference point",
         {0, 0, 10, 5}, [](TRectEntity& e) { e.SetRelRefX(1); e.SetWidth(4); }, {-10, 0, -6, 5}, 2.5, 0},
        {"DeltaX and DeltaY move", {0, 0, 10, 5},
         [](TRectEntity& e) { e.SetPropertyStringByName("DeltaX", "2"); e.SetPropertyStringByName("DeltaY", "-1"); },
         {2, -1, 12, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = Entity(c.start.MinX, c.start.MinY, c.start.MaxX, c.start.MaxY);
        c.write(*e);
        ExpectBounds(e.get(), c.expected);
        EXPECT_DOUBLE_EQ(e->GetRelRefX(), c.relX);
        EXPECT_DOUBLE_EQ(e->GetRelRefY(), c.relY);
    }
    // After Width the reference point (on the old right edge) is where it was.
    auto e = Entity(0, 0, 10, 5);
    // SetRelRefX(1) keeps the absolute point at 0 and moves the rectangle to −10..0; SetWidth(4)
    // keeps MinX, giving −10..−6, so relX = (0 − (−10)) / 4 = 2.5.
    e->SetRelRefX(1);
    e->SetWidth(4);
    EXPECT_EQ(e->GetX(), 0);
}

TEST(RectEntity, RegionTests)
{
    // Overlap counts touching edges and corners. IsInsideRegion means the entity lies within the
    // region, borders included, and RegionIsInside means the reverse.
    auto e = Entity(0, 0, 10, 5);
    EXPECT_TRUE(e->IsOverRegion(10, 5, 20, 8));    // corner only
    EXPECT_TRUE(e->IsOverRegionEx(-3, -3, 0, 0));
    EXPECT_FALSE(e->IsOverRegion(10.5, 0, 20, 5));
    EXPECT_TRUE(e->IsInsideRegion(0, 0, 10, 5));
    EXPECT_FALSE(e->IsInsideRegion(0, 0, 9, 5));
    EXPECT_TRUE(e->RegionIsInside(1, 1, 10, 5));
    EXPECT_FALSE(e->RegionIsInside(-1, 1, 10, 5));
    EXPECT_TRUE(e->PointIsInside(10, 0));
    EXPECT_TRUE(e->IsHitByXY(100, 10, 5));  // the tolerance is not used
    // 10.1 is past MaxX 10, so the hit fails even with a tolerance of 100.
    EXPECT_FALSE(e->IsHitByXY(100, 10.1, 5));
    Owned<T2DCoordinate> p(Point(3, 3));
    EXPECT_TRUE(e->IsHit(p.get(), 0));
    EXPECT_FALSE(e->IsHit(nullptr, 0));
    Owned<TRectEntity> empty(new TRectEntity);  // an empty rectangle overlaps nothing
    EXPECT_FALSE(empty->IsOverRegion(-1e20, -1e20, 1e20, 1e20));
}

TEST(RectEntity, IntersectionNeedsAPositiveExtent)
{
    auto e = Entity(0, 0, 10, 5);
    // Only an overlap of positive area counts: a shared edge or corner gives the zero rectangle,
    // and otherwise the result is the common part of both.
    struct Case {
        TDoubleRect other;
        TDoubleRect expected;
    } cases[] = {
        {{10, 0, 20, 5}, {0, 0, 0, 0}},    // touching edges
        {{5, 5, 20, 9}, {0, 0, 0, 0}},     // touching corner
        {{5, 2, 20, 9}, {5, 2, 10, 5}},
        {{-1, -1, 11, 6}, {0, 0, 10, 5}},
    };
    for (const Case& c : cases) {
        Owned<TRectangle> o(TRectangle::CreateDoubleRect(c.other));
        EXPECT_EQ(e->InterSectByRect(o.get()), c.expected) << c.other.MinX << " " << c.other.MinY;
    }
}

TEST(RectEntity, GrowsFromItsElements)
{
    Owned<TRectEntity> e(new TRectEntity);
    // AddAndUpdateRect widens the bounds at once, while AddElement only adds, so (−4, 9) does not
    // count until an update reads the elements. An empty inner rectangle widens nothing.
    e->AddAndUpdateRect(Point(1, 2));
    auto* inner = new TRectEntity;  // empty: widens nothing
    e->AddAndUpdateRect(inner);
    e->AddElement(Point(-4, 9));
    e->AddElement(new TElement);  // not a coordinate: ignored
    EXPECT_EQ(Bounds(e.get()), (TDoubleRect{1, 2, 1, 2}));
    // Turning UpdateNoReset on recomputes the bounds from the elements without resetting first, so
    // both the earlier (1, 2) and the added (−4, 9) count.
    e->SetPropertyBooleanByName("UpdateNoReset", true);
    EXPECT_EQ(Bounds(e.get()), (TDoubleRect{-4, 2, 1, 9}));
    inner->SetByDoubleRect({0, -7, 0.5, 0});
    // ResetAndUpdate reads the inner entity's new bounds, so MinY becomes −7.
    e->ResetAndUpdate();
    EXPECT_EQ(Bounds(e.get()), (TDoubleRect{-4, -7, 1, 9}));
    e->SetPropertyBooleanByName("UpdateNoReset", false);
    // Turning UpdateNoReset off resets the rectangle and leaves it invalid.
    EXPECT_FALSE(e->GetIsValid());
    Owned<T2DCoordinate> far(Point(50, 60));
    // SetUpdateByElement gives the bounds of that one element alone.
    e->SetUpdateByElement(far.get());
    EXPECT_EQ(Bounds(e.get()), (TDoubleRect{50, 60, 50, 60}));
}

TEST(RectEntity, TheGrouperWidensRectangleGroupsAndTheirRectangleOwners)
{
    Owned<TRectEntity> outer(new TRectEntity);
    auto* group = new TRectEntity;
    outer->AddElement(group);
    Owned<T2DCoordinate> input(Point(7, -3));
    Owned<TGroupper> g(new TGroupper);
    g->SetInput(input.get());
    // UpdateRects widens the group by the grouper's input and then widens the group's owner,
    // outer, as well.
    g->UpdateRects(group);
    EXPECT_EQ(Bounds(group), (TDoubleRect{7, -3, 7, -3}));
    EXPECT_EQ(Bounds(outer.get()), (TDoubleRect{7, -3, 7, -3}));
    g->SetInput(nullptr);
}

TEST(RectEntity, AssignAndEnvelopeCarryTheRectangle)
{
    auto source = Entity(1, 2, 3, 4);
    source->FIndex = 12;
    Owned<TRectEntity> target(new TRectEntity);
    // Assign copies the index and the bounds into the target's own rectangle object; assigning an
    // entity to itself keeps its bounds, and a plain TElement is refused with EConvertError.
    target->Assign(source.get());
    EXPECT_EQ(target->FIndex, 12);
    EXPECT_EQ(Bounds(target.get()), (TDoubleRect{1, 2, 3, 4}));
    EXPECT_NE(target->GetRect(), source->GetRect());
    target->Assign(target.get());  // itself: the same bounds
    EXPECT_EQ(Bounds(target.get()), (TDoubleRect{1, 2, 3, 4}));
    Owned<TElement> plain(new TElement);
    EXPECT_THROW(target->Assign(plain.get()), EConvertError);

    auto text = Entity<TText>(0, 0, 8, 2);
    text->FText = QStringLiteral("Lesní");
    text->FOrientation = 90;
    text->FFontName = QStringLiteral("Arial");
    text->FColor = 0xFF;
    // The envelope is a new TText, owned by the caller, named from a fixed prefix and the class
    // name and carrying the bounds and the text attributes.
    Owned<TElement> envelope(text->CreateEnvelope());
    auto* t = dynamic_cast<TText*>(envelope.get());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetName(), "Obálka: TText");
    EXPECT_EQ(Bounds(t), (TDoubleRect{0, 0, 8, 2}));
    EXPECT_EQ(t->FText, "Lesní");
    EXPECT_EQ(t->FOrientation, 90);
    EXPECT_EQ(t->FFontName, "Arial");
    EXPECT_EQ(t->FColor, 0xFF);
}

TEST(RectEntity, TextUpdateReappliesItsHeight)
{
    auto t = Entity<TText>(0, 0, 8, 2);
    t->AddElement(Point(100, 100));  // a text is not widened by its elements
    // SetAbsRefY moves only the reference point, and Update keeps the height of 2 and the bounds
    // rather than widening them by the element.
    t->SetAbsRefY(1);
    t->Update();
    EXPECT_EQ(Bounds(t.get()), (TDoubleRect{0, 0, 8, 2}));
    EXPECT_EQ(t->GetY(), 1);
}

TEST(DrawingAttributes, PenBrushAndFontComeFromTheCanvas)
{
    Owned<TDrawRectangle> d(new TDrawRectangle);
    d->SetPen(lhp::CanvasPen{3, lhp::PenStyle::Dot, 0x112233});
    // A brush with the clear flag set reads back as bsClear, and its colour 0xFF0000 is
    // byte-swapped like the pen's, to 0x0000FF.
    d->SetBrush(lhp::CanvasBrush{0xFF0000, true});
    EXPECT_EQ(d->FPenColor, 0x332211);  // Windows colours hold blue in the high byte
    EXPECT_EQ(d->GetPropertyStringByName("PenStyle"), "psDot");
    EXPECT_EQ(d->FPenWidth, 0);         // the width is not taken
    EXPECT_EQ(d->FBrushColor, 0x0000FF);
    EXPECT_EQ(d->GetPropertyStringByName("BrushStyle"), "bsClear");
    // The default pen and brush read as solid, and the default brush colour converts back to
    // white, 0xFFFFFF.
    d->SetPen(lhp::CanvasPen{});
    d->SetBrush(lhp::CanvasBrush{});
    EXPECT_EQ(d->GetPropertyStringByName("PenStyle"), "psSolid");
    EXPECT_EQ(d->GetPropertyStringByName("BrushStyle"), "bsSolid");
    EXPECT_EQ(RgbFromColor(d->FBrushColor), 0xFFFFFFu);

    Owned<TText> t(new TText);
    t->FColor = 0x00FF00;
    lhp::CanvasFont font;
    font.name = QStringLiteral("Courier New");
    font.bold = true;
    font.underline = true;
    font.charset = 238;
    // SetFont takes the name, the bold and underline bits and the charset, and it also resets the
    // text colour.
    t->SetFont(font);
    EXPECT_EQ(t->FFontName, "Courier New");
    EXPECT_EQ(t->FFontStyle, (1u << fsBold) | (1u << fsUnderline));
    EXPECT_EQ(t->FCharSet, 238);
    EXPECT_EQ(t->FColor, 0);  // the canvas draws text in black
}

TEST(PathRectInfo, TimeTextLeavesOutMidnight)
{
    // The value counts days, with the time of day as its fraction. A zero fraction prints the date
    // alone, and the hour has no leading zero: the fraction (9 × 3600 + 5 × 60 + 7) / 86400 prints
    // as 9:05:07.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {44260.0, "5.3.2021"},
        {44260.5, "5.3.2021 12:00:00"},
        {44260.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0, "5.3.2021 9:05:07"},
        {0, "30.12.1899"},
    };
    Owned<TPathRectInfoElement> p(new TPathRectInfoElement);
    for (const Case& c : cases) {
        p->FaTime = c.value;
        EXPECT_EQ(p->GetPropertyStringByName("aTimeString"), c.text) << c.value;
    }
    p->SetByDoubleRect({0, 0, 1, 1});
    p->FA = p->FL = p->FP = p->FT = p->FR = true;
    // Reset empties the rectangle and clears all five flags.
    p->Reset();
    EXPECT_FALSE(p->GetIsValid());
    EXPECT_FALSE(p->FA || p->FL || p->FP || p->FT || p->FR);
}

TEST(SelectedElement, NameOfTheSelection)
{
    Owned<TSelectedElement> s(new TSelectedElement);
    EXPECT_EQ(s->GetPropertyStringByName("SelectName"), "");
    auto* selected = new TRectEntity;
    selected->SetName(QStringLiteral("Porost 1a"));
    // Sel is a plain pointer to the selected entity, and SelectName is read through it.
    s->Sel = selected;
    EXPECT_EQ(s->GetPropertyStringByName("SelectName"), "Porost 1a");
    selected->Free();  // the selection is not owned and reads as none once gone
    EXPECT_EQ(s->GetPropertyStringByName("SelectName"), "");
}
