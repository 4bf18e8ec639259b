// The min/max rectangle: emptiness, growing by points and rectangles,
// overlap, moves and growth around the centre.
#include <gtest/gtest.h>

#include "graphics/G_elems.h"

namespace {

// Takes the bounds in the same min X, min Y, max X, max Y order as the TDoubleRect literals in the
// expectations, and wraps the created rectangle in Owned.
Owned<TRectangle> Rect(double minX, double minY, double maxX, double maxY)
{
    return Owned<TRectangle>(TRectangle::CreateDoubleRect({minX, minY, maxX, maxY}));
}

}  // namespace

TEST(Rectangle, NewIsEmptyAndTheFirstPointMakesItThatPoint)
{
    Owned<TRectangle> r(new TRectangle);
    EXPECT_FALSE(r->IsValid());
    // A new rectangle starts with min at 1e30 and max at -1e30. Any first point is therefore below
    // the min and above the max, and it replaces both.
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{1e30, 1e30, -1e30, -1e30}));
    r->UpdateByXY(3, 4);
    EXPECT_TRUE(r->IsValid());
    // A single point gives a valid rectangle of width and height 0.
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{3, 4, 3, 4}));
    EXPECT_EQ(r->GetWidth(), 0);
    EXPECT_EQ(r->GetHeight(), 0);
    r->UpdateByXY(-1, 6);
    // Each bound moves on its own. -1 lowers MinX and 6 raises MaxY, while MinY stays 4 and MaxX
    // stays 3.
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{-1, 4, 3, 6}));
    r->Reset();
    EXPECT_FALSE(r->IsValid());
}

TEST(Rectangle, Validity)
{
    struct Case {
        TDoubleRect r;
        bool valid;
    } cases[] = {
        {{0, 0, 0, 0}, true},
        {{0, 0, 10, 5}, true},
        {{1, 0, 0, 5}, false},          // reversed in X
        {{0, 5, 10, 4}, false},         // reversed in Y
        {{-1e30, 0, 10, 5}, false},     // a bound at the empty marks
        {{0, 0, 9.9e29, 5}, true},
    };
    for (const Case& c : cases) {
        Owned<TRectangle> r(TRectangle::CreateDoubleRect(c.r));
        EXPECT_EQ(r->IsValid(), c.valid) << c.r.MinX << " " << c.r.MinY << " " << c.r.MaxX << " " << c.r.MaxY;
    }
}

TEST(Rectangle, AnEmptyRectangleWidensNothing)
{
    auto r = Rect(0, 0, 10, 5);
    Owned<TRectangle> empty(new TRectangle);
    // Both an empty rectangle and a null pointer leave the bounds as they were.
    r->UpdateByRectangle(empty.get());
    r->UpdateByRectangle(nullptr);
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{0, 0, 10, 5}));
    auto other = Rect(-2, 1, 3, 7);
    r->UpdateByRectangle(other.get());
    // The union widens only the bounds that lie outside. MinX drops to -2 and MaxY rises to 7, but
    // MinY 0 and MaxX 10 stay.
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{-2, 0, 10, 7}));
    r->UpdateByDoubleRect({20, -3, 21, -2});
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{-2, -3, 21, 7}));
}

// Overlap includes the edges, so touching at x = 10 or at the corner (0, 5) counts, while a gap of
// 0.001 does not.
TEST(Rectangle, RectanglesThatShareAnEdgeOrACornerOverlap)
{
    auto r = Rect(0, 0, 10, 5);
    struct Case {
        TDoubleRect other;
        bool overlap;
    } cases[] = {
        {{10, 0, 20, 5}, true},     // right edge
        {{-5, 5, 0, 8}, true},      // upper left corner
        {{2, 1, 3, 2}, true},       // inside
        {{10.001, 0, 20, 5}, false},
        {{0, -3, 10, -0.5}, false},
    };
    for (const Case& c : cases) {
        Owned<TRectangle> o(TRectangle::CreateDoubleRect(c.other));
        EXPECT_EQ(r->IsOverlap(o.get()), c.overlap) << c.other.MinX << " " << c.other.MinY;
        // Checking in both directions shows the overlap gives the same answer whichever rectangle
        // asks.
        EXPECT_EQ(o->IsOverlap(r.get()), c.overlap);
    }
}

