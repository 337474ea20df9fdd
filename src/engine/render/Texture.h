#pragma once
// Pixels a backend can upload, named by a small id in the draw list. Id 0 is a built-in white pixel, so solid
// quads (placeholders, rect masks, boxes) need no texture of their own.

#include <cstdint>
#include <memory>

#include "engine/render/PixelImage.h"

namespace vk {

using TextureId = std::uint32_t;

struct Texture {
    TextureId id = 0;
    PixelImage image;
};

class TextureRegistry {
public:
    // Keeps the pixels for the run; the id stays valid until the engine resets.
    static TextureId Add(PixelImage image);
    // Null for an unknown id. Id 0 gives the white pixel.
    static const Texture* Find(TextureId id);
};

}  // namespace vk
