#pragma once
// The tasks of the mode or story being played: it picks their root object, restores their state from the
// day's "Tasks" record when a day is loaded and writes it back at the day end.

#include <string>
#include <vector>

#include "core/BaseSingleton.h"
#include "core/DatabaseSystem.h"
#include "core/MainStoryName.h"
#include "engine/assets/AssetRef.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "story/Task.h"

namespace vk {

struct StoryTaskParent {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    Ref<GameObject> TaskParentObj;
};

class TaskManager : public BaseSingleton<TaskManager> {
public:
    static constexpr const char* TasksKey = "Tasks";

    TaskManager() = default;
    TaskManager(const TaskManager& other);

    void Load(int dayNumber, int storyLineIdx);
    // While a player story is tested the loaded list is empty: player stories have no tasks.
    void LoadStoryTasks(const std::string& storyName, int dayNumber, int storyLineIdx);
    void Save(int dayNumber, int storyLineIdx);

    Task* FindTask(const std::string& taskName) const;
    void ActivateTask(const std::string& taskName, GameObject* taskActivator);
    std::vector<Task*> GetTaskAll() const;
    // The loaded tasks whose result belongs to the day, in load order.
    std::vector<Task*> GetTasksByDayNumber(int dayNumber) const;

    std::vector<StoryTaskParent> _storyTaskParents;
    Ref<GameObject> TaskParentObj_Casual;
    Ref<GameObject> TaskParentObj_Endless;
    AssetRef<DatabaseSystem> _databaseSystem;

private:
    GameObject* ChooseTaskParent() const;

    std::vector<Ref<Task>> _taskBehaviourList;
};

}  // namespace vk
