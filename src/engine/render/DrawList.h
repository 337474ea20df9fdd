#pragma once
// What one frame draws, with no backend in it: camera passes, then the items in drawing order (sprite quads,
// text runs, mask scopes) and the post effects of each camera. The null backend records it; the GL backend
// draws it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayoutRequest.h"

namespace vk {

enum class DrawItemKind : std::uint8_t { Quad, TextRun, MaskPush, MaskPop };

enum class SpriteMaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

// One laid-out glyph of a text run, placed in the world. The backend rasterizes it at the size it takes on
// screen, so the run carries the text's own pixel scale (TextRun::right/up) rather than a fixed bitmap size.
struct TextGlyph {
    Vector3 position;      // pen point on the baseline, world units
    FontId font = NoFont;  // carries the style (bold/italic) too
    std::uint32_t glyphId = 0;
    float size = 0;  // text pixels per em
    Color color;     // the run's colour (rich-text colour, or the text's), alpha scaled by the text's alpha
    int character = 0;  // visible character index (logical order) this glyph starts
    bool bold = false, italic = false;
};

struct TextRun {
    std::string text;
    float fontSize = 1;  // world units per em (after auto-size)
    Color color;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    Vector2 size;             // the box, world units
    std::string visibleText;  // UTF-8, tags removed; empty when the run was not laid out
    bool rightToLeft = false;
    // World vectors of one text pixel along the text's x (right) and y (up) axes.
    Vector3 right, up;
    std::vector<TextGlyph> glyphs;  // left to right on the screen, line by line
};

// Corners run bottom-left, bottom-right, top-right, top-left of the unflipped picture, each with its own
// texture coordinate, so flips and rotations need nothing special downstream.
struct DrawItem {
    DrawItem() = default;
    // A quad with texture coordinates min (bottom-left) .. max (top-right). Made whole in place: a frame
    // writes thousands, and filling a default item first cost as much again.
    DrawItem(TextureId texture, const std::array<Vector3, 4>& corners, Vector2 uvMin, Vector2 uvMax,
             Color color)
        : texture(texture),
          corners(corners),
          uvs{uvMin, Vector2{uvMax.x, uvMin.y}, uvMax, Vector2{uvMin.x, uvMax.y}},
          color(color) {}

    DrawItemKind kind = DrawItemKind::Quad;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    TextureId texture = 0;
    std::array<Vector3, 4> corners{};
    std::array<Vector2, 4> uvs{};
    Color color;
    int material = -1;       // index into DrawList::materials; -1 for the plain sprite shader
    bool greyscale = false;  // drawn in shades of grey (its colour's luminance), alpha kept
    int text = -1;           // TextRun items: index into DrawList::texts
    float alphaCutoff = 0;   // mask items: texels with less alpha do not mask
    int layer = 0;           // the object's layer, for camera culling masks
    ObjectHandle source;     // the renderer or mask that produced it
    // Screen-space UI: corners in screen pixels, drawn only by the overlay pass after every camera.
    bool overlay = false;
    // When set, only the part inside clipRect (x, y, width, height in screen pixels) shows.
    bool clipped = false;
    Vector4 clipRect;
};

struct MaterialSnapshot {
    std::string shader;
    MaterialProperties properties;
};

struct CameraPass {
    ObjectHandle camera;
    Matrix4 viewProjection;
    Color background;
    bool clear = true;
    std::uint32_t cullingMask = ~0u;
    std::vector<PostEffect> postEffects;
    // The UI pass: viewProjection maps screen pixels; it draws the overlay items and nothing else.
    bool overlay = false;
};

// Text runs of earlier frames, kept with their buffers so the next frame fills them again without allocating.
// A copy of a list starts without any.
struct SpareTextRuns {
    std::vector<TextRun> runs;
    SpareTextRuns() = default;
    SpareTextRuns(const SpareTextRuns&) {}
    SpareTextRuns& operator=(const SpareTextRuns&) { return *this; }
    SpareTextRuns(SpareTextRuns&&) = default;
    SpareTextRuns& operator=(SpareTextRuns&&) = default;
};

struct DrawList {
    std::vector<CameraPass> cameras;
    std::vector<DrawItem> items;
    std::vector<TextRun> texts;
    std::vector<MaterialSnapshot> materials;
    SpareTextRuns spare;

    void Clear();
    // A quad with texture coordinates min (bottom-left) .. max (top-right).
    DrawItem& AddQuad(TextureId texture, const std::array<Vector3, 4>& corners, Vector2 uvMin, Vector2 uvMax,
                      Color color);
    DrawItem& AddText(TextRun run, const std::array<Vector3, 4>& corners);
    // A text run of default values at the end of `texts` (its buffers kept from an earlier frame), to be
    // filled, then drawn with AddTextItem.
    TextRun& NewText();
    DrawItem& AddTextItem(const std::array<Vector3, 4>& corners);
    int AddMaterial(const Material& material);
};

}  // namespace vk
