#pragma once
// The interrogation room's overlay for testers: the frame rate alone; hidden outside test mode.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "shell/FrameRateCounter.h"

namespace vk {

class TestModeRoom2UI : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* FPSString = "FPS: ";

protected:
    void OnEnable() override;
    void Update() override;

private:
    Ref<Component> _fpsText;
    Ref<GameObject> _showButton;
    Ref<GameObject> _hideButton;
    Ref<GameObject> _panel;
    FrameRateCounter _counter;
};

}  // namespace vk
