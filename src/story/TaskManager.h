#pragma once
// The tasks of the mode or story being played: it picks their root object, restores their state from the
// day's "Tasks" record when a day is loaded and writes it back at the day end. Every load starts from fresh
// tasks, so a day opened without a record never inherits what an earlier load (a replay popup) left.

#include <string>
#include <typeinfo>
#include <vector>

#include "core/BaseSingleton.h"
#include "core/DatabaseSystem.h"
#include "core/MainStoryName.h"
#include "engine/assets/AssetRef.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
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
    TaskManager(const TaskManager&) = default;

    void Load(int dayNumber, int storyLineIdx);
    // While a player story is tested the loaded list is empty: player stories have no tasks.
    void LoadStoryTasks(const std::string& storyName, int dayNumber, int storyLineIdx);
    void Save(int dayNumber, int storyLineIdx);

    Task* FindTask(const std::string& taskName) const;
    // The named task when it is a T (or derives from it), else null.
    template <typename T>
    T* FindTask(const std::string& taskName) const {
        return dynamic_cast<T*>(FindTask(taskName));
    }
    // Every loaded task whose kind is exactly T (derived kinds left out), in load order.
    template <typename T>
    std::vector<T*> FindTaskAll() const {
        std::vector<T*> out;
        for (Task* task : GetTaskAll())
            if (typeid(*task) == typeid(T)) out.push_back(static_cast<T*>(task));
        return out;
    }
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
    // Applies the day's record to the loaded tasks; entries that cannot be read count as missing.
    void ApplyRecord(const std::string& text, int dayNumber, int storyLineIdx);

    RunTime<std::vector<Ref<Task>>> _taskBehaviourList;
};

}  // namespace vk
