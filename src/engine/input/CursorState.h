#pragma once
// The pointer's picture. The game only sets it; a windowed front end shows it. Empty pixels and an empty name
// mean the system's default arrow.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace vk {

struct CursorImage {
    std::string name;                // the texture's resource id, for logs and for front ends that load it
    int width = 0, height = 0;       // size of `rgba` in pixels
    std::vector<std::uint8_t> rgba;  // optional decoded picture, 4 bytes a pixel, rows top to bottom
    bool IsDefault() const { return name.empty() && rgba.empty(); }
};

struct CursorState {
    CursorImage image;
    Vector2 hotSpot;            // pixels from the picture's top-left corner
    std::uint64_t version = 0;  // grows with every change, so a front end applies each change once
};

}  // namespace vk
