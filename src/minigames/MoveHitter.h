#pragma once
// A hitter that sweeps left through the slide maze, one unit every `speed` seconds once any key was pressed,
// with two longer jumps on its way; touching the character loses.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "minigames/TriggerContacts3D.h"

namespace vk {

class MoveHitter : public Component {
    VK_REFLECTABLE;

public:
    MoveHitter() = default;
    MoveHitter(const MoveHitter&) = default;

    int Counter() const { return counter; }

protected:
    void Update() override;

private:
    float speed = 0.2f;

    double start = 1;
    bool go = false;
    int counter = 0;
    TriggerContacts3D _contacts;
};

}  // namespace vk
