/*
 * Settles a running task when the tagged entrant leaves, by comparing the verdict stored on that
 * entrant with the wanted one. DoTask writes the status and DoGetResultDescription later reads it
 * to build the summary, from either the task's own texts or a general sentence around the person's
 * name.
 */
#include "story/DeterminePassportVerificationTask.h"

#include "booth/BaseEntrantController.h"
#include "core/GraphicsUtility.h"
#include "core/LocalizationSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DeterminePassportVerificationTask, PersonVerdictTask, _verificationType, _hasSpecialResultDescription,
        _successDescriptionKey, _failureDescriptionKey);
VK_METHODS(DeterminePassportVerificationTask, DoTask);

void DeterminePassportVerificationTask::DoTask(GameObject* sender, EntrantExitedEventData data) {
    // Once SetDone has given a result, later exits must not overwrite it.
    if (!IsRunning()) return;
    Log::Info("Do Task 1");
    if (IsAboutLeavingEntrant(sender)) {
        // An event without an entrant object, or an object without the controller, counts as a
        // failure instead of leaving the task open.
        const BaseEntrantController* left =
            data.EntrantObj ? data.EntrantObj->GetComponent<BaseEntrantController>() : nullptr;
        const bool right = left && left->VerificationType == static_cast<int>(_verificationType);
        SetDone(right ? TaskStatus::Success : TaskStatus::Failure);
        LogResult(right);
    }
    Log::Info("Do Task 2");
}

std::string DeterminePassportVerificationTask::DoGetResultDescription(bool isReplayPopup) const {
    // No result yet gives an empty text, so below this line anything but Success is worded as a
    // failure.
    if (_withoutDescription || Status() == TaskStatus::None) return {};
    const bool success = Status() == TaskStatus::Success;
    if (_hasSpecialResultDescription)
        return StoryText(success ? _successDescriptionKey : _failureDescriptionKey);
    LocalizationSystem* localization = LocalizationSystem::GetInstance();
    if (!localization) return {};
    const std::string name = PersonName(isReplayPopup, GraphicsUtility::TextColors::Green);
    Log::Info("_isNameWithKey: {}", _isNameWithKey ? "True" : "False");
    Log::Info("name: {}", name);
    // The verdict given: the asked one on a success, the other one on a failure.
    const bool approved = (_verificationType == PassportVerificationType::Approved) == success;
    // For example, a task asking for Approved that failed gives (true == false), so the text says
    // rejected; a task asking for a denial that failed gives (false == false), so it says allowed.
    if (approved)
        return localization->GetTextByKey("task_result/you_allowed") + " " + name + " " +
               localization->GetTextByKey("task_result/can_enter_alanan");
    return localization->GetTextByKey("task_result/you_reject") + " " + name + " " +
           localization->GetTextByKey("task_result/can_not_enter_alanan");
}

}  // namespace vk
