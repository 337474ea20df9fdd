#pragma once
// Development scene tool: shows its key's text in the current language (general texts, or the story's table)
// on the label of its object.

#include <string>

#include "core/MainStoryName.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Test_LocalizationRequestText : public Component {
    VK_REFLECTABLE;

public:
    std::string _key;
    vk::MainStoryName _mainStoryName = vk::MainStoryName::Casual;

protected:
    void Start() override;
};

}  // namespace vk
