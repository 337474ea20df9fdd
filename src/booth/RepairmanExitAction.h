#pragma once
// The repairman's exit. Approved after the player rightly declared his discrepancy, he repairs the booth
// before he goes: the animator's "Repair" trigger plays his work, whose events call OnRepaired (the
// repaired channel) and OnWorkFinished (the exit goes on). In every other case he goes at once. Should the
// clip never call OnWorkFinished, he goes on once the clip's length has passed.

#include <functional>

#include "booth/ExitAction.h"
#include "core/GameEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class RepairmanExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    struct RepairmanAnimatorParams {
        static constexpr const char* Repair = "Repair";
    };

    RepairmanExitAction() = default;
    RepairmanExitAction(const RepairmanExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;
    // The clip's events: the moment of the repair, and the end of the work.
    void OnRepaired();
    void OnWorkFinished();

    // Whether the repair is playing (the completion is still owed).
    bool IsRepairing() const { return static_cast<bool>(_completedCallback); }

private:
    Routine IEFinishWorkAfter(float seconds);
    // How long the repair takes by the animator's clip (its "Repair" state, else the state it is in).
    float WorkSeconds() const;

    Ref<Animator> _animator;
    Ref<GameEvent> _repairedEvent;

    RunTime<std::function<void()>> _completedCallback;
    RunTime<RoutineHandle> _fallback;
};

}  // namespace vk
