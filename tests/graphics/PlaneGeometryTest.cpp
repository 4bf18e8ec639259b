// The plane geometry routines.
#include <gtest/gtest.h>

#include "graphics/G_elems.h"
#include "graphics/PlaneGeometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// An area entity with the given ring.
Owned<TOwnerEntity> Ring(std::initializer_list<TDoubleCoord> points)
{
    // The area takes the coordinates as its elements, in order, as the points of the ring; the
    // last point is not repeated, as the four corners of the square show.
    Owned<TOwnerEntity> area(new TOwnerEntity);
    for (const TDoubleCoord& p : points) {
        auto* c = new T2DCoordinate;
        c->SetX(p.X);
        c->SetY(p.Y);
        area->AddElement(c);
    }
    return area;
}

bool Inside(TEntity* area, double x, double y)
{
    // PointInArea takes an element rather than numbers, so the probe point is a temporary
    // coordinate freed on return.
    Owned<T2DCoordinate> p(new T2DCoordinate);
    p->SetX(x);
    p->SetY(y);
    return PointInArea(area, p.get());
}

}  // namespace

TEST(PlaneGeometry, DirectionAngleLiesInZeroToTwoPi)
{
    // Angles lie in (0, 2π]: the direction along +X gives 2π rather than 0, and the zero vector
    // gives 2π as well.
    struct Case {
        double a, b, angle;
    } cases[] = {
        {1, 0, 2 * kPi}, {0, 0, 2 * kPi}, {0, 1, kPi / 2}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2},
        {1, 1, kPi / 4}, {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DirectionAngle(c.a, c.b), c.angle, 1e-12) << c.a << " " << c.b;
}

TEST(PlaneGeometry, PointAlongSegment)
{
    // The result is the point the given distance along the segment, stopped at the far end, then
    // snapped to the grid when grid is nonzero. The segment (0,0)–(6,8) is 10 long, so distance 5
    // gives (3, 4). For snapping, 1.26 / 0.5 = 2.52 rounds to 3, giving 1.5; 1.25 / 0.5 = 2.5
    // rounds to the even 2, giving 1; and 2.75 / 0.5 = 5.5 rounds to 6, giving 3.
    struct Case {
        double distance, grid;
        TDoubleCoord from, to, expected;
    } cases[] = {
        {5, 0, {0, 0}, {6, 8}, {3, 4}},
        {10, 0, {0, 0}, {6, 8}, {6, 8}},    // the length: the second end
        {99, 0, {0, 0}, {6, 8}, {6, 8}},    // beyond it
        {0, 0, {2, 2}, {2, 2}, {2, 2}},     // no length
        {99, 0.5, {0, 0}, {1.26, 2.74}, {1.5, 2.5}},
        {99, 0.5, {0, 0}, {1.25, 2.75}, {1, 3}},  // halves of the grid to even
    };
    for (const Case& c : cases) {
        // x and y start at −1, so the zero-length case shows the outputs are written.
        double x = -1, y = -1;
        PointAlongSegment(x, y, c.from.X, c.from.Y, c.to.X, c.to.Y, c.distance, c.grid);
        EXPECT_DOUBLE_EQ(x, c.expected.X) << c.distance << " " << c.grid;
        EXPECT_DOUBLE_EQ(y, c.expected.Y) << c.distance << " " << c.grid;
    }
}

TEST(PlaneGeometry, PointsNearAndDistance)
{
    EXPECT_EQ(Distance(1, 1, 4, 5), 5);
    EXPECT_TRUE(PointsNear(0, 0, 0.6, 0.8, 1));
    // (0.8, 0.8) is 0.8 away on each axis but √1.28 ≈ 1.13 away in all, so the test goes by true
    // distance.
    EXPECT_FALSE(PointsNear(0, 0, 0.8, 0.8, 1));  // inside the box, beyond the distance
    double lo = 3, hi = 1;
    // OrderPair swaps the values so that the first holds the smaller.
    OrderPair(lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 3);
}

