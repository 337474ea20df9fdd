/*
 * Settles an arrest task when an entrant leaves and words its result. DoTask() turns the exit
 * event into a status, and DoGetResultDescription() later builds the sentence from that status.
 */
#include "story/ArrestTask.h"

#include "booth/BaseEntrantController.h"
#include "core/GraphicsUtility.h"
#include "core/LocalizationSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(ArrestTask, PersonVerdictTask);
VK_METHODS(ArrestTask, DoTask);

void ArrestTask::DoTask(GameObject* sender, EntrantExitedEventData data) {
    if (!IsRunning() || !IsAboutLeavingEntrant(sender)) return;
    // A missing entrant object or controller counts as not arrested, so the task fails.
    const BaseEntrantController* left =
        data.EntrantObj ? data.EntrantObj->GetComponent<BaseEntrantController>() : nullptr;
    const bool arrested = left && left->EntrantIsArrasted();
    SetDone(arrested ? TaskStatus::Success : TaskStatus::Failure);
    LogResult(arrested);
}

std::string ArrestTask::DoGetResultDescription(bool isReplayPopup) const {
    if (_withoutDescription || Status() == TaskStatus::None) return {};
    LocalizationSystem* localization = LocalizationSystem::GetInstance();
    if (!localization) return {};
    const std::string name = PersonName(isReplayPopup, GraphicsUtility::TextColors::Yellow);
    // Any status but Success gets the "not arrested" text; None has already returned above.
    const std::string result = localization->GetTextByKey(
        Status() == TaskStatus::Success ? "task_result/was_arrested" : "task_result/was_not_arrested");
    // Arabic puts the result before the name.
    if (localization->CurrentLanguageType() == LanguageType::Arabic) return result + " " + name;
    return name + " " + result;
}

}  // namespace vk
