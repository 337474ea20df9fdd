#pragma once
// A knife thrower of the slide maze: every 2 s a knife flies one unit per 0.05 s in its direction until it
// meets something; the character moving into it loses.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Manage;

class KnifeThrow : public Component {
    VK_REFLECTABLE;

public:
    KnifeThrow() = default;
    KnifeThrow(const KnifeThrow&) = default;

    bool Flying() const { return allowed; }

protected:
    void Update() override;

private:
    Ref<Manage> manage;
    Ref<GameObject> knifeT;
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;

    bool allowed = false;
    double start2 = 0;
    double start = 0;
};

}  // namespace vk
