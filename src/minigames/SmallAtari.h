#pragma once
// The small form of the handheld console; its highlight border blinks with the bomb warning.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SmallAtari : public Component {
    VK_REFLECTABLE;

public:
    SmallAtari() = default;
    SmallAtari(const SmallAtari&) = default;

    GameObject* Border() const { return GuideBorder.Get(); }

private:
    Ref<GameObject> GuideBorder;
};

}  // namespace vk
