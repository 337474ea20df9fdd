#pragma once
// One page of a story's introduction or of an ending: a text (a key in a story's table, or a player story's
// own text shown as it stands), a picture, and for custom pages the template made as the page.

#include <string>

#include "core/MainStoryName.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"

namespace vk {

struct EndingPageData {
    std::string Key;
    vk::MainStoryName MainStoryName = vk::MainStoryName::Casual;
    std::string YSText;
    std::string Picture;  // a sprite id ("sprites/intro#border"); empty: none
    Ref<Prefab> CustomPageTemplate;
};

}  // namespace vk
