#pragma once
// A simple UI label: text, font size, colour and alignment, laid out by the text layout (bidirectional and
// shaped, so right-to-left text keeps its logical order here and shows correctly). It reports its preferred
// size to layouts (the height at its current width when it wraps). As a text label it is the interface form
// of the localized text, or the simple interface text; its label sizes are canvas units.

#include <string>

#include "engine/text/TextLabel.h"
#include "engine/text/TextLayoutRequest.h"
#include "engine/text/TextLayoutResult.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace vk {

class TextLayout;

class UIText : public Graphic, public ILayoutElement, public ILayoutInputs, public TextLabel {
public:
    UIText() = default;
    UIText(const UIText&) = default;

    std::string text;
    std::string fontFamily;  // empty: the default family
    float fontSize = 36;
    FontStyles fontStyle = FontStyles::Normal;
    // Fits the text to the rect at the largest size in [fontSizeMin, fontSizeMax].
    bool autoSize = false;
    float fontSizeMin = 10;
    float fontSizeMax = 72;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool richText = true;
    bool wordWrap = true;
    float lineSpacing = 0;  // extra space between lines, in ems of the font size
    // Only the glyphs of the first n visible characters (logical order) are drawn, while the layout stays
    // that of the whole text: a text typed letter by letter is laid out once, not once per letter, and its
    // lines do not jump as it grows. Negative: every character.
    int maxVisibleCharacters = -1;
    TextDirection direction = TextDirection::Auto;
    std::string language;  // "fa" for Persian forms and digits
    // InterfaceText or SimpleText: what the localized labels and the setters take this text for.
    TextLabelForm form = TextLabelForm::InterfaceText;

    // For data bindings (the loading percentage, counters).
    void SetText(const std::string& value) { text = value; }
    void SetFontSize(float size) { fontSize = size; }

    TextLabelForm labelForm() const override { return form; }
    TextLabelProperties labelProperties() const override;
    // The layout follows the fields: a changed property is laid out at the next draw.
    void SetLabelProperties(const TextLabelProperties& properties) override;

    // The layout of the text in the current rect (cached while nothing changes).
    const TextLayoutResult& Layout() const;
    float preferredWidth() const;
    float preferredHeight() const;

    float GetMinSize(int /*axis*/) const override { return 0; }
    float GetPreferredSize(int axis) const override {
        return axis == 0 ? preferredWidth() : preferredHeight();
    }
    int layoutPriority() const override { return 0; }
    std::uint64_t LayoutInputsHash() const override;

    void AppendDrawItems(CanvasDrawList& list, const UIDrawContext& context) const override;

    // The layout every label uses; made on first use (fontconfig lookup) unless one is given.
    static TextLayout& SharedLayout();
    static void SetSharedLayout(TextLayout* layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TextLayoutRequest Request(Vector2 box) const;
    const TextLayoutResult& LayoutFor(const TextLayoutRequest& request) const;

    mutable TextLayoutRequest _cachedRequest;
    mutable TextLayoutResult _cachedResult;
    mutable bool _cached = false;
};

}  // namespace vk
