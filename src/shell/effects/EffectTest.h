#pragma once
// The screen-effect test scene's driver: blur up, then for ever a blink of one or two, a new blur ramp
// and a pause of one to three seconds. `EffectTest1` only touches the sway.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class PostProcessingController;

class EffectTest : public Component {
    VK_REFLECTABLE;

public:
    void OnBlurFinished() { _blurFinished = true; }

    Ref<PostProcessingController> _controller;

protected:
    void Start() override;

private:
    Routine Loop();
    bool _blurFinished = false;
};

class EffectTest1 : public Component {
    VK_REFLECTABLE;

public:
    Ref<PostProcessingController> _controller;

protected:
    void Start() override;
};

}  // namespace vk
