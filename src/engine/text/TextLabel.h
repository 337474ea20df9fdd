#pragma once
// What the localized labels and the font setters read and write on a text component, whatever draws it: the
// text, font, style, size (or auto-size range), alignment, direction, Persian mode and colour. World text
// (`WorldTextRenderer`) and interface text (`UIText`) are text labels; each maps these properties onto its
// own settings, so `GetComponent<TextLabel>()` finds the component that really draws the text.

#include <string>

#include "engine/math/Color.h"
#include "engine/text/TextLayoutRequest.h"

namespace vk {

// The role a text component plays: the world or interface form of the right-to-left text, the simple
// interface text or the 3D text mesh. World text is the world form or a text mesh, interface text the
// interface form or the simple text.
enum class TextLabelForm { WorldText, InterfaceText, SimpleText, TextMesh };

// Style flags of a label (combinable).
enum class FontStyles : int { Normal = 0, Bold = 1, Italic = 2 };
constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles flag) {
    return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}
constexpr FontStyles StylesOf(bool bold, bool italic) {
    return static_cast<FontStyles>((bold ? 1 : 0) | (italic ? 2 : 0));
}

struct TextAlignment {
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    bool operator==(const TextAlignment&) const = default;
};

// Sizes are in the units of the component that holds them: world units per em on world text, canvas units
// on interface text.
struct TextLabelProperties {
    std::string Text;  // UTF-8, with rich-text tags when RichText is set
    bool RichText = true;
    std::string FontFamily;  // fontconfig family; empty for the default family
    FontStyles FontStyle = FontStyles::Normal;
    float FontSize = 36;
    bool AutoSize = false;
    float FontSizeMin = 10;
    float FontSizeMax = 72;
    TextAlignment Alignment;
    // Forces right-to-left paragraphs; otherwise the direction follows the text.
    bool IsRightToLeftText = false;
    // Persian letter forms in shaping, and Persian digits for the Latin ones.
    bool PersianMode = false;
    Color TextColor = Color::White();

    bool operator==(const TextLabelProperties&) const = default;

    // The layout request of these properties with every size times `unitsToPixels` (text pixels per unit of
    // the component). The box, wrapping and spacing are the component's to add.
    TextLayoutRequest LayoutRequest(float unitsToPixels) const;
};

// A component keeps a direction and a language that say more than the label's two flags. Setting a flag
// sets right-to-left or "fa"; clearing one undoes only that, so a forced left-to-right or Arabic stays.
TextDirection LabelDirection(bool rightToLeft, TextDirection current);
std::string LabelLanguage(bool persianMode, const std::string& current);

// Which members of a text component hold the label properties, named once for reading and for writing
// them. The style is one `FontStyles` member or two flags (`bold`, `italic`).
template <typename T>
struct TextLabelMembers {
    std::string T::*text;
    bool T::*richText;
    std::string T::*fontFamily;
    FontStyles T::*fontStyle = nullptr;
    bool T::*bold = nullptr;
    bool T::*italic = nullptr;
    float T::*fontSize;
    bool T::*autoSize;
    float T::*fontSizeMin;
    float T::*fontSizeMax;
    HorizontalAlignment T::*horizontal;
    VerticalAlignment T::*vertical;
    TextDirection T::*direction;
    std::string T::*language;
    Color T::*color;
};

template <typename T>
TextLabelProperties ReadLabelMembers(const T& owner, const TextLabelMembers<T>& m) {
    TextLabelProperties p;
    p.Text = owner.*m.text;
    p.RichText = owner.*m.richText;
    p.FontFamily = owner.*m.fontFamily;
    p.FontStyle = m.fontStyle ? owner.*m.fontStyle : StylesOf(owner.*m.bold, owner.*m.italic);
    p.FontSize = owner.*m.fontSize;
    p.AutoSize = owner.*m.autoSize;
    p.FontSizeMin = owner.*m.fontSizeMin;
    p.FontSizeMax = owner.*m.fontSizeMax;
    p.Alignment = {owner.*m.horizontal, owner.*m.vertical};
    p.IsRightToLeftText = owner.*m.direction == TextDirection::RightToLeft;
    p.PersianMode = owner.*m.language == "fa";
    p.TextColor = owner.*m.color;
    return p;
}

// What the properties cannot say (a forced left-to-right, another language) is kept.
template <typename T>
void WriteLabelMembers(T& owner, const TextLabelMembers<T>& m, const TextLabelProperties& p) {
    owner.*m.text = p.Text;
    owner.*m.richText = p.RichText;
    owner.*m.fontFamily = p.FontFamily;
    if (m.fontStyle) {
        owner.*m.fontStyle = p.FontStyle;
    } else {
        owner.*m.bold = HasStyle(p.FontStyle, FontStyles::Bold);
        owner.*m.italic = HasStyle(p.FontStyle, FontStyles::Italic);
    }
    owner.*m.fontSize = p.FontSize;
    owner.*m.autoSize = p.AutoSize;
    owner.*m.fontSizeMin = p.FontSizeMin;
    owner.*m.fontSizeMax = p.FontSizeMax;
    owner.*m.horizontal = p.Alignment.Horizontal;
    owner.*m.vertical = p.Alignment.Vertical;
    owner.*m.direction = LabelDirection(p.IsRightToLeftText, owner.*m.direction);
    owner.*m.language = LabelLanguage(p.PersianMode, owner.*m.language);
    owner.*m.color = p.TextColor;
}

class TextLabel {
public:
    virtual ~TextLabel() = default;

    virtual TextLabelForm labelForm() const = 0;
    virtual TextLabelProperties labelProperties() const = 0;
    // Lays the text out again (by the next draw) only when something that shapes it changed.
    virtual void SetLabelProperties(const TextLabelProperties& properties) = 0;

    void SetLabelText(std::string text);

protected:
    TextLabel() = default;
    TextLabel(const TextLabel&) = default;
    TextLabel& operator=(const TextLabel&) = default;
};

// The markup with the Latin digits of its visible text written as Persian digits; tags are left as they are.
std::string ToPersianDigits(const std::string& markup, bool richText);

}  // namespace vk
