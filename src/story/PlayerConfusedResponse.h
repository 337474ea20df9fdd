#pragma once
// The inspector confused by what he has heard: the screen blurs, the declaration panel and the gun are
// taken from him, a soldier comes for the entrant at the window and the day ends after a while, and his
// wife no longer resists her sickness. Disabled (the day's story objects go), it gives the gun back and
// clears the screen; the panel stays as it is.

#include "booth/Weapon.h"
#include "core/BaseEffect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/FamilyMemberType.h"

namespace vk {

class PlayerConfusedResponse : public Component {
    VK_REFLECTABLE;

public:
    void OnPlayerConfused();
    void KillInspectorWife();

    Ref<BaseEffect> _confusedEffect;
    Ref<Weapon> _weapon;
    float _finishAfterSeconds = 0;
    float _soldierComesAfterSeconds = 0;
    // The family member whose health goes: the running story's wife (the family's state lives with the
    // player's assets, so the member is named by its kind).
    FamilyMemberType _wife = FamilyMemberType::Wife;

protected:
    void OnDisable() override;

private:
    Routine FinishDay();
    Routine SoldierComes();
};

}  // namespace vk
