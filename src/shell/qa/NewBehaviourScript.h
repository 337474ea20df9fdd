#pragma once
// A placeholder component left in some test scenes; it does nothing.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class NewBehaviourScript : public Component {
    VK_REFLECTABLE;
};

}  // namespace vk
