/*
 * Geometry behind the 2D queries, for shapes that are either a circle or a closed outline of
 * points. The public methods branch on `circle` first and then use the helpers here, which reduce
 * polygon questions to tests on single edges. Touching counts as contact throughout.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace vk {
namespace {
// Slack in world units, so that points on an outline still count as inside despite rounding.
constexpr float kEdgeTolerance = 1e-5f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Projects p onto the line and clamps to the ends. For a = (0, 0), b = (4, 0), p = (6, 1), t = 24
// / 16 clamps to 1 and the distance runs to b. A segment of zero length is treated as the point a.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = Vector2::Dot(ab, ab);
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return Vector2::Distance(p, a + ab * t);
}

// Parameters (t along ab, u along cd) where the segments cross, when they do.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float& t) {
    Vector2 r = b - a, s = d - c;
    float denom = Cross(r, s);
    // Parallel segments, and those of zero length, never count as crossing; this also prevents a
    // division by zero.
    if (std::fabs(denom) < 1e-12f) return false;
    t = Cross(c - a, s) / denom;
    float u = Cross(c - a, r) / denom;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// The modulo closes the outline with an edge from the last point to the first. An empty outline
// makes no calls.
template <typename F>
void ForEachEdge(const std::vector<Vector2>& pts, F&& f) {
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) f(pts[i], pts[(i + 1) % n]);
}

// The box around an outline's points.
void BoxOf(const std::vector<Vector2>& pts, Vector2& lo, Vector2& hi) {
    // Starts from a real point; starting from zero would stretch the box to the origin.
    lo = hi = pts.empty() ? Vector2{} : pts[0];
    for (Vector2 q : pts) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
}

// `lo`..`hi`: the outline's box. Outside it (and its edge tolerance) no edge is near: most queries end there.
bool PolygonContains(const std::vector<Vector2>& pts, Vector2 lo, Vector2 hi, Vector2 p) {
    if (pts.size() < 3) return false;
    if (p.x < lo.x - kEdgeTolerance || p.x > hi.x + kEdgeTolerance || p.y < lo.y - kEdgeTolerance ||
        p.y > hi.y + kEdgeTolerance)
        return false;
    bool inside = false;
    ForEachEdge(pts, [&](Vector2 a, Vector2 b) {
        // Even-odd rule: each edge crossed to the right of p flips the answer, which also works
        // for concave outlines. The uneven `>` tests count a shared corner once and skip
        // horizontal edges, so b.y - a.y is never zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    });
    if (inside) return true;
    bool onEdge = false;
    ForEachEdge(
        pts, [&](Vector2 a, Vector2 b) { onEdge = onEdge || DistanceToSegment(p, a, b) <= kEdgeTolerance; });
    return onEdge;
}

// A centre inside settles it; otherwise some edge must come within the radius, which also covers a
// polygon lying wholly inside the circle.
bool CirclePolygonOverlap(const Shape2D& c, const Shape2D& poly) {
    if (poly.Contains(c.center)) return true;
    bool near = false;
    ForEachEdge(poly.points(),
                [&](Vector2 a, Vector2 b) { near = near || DistanceToSegment(c.center, a, b) <= c.radius; });
    return near;
}

bool PolygonsOverlap(const Shape2D& a, const Shape2D& b) {
    for (auto p : a.points())
        if (b.Contains(p)) return true;
    for (auto p : b.points())
        if (a.Contains(p)) return true;
    // Two bars crossed like a plus sign have no corner inside each other, so only their edges
    // reveal the overlap.
    bool cross = false;
    float t = 0;
    ForEachEdge(a.points(), [&](Vector2 p, Vector2 q) {
        ForEachEdge(b.points(), [&](Vector2 r, Vector2 s) { cross = cross || SegmentsCross(p, q, r, s, t); });
    });
    return cross;
}
}  // namespace

Shape2D Shape2D::Polygon(std::vector<Vector2> points) {
    Shape2D s;
    s._points = std::move(points);
    // Reads the moved-in points, since the parameter has been emptied by now.
    BoxOf(s._points, s._boxMin, s._boxMax);
    return s;
}

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.circle = true;
    s.center = center;
    s.radius = radius;
    return s;
}

bool Shape2D::Contains(Vector2 p) const {
    if (circle) return Vector2::Distance(p, center) <= radius + kEdgeTolerance;
    return PolygonContains(_points, _boxMin, _boxMax, p);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (circle && other.circle) return Vector2::Distance(center, other.center) <= radius + other.radius;
    if (circle) return CirclePolygonOverlap(*this, other);
    if (other.circle) return CirclePolygonOverlap(other, *this);
    return PolygonsOverlap(*this, other);
}

std::optional<Shape2D::Crossing> Shape2D::FirstCrossing(Vector2 origin, Vector2 direction,
                                                        float length) const {
    if (direction == Vector2{} || length <= 0) return std::nullopt;
    if (circle) {
        // |origin + d t - center|^2 = r^2 with |d| = 1.
        Vector2 m = origin - center;
        float b = Vector2::Dot(m, direction);
        float c = Vector2::Dot(m, m) - radius * radius;
        float disc = b * b - c;
        if (disc < 0) return std::nullopt;
        // The smaller root is the entry. From (-5, 0) along (1, 0) at a circle of radius 2 around
        // zero: b = -5, c = 21, disc = 4, t = 3. A negative t means the circle is behind or around
        // the origin.
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > length) return std::nullopt;
        Vector2 p = origin + direction * t;
        return Crossing{t, p, (p - center).Normalized()};
    }
    std::optional<Crossing> best;
    Vector2 end = origin + direction * length;
    ForEachEdge(_points, [&](Vector2 a, Vector2 b) {
        float t = 0;
        if (!SegmentsCross(origin, end, a, b, t)) return;
        // t is a share of the whole segment: 0.4 of length 10 is distance 4. The nearest edge
        // wins, and the first one found keeps a tie.
        float distance = t * length;
        if (best && best->distance <= distance) return;
        Vector2 edge = b - a;
        Vector2 normal = Vector2{-edge.y, edge.x}.Normalized();
        if (Vector2::Dot(normal, direction) > 0) normal = -normal;  // facing the ray
        best = Crossing{distance, origin + direction * distance, normal};
    });
    return best;
}

}  // namespace vk
