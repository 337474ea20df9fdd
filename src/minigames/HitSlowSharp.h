#pragma once
// A spike trap of the slide maze: when the character comes beside it, its knife jabs out to that side 0.7 s
// later and back 0.4 s after that.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "minigames/TriggerContacts3D.h"

namespace vk {

class Manage;

class HitSlowSharp : public Component {
    VK_REFLECTABLE;

public:
    HitSlowSharp() = default;
    HitSlowSharp(const HitSlowSharp&) = default;

protected:
    void Start() override;
    void Update() override;

private:
    void OnTriggerEnter();

    Ref<Manage> manage;
    Ref<GameObject> slowKnife;
    Ref<GameObject> slowSharp;

    double start = 0;
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool open = false;
    bool knife_right = false;
    bool knife_left = false;
    bool knife_up = false;
    bool knife_down = false;
    TriggerContacts3D _contacts;
};

}  // namespace vk
