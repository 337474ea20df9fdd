/*
 * Holds the list of tasks in play and moves their state between the scene and the save store. Load
 * picks one root, resets and lists its tasks, then ApplyRecord lays the saved state over them;
 * Save writes the same list back. Lookups and activation by name see this list alone, so a task
 * under another root is not found.
 */
#include "story/TaskManager.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

using TaskRecord = std::map<std::string, std::unique_ptr<TaskSaveData>>;

// Casual is tested first, then endless, and only then is the story name compared. A story without
// an entry is logged and gives null, which leaves Load with an empty list.
GameObject* TaskManager::ChooseTaskParent() const {
    RunningMode running = RunningMode::Current();
    if (running.IsCasual) return TaskParentObj_Casual.Get();
    if (running.IsEndless()) return TaskParentObj_Endless.Get();
    for (const StoryTaskParent& p : _storyTaskParents)
        if (p.MainStoryName == running.StoryName) return p.TaskParentObj.Get();
    Log::Error("Tasks: the story {} has no task root", MainStoryNameText(running.StoryName));
    return nullptr;
}

void TaskManager::Load(int dayNumber, int storyLineIdx) {
    for (const StoryTaskParent& p : _storyTaskParents)
        if (GameObject* root = p.TaskParentObj.Get()) root->SetActive(false);
    _taskBehaviourList.clear();
    GameObject* root = ChooseTaskParent();
    if (!root) return;
    // Fresh tasks first, then the root shown again, so tasks that activate themselves when enabled do so
    // on every load.
    root->SetActive(false);
    // The reset must come before the root is shown; done afterwards, it would wipe the activation
    // of tasks that open themselves on enabling.
    for (Task* task : root->GetComponentsInChildren<Task>(true)) task->ResetState();
    root->SetActive(true);
    for (Task* task : root->GetComponentsInChildren<Task>()) _taskBehaviourList.emplace_back(task);
    std::string text =
        _databaseSystem ? _databaseSystem->Read(TasksKey, dayNumber, storyLineIdx) : std::string();
    // Applied last, so saved state wins over what enabling set. With no store or an empty record
    // the tasks stay as they are.
    if (!text.empty()) ApplyRecord(text, dayNumber, storyLineIdx);
}

void TaskManager::ApplyRecord(const std::string& text, int dayNumber, int storyLineIdx) {
    // Exceptions are switched off here: malformed text gives a discarded value, which is not an
    // object and so takes the error path below.
    nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) {
        Log::Error("Tasks: the record of day {} on line {} cannot be read; the tasks stay fresh", dayNumber,
                   storyLineIdx);
        return;
    }
    Log::Info("all this story tasks Count: {}", _taskBehaviourList.size());
    for (const Ref<Task>& ref : _taskBehaviourList) {
        Task* task = ref.Get();
        if (!task) continue;
        // The "$type" key is passed over, so it is never read as the state of a task.
        auto entry = table.find(task->Name());
        // A task the record does not know (added to the story later) keeps its fresh state.
        if (entry == table.end() || entry.key() == "$type") continue;
        std::unique_ptr<TaskSaveData> saved;
        try {
            // Read through the base pointer, so a kind with its own record type can get that type
            // back.
            saved = JsonConverter::Deserialize<std::unique_ptr<TaskSaveData>>(entry->dump(), TasksKey);
        } catch (const JsonDecodeError& e) {
            // Only the entry is lost: its task stays fresh, the others load.
            Log::Error(
                "Tasks: the saved state of task {} (day {}, line {}) cannot be read; it stays fresh: {}",
                task->Name(), dayNumber, storyLineIdx, e.what());
            continue;
        }
        if (saved) task->SetPersistentData(*saved);
    }
}

void TaskManager::LoadStoryTasks(const std::string&, int, int) {
    if (RunningMode::Current().IsPlayerStoryUnderTest()) _taskBehaviourList.clear();
}

// The record is keyed by task name, so names must be unique within a root: of two equal names the
// later task overwrites the earlier. Tasks that no longer exist are left out.
void TaskManager::Save(int dayNumber, int storyLineIdx) {
    TaskRecord record;
    for (const Ref<Task>& ref : _taskBehaviourList)
        if (Task* task = ref.Get()) record[task->Name()] = task->GetPersistentData();
    if (!_databaseSystem) {
        Log::Error("Tasks: no save store is set; the tasks of day {} are not saved", dayNumber);
        return;
    }
    _databaseSystem->Write(TasksKey, JsonConverter::Serialize(record), dayNumber, storyLineIdx);
}

// Gives the first match in load order, or null for an unknown name.
Task* TaskManager::FindTask(const std::string& taskName) const {
    for (const Ref<Task>& ref : _taskBehaviourList)
        if (Task* task = ref.Get(); task && task->Name() == taskName) return task;
    return nullptr;
}

// An unknown name does nothing and is not logged, so callers that want an error look the task up
// first.
void TaskManager::ActivateTask(const std::string& taskName, GameObject* taskActivator) {
    if (Task* task = FindTask(taskName)) task->ActivateTask(taskActivator);
}

// Skips references whose task is gone, so callers get no null pointers.
std::vector<Task*> TaskManager::GetTaskAll() const {
    std::vector<Task*> out;
    for (const Ref<Task>& ref : _taskBehaviourList)
        if (Task* task = ref.Get()) out.push_back(task);
    return out;
}

std::vector<Task*> TaskManager::GetTasksByDayNumber(int dayNumber) const {
    std::vector<Task*> out;
    for (Task* task : GetTaskAll())
        if (task->TaskDayNumber() == dayNumber) out.push_back(task);
    return out;
}

VK_TYPE(StoryTaskParent, StoryTaskParent, MainStoryName, TaskParentObj);
VK_TYPE(TaskManager, Component, _storyTaskParents, TaskParentObj_Casual, TaskParentObj_Endless,
        _databaseSystem);

}  // namespace vk
