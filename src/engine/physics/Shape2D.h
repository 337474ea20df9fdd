#pragma once
// A 2D collider's outline in world space, and the geometry the queries need: containment, overlap of two
// outlines and the first crossing of a segment. Polygons may be concave.

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace vk {

struct Shape2D {
    bool circle = false;
    Vector2 center;  // circles
    float radius = 0;
    // Polygons: the outline's points in order around it.
    const std::vector<Vector2>& points() const { return _points; }

    bool Contains(Vector2 p) const;
    bool Overlaps(const Shape2D& other) const;

    struct Crossing {
        float distance;
        Vector2 point;
        Vector2 normal;
    };
    // Where the segment from `origin` along the unit `direction` first enters the outline within `length`.
    // The outline's inside does not count: callers test Contains first.
    std::optional<Crossing> FirstCrossing(Vector2 origin, Vector2 direction, float length) const;

    static Shape2D Polygon(std::vector<Vector2> points);
    static Shape2D Circle(Vector2 center, float radius);

private:
    std::vector<Vector2> _points;
    Vector2 _boxMin, _boxMax;  // the box around the points, made with them: most point tests end there
};

}  // namespace vk
