/*
 * Turns text settings into glyphs placed in the world, in two cached stages. Update shapes the
 * text in layout pixels when it is marked dirty or the shared fonts have a new generation; Fill
 * calls it first, then places the glyphs again if the layout, the matrix or the alpha changed.
 * Neither stage compares the other settings, so whoever changes one must call MarkDirty, or the
 * old layout stays.
 */
#include "engine/render/WorldTextLayout.h"

#include "engine/text/TextFonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace vk {

TextLayoutRequest WorldTextSettings::Request() const {
    TextLayoutRequest r = LabelProperties().LayoutRequest(pixelsPerUnit);
    // Laid out opaque: PlaceGlyphs multiplies the real alpha in later, so a fade needs no new
    // layout.
    r.TextColor.a = 1;
    // World units to layout pixels: a 4 x 2 box at 100 pixels per unit is laid out in 400 x 200.
    r.BoxSize = size * pixelsPerUnit;
    r.WordWrap = wordWrap;
    r.LineSpacing = lineSpacing;
    r.Direction = direction;
    r.Language = language;
    return r;
}

namespace {

// One table serves both reading and writing, so the two directions cover the same members.
constexpr TextLabelMembers<WorldTextSettings> kLabelMembers{
    .text = &WorldTextSettings::text,
    .richText = &WorldTextSettings::richText,
    .fontFamily = &WorldTextSettings::fontFamily,
    .bold = &WorldTextSettings::bold,
    .italic = &WorldTextSettings::italic,
    .fontSize = &WorldTextSettings::fontSize,
    .autoSize = &WorldTextSettings::autoSize,
    .fontSizeMin = &WorldTextSettings::minFontSize,
    .fontSizeMax = &WorldTextSettings::maxFontSize,
    .horizontal = &WorldTextSettings::horizontal,
    .vertical = &WorldTextSettings::vertical,
    .direction = &WorldTextSettings::direction,
    .language = &WorldTextSettings::language,
    .color = &WorldTextSettings::color,
};

}  // namespace

TextLabelProperties WorldTextSettings::LabelProperties() const {
    return ReadLabelMembers(*this, kLabelMembers);
}

void WorldTextSettings::ApplyLabelProperties(const TextLabelProperties& p) {
    WriteLabelMembers(*this, kLabelMembers, p);
}

// Appends to `out` without clearing it; a caller that reuses the vector empties it first.
void PlaceGlyphs(const TextLayoutResult& layout, Vector3 origin, Vector3 right, Vector3 up, float alpha,
                 std::vector<TextGlyph>& out) {
    for (const TextLine& line : layout.Lines)
        for (const GlyphRun& gr : line.Runs) {
            Color c = gr.TextColor;
            // Multiplied, not assigned, so a run's own alpha survives: 0.5 in a text at 0.5 draws
            // at 0.25.
            c.a *= alpha;
            for (const PositionedGlyph& g : gr.Glyphs) {
                TextGlyph& glyph = out.emplace_back();
                glyph.position = origin + right * g.Position.x + up * g.Position.y;
                glyph.font = gr.Font;
                glyph.glyphId = g.GlyphId;
                glyph.size = gr.Size;
                glyph.color = c;
                glyph.character = g.Character;
                glyph.bold = gr.Bold;
                glyph.italic = gr.Italic;
            }
        }
}

const TextLayoutResult& WorldTextLayout::Update(const WorldTextSettings& settings) {
    std::uint64_t generation = TextFonts::Generation();
    if (!_dirty && _generation == generation) return _result;
    if (settings.pixelsPerUnit > 0) {
        _result = TextFonts::Layout().Layout(settings.Request());
    } else {
        // Nothing sensible to lay out at; the text draws nothing rather than at an infinite size.
        _result = TextLayoutResult{};
    }
    _visibleText = utf8::Encode(_result.VisibleText);
    _dirty = false;
    _generation = generation;
    // The placed glyphs came from the old layout, so Fill must place them again even if the object
    // has not moved.
    _placed = false;
    ++_layouts;
    return _result;
}

void WorldTextLayout::Fill(const WorldTextSettings& settings, const Matrix4& localToWorld, TextRun& run) {
    Update(settings);
    // Only keeps the divisions below finite; with no positive scale the layout is empty anyway.
    float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
    if (!_placed || _placedAlpha != settings.color.a || !(_placedWith.m == localToWorld.m)) {
        // Layout pixels run from the box's top-left corner, y up.
        Vector3 origin = localToWorld.MultiplyPoint({-settings.size.x / 2, settings.size.y / 2, 0});
        // One layout pixel as a world vector, carrying the object's rotation and scale. At 100
        // pixels per unit and no scaling, a glyph at (50, -20) lands 0.5 right of and 0.2 below
        // the top-left corner.
        _right = localToWorld.MultiplyVector({1 / ppu, 0, 0});
        _up = localToWorld.MultiplyVector({0, 1 / ppu, 0});
        _glyphs.clear();
        PlaceGlyphs(_result, origin, _right, _up, settings.color.a, _glyphs);
        _placed = true;
        _placedWith = localToWorld;
        _placedAlpha = settings.color.a;
    }
    run.text = settings.text;
    run.fontSize = _result.FontSize / ppu;
    run.color = settings.color;
    run.horizontal = settings.horizontal;
    run.vertical = settings.vertical;
    run.size = settings.size;
    run.visibleText = _visibleText;
    run.rightToLeft = _result.RightToLeft;
    run.right = _right;
    run.up = _up;
    run.glyphs = _glyphs;
}

}  // namespace vk
