#pragma once
// A step controller of the slide maze: the arrows move its object within a box; traps lose, the exit wins.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "minigames/TriggerContacts3D.h"

namespace vk {

class Move_h : public Component {
    VK_REFLECTABLE;

public:
    Move_h() = default;
    Move_h(const Move_h&) = default;

protected:
    void Update() override;

private:
    TriggerContacts3D _contacts;
};

}  // namespace vk
