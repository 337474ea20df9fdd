#pragma once
// Keeps the web client's object alive across scene loads once it is enabled.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class FW_DontDestroyThis : public Component {
    VK_REFLECTABLE;

protected:
    void OnEnable() override;
};

}  // namespace vk
