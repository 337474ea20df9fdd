#pragma once
// A figure the player's weapon can hit: queue walkers, the story character, terrorists, the booth gunman. The
// first hit kills it and reports it once on its hit-damage channel (with the figure's own object as sender
// and payload); later hits do nothing.

#include "core/GameEventChannels.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BaseDamageableNPC : public Component {
    VK_REFLECTABLE;

public:
    BaseDamageableNPC() = default;
    BaseDamageableNPC(const BaseDamageableNPC&) = default;

    bool IsDead() const { return _isDead; }
    void TakeDamage();
    // Dead without the player's hand in it (run over by a car): no hit is reported.
    void MarkDead() { _isDead = true; }
    // The figure's own answer to its death (its death animation); also played without a hit by explosions.
    virtual void DoTakeDamage() = 0;

protected:
    void OnEnable() override { _isDead = false; }

private:
    Ref<ObjectGameEvent> _hitDamageEvent;
    RunTime<bool> _isDead;
};

}  // namespace vk
