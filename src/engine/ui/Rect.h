#pragma once
// An axis-aligned rectangle: its bottom-left corner and its size, y up.

#include <algorithm>

#include "engine/math/Vector.h"

namespace vk {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap of two rectangles; zero-sized when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b) {
        Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        Vector2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
        return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace vk
