#pragma once
// Ends the story from the scene: a button, an animation or an event channel wired to OnStoryEnded raises
// the story-ended channel with the trigger's ending. The task-based form does so only when the reported
// task status is the one that leads the story to its end.

#include "booth/BoothEventChannels.h"
#include "contracts/GameEndingType.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "story/TaskStatus.h"

namespace vk {

class EndOfStoryTrigger : public Component {
    VK_REFLECTABLE;

public:
    EndOfStoryTrigger() = default;
    EndOfStoryTrigger(const EndOfStoryTrigger&) = default;

    void OnStoryEnded();

    GameEndingType _endingType = GameEndingType::None;
    Ref<StoryEndedEvent> _storyEndedEvent;
};

class TaskBasedEndOfStoryTrigger : public Component {
    VK_REFLECTABLE;

public:
    TaskBasedEndOfStoryTrigger() = default;
    TaskBasedEndOfStoryTrigger(const TaskBasedEndOfStoryTrigger&) = default;

    void OnStoryEnded(GameObject* sender, TaskStatus status);

    TaskStatus _statusLeadStoryToEnd = TaskStatus::Failure;
    GameEndingType _endingType = GameEndingType::None;
    Ref<StoryEndedEvent> _storyEndedEvent;
};

}  // namespace vk
