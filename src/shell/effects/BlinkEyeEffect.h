#pragma once
// Eyelids that close and open over the picture: `Blink(count)` plays whole blinks, one per 2 pi / speed
// seconds, on the persistent routine host, and switches the effect off after the last one.
// `BlinkEyePostProcessingEffect` is the same effect as the effect test scene's kind.

#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "shell/effects/BasePostProcessingEffect.h"

namespace vk {

class BlinkEyeEffect : public BasePostProcessingEffect {
    VK_REFLECTABLE;

public:
    void Load() override;
    void ChangeBlinkSpeed(float speed);
    // Nothing while a blink (or anything else) keeps the effect on.
    void Blink(int count);
    float BlinkSpeed() const { return _blinkSpeed; }
    // Seconds that `count` blinks last.
    float BlinkSeconds(int count) const;

    float _blinkSpeed = 15;

private:
    static Routine IEBlink(Ref<BlinkEyeEffect> self, int count);
};

class BlinkEyePostProcessingEffect : public BlinkEyeEffect {};

}  // namespace vk
