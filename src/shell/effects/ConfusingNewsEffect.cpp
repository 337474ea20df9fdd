/*
 * Plays a timed sequence on the main camera's effects: wait `_delayTime`, switch the eyelids on,
 * bring in the blur and the sway behind them, then take the eyelids off. Activate starts it from
 * the beginning, and Deactivate stops it and removes the blur and the sway. Both work through the
 * controller found in OnEnable, which Activate looks for again if it is still missing.
 */
#include "shell/effects/ConfusingNewsEffect.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "shell/effects/BlinkEyeEffect.h"
#include "shell/effects/DizzinessEffect.h"
#include "shell/effects/FastBlurEffect.h"
#include "shell/effects/PostProcessingController.h"

namespace vk {

VK_TYPE(ConfusingNewsEffect, BaseEffect, _delayTime);
VK_TYPE_NO_FIELDS(PoisonousJuiceEffect, ConfusingNewsEffect);

namespace {

PostProcessingController* MainCameraEffects() {
    Camera* camera = Camera::main();
    return camera ? camera->GetComponent<PostProcessingController>() : nullptr;
}

}  // namespace

void ConfusingNewsEffect::OnEnable() {
    _postProcessingController = MainCameraEffects();
}

void ConfusingNewsEffect::Activate() {
    // A moment placed before the booth's camera was made finds its effects when it strikes.
    if (!_postProcessingController) _postProcessingController = MainCameraEffects();
    // Having no controller is only logged: the sequence still starts, waits out its delay and ends
    // without touching the picture.
    if (!_postProcessingController)
        Log::Error("[{}] '{}': the main camera has no screen effects", "ConfusingNewsEffect",
                   gameObject().DebugName());
    SetIsEnabled(true);
    // A second Activate restarts the delay instead of letting two sequences overlap.
    StopRoutine(_sequence);
    _sequence = StartRoutine(ApplyEffectRoutine());
}

void ConfusingNewsEffect::Deactivate() {
    SetIsEnabled(false);
    StopRoutine(_sequence);
    if (PostProcessingController* controller = _postProcessingController.Get()) {
        if (auto* sway = controller->GetFirstEffect<ComplexDizzinessEffect>()) sway->Deactivate();
        if (auto* blur = controller->GetFirstEffect<FastBlurEffect>()) blur->Deactivate();
    }
}

Routine ConfusingNewsEffect::ApplyEffectRoutine() {
    co_await WaitSeconds(_delayTime);
    if (PostProcessingController* controller = _postProcessingController.Get())
        co_await ApplyBlinkEffectRoutine(*controller);
}

Routine ConfusingNewsEffect::ApplyBlinkEffectRoutine(PostProcessingController& controller) {
    // The eyelids are switched directly rather than through Blink(count), so this routine's own
    // waits decide how long they stay on.
    auto* blink = controller.GetFirstEffect<BlinkEyeEffect>();
    if (blink) blink->Activate();
    co_await WaitSeconds(EyesClosingSeconds);
    EyesClosed(controller);
    // With a `_delayTime` of 2, the blur and the sway begin at 2.25 seconds and the eyelids go at
    // 2.5.
    co_await WaitSeconds(EyesOpeningSeconds);
    if (blink) blink->Deactivate();
}

void ConfusingNewsEffect::EyesClosed(PostProcessingController& controller) {
    if (auto* blur = controller.GetFirstEffect<FastBlurEffect>()) blur->Activate();
    if (auto* sway = controller.GetFirstEffect<ComplexDizzinessEffect>()) sway->Activate();
}

}  // namespace vk
