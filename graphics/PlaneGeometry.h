// Plane geometry in double precision, as plain routines without state:
// direction angles, distances, points along and feet on segments, crossings
// of lines and segments, point-on-segment and point-in-area tests, and the
// outcode clipping of a segment against a rectangle of page pixels.
//
// Conventions: angles are radians; "nearest whole number" rounds halves to
// the even neighbour; tolerances are absolute model units, and each one
// (1e-4, 1e-9, 1e-20, 1e17, 1e20) belongs to the routine that uses it.
// Results named out are written through references.
#pragma once

#include <cstdint>

class TCoordinate;
class TEntity;

// A rectangle of page pixels (y growing downwards); its edges belong to it.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect&) const = default;
};

// The nearest whole number, halves to even (as a double: no range limit).
double NearestInt(double v);

// The direction of the vector (a along the reference axis, b along the
// second axis) from the reference axis towards the second, in (0, 2π]: the
// reference axis itself and the zero vector give 2π.
double DirectionAngle(double a, double b);
// Exchanges the two when hi < lo.
void OrderPair(double& lo, double& hi);
double Distance(double x1, double y1, double x2, double y2);
// Within the tolerance on each axis and in distance.
bool PointsNear(double x1, double y1, double x2, double y2, double tolerance);
// The point at `distance` from the first end towards the second (the second
// end when the segment is not longer), snapped to `grid` when it is not 0.
void PointAlongSegment(double& x, double& y, double x1, double y1, double x2, double y2, double distance,
                       double grid);
// The crossing of the lines x = a1·y + b1 and x = a2·y + b2.
void IntersectLines(double& x, double& y, bool& parallel, double a1, double b1, double a2, double b2);
// The crossing of the lines through two segments, and whether it lies on
// each of them.
void IntersectSegments(double& x, double& y, bool& parallel, double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, bool& onFirst, bool& onSecond);
// Within the segment's bounding box, widened by 1e-4.
bool PointInSegmentBox(double px, double py, double x1, double y1, double x2, double y2);
// In the segment's box and within 1e-9 of its line, measured along Y.
bool PointOnSegment(double px, double py, double x1, double y1, double x2, double y2);
// The foot of the perpendicular from (px, py) on the line through the segment.
void PerpendicularFoot(double& fx, double& fy, double x1, double y1, double x2, double y2, double px,
                       double py);
// The foot, whether it lies on the segment, and the distance to the line.
void DistanceToSegment(bool& onSegment, double& fx, double& fy, double px, double py, double x1, double y1,
                       double x2, double y2, double& distance);

// Outcode bits of a pixel against a rectangle: 1 left, 2 right, 4 below
// (y > Bottom), 8 above (y < Top); 0 on or inside the rectangle.
int OutCode(const TRect& rect, int32_t x, int32_t y);
// Trivial accept (inside) or a segment that may cross (partial).
void TestLine(const TRect& rect, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& inside, bool& partial);
// The segment clipped to the rectangle; the ends may come back exchanged.
// When it is rejected the outputs hold the last working values.
void ClipLine(const TRect& rect, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& ox1, int32_t& oy1,
              int32_t& ox2, int32_t& oy2, bool& accepted);

// Whether the point lies inside the ring of the area's coordinates (its
// elements that are coordinates, in order); a point on the border is
// outside, and a ring of fewer than three coordinates holds nothing.
bool PointInArea(TEntity* area, TCoordinate* point);

// The nearest 32-bit integer; above the range and NaN give 2147483647,
// below it -2147483648.
int32_t ClampRound(double v);
