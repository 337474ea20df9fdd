#pragma once
// Shapes one directional run with HarfBuzz over the font library's faces, through a cache keyed by the run's
// text, its surrounding characters (they decide Arabic joining at the run's ends), font, direction, script
// and language. The size is not part of the key: runs are shaped in font units and scaled by the layout.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/text/FontLibrary.h"
#include "engine/text/ShapeCache.h"
#include "engine/text/ShapedRun.h"

namespace vk {

struct ShapeRequest {
    std::u32string_view Text;
    std::u32string_view Before;  // characters just before the run (context only)
    std::u32string_view After;   // characters just after it
    FontId Font = NoFont;
    bool RightToLeft = false;
    uint32_t Script = 0;        // a HarfBuzz script tag; 0 lets HarfBuzz guess
    std::string_view Language;  // BCP 47, e.g. "fa" for Persian forms; empty for none
};

class TextShaper {
public:
    explicit TextShaper(FontLibrary& fonts, size_t cacheCapacity = 4096);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    std::shared_ptr<const ShapedRun> Shape(const ShapeRequest& request);

    FontLibrary& Fonts() { return _fonts; }
    ShapeCache& Cache() { return _cache; }

private:
    FontLibrary& _fonts;
    ShapeCache _cache;
    struct Buffer;
    std::unique_ptr<Buffer> _buffer;  // reused between calls
};

}  // namespace vk
