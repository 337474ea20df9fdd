#pragma once
// What the canvases ask to be drawn this frame, back to front: image quads (plain, 9-sliced or filled) and
// text labels, in screen pixels, each with the canvas's sort order and the clip rectangle of its masks. The
// renderer turns these into its own draw commands.

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Rect.h"

namespace vk {

class Material;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// Border widths of a 9-sliced sprite, in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

struct UIDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    std::array<Vector2, 4> corners{};  // bottom-left, top-left, top-right, bottom-right (screen pixels)
    Color color;                       // tint and group alpha already applied
    // Images: the sprite ("sprites/booth#stamp"; empty for plain colour), how it is drawn, and the part of
    // the sprite shown. Horizontal and vertical fills already cut the corners and the texture range; radial
    // fills keep the whole quad and leave the wedge to the renderer (method, amount, origin, clockwise).
    std::string sprite;
    ImageType type = ImageType::Simple;
    SpriteBorder border;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    // Images: drawn in shades of grey; drawn through this material's program instead of the plain one.
    bool greyscale = false;
    const Material* material = nullptr;
    // The element that asked for the item; for text items a UIText to draw in the corners' rectangle.
    Ref<Component> graphic;
    bool clipped = false;  // when set, only the part inside clipRect (screen pixels) shows
    Rect clipRect;
    int sortingOrder = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<GameObject> source;
    // Screen pixels per canvas unit (the canvas scale): 9-slice borders and font sizes are in canvas units.
    float pixelScale = 1;
    // Text items: the label's markup, its font size in screen pixels, and where the text sits in the box
    // (0 left or bottom, 0.5 centre, 1 right or top), so a renderer needs nothing of the text layout's types.
    std::string text;
    float fontSize = 0;
    Vector2 textAlignment{0, 1};
};

struct CanvasDrawList {
    std::vector<UIDrawItem> items;  // back to front
    void Clear() { items.clear(); }
};

}  // namespace vk