TEST(PlaneGeometry, Intersections)
{
    // The point found is where the lines through the segments meet, and onFirst and onSecond say
    // whether it lies on each segment: y = x and x = 10 meet at (10, 10), which is outside both.
    // Parallel lines, including two level ones, set parallel and clear both flags.
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool parallel, onFirst, onSecond;
        double x, y;
    } cases[] = {
        {"crossing diagonals", 0, 0, 4, 4, 0, 4, 4, 0, false, true, true, 2, 2},
        {"crossing beyond the second", 0, 0, 4, 4, 10, 0, 10, 2, false, false, false, 10, 10},
        {"level and steep", 1, 5, 9, 5, 3, 0, 3, 10, false, true, true, 3, 5},
        {"steep and level", 3, 0, 3, 10, 1, 5, 9, 5, false, true, true, 3, 5},
        {"parallel", 0, 0, 4, 4, 1, 0, 5, 4, true, false, false, 0, 0},
        {"both level", 0, 1, 4, 1, 0, 2, 4, 2, true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double x = 0, y = 0;
        // onFirst and onSecond start true, so the cases expecting false show that they are
        // cleared.
        bool parallel = false, onFirst = true, onSecond = true;
        IntersectSegments(x, y, parallel, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, onFirst, onSecond);
        EXPECT_EQ(parallel, c.parallel);
        EXPECT_EQ(onFirst, c.onFirst);
        EXPECT_EQ(onSecond, c.onSecond);
        if (!c.parallel) {
            EXPECT_DOUBLE_EQ(x, c.x);
            EXPECT_DOUBLE_EQ(y, c.y);
        }
    }
}

