#pragma once
// FriBidi's embedding levels for one paragraph (no newlines inside): odd levels read right to left.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/TextLayoutRequest.h"

namespace vk {

struct BidiParagraph {
    std::vector<uint8_t> Levels;  // one per character
    bool RightToLeft = false;     // the paragraph's own direction (resolved from its text for Auto)
    uint8_t BaseLevel() const { return RightToLeft ? 1 : 0; }
};

BidiParagraph ResolveBidi(std::u32string_view paragraph, TextDirection direction);

}  // namespace vk
