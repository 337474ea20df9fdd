#include "engine/render/UIOverlayBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldTextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/UIText.h"

namespace vk {
namespace {

// Points of the unit square: x across the item's quad, y up it.
using Quad2 = std::array<Vector2, 4>;  // bottom-left, bottom-right, top-right, top-left (draw-list order)

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Where an item's quad and its part of the texture lie.
struct ItemFrame {
    Vector2 origin, across, up;  // the bottom-left corner, the bottom edge, the left edge (screen pixels)
    TextureId texture = 0;
    Vector2 uvMin, uvMax;  // the texture range the whole quad shows
    Vector2 At(Vector2 p) const { return origin + across * p.x + up * p.y; }
};

ItemFrame FrameOf(const UIDrawItem& it, const Sprite* sprite) {
    ItemFrame f;
    f.origin = it.corners[0];
    f.across = it.corners[3] - it.corners[0];
    f.up = it.corners[1] - it.corners[0];
    Vector2 lo{0, 0}, hi{1, 1};
    if (sprite) {
        f.texture = sprite->texture;
        lo = sprite->uvMin();
        hi = sprite->uvMax();
    }
    f.uvMin = Lerp(lo, hi, it.uvMin);
    f.uvMax = Lerp(lo, hi, it.uvMax);
    return f;
}

DrawItem& Begin(const UIDrawItem& it, DrawItem& d) {
    d.color = it.color;
    d.overlay = true;
    d.clipped = it.clipped;
    d.clipRect = {it.clipRect.x, it.clipRect.y, it.clipRect.width, it.clipRect.height};
    if (GameObject* go = it.source.Get()) d.source = go->Handle();
    return d;
}

// One piece of the item: `at` places it in the quad, `uv` in the quad's texture range.
void Piece(const UIDrawItem& it, const ItemFrame& f, const Quad2& at, const Quad2& uv, DrawList& out) {
    DrawItem& d = Begin(it, out.items.emplace_back());
    d.texture = f.texture;
    for (std::size_t i = 0; i < 4; ++i) {
        Vector2 p = f.At(at[i]);
        d.corners[i] = {p.x, p.y, 0};
        d.uvs[i] = Lerp(f.uvMin, f.uvMax, uv[i]);
    }
}

Quad2 Box(float x0, float y0, float x1, float y1) {
    return {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}};
}

// Nine pieces: the corners keep their size on screen, the edges stretch one way, the middle both. Borders
// wider than the quad shrink in proportion.
void Sliced(const UIDrawItem& it, const ItemFrame& f, const Sprite& sprite, DrawList& out) {
    SpriteBorder b = it.border;
    if (b == SpriteBorder{}) b = {sprite.border.x, sprite.border.y, sprite.border.z, sprite.border.w};
    float w = f.across.Magnitude(), h = f.up.Magnitude();
    if (w <= 0 || h <= 0) return;
    float s = it.pixelScale;
    float l = b.left * s / w, r = b.right * s / w, bo = b.bottom * s / h, t = b.top * s / h;
    if (l + r > 1) {
        float k = 1 / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > 1) {
        float k = 1 / (bo + t);
        bo *= k;
        t *= k;
    }
    float sw = std::max(sprite.rect.width, 1.f), sh = std::max(sprite.rect.height, 1.f);
    const float xs[4] = {0, l, 1 - r, 1}, ys[4] = {0, bo, 1 - t, 1};
    const float us[4] = {0, b.left / sw, 1 - b.right / sw, 1}, vs[4] = {0, b.bottom / sh, 1 - b.top / sh, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Piece(it, f, Box(xs[i], ys[j], xs[i + 1], ys[j + 1]), Box(us[i], vs[j], us[i + 1], vs[j + 1]),
                  out);
        }
}

// Radial fills. The canonical wedge grows from the bottom-left corner of a square, starting along its left
// edge and sweeping clockwise towards the bottom edge; `amount` 1 is the whole square.
std::vector<Vector2> Wedge90(float amount) {
    if (amount >= 1) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // tan() of a right angle would blow up
    float tan = std::tan(std::max(amount, 0.f) * 1.5707964f);
    if (tan <= 1) return {{0, 0}, {0, 1}, {tan, 1}};
    return {{0, 0}, {0, 1}, {1, 1}, {1, 1 / tan}};
}

// Turns the unit square a quarter clockwise `times` times (bottom-left corner to top-left, bottom edge to
// left).
Vector2 Turn(Vector2 p, int times) {
    for (int i = 0; i < ((times % 4) + 4) % 4; ++i) p = {p.y, 1 - p.x};
    return p;
}

// Pieces of a radial fill in the unit square, for the origin and direction the item asks for. Radial90
// starts at a corner (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right); Radial180 at the middle of an
// edge and Radial360 at the centre, starting towards an edge (0 bottom, 1 left, 2 top, 3 right).
std::vector<std::vector<Vector2>> RadialPieces(const UIDrawItem& it) {
    struct Part {
        Vector2 lo, hi;  // the sub-rectangle
        int corner;      // the wedge's corner in it
        float amount;
    };
    std::vector<Part> parts;
    float a = it.fillAmount;
    if (it.fillMethod == FillMethod::Radial90) {
        parts.push_back({{0, 0}, {1, 1}, 0, a});
    } else if (it.fillMethod == FillMethod::Radial180) {
        // From the bottom edge's middle: the left half first, then the right.
        parts.push_back({{0, 0}, {0.5f, 1}, 3, 2 * a});
        parts.push_back({{0.5f, 0}, {1, 1}, 0, 2 * a - 1});
    } else {
        // From the centre towards the bottom: bottom-left, top-left, top-right, bottom-right quarters.
        const Vector2 lows[4] = {{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
        for (int i = 0; i < 4; ++i)
            parts.push_back(
                {lows[i], lows[i] + Vector2{0.5f, 0.5f}, (2 + i) % 4, 4 * a - static_cast<float>(i)});
    }
    bool corner = it.fillMethod == FillMethod::Radial90;
    std::vector<std::vector<Vector2>> out;
    for (const Part& part : parts) {
        if (part.amount <= 0) continue;
        std::vector<Vector2> poly;
        for (Vector2 p : Wedge90(part.amount)) {
            p = Turn(p, part.corner);
            p = part.lo + Vector2{(part.hi.x - part.lo.x) * p.x, (part.hi.y - part.lo.y) * p.y};
            // Counter-clockwise: mirror across the line through the start (the diagonal of a corner wedge,
            // the vertical middle otherwise), then turn to the origin.
            if (!it.fillClockwise) p = corner ? Vector2{p.y, p.x} : Vector2{1 - p.x, p.y};
            poly.push_back(Turn(p, it.fillOrigin));
        }
        out.push_back(std::move(poly));
    }
    return out;
}

void Radial(const UIDrawItem& it, const ItemFrame& f, DrawList& out) {
    for (const auto& poly : RadialPieces(it)) {
        Quad2 q{poly[0], poly[1], poly[2], poly.size() > 3 ? poly[3] : poly[2]};
        Piece(it, f, q, q, out);
    }
}

HorizontalAlignment HorizontalOf(float x) {
    return x < 0.25f   ? HorizontalAlignment::Left
           : x > 0.75f ? HorizontalAlignment::Right
                       : HorizontalAlignment::Center;
}
VerticalAlignment VerticalOf(float y) {
    return y < 0.25f   ? VerticalAlignment::Bottom
           : y > 0.75f ? VerticalAlignment::Top
                       : VerticalAlignment::Middle;
}

void Text(const UIDrawItem& it, DrawList& out) {
    TextRun run;
    run.text = it.text;
    run.fontSize = it.fontSize;  // the overlay's units are screen pixels
    run.color = it.color;
    run.horizontal = HorizontalOf(it.textAlignment.x);
    run.vertical = VerticalOf(it.textAlignment.y);
    run.size = {(it.corners[3] - it.corners[0]).Magnitude(), (it.corners[1] - it.corners[0]).Magnitude()};
    const auto& c = it.corners;
    auto at = [](Vector2 p) { return Vector3{p.x, p.y, 0}; };
    // The label's layout is in canvas units from its rect's top-left corner; the overlay draws in pixels.
    if (const auto* label = dynamic_cast<const UIText*>(it.graphic.Get())) {
        const TextLayoutResult& layout = label->Layout();
        run.right = {it.pixelScale, 0, 0};
        run.up = {0, it.pixelScale, 0};
        run.rightToLeft = layout.RightToLeft;
        run.visibleText = utf8::Encode(layout.VisibleText);
        PlaceGlyphs(layout, at(c[1]), run.right, run.up, it.color.a / std::max(label->color.a, 1e-6f),
                    run.glyphs);
        if (label->maxVisibleCharacters >= 0)
            std::erase_if(run.glyphs,
                          [&](const TextGlyph& g) { return g.character >= label->maxVisibleCharacters; });
    }
    Begin(it, out.AddText(std::move(run), {at(c[0]), at(c[3]), at(c[2]), at(c[1])}));
}

void Image(const UIDrawItem& it, DrawList& out) {
    const std::size_t first = out.items.size();
    const Sprite* sprite = it.sprite.empty() ? nullptr : SpriteLibrary::Get(it.sprite);
    ItemFrame f = FrameOf(it, sprite);
    bool radial = it.type == ImageType::Filled && it.fillMethod != FillMethod::Horizontal &&
                  it.fillMethod != FillMethod::Vertical;
    if (radial)
        Radial(it, f, out);
    else if (it.type == ImageType::Sliced && sprite)
        Sliced(it, f, *sprite, out);
    else
        Piece(it, f, Box(0, 0, 1, 1), Box(0, 0, 1, 1), out);
    if (!it.greyscale && !it.material) return;
    const int material = it.material ? out.AddMaterial(*it.material) : -1;
    for (std::size_t i = first; i < out.items.size(); ++i) {
        out.items[i].greyscale = it.greyscale;
        out.items[i].material = material;
    }
}

}  // namespace

void UIOverlayBuilder::Append(const CanvasDrawList& ui, int width, int height, DrawList& out) {
    if (ui.items.empty()) return;
    CameraPass& pass = out.cameras.emplace_back();
    pass.overlay = true;
    pass.clear = false;
    pass.viewProjection = Matrix4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    for (const UIDrawItem& it : ui.items) {
        if (it.color.a <= 0) continue;  // invisible: nothing to draw
        if (it.kind == UIDrawItem::Kind::Text)
            Text(it, out);
        else
            Image(it, out);
    }
}

}  // namespace vk
