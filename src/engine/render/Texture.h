#pragma once
// Pixels a backend can upload, named by a small id in the draw list. Id 0 is a built-in white pixel, so solid
// quads (placeholders, rect masks, boxes) need no texture of their own.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/PixelImage.h"

namespace vk {

using TextureId = std::uint32_t;

struct Texture {
    TextureId id = 0;
    PixelImage image;    // the size always; the pixels once decoded (or when added whole)
    std::string source;  // the PNG the pixels are decoded from on demand; empty: `image` is all there is
};

class TextureRegistry {
public:
    // Keeps the pixels for the run; the id stays valid until the engine resets.
    static TextureId Add(PixelImage image);
    // A PNG of a known size whose pixels are decoded the first time Find is asked for them. A file that no
    // longer decodes then is logged once and gives white pixels of that size.
    static TextureId AddFile(std::string pngPath, int width, int height);
    // Null for an unknown id. Id 0 gives the white pixel. Decodes a file's pixels first when they are not
    // held.
    static const Texture* Find(TextureId id);
    // A backend that holds a copy of the pixels lets the registry's go; Find decodes them again if asked.
    // Pixels added whole stay.
    static void ReleasePixels(TextureId id);
};

}  // namespace vk
