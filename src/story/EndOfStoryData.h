#pragma once
// One ending of a story: which ending it is and its pages.

#include <vector>

#include "contracts/GameEndingType.h"
#include "core/MainStoryName.h"
#include "story/EndingPageData.h"

namespace vk {

struct EndOfStoryData {
    ::vk::GameEndingType GameEndingType = ::vk::GameEndingType::None;
    std::vector<EndingPageData> StoryDataList;  // at least one page
};

// The endings of one story.
struct StoryEndOfStoryData {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    std::vector<EndOfStoryData> List;
};

}  // namespace vk
