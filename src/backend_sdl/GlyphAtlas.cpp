/*
 * Rasterizes glyphs on first request and packs their bitmaps into GL textures, handing back where
 * each one lies. Get looks a glyph up by a packed key; on a miss it rasterizes, has Place reserve
 * a block on the last page, uploads the pixels and fills in the cached entry. Place moves to the
 * next shelf, or calls OpenPage, as space runs out. Uploads, new pages and the release of old ones
 * are GL calls, so the context must be current for them.
 */
#include "backend_sdl/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/text/GlyphRasterizer.h"

namespace vk {
namespace {

constexpr int kPadding = 1;  // empty texels between glyphs, so linear filtering never reads a neighbour

// Font takes bits 44 to 63, glyph 20 to 43, size 2 to 19, bold bit 1 and italic bit 0, so no field
// overlaps another. Size 16 in bold adds 64 + 2.
std::uint64_t KeyOf(FontId font, std::uint32_t glyphId, int pixelSize, bool bold, bool italic) {
    // Font ids and sizes are small; glyph ids fit 24 bits in every font we ship (a font has at most 65535).
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(font) & 0xFFFFF) << 44) |
           (static_cast<std::uint64_t>(glyphId & 0xFFFFFF) << 20) |
           (static_cast<std::uint64_t>(pixelSize & 0x3FFFF) << 2) | (bold ? 2u : 0u) | (italic ? 1u : 0u);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(std::max(pageSize, kMaxPixelSize * 2)) {}

GlyphAtlas::~GlyphAtlas() {
    Clear();
}

void GlyphAtlas::Clear() {
    for (Page& p : _pages) glDeleteTextures(1, &p.texture);
    _pages.clear();
    _glyphs.clear();
}

void GlyphAtlas::OpenPage() {
    Page& p = _pages.emplace_back();
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    // Gaps between glyphs are never written later, so they must start at zero coverage or
    // filtering would blend undefined texels into glyph edges.
    std::vector<std::uint8_t> zeros(static_cast<std::size_t>(_pageSize) *
                                    static_cast<std::size_t>(_pageSize));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _pageSize, _pageSize, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampled as (1, 1, 1, coverage): the sprite shader's tint gives the colour.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}

bool GlyphAtlas::Place(int w, int h, std::size_t& page, int& x, int& y) {
    if (w > _pageSize || h > _pageSize) return false;
    if (_pages.empty()) OpenPage();
    Page* p = &_pages.back();
    if (p->cursorX + w > _pageSize) {  // next shelf
        p->shelfY += p->shelfHeight;
        p->shelfHeight = 0;
        p->cursorX = 0;
    }
    // Only the last page is tried; room left on earlier ones is not revisited. With a 1024 page
    // and a shelf at 1000, a block 30 high would end at 1030, so it goes to (0, 0) of a new page.
    if (p->shelfY + h > _pageSize) {
        OpenPage();
        p = &_pages.back();
    }
    page = _pages.size() - 1;
    x = p->cursorX;
    y = p->shelfY;
    p->cursorX += w;
    p->shelfHeight = std::max(p->shelfHeight, h);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(const FontLibrary& fonts, FontId font, std::uint32_t glyphId, int pixelSize,
                                  bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::uint64_t key = KeyOf(font, glyphId, pixelSize, bold, italic);
    auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;

    // The entry is inserted before rasterizing, so a blank or oversized glyph is remembered too,
    // with texture 0, and not tried again. The reference survives rehashing of the map but not
    // Clear.
    AtlasGlyph& g = _glyphs[key];
    GlyphBitmap bmp = RasterizeGlyph(fonts, font, glyphId, static_cast<float>(pixelSize));
    if (bmp.Pixels.empty()) return g;  // a space, or an unusable glyph: drawn as nothing
    std::size_t page = 0;
    int x = 0, y = 0;
    if (!Place(bmp.Width + kPadding, bmp.Height + kPadding, page, x, y)) {
        Log::Warning("Glyph {} at {} px is larger than a glyph atlas page; not drawn", glyphId, pixelSize);
        return g;
    }
    glBindTexture(GL_TEXTURE_2D, _pages[page].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bmp.Width, bmp.Height, GL_RED, GL_UNSIGNED_BYTE,
                    bmp.Pixels.data());
    float s = static_cast<float>(_pageSize);
    g.texture = _pages[page].texture;
    g.uvTopLeft = {static_cast<float>(x) / s, static_cast<float>(y) / s};
    g.uvBottomRight = {static_cast<float>(x + bmp.Width) / s, static_cast<float>(y + bmp.Height) / s};
    g.width = bmp.Width;
    g.height = bmp.Height;
    g.bearingX = bmp.BearingX;
    g.bearingY = bmp.BearingY;
    return g;
}

}  // namespace vk
