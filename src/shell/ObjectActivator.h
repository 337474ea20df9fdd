#pragma once
// Shows or hides its own object; buttons and animations of the scene call it.

#include "engine/object/Component.h"

namespace vk {

class ObjectActivator : public Component {
public:
    void ShowObject();
    void HideObject();
};

}  // namespace vk
