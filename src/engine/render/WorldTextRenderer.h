#pragma once
// Text placed in the world: a string in a box, with font, size, colour, alignment, auto-size, rich text and
// direction. It keeps its layout (WorldTextLayout) and lays the text out again only when the text or a
// setting changes, so its text run carries ready glyphs every frame at the cost of a copy. As a text label it
// is the world form of the localized text, or a 3D text mesh; its label sizes are world units.

#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldTextLayout.h"
#include "engine/render/WorldTextSettings.h"
#include "engine/text/TextLabel.h"

namespace vk {

class WorldTextRenderer : public Renderer, public TextLabel {
    VK_REFLECTABLE;

public:
    WorldTextRenderer() = default;
    WorldTextRenderer(const WorldTextRenderer&) = default;

    const std::string& text() const { return _settings.text; }
    void SetText(std::string t) { Change(_settings.text, std::move(t)); }
    // World units per em; with auto-size on, the size the text had before fitting.
    float fontSize() const { return _settings.fontSize; }
    void SetFontSize(float s) { Change(_settings.fontSize, s); }
    // The size the text is drawn at, after auto-size (world units per em).
    float fittedFontSize() const;
    const std::string& fontFamily() const { return _settings.fontFamily; }
    void SetFontFamily(std::string family) { Change(_settings.fontFamily, std::move(family)); }
    bool bold() const { return _settings.bold; }
    bool italic() const { return _settings.italic; }
    void SetFontStyle(bool bold, bool italic) {
        Change(_settings.bold, bold);
        Change(_settings.italic, italic);
    }
    Color color() const { return _settings.color; }
    void SetColor(Color c);
    float alpha() const { return _settings.color.a; }
    // Alpha is applied when drawing: changing it lays nothing out again.
    void SetAlpha(float a) { _settings.color.a = a; }
    HorizontalAlignment horizontalAlignment() const { return _settings.horizontal; }
    VerticalAlignment verticalAlignment() const { return _settings.vertical; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
        Change(_settings.horizontal, h);
        Change(_settings.vertical, v);
    }
    bool richText() const { return _settings.richText; }
    void SetRichText(bool on) { Change(_settings.richText, on); }
    TextDirection direction() const { return _settings.direction; }
    void SetDirection(TextDirection d) { Change(_settings.direction, d); }
    const std::string& language() const { return _settings.language; }
    void SetLanguage(std::string lang) { Change(_settings.language, std::move(lang)); }
    bool wordWrap() const { return _settings.wordWrap; }
    void SetWordWrap(bool on) { Change(_settings.wordWrap, on); }
    float lineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float ems) { Change(_settings.lineSpacing, ems); }
    bool autoSize() const { return _settings.autoSize; }
    // Fits the text to the box at the largest size in [min, max] (world units per em).
    void SetAutoSize(bool on, float minSize, float maxSize) {
        Change(_settings.autoSize, on);
        Change(_settings.minFontSize, minSize);
        Change(_settings.maxFontSize, maxSize);
    }
    float pixelsPerUnit() const { return _settings.pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { Change(_settings.pixelsPerUnit, ppu); }
    // The box in world units, centred on the object.
    Vector2 size() const { return _settings.size; }
    void SetSize(Vector2 s) { Change(_settings.size, s); }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

    const WorldTextSettings& textSettings() const { return _settings; }
    void SetTextSettings(WorldTextSettings s);

    TextLabelForm labelForm() const override { return _labelForm; }
    // WorldText (the default) or TextMesh: what the localized labels and the setters take this text for.
    void SetLabelForm(TextLabelForm form) { _labelForm = form; }
    TextLabelProperties labelProperties() const override { return _settings.LabelProperties(); }
    void SetLabelProperties(const TextLabelProperties& properties) override;
    // The current layout (lines, character boxes, links), laid out first if needed.
    const TextLayoutResult& layout() const { return _layout.Update(_settings); }
    int layoutCount() const { return _layout.layoutCount(); }

    Bounds bounds() const override;
    void AppendDrawItems(DrawList& list) const override;

private:
    template <typename T, typename V>
    void Change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        _layout.MarkDirty();
    }
    std::array<Vector3, 4> Corners() const;

    WorldTextSettings _settings;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    TextLabelForm _labelForm = TextLabelForm::WorldText;
    // A cache of what the settings produce; drawing (a const pass) fills it.
    mutable WorldTextLayout _layout;
};

}  // namespace vk
