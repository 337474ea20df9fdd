#pragma once
// A frame-rate label kept on the menu: it holds its half-second interval and shows nothing; the testers'
// overlays have their own readouts.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"

namespace vk {

class ShowFPS : public Component {
    VK_REFLECTABLE;

public:
    static constexpr float UpdateInterval = 0.5f;
    float TimeLeft() const { return _timeleft; }

    Ref<UIText> _label;

protected:
    void Start() override { _timeleft = UpdateInterval; }

private:
    float _timeleft = 0;
};

}  // namespace vk
