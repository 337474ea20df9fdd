/*
 * Judges the shooting of an entrant by whether the smoke bomb came first. The smoke event only
 * sets a flag; the hit event reads it and settles the task as success with a move to the result
 * section, or as failure with the story's end. Leaving the main section while the task still runs
 * also fails it.
 */
#include "story/KillingEntrantTask.h"

#include "contracts/ISectionManager.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(KillingEntrantTask, Task, _storyEndedEvent);
VK_METHODS(KillingEntrantTask, OnSmokeBombThrown, DoTask, OnSceneChanged);

void KillingEntrantTask::ActivateTask(GameObject* taskActivator) {
    Task::ActivateTask(taskActivator);
    // A throw from before this activation does not count.
    _smokeBombThrown = false;
}

void KillingEntrantTask::OnSmokeBombThrown() {
    _smokeBombThrown = true;
}

void KillingEntrantTask::DoTask(GameObject*, GameObject*) {
    if (!IsRunning()) return;
    if (_smokeBombThrown) {
        // The result is set before the section changes, so OnSceneChanged does not take the move
        // for leaving the booth unfinished.
        SetDone(TaskStatus::Success);
        if (ISectionManager* sections = FindSceneService<ISectionManager>())
            sections->ChangeSection(SectionType::ResultSection);
        return;
    }
    SetDone(TaskStatus::Failure);
    if (StoryEndedEvent* ended = _storyEndedEvent.Get())
        ended->Raise(&gameObject(), StoryEndedEventData{GameEndingType::PlayerKilledEntrant, 2});
}

void KillingEntrantTask::OnSceneChanged(GameObject*, GameObject*) {
    if (!IsRunning()) return;
    const ISectionManager* sections = FindSceneService<ISectionManager>();
    const Section* previous = sections ? sections->PreviousSection() : nullptr;
    // The event tells of the section already entered, so the one just left is read as the previous
    // section.
    if (previous && previous->SectionType == SectionType::MainSection) SetDone(TaskStatus::Failure);
}

std::string KillingEntrantTask::DoGetResultDescription(bool) const {
    if (Status() == TaskStatus::None) return {};
    LocalizationSystem* localization = LocalizationSystem::GetInstance();
    if (!localization) return {};
    return localization->GetTextByKey(Status() == TaskStatus::Success
                                          ? "task_result/you_killed_the_intended_applicant"
                                          : "task_result/you_did_not_kill_the_intended_applicant");
}

}  // namespace vk