TEST(Rectangle, GrowKeepsTheCentreAndNeverGoesBelowZero)
{
    struct Case {
        const char* name;
        TDoubleRect r;
        double dx, dy;
        TDoubleRect expected;
    } cases[] = {
        {"wider and taller", {0, 0, 10, 10}, 4, 2, {-2, -1, 12, 11}},
        // The width is clamped at 0, the move is not: MinX still moves by +10.
        {"shrunk below zero", {0, 0, 10, 10}, -20, 0, {10, 0, 10, 10}},
        {"narrower", {0, 0, 10, 4}, -4, -4, {2, 2, 8, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owned<TRectangle> r(TRectangle::CreateDoubleRect(c.r));
        r->Grow(c.dx, c.dy);
        EXPECT_EQ(r->GetDoubleRect(), c.expected);
    }
}

TEST(Rectangle, GrowByKoefAddsHalfOfWhatTheFactorAdds)
{
    struct Case {
        double k;
        TDoubleRect expected;
    } cases[] = {
        {2, {-2.5, -2.5, 12.5, 12.5}},  // 10 × 10 becomes 15 × 15 about (5, 5)
        {3, {-5, -5, 15, 15}},          // doubled
        {1, {0, 0, 10, 10}},
        {1e308, {0, 0, 10, 10}},        // an overflow leaves it as it was
    };
    for (const Case& c : cases) {
        // A new rectangle is made for each case because GrowbyKoef changes it in place.
        auto r = Rect(0, 0, 10, 10);
        r->GrowbyKoef(c.k);
        EXPECT_EQ(r->GetDoubleRect(), c.expected) << c.k;
    }
}

TEST(Rectangle, SortMoveDimensionAndRedrawArea)
{
    auto r = Rect(10, 8, 2, 3);
    // Sort swaps reversed bounds so that min ≤ max in each axis.
    r->Sort();
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{2, 3, 10, 8}));
    // Width 8 and height 5 give 8, and after SetHeight(9) the result is 9, so Dimension follows
    // the larger side here.
    EXPECT_EQ(r->Dimension(), 8);
    r->SetHeight(9);
    EXPECT_EQ(r->Dimension(), 9);
    // SetHeight kept MinY at 3 and moved MaxY to 12. The move then shifts every bound by (1, -1).
    r->Move(1, -1);
    EXPECT_EQ(r->GetDoubleRect(), (TDoubleRect{3, 2, 11, 11}));
    // Here each bound lies 10 units beyond the rectangle: 3 - 10 = -7 and 11 + 10 = 21.
    EXPECT_EQ(r->AsDoubleRect(), (TDoubleRect{-7, -8, 21, 21}));
}

TEST(Rectangle, DuplicateAndAssignCopyTheBounds)
{
    auto r = Rect(1, 2, 3, 4);
    Owned<TRectangle> d(r->CreateDuplicate());
    EXPECT_EQ(d->GetDoubleRect(), r->GetDoubleRect());
    // The envelope comes back as a TElement, so the cast checks that it really is a rectangle
    // before its bounds are compared.
    Owned<TElement> envelope(r->CreateEnvelope());
    auto* e = dynamic_cast<TRectangle*>(envelope.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetDoubleRect(), r->GetDoubleRect());
    Owned<TElement> plain(new TElement);
    // Assigning from an element that is not a rectangle raises EConvertError instead of copying
    // anything.
    EXPECT_THROW(r->Assign(plain.get()), EConvertError);
}

TEST(Coordinate, DuplicateEnvelopeAndRegion)
{
    Owned<T3DCoordinate> c(new T3DCoordinate);
    c->SetX(1.5);
    c->SetY(-2);
    c->SetZ(7);
    c->FCS = 3;
    // The duplicate keeps its 3D type along with X, Y, Z and FCS.
    Owned<TCoordinate> d(c->CreateDuplicate());
    ASSERT_TRUE(dynamic_cast<T3DCoordinate*>(d.get()));
    EXPECT_EQ(d->GetX(), 1.5);
    EXPECT_EQ(d->GetY(), -2);
    EXPECT_EQ(d->GetZ(), 7);
    EXPECT_EQ(d->FCS, 3);
    Owned<TElement> envelope(c->CreateEnvelope());
    auto* e = dynamic_cast<T3DCoordinate*>(envelope.get());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetZ(), 7);
    // A point's region is a zero-size rectangle at its X and Y.
    EXPECT_EQ(c->GetRegion(), (TDoubleRect{1.5, -2, 1.5, -2}));
    // A 2D point has no Z.
    Owned<T2DCoordinate> flat(new T2DCoordinate);
    flat->SetZ(5);
    // SetZ is ignored on a 2D point, and GetZ reads -1.
    EXPECT_EQ(flat->GetZ(), -1);
}
