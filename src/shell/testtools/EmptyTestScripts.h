#pragma once
// Development scene placeholders that do nothing yet: scenes keep their places for later conversation, desk
// item and task checks.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Test_Conversation : public Component {
    VK_REFLECTABLE;
};

class Test_AddingAndRemovingItem : public Component {
    VK_REFLECTABLE;
};

class Test_AddingRemovingTasks : public Component {
    VK_REFLECTABLE;
};

}  // namespace vk
