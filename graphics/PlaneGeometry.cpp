// Plane geometry routines.
#include "graphics/PlaneGeometry.h"

#include "graphics/G_elems.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Each pass of the line clipping moves one end onto an edge line; a segment
// needs at most four. The bound only stops rounding from trading the ends'
// codes back and forth for ever.
constexpr int kMaxClipPasses = 32;

}  // namespace

// std::nearbyint follows the current floating-point rounding mode, which by default sends halves
// to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double NearestInt(double v)
{
    return std::nearbyint(v);
}

// The range is checked before the cast because converting an out-of-range double to int32_t is
// undefined behaviour. NaN fails every comparison, so it needs its own test.
int32_t ClampRound(double v)
{
    if (std::isnan(v) || v > 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v < -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::nearbyint(v));
}

double DirectionAngle(double a, double b)
{
    double t;
    if (a != 0)
        t = std::atan(b / a);
    else if (b != 0)
        t = b > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    else
        t = 0;
    // atan lies in (-π/2, π/2). Adding 2π for a ≥ 0, or π for a < 0, turns it to the vector's real
    // direction: a = -1, b = 1 gives -π/4 + π = 3π/4.
    double r = a >= 0 ? t + kTwoPi : t + std::numbers::pi;
    // Only the a ≥ 0 branch can pass 2π: a = 1, b = 1 gives π/4 + 2π, reduced to π/4. With b = 0
    // the sum is exactly 2π and stays, so the range is (0, 2π].
    if (r > kTwoPi)
        r -= kTwoPi;
    return r;
}

void OrderPair(double& lo, double& hi)
{
    if (hi < lo)
        std::swap(lo, hi);
}

double Distance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

bool PointsNear(double x1, double y1, double x2, double y2, double tolerance)
{
    // The per-axis tests come first and reject most far points before the square root; the
    // distance test then trims the square to a circle.
    return std::fabs(x1 - x2) <= tolerance && std::fabs(y1 - y2) <= tolerance
           && Distance(x1, y1, x2, y2) <= tolerance;
}

void PointAlongSegment(double& x, double& y, double x1, double y1, double x2, double y2, double distance,
                       double grid)
{
    const double length = Distance(x1, y1, x2, y2);
    // A zero-length segment, or a distance not shorter than the segment, gives the second end.
    // Example: (0,0)-(3,4) at distance 2.5 gives (1.5, 2), and grid 1 snaps it to (2, 2).
    if (length > 0 && length > distance) {
        x = x1 + (x2 - x1) * distance / length;
        y = y1 + (y2 - y1) * distance / length;
    } else {
        x = x2;
        y = y2;
    }
    if (grid != 0) {
        x = grid * NearestInt(x / grid);
        y = grid * NearestInt(y / grid);
    }
}

void IntersectLines(double& x, double& y, bool& parallel, double a1, double b1, double a2, double b2)
{
    // From a1·y + b1 = a2·y + b2: y = (b2 - b1)/d and x = (a1·b2 - a2·b1)/d.
    const double d = a1 - a2;
    if (std::fabs(d) > 1e17) {
        x = 0;
        y = 0;
        // A result of 1e20 or more in size counts as parallel; x and y are then left unwritten.
        // When d is 0 the first test here always holds, so equal slopes never divide.
        parallel = true;
    } else if (std::fabs(b2 - b1) >= 1e20 * std::fabs(d) || std::fabs(a1 * b2 - a2 * b1) >= 1e20 * std::fabs(d)) {
        parallel = true;
    } else {
        x = (a1 * b2 - a2 * b1) / d;
        y = (b2 - b1) / d;
        parallel = false;
    }
}

void IntersectSegments(double& x, double& y, bool& parallel, double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, bool& onFirst, bool& onSecond)
{
    onFirst = false;
    onSecond = false;
    // The first point becomes the origin.
    const double ox = x1;
    const double oy = y1;
    // Shifting to the first point keeps the products in the slope and offset terms small.
    x1 -= ox, y1 -= oy, x2 -= ox, y2 -= oy, x3 -= ox, y3 -= oy, x4 -= ox, y4 -= oy;

    // Each line is written as x = a·y + b, which a level segment cannot be. Example: (0,0)-(2,2)
    // gives a1 = 1, b1 = 0, and (0,2)-(2,0) gives a2 = -1, b2 = 2; they meet at (1, 1).
    const bool level1 = std::fabs(y1 - y2) <= 1e-20;
    const bool level2 = std::fabs(y3 - y4) <= 1e-20;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (!level1) {
        a1 = (x1 - x2) / (y1 - y2);
        b1 = (y1 * x2 - y2 * x1) / (y1 - y2);
    }
    if (!level2) {
        a2 = (x3 - x4) / (y3 - y4);
        b2 = (y3 * x4 - y4 * x3) / (y3 - y4);
    }
    if (level1 && level2) {
        parallel = true;
    } else if (level1) {
        y = y1;
        x = a2 * y + b2;
        parallel = false;
    } else if (level2) {
        y = y3;
        x = a1 * y + b1;
        parallel = false;
    } else {
        IntersectLines(x, y, parallel, a1, b1, a2, b2);
    }
    if (!parallel) {
        const auto between = [](double v, double e1, double e2) {
            return (e1 <= v && v <= e2) || (e2 <= v && v <= e1);
        };
        // A crossing always lies on both lines, so a range test on one axis decides: along x for a
        // level segment, whose y is constant, and along y otherwise.
        onFirst = level1 ? between(x, x1, x2) : between(y, y1, y2);
        onSecond = level2 ? between(x, x3, x4) : between(y, y3, y4);
    }
    x += ox;
    y += oy;
}

