/*
 * Plays a timed blink as a full-screen effect: Blink starts a routine that enables the effect,
 * hands the shader its start time, waits for the given number of blinks and disables it again.
 */
#include "shell/effects/BlinkEyeEffect.h"

#include <numbers>

#include "core/RoutineManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ShaderGlobals.h"

namespace vk {

VK_TYPE(BlinkEyeEffect, BasePostProcessingEffect, _blinkSpeed);
VK_TYPE_NO_FIELDS(BlinkEyePostProcessingEffect, BlinkEyeEffect);

void BlinkEyeEffect::Load() {
    // A repeated load finds the materials already made and stops here, so it does not switch off a
    // blink in progress.
    if (!BaseLoad()) return;
    ChangeBlinkSpeed(_blinkSpeed);
    Deactivate();
}

void BlinkEyeEffect::ChangeBlinkSpeed(float speed) {
    _blinkSpeed = speed;
    if (Material* material = FirstMaterial()) material->SetFloat("_Speed", speed);
}

float BlinkEyeEffect::BlinkSeconds(int count) const {
    // One blink lasts 2 pi / speed seconds: 2 blinks at speed 4 take pi, about 3.14 s. The speed
    // must not be 0.
    return 2.0f * static_cast<float>(count) * std::numbers::pi_v<float> / _blinkSpeed;
}

void BlinkEyeEffect::Blink(int count) {
    // A blink asked for while the effect is enabled is dropped, not queued.
    if (IsEnabled()) return;
    RoutineManager::Host().StartRoutine(IEBlink(Ref<BlinkEyeEffect>(this), count));
}

Routine BlinkEyeEffect::IEBlink(Ref<BlinkEyeEffect> self, int count) {
    self->Activate();
    Log::Info("activated");
    if (Material* material = self->FirstMaterial()) {
        material->SetInt("_BlinkFlag", 1);
        material->SetFloat("_InitialTime", ShaderGlobals::Seconds());
    }
    co_await WaitSeconds(self->BlinkSeconds(count));
    // The asset may have gone during the wait, so the reference is tested before it is used again.
    if (!self) co_return;
    self->Deactivate();
    Log::Info("deactivated");
    if (Material* material = self->FirstMaterial()) material->SetInt("_BlinkFlag", 0);
}

}  // namespace vk
