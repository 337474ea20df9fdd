#pragma once
// The payload of the story-ended channel: which ending, and after how long it shows.

#include "contracts/GameEndingType.h"

namespace vk {

struct StoryEndedEventData {
    ::vk::GameEndingType GameEndingType = ::vk::GameEndingType::None;
    float DelayTime = 2;
};

}  // namespace vk
