#pragma once
// Places a development tool's rectangle, laid out on a 2560 x 1600 design screen, on the real screen: the
// four numbers are scaled (by height / 1600 on a landscape screen, by width / 2560 on a portrait one) and the
// anchor code puts the rectangle against an edge or the middle. Rectangles are screen pixels from the
// top-left corner, y downwards.
//
// Anchors (W, H the screen size): "lt"/"tl" at (x, y); "lb"/"bl" at (x, H - y - h); "rt"/"tr" at
// (W - x - w, y); "rb"/"br" at (W - x - w, H - y - h); "ct"/"tc" at (W/2 - x/2 - w/2, y); "cb"/"bc" at
// (W/2 - x/2 - w/2, H - y - h); "cc" at (W/2 - x/2 - w/2, H/2 - y/2 - h/2); "lc"/"cl" at
// (x, H/2 - y/2 - h/2); "rc"/"cr" at (W - x - w, H/2 - y/2 - h/2); "free" at (x, y). Any other code gives an
// empty rectangle.

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace vk {

Rect ResizeGUI(std::string_view anchor, float x, float y, float width, float height, Vector2 screen);
// On the screen the interface is drawn on now.
Rect ResizeGUI(std::string_view anchor, float x, float y, float width, float height);

}  // namespace vk
