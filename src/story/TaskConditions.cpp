/*
 * Answers story conditions by looking up loaded tasks by name at the moment of asking. The status
 * conditions go through TaskHasStatus, the list kinds by way of TaskConditionData::Holds, while
 * TaskCondition reads done flags and leaves the logic to LogicalExpressionUtility. All lookups end
 * in FindConditionTask, which logs a missing task.
 */
#include "story/TaskConditions.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

VK_TYPE(LogicalElement, LogicalElement, Name, IsOperator);
VK_TYPE(TaskConditionData, TaskConditionData, _mainStoryNameEditorUse, TaskName, TaskStatus);
VK_TYPE_NO_FIELDS(RandomTrueCondition, BaseCondition);
VK_TYPE(SimpleTaskCondition, BaseCondition, _mainStoryNameEditorUse, _taskName, _taskStatus);
VK_TYPE(AllTaskCondition, BaseCondition, _taskConditionDataList);
VK_TYPE(AnyTaskCondition, BaseCondition, _taskConditionDataList);
VK_TYPE(TrueMoreThanCondition, BaseCondition, _moreThanEqualTrueCount, _taskConditionDataList);
VK_TYPE(TaskCondition, BaseCondition, Expression);

Task* FindConditionTask(const std::string& taskName) {
    TaskManager* tasks = TaskManager::GetInstance();
    Task* task = tasks ? tasks->FindTask(taskName) : nullptr;
    if (!task) Log::Error("task name not found! The condition on task {} does not hold", taskName);
    return task;
}

// A loaded task without a result matches None, but a task that is not loaded matches no status,
// not even None.
bool TaskHasStatus(const std::string& taskName, TaskStatus status) {
    const Task* task = FindConditionTask(taskName);
    return task && task->Status() == status;
}

bool TaskConditionData::Holds() const {
    return TaskHasStatus(TaskName, TaskStatus);
}

bool RandomTrueCondition::IsTrue() {
    // The upper bound is exclusive, so the draw is 0 or 1.
    return Random::Range(0, 2) == 1;
}

bool SimpleTaskCondition::IsTrue() {
    return TaskHasStatus(_taskName, _taskStatus);
}

bool AllTaskCondition::IsTrue() {
    // Stops at the first pair that fails, so missing tasks later in the list are not logged.
    return std::all_of(_taskConditionDataList.begin(), _taskConditionDataList.end(),
                       [](const TaskConditionData& d) { return d.Holds(); });
}

bool AnyTaskCondition::IsTrue() {
    return std::any_of(_taskConditionDataList.begin(), _taskConditionDataList.end(),
                       [](const TaskConditionData& d) { return d.Holds(); });
}

int TrueMoreThanCondition::GetTrueTasksCount() {
    _trueCondCount =
        static_cast<int>(std::count_if(_taskConditionDataList.begin(), _taskConditionDataList.end(),
                                       [](const TaskConditionData& d) { return d.Holds(); }));
    return _trueCondCount;
}

// The bound itself is enough: with a count of 2, two holding pairs out of three give true. A count
// of 0 holds even for an empty list.
bool TrueMoreThanCondition::IsTrue() {
    return GetTrueTasksCount() >= _moreThanEqualTrueCount;
}

// Replaces each task name by "True" or "False" and keeps operators and order, so a done A, an open
// B and an operator become True, False, operator. Done says nothing of success: a failed task also
// gives "True".
bool TaskCondition::IsTrue() {
    std::vector<LogicalElement> values;
    values.reserve(Expression.size());
    for (const LogicalElement& e : Expression) {
        if (e.IsOperator) {
            values.push_back(e);
            continue;
        }
        const Task* task = FindConditionTask(e.Name);
        values.push_back({task && task->Done() ? "True" : "False", false});
    }
    return LogicalExpressionUtility::IsConditionMet(values, "TaskCondition " + path());
}

}  // namespace vk
