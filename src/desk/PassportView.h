#pragma once
// The desk form's view of a passport. For now what the drag manager needs of it: the background shown under
// a passport held over the passport modifier.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class PassportView : public Component {
    VK_REFLECTABLE;

public:
    PassportView() = default;
    PassportView(const PassportView&) = default;

    Ref<GameObject> BgMesh;
};

}  // namespace vk
