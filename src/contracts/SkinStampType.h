#pragma once
// The look of the booth's stamp, chosen among the booth skins.

namespace vk {

enum class SkinStampType : int {
    Default = 0,
    Lux = 1,
    Japanese = 2,
    Chr_01 = 3,
    Chr_02 = 4,
    Chr_03 = 5,
    Chr_04 = 6
};

}  // namespace vk
