#pragma once
// A slide-maze object that steps two units back when clicked.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Repeat : public Component {
    VK_REFLECTABLE;

public:
    Repeat() = default;
    Repeat(const Repeat&) = default;

protected:
    void Update() override;
};

}  // namespace vk
