/*
 * Turns a run of characters into positioned glyphs and remembers the result. Shape trims the
 * context, builds a key from whatever can change the outcome and returns the cached run on a hit;
 * on a miss it feeds HarfBuzz, copies the glyphs out and stores the new run under the same key.
 * The key string, the joined text and the HarfBuzz buffer live in one Buffer that calls overwrite
 * in turn, so one shaper must not run two Shape calls at once.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>

#include <string>

namespace vk {

namespace {

// How many context characters HarfBuzz looks at on each side.
constexpr size_t ContextLength = 5;

// The variable parts are preceded by their lengths, so the same characters split differently
// between context and run give different keys. The text comes last and needs no length: it is
// whatever remains.
void CacheKey(const ShapeRequest& r, int face, std::u32string_view before, std::u32string_view after,
              std::u32string& key) {
    key.clear();
    key.reserve(r.Text.size() + before.size() + after.size() + r.Language.size() + 8);
    key.push_back(static_cast<char32_t>(face));
    key.push_back(r.RightToLeft ? 1 : 0);
    key.push_back(r.Script);
    key.push_back(static_cast<char32_t>(r.Language.size()));
    for (char c : r.Language) key.push_back(static_cast<unsigned char>(c));
    key.push_back(static_cast<char32_t>(before.size()));
    key.append(before);
    key.push_back(static_cast<char32_t>(after.size()));
    key.append(after);
    key.append(r.Text);
}

}  // namespace

struct TextShaper::Buffer {
    hb_buffer_t* buffer = hb_buffer_create();
    std::u32string key;   // the cache key being looked up
    std::u32string text;  // the run with its context
    ~Buffer() { hb_buffer_destroy(buffer); }
};

TextShaper::TextShaper(FontLibrary& fonts, size_t cacheCapacity)
    : _fonts(fonts), _cache(cacheCapacity), _buffer(std::make_unique<Buffer>()) {}

TextShaper::~TextShaper() = default;

std::shared_ptr<const ShapedRun> TextShaper::Shape(const ShapeRequest& request) {
    std::u32string_view before = request.Before;
    // Keeps the characters nearest the run: of the 9 in "hello wor", substr(4) leaves "o wor".
    // Trimming before the key is built lets runs that differ only in farther context share an
    // entry.
    if (before.size() > ContextLength) before = before.substr(before.size() - ContextLength);
    std::u32string_view after = request.After.substr(0, ContextLength);
    std::u32string& key = _buffer->key;
    CacheKey(request, _fonts.FaceIndex(request.Font), before, after, key);
    if (auto cached = _cache.Find(key)) return cached;

    auto run = std::make_shared<ShapedRun>();
    hb_font_t* font = _fonts.HarfBuzzFont(request.Font);
    if (font != nullptr && !request.Text.empty()) {
        // The context and the run go in as one text with the run marked as the item to shape.
        std::u32string& all = _buffer->text;
        all.clear();
        all.append(before).append(request.Text).append(after);
        hb_buffer_t* buffer = _buffer->buffer;
        // Also resets direction, script and language, so nothing carries over from the previous
        // request.
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(all.data()),
                            static_cast<int>(all.size()), static_cast<unsigned>(before.size()),
                            static_cast<int>(request.Text.size()));
        hb_buffer_set_direction(buffer, request.RightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        if (request.Script != 0) hb_buffer_set_script(buffer, static_cast<hb_script_t>(request.Script));
        if (!request.Language.empty()) {
            hb_buffer_set_language(
                buffer,
                hb_language_from_string(request.Language.data(), static_cast<int>(request.Language.size())));
        }
        // Fills in only properties still unset, so it must follow the setters.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font, buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        run->Glyphs.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph glyph;
            glyph.GlyphId = infos[i].codepoint;
            // HarfBuzz counts clusters from the start of the joined text. With 5 characters of
            // context, cluster 5 becomes 0, the run's first character.
            glyph.Cluster = static_cast<int>(infos[i].cluster) - static_cast<int>(before.size());
            glyph.XAdvance = positions[i].x_advance;
            glyph.XOffset = positions[i].x_offset;
            glyph.YOffset = positions[i].y_offset;
            glyph.UnsafeToBreak =
                (hb_glyph_info_get_glyph_flags(&infos[i]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) != 0;
            run->Glyphs.push_back(glyph);
        }
    }
    // A missing font or empty text stores an empty run too, so callers get a non-null pointer
    // either way.
    _cache.Store(key, run);
    return run;
}

}  // namespace vk
