#pragma once
// Lays out a label: rich-text tags, bidirectional order (FriBidi), shaping (HarfBuzz, cached), line breaking
// at the box width, alignment and auto-size. Works without a window; the renderer draws the result from a
// glyph atlas.

#include <cstddef>
#include <memory>

#include "engine/text/BidiParagraph.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayoutRequest.h"
#include "engine/text/TextLayoutResult.h"
#include "engine/text/TextShaper.h"

namespace vk {

class TextLayout {
public:
    explicit TextLayout(FontLibrary& fonts, size_t cacheCapacity = 4096);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    TextLayoutResult Layout(const TextLayoutRequest& request);

    FontLibrary& Fonts() { return _shaper.Fonts(); }
    ShapeCache& Cache() { return _shaper.Cache(); }
    // Empties the shaped runs and the paragraphs' levels kept from earlier layouts.
    void ClearCaches();

    struct Scratch;

private:
    TextShaper _shaper;
    BidiCache _bidi;
    std::unique_ptr<Scratch> _scratch;  // the lists of the last layout, kept for their room
};

}  // namespace vk
