#pragma once
// One drawn height and weight of a look group.

namespace vk {

struct HeightWeightData {
    int Height = 0;  // centimetres
    int Weight = 0;  // kilograms
};

}  // namespace vk
