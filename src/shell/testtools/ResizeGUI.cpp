/*
 * Scales a design rectangle to the screen and then places it by its anchor code.
 */
#include "shell/testtools/ResizeGUI.h"

#include "engine/ui/Canvas.h"

namespace vk {

Rect ResizeGUI(std::string_view anchor, float x, float y, float width, float height, Vector2 screen) {
    const float W = screen.x, H = screen.y;
    // On 1920 x 1080 the scale is 1080 / 1600 = 0.675; a square screen takes the width branch.
    const float scale = W > H ? H / 1600.0f : W / 2560.0f;
    x *= scale;
    y *= scale;
    width *= scale;
    height *= scale;
    // x and width are already scaled here. For "rt" on 1920 x 1080, x 40 and width 760 become 27
    // and 513, so the left edge is 1920 - 27 - 513 = 1380. In the centred forms a positive x moves
    // the rectangle left by half of it.
    const float left = x, right = W - x - width, centreX = W / 2 - x / 2 - width / 2;
    const float top = y, bottom = H - y - height, centreY = H / 2 - y / 2 - height / 2;
    const auto at = [&](float px, float py) { return Rect{px, py, width, height}; };
    if (anchor == "lt" || anchor == "tl" || anchor == "free") return at(left, top);
    if (anchor == "lb" || anchor == "bl") return at(left, bottom);
    if (anchor == "rt" || anchor == "tr") return at(right, top);
    if (anchor == "rb" || anchor == "br") return at(right, bottom);
    if (anchor == "ct" || anchor == "tc") return at(centreX, top);
    if (anchor == "cb" || anchor == "bc") return at(centreX, bottom);
    if (anchor == "cc") return at(centreX, centreY);
    if (anchor == "lc" || anchor == "cl") return at(left, centreY);
    if (anchor == "rc" || anchor == "cr") return at(right, centreY);
    return {};
}

Rect ResizeGUI(std::string_view anchor, float x, float y, float width, float height) {
    return ResizeGUI(anchor, x, y, width, height, Canvas::screenSize());
}

}  // namespace vk
