#pragma once
// The part of a layout that does not depend on the font size: the visible text and its styles, paragraphs
// with their bidi levels, and directional runs of one font, script and size style, each shaped. Auto-size
// lays the same prepared text out at many sizes.

#include <memory>
#include <string>
#include <vector>

#include "engine/text/BidiParagraph.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/ShapedRun.h"
#include "engine/text/TextLayoutRequest.h"

namespace vk {

class TextShaper;

struct TextItem {
    int Start = 0;  // visible character range
    int End = 0;
    FontId Font = NoFont;
    uint8_t Level = 0;
    uint32_t Script = 0;
    int Style = 0;  // a style of the run's characters (they share font and size)
    std::shared_ptr<const ShapedRun> Shaped;
    bool RightToLeft() const { return (Level & 1) != 0; }
};

struct TextParagraph {
    int Start = 0;  // its characters, the newline after it left out
    int End = 0;
    BidiParagraph Bidi;
    std::vector<TextItem> Items;
};

struct PreparedText {
    RichText Rich;
    FontId Primary = NoFont;              // the request's font: line metrics come from it
    std::vector<FontId> Fonts;            // per visible character, after fallback
    std::vector<uint32_t> Scripts;        // per visible character, neighbours' script for common characters
    std::vector<uint8_t> ClusterStart;    // a shaped cluster begins at this character
    std::vector<uint8_t> UnsafeBefore;    // cutting just before this character needs shaping again
    std::vector<int32_t> ClusterAdvance;  // at a cluster start: the cluster's advance in font units
    std::vector<TextParagraph> Paragraphs;
    std::string Language;
    // Working room kept between layouts.
    std::u32string Markup;
    std::vector<FontId> StyleFonts;
};

// Fills `t`, keeping the room of its lists (a layout object prepares every text into the same one); the
// paragraphs' levels come through `bidi`.
void PrepareText(const TextLayoutRequest& request, TextShaper& shaper, BidiCache& bidi, PreparedText& t);

}  // namespace vk