bool PointInSegmentBox(double px, double py, double x1, double y1, double x2, double y2)
{
    double minX = x1, maxX = x2, minY = y1, maxY = y2;
    OrderPair(minX, maxX);
    OrderPair(minY, maxY);
    return (px > minX || std::fabs(px - minX) < 1e-4) && (px < maxX || std::fabs(px - maxX) < 1e-4)
           && (py > minY || std::fabs(py - minY) < 1e-4) && (py < maxY || std::fabs(py - maxY) < 1e-4);
}

bool PointOnSegment(double px, double py, double x1, double y1, double x2, double y2)
{
    if (!PointInSegmentBox(px, py, x1, y1, x2, y2))
        return false;
    const double a = x2 - x1;
    const double b = y2 - y1;
    const double c = px - x1;
    const double e = py - y1;
    // A near-vertical segment compares x alone; any other compares the line's y at px with py.
    if (std::fabs(a) < 1e-9)
        return std::fabs(c) < 1e-9;
    return std::fabs(e - b * c / a) < 1e-9;
}

void PerpendicularFoot(double& fx, double& fy, double x1, double y1, double x2, double y2, double px,
                       double py)
{
    // Vertical and level segments are handled apart because m or -1/m would be infinite. Example:
    // (0,0)-(2,2) with point (2,0) gives m = 1, r = -1 and the foot (1, 1).
    if (std::fabs(x2 - x1) < 1e-9) {
        fx = x1;
        fy = py;
    } else if (std::fabs(y2 - y1) < 1e-9) {
        fx = px;
        fy = y1;
    } else {
        const double m = (y2 - y1) / (x2 - x1);
        const double r = -1 / m;
        fx = (y1 - py + r * px - m * x1) / (r - m);
        fy = (x1 - px - m * py + r * y1) / (r - m);
    }
}

void DistanceToSegment(bool& onSegment, double& fx, double& fy, double px, double py, double x1, double y1,
                       double x2, double y2, double& distance)
{
    PerpendicularFoot(fx, fy, x1, y1, x2, y2, px, py);
    onSegment = PointInSegmentBox(fx, fy, x1, y1, x2, y2);
    // This is the distance to the foot, so to the line, even when onSegment is false.
    distance = Distance(px, py, fx, fy);
}

int OutCode(const TRect& rect, int32_t x, int32_t y)
{
    int code = 0;
    // The left and right bits exclude each other, as do the below and above bits; left and below
    // together give 5.
    if (x < rect.Left)
        code = 1;
    else if (x > rect.Right)
        code = 2;
    if (y > rect.Bottom)
        code += 4;
    else if (y < rect.Top)
        code += 8;
    return code;
}

void TestLine(const TRect& rect, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& inside, bool& partial)
{
    inside = true;
    partial = false;
    const int c1 = OutCode(rect, x1, y1);
    const int c2 = OutCode(rect, x2, y2);
    if (c1 != 0 || c2 != 0) {
        inside = false;
        // Ends sharing a bit lie on the same outer side, which rules the segment out. Partial only
        // means it may cross: in (0,0,10,10), (-5,2) has code 1 and (2,-5) has code 8, yet the
        // segment misses the rectangle.
        if ((c1 & c2) == 0)
            partial = true;
    }
}

