#pragma once
// Activates every loaded task of one kind (exactly that kind) when it is enabled, with its own object as
// the activator: a story object of the day that opens all tasks of its kind at once. Each kind that content
// activates this way registers its own activator class (GiveAdvertisementCardTaskActivator ...).

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "story/TaskManager.h"

namespace vk {

template <typename T>
class TaskActivator : public Component {
protected:
    void OnEnable() override {
        TaskManager* tasks = TaskManager::GetInstance();
        if (!tasks) return;
        for (T* task : tasks->template FindTaskAll<T>()) task->ActivateTask(&gameObject());
    }
};

}  // namespace vk
