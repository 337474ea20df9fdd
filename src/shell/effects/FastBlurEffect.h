#pragma once
// A cheap strong blur: `_iteration` steps, each across into a picture `_scaleFactor` times smaller than the
// last (never narrower than `_minWidthTexture` pixels) and back. `Blur(min, max, done)` ramps the step
// count up over one to three seconds. `FastBlurPostProcessingEffect` is the effect test scene's kind.

#include <functional>

#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "shell/effects/BasePostProcessingEffect.h"

namespace vk {

class FastBlurEffect : public BasePostProcessingEffect {
    VK_REFLECTABLE;

public:
    static constexpr float Weights[3] = {0.22702703f, 0.31621623f, 0.07027027f};
    static constexpr float Offsets[3] = {0, 1.3846154f, 3.2307692f};

    void Load() override;
    void Render(std::vector<PostEffect>& passes) const override;
    // Switches the blur on and raises the step count from `min` towards `max` (the last count stays; `max`
    // itself is never reached); a ramp of this effect still running is stopped first.
    void Blur(int min, int max, std::function<void()> finishedCallback = {});
    int Iteration() const { return _iteration; }
    void SetIteration(int iteration) { _iteration = iteration; }

    float _scaleFactor = 3;
    float _initialBlurFactor = 1;
    int _iteration = 8;
    int _minWidthTexture = 100;

private:
    static Routine IEBlur(Ref<FastBlurEffect> self, int min, int max, std::function<void()> finished);

    RoutineHandle _ramp;
};

class FastBlurPostProcessingEffect : public FastBlurEffect {};

}  // namespace vk