TEST(PlaneGeometry, PointOnSegment)
{
    // The point must lie within a small tolerance of the segment: 0.00005 past either end still
    // counts and 0.0002 does not, while across the segment 0.00001 already fails and 1e-10 passes.
    struct Case {
        double px, py;
        bool on;
    } cases[] = {
        {5, 0, true}, {10.00005, 0, true}, {10.0002, 0, false}, {-0.00005, 0, true},
        {5, 0.00001, false}, {5, 1e-10, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointOnSegment(c.px, c.py, 0, 0, 10, 0), c.on) << c.px << " " << c.py;
    EXPECT_TRUE(PointOnSegment(2, 1, 0, 0, 4, 2));
    EXPECT_FALSE(PointOnSegment(2, 1.001, 0, 0, 4, 2));
    EXPECT_TRUE(PointOnSegment(3, 1, 3, 0, 3, 2));  // vertical
}

TEST(PlaneGeometry, FootAndDistanceToSegment)
{
    // The foot lies on the line through the segment and is not clamped: for (10, 8) and the
    // segment (0,0)–(4,4) the foot is (9, 9), past the end, so onSegment is false and the distance
    // √2 is measured to that foot, not to the end (4, 4).
    struct Case {
        double x1, y1, x2, y2, px, py;
        double fx, fy, distance;
        bool onSegment;
    } cases[] = {
        {0, 0, 4, 4, 0, 4, 2, 2, std::sqrt(8.0), true},
        {0, 0, 4, 4, 10, 8, 9, 9, std::sqrt(2.0), false},  // foot beyond the end
        {3, 0, 3, 10, 7, 4, 3, 4, 4, true},                // vertical
        {0, 2, 10, 2, 5, -1, 5, 2, 3, true},               // horizontal
    };
    for (const Case& c : cases) {
        // onSegment starts opposite to the expected value, so each case proves that it is written.
        bool onSegment = !c.onSegment;
        double fx = 0, fy = 0, distance = 0;
        DistanceToSegment(onSegment, fx, fy, c.px, c.py, c.x1, c.y1, c.x2, c.y2, distance);
        EXPECT_NEAR(fx, c.fx, 1e-12);
        EXPECT_NEAR(fy, c.fy, 1e-12);
        EXPECT_NEAR(distance, c.distance, 1e-12);
        EXPECT_EQ(onSegment, c.onSegment);
    }
}

TEST(PlaneGeometry, PointInArea)
{
    auto square = Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto triangle = Ring({{0, 0}, {10, 5}, {0, 10}});
    auto line = Ring({{0, 0}, {10, 10}});
    // A notch from the top whose vertex (6, 5) only touches the ray's line of
    // (4, 5): the border comes from above and goes back up.
    auto touching = Ring({{0, 0}, {10, 0}, {10, 10}, {6, 5}, {2, 10}, {0, 10}});
    // A ring that starts on the ray's line, right of the point, and crosses it there.
    auto startOnRay = Ring({{10, 5}, {0, 10}, {0, 0}});
    // Points on an edge or a vertex count as outside, and a ring of two points encloses nothing. A
    // ray through a vertex, or one that only touches a vertex, is counted so that the touching
    // notch leaves both (4, 5) and (8, 5) inside.
    struct Case {
        const char* name;
        TEntity* area;
        double x, y;
        bool inside;
    } cases[] = {
        {"square centre", square.get(), 5, 5, true},
        {"square edge", square.get(), 10, 5, false},
        {"square vertex", square.get(), 0, 0, false},
        {"outside the square", square.get(), 15, 5, false},
        {"left of the square on a vertex's line", square.get(), -5, 10, false},
        {"triangle, ray through a vertex", triangle.get(), 5, 5, true},
        {"two points", line.get(), 5, 5, false},
        {"touching vertex, left of it", touching.get(), 4, 5, true},
        {"touching vertex, right of it", touching.get(), 8, 5, true},
        {"in the notch", touching.get(), 4, 9, false},
        {"ring starting on the ray", startOnRay.get(), 5, 5, true},
        {"ring starting on the ray, outside", startOnRay.get(), -1, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Inside(c.area, c.x, c.y), c.inside) << c.name;
    // A missing point or a missing area gives false.
    EXPECT_FALSE(PointInArea(square.get(), nullptr));
    EXPECT_FALSE(Inside(nullptr, 1, 1));
}

TEST(PlaneGeometry, OutcodesAndTrivialTests)
{
    const TRect r{0, 0, 100, 50};
    // The outcode bits are 1 for left of MinX, 2 for right of MaxX, 4 for above MaxY and 8 for
    // below MinY, combined at the corners: (−1, −1) is 1 + 8 = 9 and (101, 51) is 2 + 4 = 6.
    // Points on the border are inside, with code 0.
    struct Case {
        int32_t x, y;
        int code;
    } cases[] = {{0, 0, 0}, {100, 50, 0}, {-1, 10, 1}, {101, 10, 2}, {10, 51, 4}, {10, -1, 8}, {-1, -1, 9},
                 {101, 51, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(OutCode(r, c.x, c.y), c.code) << c.x << " " << c.y;
    bool inside = false, partial = true;
    // inside is set when both ends have code 0, and partial when the line is neither wholly inside
    // nor trivially rejected. (−5, 10) and (−1, 70) share the left bit, so that line is rejected
    // outright and partial is false.
    TestLine(r, 1, 1, 99, 49, inside, partial);
    EXPECT_TRUE(inside);
    EXPECT_FALSE(partial);
    TestLine(r, -5, 10, 50, 10, inside, partial);
    EXPECT_FALSE(inside);
    EXPECT_TRUE(partial);
    TestLine(r, -5, 10, -1, 70, inside, partial);
    EXPECT_FALSE(inside);
    EXPECT_FALSE(partial);
}

TEST(PlaneGeometry, ClipLine)
{
    const TRect r{0, 0, 100, 50};
    // The output ends may come back swapped, as in the vertical and horizontal cases, which return
    // the clipped end first. A rejected line leaves its last working values, which for the
    // past-a-corner case are partly clipped. An end at −2147483647 is clipped to 0 without
    // overflow.
    struct Case {
        const char* name;
        int32_t x1, y1, x2, y2;
        bool accepted;
        int32_t ox1, oy1, ox2, oy2;
    } cases[] = {
        {"inside", 10, 10, 90, 40, true, 10, 10, 90, 40},
        {"wholly left", -20, 10, -5, 40, false, -20, 10, -5, 40},
        {"vertical across the bottom", 30, 10, 30, 80, true, 30, 50, 30, 10},
        {"horizontal across both sides", -50, 20, 150, 20, true, 100, 20, 0, 20},
        {"diagonal across a corner", -10, -10, 10, 10, true, 0, 0, 10, 10},
        {"past a corner", -10, 5, 5, -10, false, 0, -5, 5, -10},
        {"from a far end", -2147483647, 25, 50, 25, true, 0, 25, 50, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
        bool accepted = !c.accepted;
        ClipLine(r, c.x1, c.y1, c.x2, c.y2, ox1, oy1, ox2, oy2, accepted);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ((std::vector<int32_t>{ox1, oy1, ox2, oy2}), (std::vector<int32_t>{c.ox1, c.oy1, c.ox2, c.oy2}));
    }
}

TEST(PlaneGeometry, ClampRoundRoundsHalvesToEvenAndClamps)
{
    // ClampRound rounds halves to even (2.5 → 2, 3.5 → 4, −2.5 → −2) and clamps to the int32
    // range; NaN and +∞ give the maximum and −∞ gives the minimum.
    struct Case {
        double v;
        int32_t expected;
    } cases[] = {
        {3e9, 2147483647}, {-3e9, -2147483647 - 1}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2},
        {std::nan(""), 2147483647}, {2147483647.4, 2147483647}, {-2147483648.0, -2147483647 - 1},
        {HUGE_VAL, 2147483647}, {-HUGE_VAL, -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampRound(c.v), c.expected) << c.v;
}
