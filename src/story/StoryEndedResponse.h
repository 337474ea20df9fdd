#pragma once
// Answers the story-ended channel: after the ending's delay of game time the game scene changes to the
// end-of-story section, whose controller shows that ending.

#include "contracts/StoryEndedEventData.h"
#include "core/BaseSingleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class StoryEndedResponse : public BaseSingleton<StoryEndedResponse> {
    VK_REFLECTABLE;

public:
    StoryEndedResponse() = default;
    StoryEndedResponse(const StoryEndedResponse&) = default;

    void OnStoryEnded(GameObject* sender, StoryEndedEventData data);

private:
    Routine FinishStoryGameRoutine(StoryEndedEventData data);
};

}  // namespace vk
