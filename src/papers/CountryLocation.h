#pragma once
// A country's place on the reference-book map; passports are found by it.

namespace vk {

enum class CountryLocation : int {
    None = -1,
    BottomLeft = 0,
    TopLeft = 1,
    BottomMiddle = 2,
    TopMiddle = 3,
    BottomRight = 4,
    TopRight = 5,
};

}  // namespace vk
