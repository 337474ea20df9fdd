#pragma once
// What every text component holds and how it lays itself out: the text, font, size (or auto-size range),
// alignment, direction and colour. The world and interface text renderers, the simple interface text and the
// 3D text mesh are text labels of different forms; localized labels set these fields by language.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayoutRequest.h"
#include "engine/text/TextLayoutResult.h"

namespace vk {

// Where the text is drawn and by which renderer.
enum class TextLabelForm { WorldText, InterfaceText, SimpleText, TextMesh };

// Style flags of a label (combinable).
enum class FontStyles : int { Normal = 0, Bold = 1, Italic = 2 };
constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles flag) {
    return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}

struct TextAlignment {
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    bool operator==(const TextAlignment&) const = default;
};

class TextLabel : public Component {
public:
    TextLabelForm Form = TextLabelForm::InterfaceText;
    std::string Text;
    bool RichText = true;
    std::string FontFamily;  // fontconfig family; empty for the default family
    FontStyles FontStyle = FontStyles::Normal;
    float FontSize = 36;
    bool AutoSize = false;
    float FontSizeMin = 18;
    float FontSizeMax = 72;
    TextAlignment Alignment;
    // Forces right-to-left paragraphs; otherwise the direction follows the text.
    bool IsRightToLeftText = false;
    // Persian letter and digit forms in shaping.
    bool PersianMode = false;
    Color TextColor = Color::White();
    Vector2 BoxSize{0, 0};  // pixels; 0 means no wrapping (width) or no limit (height)

    TextLabel() = default;
    TextLabel(const TextLabel& other);

    // The layout of the current fields, computed again only when a field changed since the last call.
    const TextLayoutResult& Layout();
    Vector2 MeasuredSize() { return Layout().Size; }
    TextLayoutRequest MakeRequest() const;

    // One text layout (and font library) per engine run: fontconfig's start-up costs tens of milliseconds.
    static TextLayout& SharedLayout();

private:
    std::unique_ptr<TextLayoutRequest> _lastRequest;
    TextLayoutResult _lastResult;
};

}  // namespace vk
