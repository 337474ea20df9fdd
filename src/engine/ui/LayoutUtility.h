#pragma once
// The sizes a layout uses for one child: from the layout elements on it, the highest priority that gives a
// value winning and the largest value among equals. Missing minimum/flexible read as 0, a missing preferred
// size reads as the minimum.

namespace vk {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when a LayoutElement on the object asks layouts to leave it alone.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace vk
