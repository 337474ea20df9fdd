/*
 * Turns a request for an ending into a story-ended event: StartEnding starts a routine that waits
 * and then raises the channel. Each call has its own routine, so two calls raise two events.
 */
#include "story/ChatStoryEnding.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ChatStoryEnding, Component, _storyEndedEvent);

void ChatStoryEnding::StartEnding(GameEndingType endingType, float waitingTime, GameObject* sender) {
    StartRoutine(IEPerformEndStory(endingType, waitingTime, sender));
}

// The sender is held as a Ref by value, since the routine outlives the call that started it.
Routine ChatStoryEnding::IEPerformEndStory(GameEndingType endingType, float waitingTime,
                                           Ref<GameObject> sender) {
    co_await WaitSeconds(waitingTime);
    if (!_storyEndedEvent) {
        Log::Error("[Chat] {} has no story-ended channel: ending {} is lost", DebugName(),
                   static_cast<int>(endingType));
        co_return;
    }
    StoryEndedEventData data;
    data.GameEndingType = endingType;
    _storyEndedEvent->Raise(sender.Get(), data);
}

}  // namespace vk
