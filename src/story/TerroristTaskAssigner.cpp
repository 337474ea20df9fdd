/*
 * Passes the outcome of one task on to the player's assets, together with the group set on this
 * component, and listens only while enabled.
 */
#include "story/TerroristTaskAssigner.h"

#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(TerroristType, None, RedDead, BlueKnife);
VK_TYPE(TerroristTaskAssigner, Component, _task, _terroristType);

void TerroristTaskAssigner::OnEnable() {
    if (Task* task = _task.Get())
        _taskDone = task->TaskDoneEvent.Connect(
            [this](Task* sender, const TaskDoneEventArgs& args) { OnTaskDone(sender, args); });
}

void TerroristTaskAssigner::OnDisable() {
    // The connected lambda holds a bare this, so the connection must not outlast the component.
    _taskDone.Disconnect();
}

void TerroristTaskAssigner::OnTaskDone(Task*, const TaskDoneEventArgs& args) {
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>())
        assets->IncreaseEzicTaskCount(args.Status, _terroristType);
}

}  // namespace vk
