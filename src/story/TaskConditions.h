#pragma once
// Conditions over story tasks: whether named tasks ended a certain way (one, all, any, at least n of a
// list), whether a postfix expression over the tasks' done flags holds, and a fair coin. A task that is
// not loaded (a player story under test has none) is logged and never holds.

#include <string>
#include <vector>

#include "core/LogicalExpressionUtility.h"
#include "core/MainStoryName.h"
#include "papers/BaseCondition.h"
#include "story/TaskStatus.h"

namespace vk {

class Task;

// One "task ended so" pair of a task-list condition.
struct TaskConditionData {
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string TaskName;
    ::vk::TaskStatus TaskStatus = ::vk::TaskStatus::None;

    // The loaded task of that name has that status.
    bool Holds() const;
};

// The loaded task of that name; a missing one is logged (naming the asking condition) and gives null.
Task* FindConditionTask(const std::string& taskName);
// The named task's status equals `status`; false for a task that is not loaded.
bool TaskHasStatus(const std::string& taskName, TaskStatus status);

// True or false at random, a fresh draw of 0 or 1 on every call.
class RandomTrueCondition : public BaseCondition {
public:
    bool IsTrue() override;
};

class SimpleTaskCondition : public BaseCondition {
public:
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string _taskName;
    TaskStatus _taskStatus = TaskStatus::None;

    bool IsTrue() override;
};

// Every pair holds (also for an empty list).
class AllTaskCondition : public BaseCondition {
public:
    std::vector<TaskConditionData> _taskConditionDataList;

    bool IsTrue() override;
};

// At least one pair holds (never for an empty list).
class AnyTaskCondition : public BaseCondition {
public:
    std::vector<TaskConditionData> _taskConditionDataList;

    bool IsTrue() override;
};

// At least `_moreThanEqualTrueCount` pairs hold.
class TrueMoreThanCondition : public BaseCondition {
public:
    int _moreThanEqualTrueCount = 0;
    std::vector<TaskConditionData> _taskConditionDataList;

    bool IsTrue() override;
    // The pairs that hold now (kept as the last count).
    int GetTrueTasksCount();

private:
    int _trueCondCount = 0;
};

// A postfix expression whose operands are task names, each standing for that task's done flag. A
// malformed expression is logged and does not hold.
class TaskCondition : public BaseCondition {
public:
    std::vector<LogicalElement> Expression;

    bool IsTrue() override;
};

}  // namespace vk
