#pragma once
// What a label asks the text layout for: the markup, the font, the box and how to place the text in it.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vk {

enum class TextDirection { Auto, LeftToRight, RightToLeft };

enum class HorizontalAlignment { Left, Center, Right, Justified };

// Top, Middle and Bottom place the block of lines; Baseline puts the first baseline on the box's middle,
// Capline the middle of the first line's capitals, Midline the middle of the glyphs' ink.
enum class VerticalAlignment { Top, Middle, Bottom, Baseline, Midline, Capline };

struct TextLayoutRequest {
    std::string Text;  // UTF-8, with rich-text tags when RichText is set
    bool RichText = true;
    std::string FontFamily;  // empty: the default family of the font settings
    float FontSize = 36;     // pixels per em
    bool Bold = false;
    bool Italic = false;
    Color TextColor = Color::White();
    // Box size in pixels; a width of 0 or less never wraps, a height of 0 or less never overflows.
    Vector2 BoxSize{0, 0};
    bool WordWrap = true;
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    TextDirection Direction = TextDirection::Auto;
    // BCP 47 language for shaping ("fa" picks Persian letter and digit forms, "ar" Arabic); empty for none.
    std::string Language;
    float LineSpacing = 0;  // extra space between lines, in ems of the font size
    // Auto-size: the largest size in [MinFontSize, MaxFontSize] at which the text fits the box.
    bool AutoSize = false;
    float MinFontSize = 10;
    float MaxFontSize = 72;

    bool operator==(const TextLayoutRequest&) const = default;
};

}  // namespace vk
