#pragma once
// Removes the first desk item of its name when its object is touched (wired to a touch handler).

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RemoveItemWhenTouching : public Component {
    VK_REFLECTABLE;

public:
    RemoveItemWhenTouching() = default;
    RemoveItemWhenTouching(const RemoveItemWhenTouching&) = default;

    void OnTouched();

private:
    std::string _itemName;
};

}  // namespace vk
