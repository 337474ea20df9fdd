#pragma once
// Our own reading of the rich-text tags labels use: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>,
// <i>, <size=70%>, <size=1.5em>, <size=20>, <size=+4>, <link=id>, each with its closing tag. A tag we do not
// know, or a known tag with a value we cannot read, stays in the text as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace vk {

struct CharacterStyle {
    std::optional<Color> TextColor;  // none: the label's colour
    bool Bold = false;
    bool Italic = false;
    // Size = Absolute when set, otherwise base size * Scale + Offset.
    std::optional<float> Absolute;
    float Scale = 1.0f;
    float Offset = 0.0f;
    int Link = -1;  // index into RichText::Links
    bool operator==(const CharacterStyle&) const = default;
    float SizeFor(float baseSize) const;
};

// Characters [FirstCharacterIndex, FirstCharacterIndex + Length) of the visible text.
struct LinkRange {
    std::string Id;
    int FirstCharacterIndex = 0;
    int Length = 0;
};

struct RichText {
    std::u32string Text;           // what shows: the markup without its tags
    std::vector<int> SourceIndex;  // per visible character: its code point index in the markup
    std::vector<int> StyleIndex;   // per visible character: index into Styles
    std::vector<CharacterStyle> Styles;
    std::vector<LinkRange> Links;
};

// With `parseTags` false the markup is taken as plain text.
RichText ParseRichText(std::u32string_view markup, bool parseTags = true);
// The same into `out`, whose room is kept (the layout parses every text it lays out).
void ParseRichText(std::u32string_view markup, bool parseTags, RichText& out);

// The named colours <color=name> accepts (red, green, blue, white, black, yellow, orange, purple), by
// lower-case name.
std::optional<Color> NamedTextColor(std::string_view name);
// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace vk
