/*
 * Looks the story up through the days manager at each call and bounds-checks the number, so a
 * negative or outdated one gives null.
 */
#include "editor/ShownStoryDay.h"

#include "editor/YSDaysManager.h"

namespace vk {

DaySaveData* ShownStoryDay(int dayNumber) {
    YSDaysManager* days = YSDaysManager::GetInstance();
    StorySaveData* story = days ? days->StoryData().get() : nullptr;
    if (!story || dayNumber < 0 || dayNumber >= static_cast<int>(story->Days.size())) return nullptr;
    return &story->Days[static_cast<std::size_t>(dayNumber)];
}

}  // namespace vk
