/*
 * Draws one glyph at a pixel size and copies the result into a bitmap the caller owns. The
 * FreeType face is shared with the font library, and its size and glyph slot are overwritten by
 * each call, so nothing in the slot may be kept. Styles are faked on the outline after loading and
 * before rendering.
 */
#include "engine/text/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace vk {

GlyphBitmap RasterizeGlyph(const FontLibrary& fonts, FontId font, uint32_t glyphId, float pixelSize) {
    GlyphBitmap bitmap;
    FT_Face face = fonts.FreeTypeFace(font);
    // Written as a negated comparison so that NaN is turned away too.
    if (face == nullptr || !(pixelSize > 0.0f) || pixelSize > 4096.0f) return bitmap;
    // FreeType sizes are in 1/64 units, and at 72 dpi a point is a pixel: 30 pixels become 1920.
    auto size26 = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f));
    // The layout places glyphs with unhinted advances, so the outlines are drawn unhinted too.
    if (FT_Set_Char_Size(face, 0, size26, 72, 72) != 0 ||
        FT_Load_Glyph(face, glyphId, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        Log::Warning("Glyph {} of \"{}\" could not be loaded", glyphId, fonts.FamilyName(font));
        return bitmap;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (fonts.SyntheticItalic(font)) {
            // In 16.16 fixed point this adds 0.2 of y to x, so a point 10 pixels above the
            // baseline moves 2 right and the baseline stays put.
            FT_Matrix shear{0x10000, static_cast<FT_Fixed>(0.2 * 0x10000), 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        // The strength grows with the size: 48 pixels is 3072, and 3072 / 24 = 128, or 2 pixels.
        if (fonts.SyntheticBold(font)) FT_Outline_Embolden(&slot->outline, size26 / 24);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
    const FT_Bitmap& source = slot->bitmap;
    // The copy below takes one byte per pixel, which holds for the gray mode only.
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY || source.width == 0 || source.rows == 0) return bitmap;
    bitmap.Width = static_cast<int>(source.width);
    bitmap.Height = static_cast<int>(source.rows);
    bitmap.BearingX = slot->bitmap_left;
    bitmap.BearingY = slot->bitmap_top;
    bitmap.Pixels.resize(static_cast<size_t>(bitmap.Width) * static_cast<size_t>(bitmap.Height));
    for (int row = 0; row < bitmap.Height; ++row) {
        // A negative pitch means the rows are stored bottom-up.
        const unsigned char* line = source.pitch >= 0
                                        ? source.buffer + row * source.pitch
                                        : source.buffer + (bitmap.Height - 1 - row) * -source.pitch;
        // Rows are copied one by one because the source pitch may exceed the width, while Pixels
        // is tightly packed.
        std::memcpy(bitmap.Pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(bitmap.Width), line,
                    static_cast<size_t>(bitmap.Width));
    }
    return bitmap;
}

}  // namespace vk
