/*
 * Turns a sprite's pixel rect into texture coordinates and answers a request to destroy it with a
 * warning.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"

namespace vk {

// The bottom edge has the larger v: y 10 and height 20 in a 100-pixel texture give 0.3 here and
// 0.1 in uvMax.
Vector2 Sprite::uvMin() const {
    return {rect.x / static_cast<float>(textureWidth),
            (rect.y + rect.height) / static_cast<float>(textureHeight)};
}

Vector2 Sprite::uvMax() const {
    return {(rect.x + rect.width) / static_cast<float>(textureWidth),
            rect.y / static_cast<float>(textureHeight)};
}

void Sprite::DestroyObject(bool) {
    Log::Warning("Sprite \"{}\" belongs to its atlas and is not destroyed", name());
}

}  // namespace vk
