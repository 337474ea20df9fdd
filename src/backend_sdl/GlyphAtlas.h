#pragma once
// Glyph bitmaps for drawing text, packed on shelves into single-channel GL textures that read as white with
// the glyph's coverage in alpha, so the sprite shader draws them tinted by the run's colour and they batch
// with sprites. A glyph is rasterized once per (font, glyph, pixel size, style); a full page opens another.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/text/FontLibrary.h"

namespace vk {

struct AtlasGlyph {
    unsigned texture = 0;              // 0 for a blank glyph (nothing to draw)
    Vector2 uvTopLeft, uvBottomRight;  // v = 0 is the page's top row
    int width = 0, height = 0;
    int bearingX = 0, bearingY = 0;  // pen point to the bitmap's left column and top row, y up
};

class GlyphAtlas {
public:
    // The largest em size rasterized; bigger text scales this bitmap up so one glyph always fits a page.
    static constexpr int kMaxPixelSize = 256;

    explicit GlyphAtlas(int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Needs the GL context current. `pixelSize` is clamped to 1..kMaxPixelSize.
    const AtlasGlyph& Get(const FontLibrary& fonts, FontId font, std::uint32_t glyphId, int pixelSize,
                          bool bold, bool italic);
    // Forgets every glyph and page (the font library was replaced, so font ids mean other faces).
    void Clear();

    std::size_t glyphCount() const { return _glyphs.size(); }
    std::size_t pageCount() const { return _pages.size(); }
    int pageSize() const { return _pageSize; }

private:
    struct Page {
        unsigned texture = 0;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    // Finds room for a w x h block; false only when even a fresh page cannot hold it.
    bool Place(int w, int h, std::size_t& page, int& x, int& y);
    void OpenPage();

    int _pageSize;
    std::vector<Page> _pages;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
};

}  // namespace vk
