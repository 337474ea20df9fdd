#include "story/EndingPageData.h"

namespace vk {

VK_TYPE(EndingPageData, EndingPageData, Key, MainStoryName, YSText, Picture, CustomPageTemplate);

}  // namespace vk