void ClipLine(const TRect& rect, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& ox1, int32_t& oy1,
              int32_t& ox2, int32_t& oy2, bool& accepted)
{
    // The ends in double precision; codes and results are taken of their
    // nearest whole numbers (clamped to 32 bits, so that a far end cannot wrap).
    double ax = x1, ay = y1, bx = x2, by = y2;
    accepted = false;
    for (int pass = 0; pass < kMaxClipPasses; ++pass) {
        int c1 = OutCode(rect, ClampRound(ax), ClampRound(ay));
        int c2 = OutCode(rect, ClampRound(bx), ClampRound(by));
        if (c1 == 0 && c2 == 0) {
            accepted = true;
            break;
        }
        if ((c1 & c2) != 0)
            break;
        // The end that is moved must be outside, so an inside first end is exchanged, and the
        // outputs may come back exchanged.
        if (c1 == 0) {
            std::swap(ax, bx);
            std::swap(ay, by);
            std::swap(c1, c2);
        }
        // A vertical segment with a left or right bit would share it with its other end and be
        // rejected, so only the below and above bits are left for it.
        if (bx != ax) {
            const double m = (by - ay) / (bx - ax);
            // Example: in (0,0,10,10), (-5,5)-(5,5) has code 1; the end moves to (0,5), and the
            // next pass accepts.
            if (c1 & 1) {
                ay = ay + (rect.Left - ax) * m;
                ax = rect.Left;
            } else if (c1 & 2) {
                ay = ay + (rect.Right - ax) * m;
                ax = rect.Right;
            } else if (c1 & 4) {
                ax = ax + (rect.Bottom - ay) / m;
                ay = rect.Bottom;
            } else if (c1 & 8) {
                ax = ax + (rect.Top - ay) / m;
                ay = rect.Top;
            }
        } else if (c1 & 4) {
            ay = rect.Bottom;
        } else if (c1 & 8) {
            ay = rect.Top;
        }
    }
    ox1 = ClampRound(ax);
    oy1 = ClampRound(ay);
    ox2 = ClampRound(bx);
    oy2 = ClampRound(by);
}

bool PointInArea(TEntity* area, TCoordinate* point)
{
    if (!area || !point)
        return false;
    std::vector<TDoubleCoord> v;
    for (int32_t i = 0; i < area->GetCount(); ++i)
        if (auto* c = dynamic_cast<TCoordinate*>(area->Get(i)))
            v.push_back({c->GetX(), c->GetY()});
    const size_t n = v.size();
    if (n <= 2)
        return false;
    const double px = point->GetX();
    const double py = point->GetY();

    const bool startOnRay = v[0].Y == py && v[0].X >= px;
    bool onRun = startOnRay;
    bool fromAbove = true;
    bool firstRecorded = false;
    double firstExitY = 0;
    double lastOffY = 0;
    int count = 0;
    for (size_t k = 0; k < n; ++k) {
        const TDoubleCoord& prev = v[k];
        const TDoubleCoord& cur = v[(k + 1) % n];
        if (PointOnSegment(px, py, prev.X, prev.Y, cur.X, cur.Y))
            return false;
        bool crossing = false;
        bool inEdge = false;
        // An edge wholly left of the point or wholly on one side of the ray's line cannot meet the
        // ray. It also ends any run along that line.
        if ((prev.X < px && cur.X < px) || (prev.Y > py && cur.Y > py) || (prev.Y < py && cur.Y < py)) {
            onRun = false;
        } else {
            double x = 0, y = 0;
            bool parallel = false;
            // The ray is the level segment from the point to x = 1e20. crossing says the edge's
            // line meets the ray, and inEdge says that point lies on the edge.
            IntersectSegments(x, y, parallel, px, py, 1e20, py, prev.X, prev.Y, cur.X, cur.Y, crossing, inEdge);
            if (cur.Y == py) {
                // The edge ends on the ray's line.
                crossing = false;
                if (!onRun) {
                    // An edge arriving on the line starts a run, and the side it came from is
                    // kept. The run is counted only when it leaves to the other side, so a vertex
                    // the border passes through counts once and one it touches counts none.
                    fromAbove = prev.Y > py;
                    onRun = true;
                }
            } else if (onRun) {
                // The edge leaves the ray's line.
                onRun = false;
                // When the ring starts on the line, its first run has no known side of arrival.
                // Its first exit is set aside and compared at the end with the last point off the
                // line.
                if (startOnRay && !firstRecorded) {
                    firstRecorded = true;
                    firstExitY = cur.Y;
                    crossing = false;
                }
                // The border touched the line and went back to its side.
                if ((fromAbove && cur.Y > py) || (!fromAbove && cur.Y < py))
                    crossing = false;
            }
        }
        if (crossing && inEdge)
            ++count;
        if (startOnRay && cur.Y != py)
            lastOffY = cur.Y;
    }
    // A border that starts on the ray's line and crosses it there.
    if (startOnRay && ((firstExitY > py && lastOffY < py) || (firstExitY < py && lastOffY > py)))
        ++count;
    // An odd count of crossings means inside: the square (0,0),(2,0),(2,2),(0,2) and the point
    // (1,1) meet once, at (2,1).
    return count % 2 == 1;
}
