/*
 * Connects a text object's settings to its cached layout and to the draw list. Setters mark the
 * layout dirty only for changes that affect it, and the layout is brought up to date when it is
 * next read or drawn. Alpha takes a separate path: it is stored without dirtying anything and
 * reaches the glyphs when they are placed.
 */
#include "engine/render/WorldTextRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Bottom-left, bottom-right, top-right, top-left, with the box centred on the object's origin.
std::array<Vector3, 4> WorldTextRenderer::Corners() const {
    const Matrix4& m = transform().localToWorldMatrix();
    float hx = _settings.size.x / 2, hy = _settings.size.y / 2;
    return {m.MultiplyPlanePoint(-hx, -hy), m.MultiplyPlanePoint(hx, -hy), m.MultiplyPlanePoint(hx, hy),
            m.MultiplyPlanePoint(-hx, hy)};
}

void WorldTextRenderer::SetColor(Color c) {
    // Only the colour's alpha is a drawing matter; its tint is laid into the glyph runs.
    if (c.r != _settings.color.r || c.g != _settings.color.g || c.b != _settings.color.b) _layout.MarkDirty();
    _settings.color = c;
}

void WorldTextRenderer::SetTextSettings(WorldTextSettings s) {
    Color c = s.color;
    // Borrows the current alpha so the comparison ignores it: settings that differ only in alpha,
    // say 1 against 0.5, go through SetColor and keep the layout.
    s.color.a = _settings.color.a;
    if (s == _settings) {
        SetColor(c);
        return;
    }
    _settings = std::move(s);
    _settings.color = c;
    _layout.MarkDirty();
}

void WorldTextRenderer::SetLabelProperties(const TextLabelProperties& properties) {
    // Starting from a copy keeps what the label properties do not cover, such as the box size and
    // pixelsPerUnit.
    WorldTextSettings s = _settings;
    s.ApplyLabelProperties(properties);
    SetTextSettings(std::move(s));
}

// Reading the layout may lay the text out first. A fitted size of 50 layout pixels at 100 per unit
// gives 0.5.
float WorldTextRenderer::fittedFontSize() const {
    float ppu = _settings.pixelsPerUnit > 0 ? _settings.pixelsPerUnit : 1;
    return layout().FontSize / ppu;
}

Bounds WorldTextRenderer::bounds() const {
    auto c = Corners();
    // Starts with zero size at one corner, so a box away from the world origin does not stretch to
    // include it.
    Bounds b(c[0], Vector3{});
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

void WorldTextRenderer::AppendDrawItems(DrawList& list) const {
    if (_settings.text.empty()) return;
    // Taken before adding, so FinishItems is told where this text's items begin.
    std::size_t first = list.items.size();
    _layout.Fill(_settings, transform().localToWorldMatrix(), list.NewText());
    list.AddTextItem(Corners()).maskInteraction = _maskInteraction;
    FinishItems(list, first);
}

// The layout's enumerations belong to the text module, which has no data of its own yet.
VK_ENUM(HorizontalAlignment, Left, Center, Right, Justified);
VK_ENUM(VerticalAlignment, Top, Middle, Bottom, Baseline, Midline, Capline);
VK_ENUM(TextDirection, Auto, LeftToRight, RightToLeft);
VK_TYPE(WorldTextSettings, WorldTextSettings, text, fontFamily, fontSize, bold, italic, color, horizontal,
        vertical, richText, direction, language, wordWrap, lineSpacing, autoSize, minFontSize, maxFontSize,
        size, pixelsPerUnit);
// `_layout` is not listed: it holds only what can be worked out again from `_settings`.
VK_TYPE(WorldTextRenderer, Renderer, _settings, _maskInteraction, _labelForm);
VK_METHODS(WorldTextRenderer, SetText, SetColor, SetFontSize);
VK_ENUM(TextLabelForm, WorldText, InterfaceText, SimpleText, TextMesh);
VK_ENUM(FontStyles, Normal, Bold, Italic);

}  // namespace vk
