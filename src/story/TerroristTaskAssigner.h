#pragma once
// Counts the results of one order task in the player's assets: an order of the red group in the A totals,
// of the blue group in the B totals.

#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "story/Task.h"
#include "story/TerroristType.h"

namespace vk {

class TerroristTaskAssigner : public Component {
    VK_REFLECTABLE;

public:
    TerroristTaskAssigner() = default;
    TerroristTaskAssigner(const TerroristTaskAssigner&) = default;

    void OnTaskDone(Task* sender, const TaskDoneEventArgs& args);

    Ref<Task> _task;
    TerroristType _terroristType = TerroristType::None;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RunTime<Connection> _taskDone;
};

}  // namespace vk
