#pragma once
// Greys the picture by `_grayValue` (0 leaves it, 1 is fully grey); keeps the enabled flag its data gives.

#include "engine/reflect/Reflectable.h"
#include "shell/effects/BasePostProcessingEffect.h"

namespace vk {

class GrayEffect : public BasePostProcessingEffect {
    VK_REFLECTABLE;

public:
    void Load() override;
    void ChangeGrayValue(float value);
    float GrayValue() const { return _grayValue; }

    float _grayValue = 0;
};

class GrayPostProcessingEffect : public GrayEffect {};

}  // namespace vk
