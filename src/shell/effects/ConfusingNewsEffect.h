#pragma once
// The inspector struck (confused by the news, poisoned by a drink): after `_delayTime` seconds the eyes
// blink shut, and the picture is left blurred and swaying until the moment is switched off.
// `PoisonousJuiceEffect` plays the same sequence for the poisoning.

#include "core/BaseEffect.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class PostProcessingController;

class ConfusingNewsEffect : public BaseEffect {
    VK_REFLECTABLE;

public:
    static constexpr float EyesClosingSeconds = 0.25f;
    static constexpr float EyesOpeningSeconds = 0.25f;

    void Activate() override;
    void Deactivate() override;

    float _delayTime = 0;

protected:
    void OnEnable() override;

private:
    Routine ApplyEffectRoutine();
    Routine ApplyBlinkEffectRoutine(PostProcessingController& controller);
    // The eyes are shut: the blur and the sway come on behind them.
    void EyesClosed(PostProcessingController& controller);

    RunTime<Ref<PostProcessingController>> _postProcessingController;
    RunTime<RoutineHandle> _sequence;
};

class PoisonousJuiceEffect : public ConfusingNewsEffect {};

}  // namespace vk
