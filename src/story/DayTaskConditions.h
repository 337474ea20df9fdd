#pragma once
// The base story's fixed questions about its own tasks. Each "True" kind holds when its task succeeded;
// its "False" twin holds for a failure or no result yet. A task that is not loaded makes neither hold.

#include "papers/BaseCondition.h"

namespace vk {

// Holds when the named task's result is (or, for a False kind, is not) a success.
class FixedTaskCondition : public BaseCondition {
public:
    bool IsTrue() override;

protected:
    FixedTaskCondition(const char* taskName, bool holdsOnSuccess)
        : _taskName(taskName), _holdsOnSuccess(holdsOnSuccess) {}
    FixedTaskCondition(const FixedTaskCondition&) = default;

private:
    const char* _taskName;
    bool _holdsOnSuccess;
};

#define VK_FIXED_TASK_CONDITION(Kind, TaskName, HoldsOnSuccess)  \
    class Kind : public FixedTaskCondition {                     \
    public:                                                      \
        Kind() : FixedTaskCondition(TaskName, HoldsOnSuccess) {} \
    }

VK_FIXED_TASK_CONDITION(Day4GiveToDocsCondition, "T2", true);
VK_FIXED_TASK_CONDITION(Day4GiveToDocsFalseCondition, "T2", false);
VK_FIXED_TASK_CONDITION(Day5ApproveFirstPersonTrueCondition, "T3", true);
VK_FIXED_TASK_CONDITION(Day5ApproveFirstPersonFalseCondition, "T3", false);
VK_FIXED_TASK_CONDITION(Day6ApprovePoisonerTrueCondition, "T_poisoner", true);
VK_FIXED_TASK_CONDITION(Day6ApprovePoisonerFalseCondition, "T_poisoner", false);
VK_FIXED_TASK_CONDITION(Day9GiveAtariTrueCondition, "T5", true);
VK_FIXED_TASK_CONDITION(Day9GiveAtariFalseCondition, "T5", false);
VK_FIXED_TASK_CONDITION(Day13ApprovePersonTrueCondition, "T6", true);
VK_FIXED_TASK_CONDITION(Day13ApprovePersonFalseCondition, "T6", false);
// The silly man of day 10 was not approved.
VK_FIXED_TASK_CONDITION(SillyMAnDay10Condition, "T_approve_silly_man", false);

#undef VK_FIXED_TASK_CONDITION

}  // namespace vk
