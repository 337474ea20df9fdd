/*
 * Counts down the papers one person is owed. Activation sets the count from the list, each
 * accepted paper lowers it, and the task succeeds when none is left or fails when the person exits
 * first.
 */
#include "story/TryGiveMainDocsToPersonTask.h"

#include <algorithm>

#include "desk/MainDocumentItem.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TryGiveMainDocsToPersonTask, HandOverTask, _documentTypes, _personTag, _successDescription,
        _failureDescription);
VK_METHODS(TryGiveMainDocsToPersonTask, DoTask, OnEntrantExited);

void TryGiveMainDocsToPersonTask::ActivateTask(GameObject* taskActivator) {
    HandOverTask::ActivateTask(taskActivator);
    // Set anew on each activation, so papers counted earlier do not carry over.
    _remainingDocs = static_cast<int>(_documentTypes.size());
    LayOtherItems();
}

void TryGiveMainDocsToPersonTask::DoTask(GameObject*, EntrantItemContainer data) {
    if (!IsRunning()) return;
    const std::string tag = EntrantTagOf(data.EntrantObj.Get());
    const auto* paper = data.ItemObj ? data.ItemObj->GetComponent<MainDocumentItem>() : nullptr;
    if (tag.empty() || !paper || tag != _personTag) return;
    if (std::find(_documentTypes.begin(), _documentTypes.end(), paper->DocumentType()) ==
        _documentTypes.end())
        return;
    // With two listed types, the first accepted paper leaves 1 and returns here; the second leaves
    // 0 and goes on to the success below.
    if (--_remainingDocs > 0) return;
    LogResult(true);
    SetDone(TaskStatus::Success);
    GiveCompletionReward(true);
}

void TryGiveMainDocsToPersonTask::OnEntrantExited(GameObject*, EntrantExitedEventData data) {
    if (!IsRunning() || !data.EntrantData || data.EntrantData->UniqueTag != _personTag) return;
    // Papers already handed over do not soften this: one still owed makes the whole task a
    // failure.
    LogResult(false);
    SetDone(TaskStatus::Failure);
    GiveCompletionReward(false);
}

std::string TryGiveMainDocsToPersonTask::DoGetResultDescription(bool) const {
    if (Status() == TaskStatus::None) return {};
    return Status() == TaskStatus::Success ? _successDescription : _failureDescription;
}

}  // namespace vk
