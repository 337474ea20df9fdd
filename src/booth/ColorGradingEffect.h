#pragma once
// The darkened look of the booth with its lamps off: a colour-grading pass over the camera's picture while
// the component is enabled. It sits on the camera's object; the booth's lighting switches it.

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/PostEffect.h"

namespace vk {

class ColorGradingEffect : public Component, public PostEffectSource {
    VK_REFLECTABLE;

public:
    ColorGradingEffect() = default;
    ColorGradingEffect(const ColorGradingEffect&) = default;

    void CollectPostEffects(std::vector<PostEffect>& out) const override;

    float _saturation = 0.55f;
    float _contrast = 1.1f;
    float _brightness = -0.3f;
    Color _tint{0.62f, 0.68f, 0.9f, 1};
};

}  // namespace vk
