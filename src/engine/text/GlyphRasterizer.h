#pragma once
// Turns one shaped glyph into an 8-bit coverage bitmap through FreeType, for the renderer's glyph atlas.
// Faked bold and italic (for families without such faces) are applied here, so the atlas key is (font, glyph,
// size).

#include <cstdint>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace vk {

struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    // From the pen position on the baseline to the bitmap's left column and top row (y up).
    int BearingX = 0;
    int BearingY = 0;
    std::vector<uint8_t> Pixels;  // Width * Height coverage values, top row first
};

// An empty bitmap (no pixels) for a blank glyph such as a space, or when the font or glyph is unusable.
GlyphBitmap RasterizeGlyph(const FontLibrary& fonts, FontId font, uint32_t glyphId, float pixelSize);

}  // namespace vk
