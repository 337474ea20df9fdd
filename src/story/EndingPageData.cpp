/*
 * Registers the page's five fields for reflection under their member names.
 */
#include "story/EndingPageData.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(EndingPageData, EndingPageData, Key, MainStoryName, YSText, Picture, CustomPageTemplate);

}  // namespace vk
