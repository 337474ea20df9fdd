#include "story/ConditionalDailyNewspaper.h"

namespace vk {

VK_TYPE(ConditionalDailyNewspaper, Asset, Condition, DailyNewspaperContent);
VK_TYPE(ConditionalDailyNewspaperList, Asset, day, List);

}  // namespace vk
