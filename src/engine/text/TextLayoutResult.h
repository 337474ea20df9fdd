#pragma once
// What the text layout produced: lines of positioned glyph runs for the renderer, one box per visible
// character, the link ranges and the measured size. Coordinates are pixels from the box's top-left corner, y
// up (so the text lies at negative y); glyph positions are pen points on the baseline.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

namespace vk {

struct PositionedGlyph {
    uint32_t GlyphId = 0;
    Vector2 Position;
    int Character = 0;  // visible character index this glyph starts
};

// Glyphs of one font, size, style and colour, left to right on the screen.
struct GlyphRun {
    FontId Font = NoFont;
    float Size = 0;
    bool Bold = false;
    bool Italic = false;
    Color TextColor;
    bool RightToLeft = false;
    std::vector<PositionedGlyph> Glyphs;
};

struct TextLine {
    int FirstCharacter = 0;  // visible character index, logical order
    int CharacterCount = 0;  // including trailing spaces and the newline that ends it
    float Baseline = 0;      // y of the baseline
    float Ascender = 0;      // y of the line's top
    float Descender = 0;     // y of the line's bottom
    float Left = 0;          // x where the line's visible content starts
    float Width = 0;         // visible content width, trailing spaces left out
    std::vector<GlyphRun> Runs;
};

struct CharacterBox {
    char32_t Character = 0;
    int SourceIndex = 0;  // code point index in the markup
    int Line = 0;
    Vector2 BottomLeft;
    Vector2 TopRight;
    float Baseline = 0;
    float Ascender = 0;    // y of the character's font ascender at its size
    float Descender = 0;   // y of its descender
    bool Visible = false;  // false for spaces and line ends
};

struct TextLayoutResult {
    std::u32string VisibleText;
    std::vector<TextLine> Lines;
    std::vector<CharacterBox> Characters;  // by visible character index
    std::vector<LinkRange> Links;
    Vector2 Size;              // widest line and the height of all lines
    float FontSize = 0;        // after auto-sizing
    bool Fits = true;          // within the box (height, and no word broken inside)
    bool RightToLeft = false;  // the first paragraph's direction
};

}  // namespace vk
