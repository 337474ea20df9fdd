/*
 * Asks the outside view to blow up the leaving entrant when the wired condition is true, passing
 * on whether he was approved. A missing condition or outside view is logged as an error and means
 * no blast.
 */
#include "booth/CanReceiveBombExitAction.h"

#include "booth/BaseEntrantController.h"
#include "contracts/IOutsideLocationController.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CanReceiveBombExitAction, ExitAction, _receivedBombCondition);

void CanReceiveBombExitAction::Act(GameObject* sender, std::function<void()> completedCallback) {
    IBaseCondition* received = _receivedBombCondition.Get();
    if (!received) Log::Error("The bomb exit of '{}' has no condition", gameObject().name());
    if (received && received->IsTrue()) {
        // The leaving entrant's own verdict decides where he is when it goes off.
        const BaseEntrantController* controller =
            sender ? sender->GetComponentInChildren<BaseEntrantController>() : nullptr;
        // Verdict 0 is the approved one; without a sender or a controller below him he counts as
        // not approved.
        const bool approved = controller && controller->VerificationType == 0;
        if (IOutsideLocationController* outside = FindSceneService<IOutsideLocationController>())
            outside->ExplodeEntrantReceivedBomb(approved);
        else
            Log::Error("No outside view for the blast of the entrant who took the bomb");
    }
    // Called on every path, even after an error, because the rest of the exit waits for it.
    if (completedCallback) completedCallback();
}

}  // namespace vk
