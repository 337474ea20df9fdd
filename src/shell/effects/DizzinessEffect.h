#pragma once
// The swaying picture: two four-part vectors (wave speeds and sway in pixels) on the first material.
// `ComplexDizzinessEffect` (with double vision) is the one the story's sequences switch;
// `DizzinessEffect` and the effect test scene's kinds behave alike.

#include "engine/math/Vector4.h"
#include "engine/reflect/Reflectable.h"
#include "shell/effects/BasePostProcessingEffect.h"

namespace vk {

class DizzinessEffectBase : public BasePostProcessingEffect {
    VK_REFLECTABLE;

public:
    void Load() override;
    void ChangeSpeed(float x, float y, float z, float w);
    void ChangeDisplacement(float x, float y, float z, float w);
    // Kept for the effect test scene's second script; the effect sways by itself while enabled.
    void Dizziness() {}

    Vector4 _speed{2, 2.4f, 1, 0.9f};
    Vector4 _displacement{10, 30, 10, 20};
};

class ComplexDizzinessEffect : public DizzinessEffectBase {};
class ComplexDizzinessPostProcessingEffect : public ComplexDizzinessEffect {};
class DizzinessEffect : public DizzinessEffectBase {};
class DizzinessPostProcessingEffect : public DizzinessEffect {};

}  // namespace vk
