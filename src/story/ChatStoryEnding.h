#pragma once
// Ends the story a conversation has raised, after its waiting time. It lives beside the chat engine, not on
// the entrant who spoke: he may leave (and his object go) before the wait is over, and the chat engine stops
// its own routines whenever a conversation is cut short.

#include "booth/BoothEventChannels.h"
#include "contracts/GameEndingType.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class ChatStoryEnding : public Component {
    VK_REFLECTABLE;

public:
    ChatStoryEnding() = default;
    ChatStoryEnding(const ChatStoryEnding&) = default;

    // Raises the story-ended channel with a new record of that ending (its delay at the default) once the
    // wait has passed, sent by the given object.
    void StartEnding(GameEndingType endingType, float waitingTime, GameObject* sender);

private:
    Routine IEPerformEndStory(GameEndingType endingType, float waitingTime, Ref<GameObject> sender);

    Ref<StoryEndedEvent> _storyEndedEvent;
};

}  // namespace vk
