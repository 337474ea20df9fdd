/*
 * Drives a blur and a blink in turn, for as long as the routine lives. The blur reports its end
 * through a callback that sets `_blurFinished`, while the end of a blink is seen from its enabled
 * flag going off.
 */
#include "shell/effects/EffectTest.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/effects/BlinkEyeEffect.h"
#include "shell/effects/DizzinessEffect.h"
#include "shell/effects/FastBlurEffect.h"
#include "shell/effects/PostProcessingController.h"

namespace vk {

VK_TYPE(EffectTest, Component, _controller);
VK_TYPE(EffectTest1, Component, _controller);

void EffectTest::Start() {
    StartRoutine(Loop());
}

Routine EffectTest::Loop() {
    PostProcessingController* controller = _controller.Get();
    auto* blink = controller ? controller->GetFirstEffect<BlinkEyePostProcessingEffect>() : nullptr;
    auto* blur = controller ? controller->GetFirstEffect<FastBlurPostProcessingEffect>() : nullptr;
    if (!blink || !blur) {
        Log::Error("[EffectTest] '{}' needs a controller with a blink and a blur of the test kinds",
                   gameObject().DebugName());
        co_return;
    }
    // The ramp runs on the persistent routine host and can outlive this component, so the callback
    // holds a Ref and checks it.
    Ref<EffectTest> self(this);
    auto finished = [self] {
        if (EffectTest* test = self.Get()) test->OnBlurFinished();
    };
    blur->Blur(0, 10, finished);
    for (;;) {
        co_await WaitUntil([this] { return _blurFinished; });
        // Cleared before the next ramp starts; a ramp that ends during the pause below sets it
        // again, and the next wait then passes at once.
        _blurFinished = false;
        // The upper bound of the whole-number Range is excluded: one or two blinks.
        blink->Blink(Random::Range(1, 3));
        co_await WaitWhile([blink] { return blink->IsEnabled(); });
        blur->Blur(Random::Range(2, 7), Random::Range(6, 10), finished);
        co_await WaitSeconds(Random::Range(1.0f, 3.0f));
    }
}

void EffectTest1::Start() {
    PostProcessingController* controller = _controller.Get();
    if (auto* sway = controller ? controller->GetFirstEffect<DizzinessPostProcessingEffect>() : nullptr)
        sway->Dizziness();
}

}  // namespace vk
