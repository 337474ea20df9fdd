#pragma once
// The inspector poisoned by a drink: the day's rules go wrong from the next entrant on, the screen blurs,
// the gun is taken from him and the moment's conversation plays. Disabled, it undoes all of it.

#include "booth/Weapon.h"
#include "core/BaseEffect.h"
#include "desk/DailyRegulationSystem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "story/RandomConversationTrigger.h"

namespace vk {

class PlayerPoisonedResponse : public Component {
    VK_REFLECTABLE;

public:
    void OnPlayerPoisoned();

    Ref<BaseEffect> _poisonedEffect;
    Ref<BaseConversationTrigger> _conversationTrigger;
    Ref<Weapon> _weapon;
    // Unset: the rules of the day script being played.
    Ref<DailyRegulationSystem> _regulationSystem;

protected:
    void OnDisable() override;

private:
    DailyRegulationSystem* Rules() const;
};

}  // namespace vk
