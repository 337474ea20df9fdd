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
    PixelImage image;    // the size always; the pixels unless a backend let them go
    std::string source;  // the PNG the pixels can be decoded from again; empty: `image` is all there is
};

class TextureRegistry {
public:
    // Keeps the pixels for the run; the id stays valid until the engine resets.
    static TextureId Add(PixelImage image);
    // Pixels decoded from a PNG, which can be decoded again once they were let go. A file that no longer
    // decodes by then (or changed size) is logged once and gives white pixels of the size.
    static TextureId AddFile(PixelImage decoded, std::string pngPath);
    // Null for an unknown id. Id 0 gives the white pixel. Decodes a file's pixels again when they were let
    // go.
    static const Texture* Find(TextureId id);
    // A backend that holds a copy of a file's pixels lets the registry's go (pixels added whole stay).
    static void ReleasePixels(TextureId id);
};

}  // namespace vk
