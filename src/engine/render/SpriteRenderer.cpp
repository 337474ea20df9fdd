/*
 * Turns a sprite with its draw mode, flips and colour into draw list items. AppendDrawItems takes
 * one of three paths: a placeholder box with a label, a 9-slice grid, or a single quad; it then
 * sets the mask interaction on the items it added and passes them to FinishItems. Drawing and
 * bounds share size(), which is `_size` when sliced and otherwise the sprite's own. The
 * registrations at the end serve reflection and animation clips.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/anim/AnimationBindings.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteLibrary.h"

namespace vk {
namespace {

// Placeholders are loud on purpose: magenta, half transparent, with the reference written across.
constexpr Color kPlaceholderColor{1, 0, 1, 0.6f};

}  // namespace

void SpriteRenderer::SetSprite(std::string_view reference) {
    SetSprite(SpriteLibrary::Get(reference));
}

Vector2 SpriteRenderer::size() const {
    // Holds even with no sprite set, where the simple mode gives zero.
    if (_drawMode == SpriteDrawMode::Sliced) return _size;
    Sprite* s = _sprite.Get();
    return s ? s->size() : Vector2{};
}

Bounds SpriteRenderer::bounds() const {
    Sprite* s = _sprite.Get();
    Vector3 origin = transform().position();
    // With no sprite, the box is a point at the object's position.
    if (!s) return Bounds(origin, Vector3{});
    Vector2 sz = size();
    Matrix4 m = transform().localToWorldMatrix();
    float x0 = -s->pivot.x * sz.x, y0 = -s->pivot.y * sz.y;
    Bounds b(m.MultiplyPoint({x0, y0, 0}), Vector3{});
    b.Encapsulate(m.MultiplyPoint({x0 + sz.x, y0, 0}));
    b.Encapsulate(m.MultiplyPoint({x0 + sz.x, y0 + sz.y, 0}));
    b.Encapsulate(m.MultiplyPoint({x0, y0 + sz.y, 0}));
    return b;
}

void SpriteRenderer::AppendDrawItems(DrawList& list) const {
    Sprite* s = _sprite.Get();
    if (!s) return;
    // Marks where this call's items begin, so the steps at the end leave earlier items in the
    // shared list alone.
    std::size_t first = list.items.size();
    const Matrix4& m = transform().localToWorldMatrix();
    Vector2 sz = size();
    float fx = _flipX ? -1.f : 1.f, fy = _flipY ? -1.f : 1.f;
    // A flip mirrors around the pivot, which is the local origin: with pivot 0 and width 2, the
    // flipped sprite spans 0 to -2. A single flip also reverses the winding of the corners.
    auto world = [&](float x, float y) { return m.MultiplyPlanePoint(x * fx, y * fy); };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        return std::array<Vector3, 4>{world(x0, y0), world(x1, y0), world(x1, y1), world(x0, y1)};
    };
    float left = -s->pivot.x * sz.x, bottom = -s->pivot.y * sz.y;

    if (s->placeholder) {
        list.AddQuad(0, quad(left, bottom, left + sz.x, bottom + sz.y), {0, 0}, {1, 1}, kPlaceholderColor);
        TextRun& label = list.NewText();
        label.text = s->reference.empty() ? s->name() : s->reference;
        // The text shrinks with boxes lower than 0.25 units, so it is not taller than the box.
        label.fontSize = std::min(sz.y, 0.25f);
        label.color = Color::White();
        label.size = sz;
        list.AddTextItem(quad(left, bottom, left + sz.x, bottom + sz.y));
    } else if (_drawMode == SpriteDrawMode::Sliced &&
               (s->border.x + s->border.y + s->border.z + s->border.w) > 0) {
        // Borders in world units, shrunk evenly when the size is smaller than the two borders together.
        float ppu = s->pixelsPerUnit;
        float bl = s->border.x / ppu, bb = s->border.y / ppu, br = s->border.z / ppu, bt = s->border.w / ppu;
        // Borders of 0.3 and 0.5 in a width of 0.4 give k = 0.5, hence 0.15 and 0.25: they meet
        // and leave no middle column.
        if (bl + br > sz.x && bl + br > 0) {
            float k = sz.x / (bl + br);
            bl *= k;
            br *= k;
        }
        if (bb + bt > sz.y && bb + bt > 0) {
            float k = sz.y / (bb + bt);
            bb *= k;
            bt *= k;
        }
        // Four cuts per axis bound three columns and three rows; the middle ones take up the
        // stretch.
        float xs[4] = {left, left + bl, left + sz.x - br, left + sz.x};
        float ys[4] = {bottom, bottom + bb, bottom + sz.y - bt, bottom + sz.y};
        Vector2 uv0 = s->uvMin(), uv1 = s->uvMax();
        float tw = static_cast<float>(s->textureWidth), th = static_cast<float>(s->textureHeight);
        // The texture cuts use the full pixel borders, not the shrunk ones, so a squeezed border
        // shows its whole art scaled down instead of cropped.
        float us[4] = {uv0.x, uv0.x + s->border.x / tw, uv1.x - s->border.z / tw, uv1.x};
        // v falls from bottom to top, so the bottom border is subtracted and the top one added.
        float vs[4] = {uv0.y, uv0.y - s->border.y / th, uv1.y + s->border.w / th, uv1.y};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Leaves out cells without area, such as those of a zero border or of a middle
                // used up by the borders.
                if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
                list.AddQuad(s->texture, quad(xs[i], ys[j], xs[i + 1], ys[j + 1]), {us[i], vs[j]},
                             {us[i + 1], vs[j + 1]}, _color);
            }
    } else {
        // A sliced sprite without borders comes here too and is stretched as one quad to `_size`.
        list.AddQuad(s->texture, quad(left, bottom, left + sz.x, bottom + sz.y), s->uvMin(), s->uvMax(),
                     _color);
    }
    for (std::size_t i = first; i < list.items.size(); ++i) list.items[i].maskInteraction = _maskInteraction;
    FinishItems(list, first);
}

VK_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
VK_ENUM(SpriteDrawMode, Simple, Sliced);
VK_TYPE(SpriteRenderer, Renderer, _sprite, _color, _flipX, _flipY, _maskInteraction, _drawMode, _size);
VK_METHODS(SpriteRenderer, SetColor, SetAlpha);

namespace {
// Clips swap a renderer's sprite by id (walk cycles) and animate its colour.
const bool kSpriteRendererBindings = [] {
    // Ids go through SpriteLibrary::Get, so a clip that names a missing sprite gets a placeholder.
    AnimationBindings::RegisterReference<SpriteRenderer, Sprite>(
        "SpriteRenderer", "sprite", [](std::string_view id) { return SpriteLibrary::Get(id); },
        [](SpriteRenderer& r, Sprite* s) { r.SetSprite(s); });
    AnimationBindings::RegisterColor<SpriteRenderer>("SpriteRenderer");
    return true;
}();
}  // namespace

}  // namespace vk
