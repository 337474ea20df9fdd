#pragma once
// The day at a place in the story the days panel shows. Panels that edit one day find it again here at every
// use, so none of them keeps a day record that the days list has since moved or removed.

namespace vk {

struct DaySaveData;

// Null when the days panel shows no story or the story has no such day.
DaySaveData* ShownStoryDay(int dayNumber);

}  // namespace vk
