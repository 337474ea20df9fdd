/*
 * Compares the chosen option with the component's own and activates the named task on a match,
 * looking the name up first so that an unknown task is logged instead.
 */
#include "story/OptionTaskActivator.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

VK_TYPE(OptionTaskActivator, Component, _option, _taskName, _mainStoryNameEditorUse);
VK_METHODS(OptionTaskActivator, OnOptionSelected);

void OptionTaskActivator::OnOptionSelected(GameObject* sender, int option) {
    if (option != _option) return;
    TaskManager* tasks = TaskManager::GetInstance();
    if (!tasks || !tasks->FindTask(_taskName)) {
        Log::Error("'{}' gives the task '{}' by its option {}, which the running story lacks",
                   gameObject().name(), _taskName, _option);
        return;
    }
    // Without a sender, this component's own object serves as the activator.
    tasks->ActivateTask(_taskName, sender ? sender : &gameObject());
}

}  // namespace vk
