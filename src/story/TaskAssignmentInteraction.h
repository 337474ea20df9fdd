#pragma once
// The entrant who gives the inspector story tasks: at a set line of his first conversation, or when it is
// cut short, the listed tasks are activated once, with the entrant as their activator. The visit goes on
// when the talk ends.

#include <string>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class TaskAssignmentInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    TaskAssignmentInteraction() = default;
    TaskAssignmentInteraction(const TaskAssignmentInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // The designers' picker for the task names.
    std::vector<std::string> GetAllTaskUniqueNames() const {
        return TaskNamesForPicker(_mainStoryNameEditorUse);
    }
    // Activates the listed tasks, once per enabling.
    void TryActivateTask();

protected:
    void OnEnable() override { _isTaskActivated = false; }

private:
    // The entrant's object: the nearest entrant controller above this one, or this object itself when it is
    // the entrant's own.
    GameObject* Activator();

    std::vector<std::string> _taskNameList;
    int _messageIdxToActivateTask = 0;
    bool _hasTaskConversation = true;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    RunTime<bool> _isTaskActivated;
    RunTime<bool> _finished;
};

}  // namespace vk
