#pragma once
// Finds font families through fontconfig, keeps their FreeType faces (and a HarfBuzz font over each) for the
// whole run, and picks a fallback font for a character the requested one cannot show. A family that is not
// installed is reported once and replaced by the default family, so text always shows.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/FontSettings.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace vk {

// A face with a style: the index of one loaded face plus whether bold or italic must be faked because the
// family has no such face. -1 means no font at all (nothing installed).
using FontId = int;
constexpr FontId NoFont = -1;

// Vertical metrics in font units, y up (the descender is negative).
struct FontMetrics {
    int UnitsPerEm = 1000;
    int Ascender = 800;
    int Descender = -200;
    int LineHeight = 1000;  // ascender - descender + line gap
    int CapHeight = 700;
};

class FontLibrary {
public:
    explicit FontLibrary(FontSettings settings = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face of `family` in the style asked for; an empty name means the default family. A family that is
    // not installed logs one error and gives the default family.
    FontId Find(std::string_view family, bool bold = false, bool italic = false);

    // The font that shows `character` when `primary` should: `primary` itself when it has the glyph,
    // otherwise the default family when it has it, otherwise the first fallback family that has it,
    // otherwise any installed font that has it, otherwise `primary`.
    FontId FontFor(FontId primary, char32_t character);

    bool HasGlyph(FontId font, char32_t character) const;
    uint32_t GlyphIndex(FontId font, char32_t character) const;
    bool IsValid(FontId font) const;
    const FontMetrics& Metrics(FontId font) const;
    std::string FamilyName(FontId font) const;
    bool SyntheticBold(FontId font) const;
    bool SyntheticItalic(FontId font) const;
    // Fonts that share one face give the same number here (shaping does not depend on faked styles).
    int FaceIndex(FontId font) const;

    // Top and bottom of a glyph's ink in font units, y up; false for a blank glyph.
    bool GlyphInk(FontId font, uint32_t glyphId, int& top, int& bottom) const;

    // For the shaper and the rasterizer; owned by the library.
    hb_font_t* HarfBuzzFont(FontId font) const;
    FT_FaceRec_* FreeTypeFace(FontId font) const;

    const FontSettings& Settings() const { return _settings; }

private:
    FontId FindUncached(std::string_view family, bool bold, bool italic);
    struct Impl;
    FontSettings _settings;
    std::unique_ptr<Impl> _impl;
};

}  // namespace vk
