#pragma once
// The part kinds of a face designed in the face designer.

namespace vk {

enum class YSCharPartType : int {
    Face = 0,
    Hair = 1,
    Beard = 2,
    Hat = 3,
    Glasses = 4,
    Other1 = 5,
    Cloth = 6,
    Other2 = 7,
    Other3 = 8,
    Special = 100,
};

}  // namespace vk
