/*
 * Turns the step count into pairs of passes over ever smaller pictures, and ramps that count over
 * time. Blur starts the ramp on the persistent routine host; the ramp writes `_iteration`, which
 * Render reads whenever it builds its passes. The effect stays on when the ramp ends.
 */
#include "shell/effects/FastBlurEffect.h"

#include <cmath>

#include "core/RoutineManager.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(FastBlurEffect, BasePostProcessingEffect, _scaleFactor, _initialBlurFactor, _iteration,
        _minWidthTexture);
VK_TYPE_NO_FIELDS(FastBlurPostProcessingEffect, FastBlurEffect);

void FastBlurEffect::Load() {
    if (!BaseLoad()) return;
    Deactivate();
    ShaderGlobals::SetGlobalFloatArray("weights", {std::begin(Weights), std::end(Weights)});
    ShaderGlobals::SetGlobalFloatArray("offsets", {std::begin(Offsets), std::end(Offsets)});
}

void FastBlurEffect::Render(std::vector<PostEffect>& passes) const {
    // A count of 0 adds no passes, so a ramp from 0 begins with a sharp picture.
    if (!IsEnabled() || _iteration <= 0 || Materials().empty()) return;
    const Material& across = *Materials()[0];
    // With a single material, both passes of a step use it.
    const Material& back = Materials().size() > 1 ? *Materials()[1] : across;
    // The screen as it is now, not as it was when the effect loaded.
    const int screenWidth = Screen::width(), screenHeight = Screen::height();
    float factor = _initialBlurFactor;
    // At 1920x1080 with the default settings the steps are 1920x1080, 640x360 and 213x120; the
    // fourth would be 71 wide, so it and the later ones become 100x56, keeping the screen's
    // proportions.
    for (int step = 1; step <= _iteration; ++step) {
        int width = static_cast<int>(static_cast<float>(screenWidth) / factor);
        int height = 0;
        if (width < _minWidthTexture) {
            width = _minWidthTexture;
            height = static_cast<int>(static_cast<float>(screenHeight) / static_cast<float>(screenWidth) *
                                      static_cast<float>(_minWidthTexture));
        } else {
            height = static_cast<int>(static_cast<float>(screenHeight) / factor);
        }
        passes.emplace_back(across, width, height);
        passes.emplace_back(back);
        factor *= _scaleFactor;
    }
}

void FastBlurEffect::Blur(int min, int max, std::function<void()> finishedCallback) {
    RoutineManager& host = RoutineManager::Host();
    // Two ramps at once would both write `_iteration`. The stopped one does not reach its
    // callback.
    host.StopRoutine(_ramp);
    _ramp = host.StartRoutine(IEBlur(Ref<FastBlurEffect>(this), min, max, std::move(finishedCallback)));
}

Routine FastBlurEffect::IEBlur(Ref<FastBlurEffect> self, int min, int max, std::function<void()> finished) {
    self->Activate();
    // Progress per second: 0.75 fills the ramp in about 1.3 seconds, 0.3 in about 3.3.
    const float speed = Random::Range(0.3f, 0.75f);
    for (float t = 0; t < 1; t += Time::DeltaTime() * speed) {
        // From 0 to 10, a `t` of 0.55 gives 5 steps; `t` stays below 1, so the count ends at 9 at
        // most.
        self->_iteration =
            static_cast<int>(std::floor(t * static_cast<float>(max - min) + static_cast<float>(min)));
        co_await NextFrame();
        // The effect may have been destroyed during the frame, and the loop writes to it again.
        if (!self) co_return;
    }
    if (finished) finished();
}

}  // namespace vk
