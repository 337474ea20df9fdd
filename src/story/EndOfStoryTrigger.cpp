/*
 * Turns a scene event into a story-ended event: both components pass their own ending and channel
 * to one helper, which raises the channel with the trigger's object as sender.
 */
#include "story/EndOfStoryTrigger.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(EndOfStoryTrigger, Component, _endingType, _storyEndedEvent);
VK_METHODS(EndOfStoryTrigger, OnStoryEnded);
VK_TYPE(TaskBasedEndOfStoryTrigger, Component, _statusLeadStoryToEnd, _endingType, _storyEndedEvent);
VK_METHODS(TaskBasedEndOfStoryTrigger, OnStoryEnded);

namespace {

void RaiseEnding(const Component& trigger, StoryEndedEvent* channel, GameEndingType ending) {
    // Without a channel the ending is logged and dropped; the caller is not told.
    if (!channel) {
        Log::Error("{} has no story-ended channel: ending {} is lost", trigger.DebugName(),
                   static_cast<int>(ending));
        return;
    }
    StoryEndedEventData data;
    data.GameEndingType = ending;
    channel->Raise(&trigger.gameObject(), data);
}

}  // namespace

void EndOfStoryTrigger::OnStoryEnded() {
    RaiseEnding(*this, _storyEndedEvent.Get(), _endingType);
}

void TaskBasedEndOfStoryTrigger::OnStoryEnded(GameObject*, TaskStatus status) {
    // Other statuses are ignored: with the default setting Failure ends the story and Success does
    // nothing here.
    if (status == _statusLeadStoryToEnd) RaiseEnding(*this, _storyEndedEvent.Get(), _endingType);
}

}  // namespace vk
