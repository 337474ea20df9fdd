/*
 * Turns a label's properties into a layout request and keeps the rules that fit its two flags to a
 * component's direction and language. The font size and both auto-size limits are scaled by the
 * same factor, so they stay in one unit.
 */
#include "engine/text/TextLabel.h"

#include <algorithm>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace vk {

TextLayoutRequest TextLabelProperties::LayoutRequest(float unitsToPixels) const {
    TextLayoutRequest request;
    request.Text = PersianMode ? ToPersianDigits(Text, RichText) : Text;
    request.RichText = RichText;
    request.FontFamily = FontFamily;
    request.FontSize = FontSize * unitsToPixels;
    request.Bold = HasStyle(FontStyle, FontStyles::Bold);
    request.Italic = HasStyle(FontStyle, FontStyles::Italic);
    request.TextColor = TextColor;
    request.Horizontal = Alignment.Horizontal;
    request.Vertical = Alignment.Vertical;
    request.Direction = IsRightToLeftText ? TextDirection::RightToLeft : TextDirection::Auto;
    request.Language = PersianMode ? "fa" : "";
    request.AutoSize = AutoSize;
    request.MinFontSize = FontSizeMin * unitsToPixels;
    request.MaxFontSize = FontSizeMax * unitsToPixels;
    return request;
}

// Reads all properties, changes one and writes them back through the virtual setter, so the
// component itself decides whether a new layout is needed.
void TextLabel::SetLabelText(std::string text) {
    TextLabelProperties properties = labelProperties();
    properties.Text = std::move(text);
    SetLabelProperties(properties);
}

TextDirection LabelDirection(bool rightToLeft, TextDirection current) {
    if (rightToLeft) return TextDirection::RightToLeft;
    return current == TextDirection::RightToLeft ? TextDirection::Auto : current;
}

std::string LabelLanguage(bool persianMode, const std::string& current) {
    if (persianMode) return "fa";
    return current == "fa" ? std::string() : current;
}

std::string ToPersianDigits(const std::string& markup, bool richText) {
    // Bytes are enough for this test: in UTF-8 no part of a longer character falls in the ASCII
    // range.
    if (std::none_of(markup.begin(), markup.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return markup;
    std::u32string text = utf8::Decode(markup);
    // Only what shows: a digit inside a colour or size tag must stay Latin for the tag to read.
    const RichText parsed = ParseRichText(text, richText);
    // SourceIndex leads from a visible digit back to its place in the markup. One code point
    // replaces one, so later indices still hold.
    for (std::size_t i = 0; i < parsed.Text.size(); ++i) {
        const char32_t c = parsed.Text[i];
        if (c >= U'0' && c <= U'9')
            text[static_cast<std::size_t>(parsed.SourceIndex[i])] = U'\u06F0' + (c - U'0');
    }
    return utf8::Encode(text);
}

}  // namespace vk
