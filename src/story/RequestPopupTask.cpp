/*
 * Decides a task from the player's answer to a request dialog. DoTask receives the dialog's button
 * event and sets success or failure, and DoGetResultDescription turns that status into localized
 * text.
 */
#include "story/RequestPopupTask.h"

#include "core/LocalizationSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RequestPopupTask, Task, _mainStoryName, _option2AcceptDescriptionKey, _option1RejectDescriptionKey,
        _requestPopupTag, _chosenOptionType);
VK_METHODS(RequestPopupTask, DoTask);

void RequestPopupTask::DoTask(GameObject*, RequestPopupBtnClickedEventData data) {
    if (!IsRunning()) return;
    Log::Info("Do Task 1");
    // An event without a tag, or with another dialog's tag, leaves the task running. With the
    // default _chosenOptionType, Option2_Accept on the matching dialog gives Success and another
    // option gives Failure.
    if (!data.UniqueTag.empty() && data.UniqueTag == _requestPopupTag) {
        const bool chosen = data.ChosenOptionType == _chosenOptionType;
        SetDone(chosen ? TaskStatus::Success : TaskStatus::Failure);
        Log::Info("Task {} {}", Name(), chosen ? "completed successfully" : "failed");
    }
    Log::Info("Do Task 2");
}

// A status other than Success takes the reject text. An empty key or a missing localization system
// gives an empty string.
std::string RequestPopupTask::DoGetResultDescription(bool) const {
    const std::string& key =
        Status() == TaskStatus::Success ? _option2AcceptDescriptionKey : _option1RejectDescriptionKey;
    LocalizationSystem* localization = LocalizationSystem::GetInstance();
    if (key.empty() || !localization) return {};
    return localization->GetTextByKey(_mainStoryName, key);
}

}  // namespace vk
