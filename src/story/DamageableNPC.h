#pragma once
// A figure outside that dies where it stands when hit: one of its death animations, chosen at random.

#include "booth/BaseDamageableNPC.h"
#include "engine/anim/Animator.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class DamageableNPC : public BaseDamageableNPC {
    VK_REFLECTABLE;

public:
    DamageableNPC() = default;
    DamageableNPC(const DamageableNPC&) = default;

    void DoTakeDamage() override;
    // The death without a hit (bound to an animation or a scene event).
    void Die() { DoTakeDamage(); }

protected:
    void Awake() override { _animator = GetComponent<Animator>(); }

private:
    int _dieVariationCount = 2;
    RunTime<Ref<Animator>> _animator;
};

}  // namespace vk
