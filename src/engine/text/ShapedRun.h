#pragma once
// One directional run as HarfBuzz shaped it: glyphs in visual order with font-unit advances and offsets.
// Shaping is done at font-unit scale, so the same run serves every font size (positions scale by size / units
// per em).

#include <cstdint>
#include <vector>

namespace vk {

struct ShapedGlyph {
    uint32_t GlyphId = 0;
    int Cluster = 0;  // index, in the run's text, of the first character this glyph belongs to
    int32_t XAdvance = 0;
    int32_t XOffset = 0;
    int32_t YOffset = 0;
    bool UnsafeToBreak = false;  // cutting the run just before this glyph's cluster changes the shapes
};

struct ShapedRun {
    std::vector<ShapedGlyph> Glyphs;
};

}  // namespace vk
