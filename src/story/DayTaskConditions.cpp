/*
 * Answers yes or no about one named task, with all logic in the shared base; each concrete kind
 * only supplies a task name and the wanted outcome. The task is looked up on every call, so the
 * answer follows its present status.
 */
#include "story/DayTaskConditions.h"

#include "engine/reflect/TypeRegistry.h"
#include "story/Task.h"
#include "story/TaskConditions.h"

namespace vk {

VK_TYPE_NO_FIELDS(FixedTaskCondition, BaseCondition);
VK_TYPE_NO_FIELDS(Day4GiveToDocsCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day4GiveToDocsFalseCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day5ApproveFirstPersonTrueCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day5ApproveFirstPersonFalseCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day6ApprovePoisonerTrueCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day6ApprovePoisonerFalseCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day9GiveAtariTrueCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day9GiveAtariFalseCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day13ApprovePersonTrueCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(Day13ApprovePersonFalseCondition, FixedTaskCondition);
VK_TYPE_NO_FIELDS(SillyMAnDay10Condition, FixedTaskCondition);

bool FixedTaskCondition::IsTrue() {
    const Task* task = FindConditionTask(_taskName);
    if (!task) return false;
    // With "T2" still at no result, the comparison gives false: false == true fails the True kind,
    // false == false holds for the False kind.
    return (task->Status() == TaskStatus::Success) == _holdsOnSuccess;
}

}  // namespace vk
