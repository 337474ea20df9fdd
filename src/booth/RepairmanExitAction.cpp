/*
 * Decides whether an exit first plays a repair, and holds the exit's completion callback until
 * that work is over. Act stores the callback, then either triggers the animation and starts a
 * fallback timer or calls OnWorkFinished at once. The clip's end event and the timer both arrive
 * at OnWorkFinished, and whichever comes first releases the callback.
 */
#include "booth/RepairmanExitAction.h"

#include <utility>

#include "booth/BaseEntrantController.h"
#include "booth/EntrantVerificationInteraction.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RepairmanExitAction, ExitAction, _animator, _repairedEvent);
VK_METHODS(RepairmanExitAction, OnRepaired, OnWorkFinished);

namespace {
// A little beyond the clip, so its own end event comes first when there is one.
constexpr float kFallbackGraceSeconds = 0.5f;
}  // namespace

void RepairmanExitAction::Act(GameObject* sender, std::function<void()> completedCallback) {
    _completedCallback = std::move(completedCallback);
    const BaseEntrantController* controller =
        sender ? sender->GetComponentInChildren<BaseEntrantController>() : nullptr;
    const EntrantVerificationInteraction* check =
        controller ? controller->FindInteraction<EntrantVerificationInteraction>() : nullptr;
    // His flaw was rightly declared, and the player let him in all the same: he mends the booth first.
    const bool repairs = check && check->EntrantState == EntrantState::DiscrepancyDetected &&
                         controller->VerificationType == 0;
    Animator* animator = _animator.Get();
    if (repairs && animator) {
        animator->SetEnabled(true);
        animator->SetTrigger(RepairmanAnimatorParams::Repair);
        // A timer left from an earlier Act would otherwise end this repair too soon.
        if (_fallback) StopRoutine(_fallback);
        _fallback = StartRoutine(IEFinishWorkAfter(WorkSeconds() + kFallbackGraceSeconds));
        return;
    }
    if (repairs) Log::Error("The repairman '{}' has no animator to repair with", gameObject().name());
    OnWorkFinished();
}

void RepairmanExitAction::OnRepaired() {
    if (GameEvent* repaired = _repairedEvent.Get()) repaired->Raise();
}

// Stops the timer before completing, so it can't fire for work already reported.
void RepairmanExitAction::OnWorkFinished() {
    if (_fallback) {
        StopRoutine(_fallback);
        _fallback = {};
    }
    std::function<void()>& held = _completedCallback;
    // The callback is emptied before it is called, so a second end event finds nothing to run, and
    // a new Act started from inside the callback keeps the one it stores.
    if (auto completed = std::exchange(held, nullptr)) completed();
}

float RepairmanExitAction::WorkSeconds() const {
    const Animator* animator = _animator.Get();
    const AnimatorController* controller = animator ? animator->controller().get() : nullptr;
    if (!controller) return 0;
    const AnimatorState* state = controller->FindState(RepairmanAnimatorParams::Repair);
    // When the repair state isn't found, the length of the animator's current state stands in for
    // it.
    if (!state) state = controller->FindState(animator->currentStateName());
    if (!state) return 0;
    const float speed = state->speed * animator->speed();
    // A 2 s clip with state speed 1 and animator speed 2 takes 1 s, so the fallback waits 1.5 s. A
    // speed of zero or below uses the plain clip length, which avoids dividing by zero.
    return speed > 0 ? state->clip.length / speed : state->clip.length;
}

Routine RepairmanExitAction::IEFinishWorkAfter(float seconds) {
    co_await WaitSeconds(seconds);
    // Cleared first because OnWorkFinished stops any routine still held here, and that would be
    // this one.
    _fallback = {};
    if (!_completedCallback) co_return;
    Log::Warning("The repairman's work never reported its end; he goes on after {:.1f} s", seconds);
    OnWorkFinished();
}

}  // namespace vk
