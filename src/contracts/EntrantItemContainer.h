#pragma once
// The payload of the entrant-received-item channel.

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

struct EntrantItemContainer {
    Ref<GameObject> EntrantObj;
    Ref<GameObject> ItemObj;
};

}  // namespace vk
