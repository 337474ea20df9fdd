#pragma once
// The payload of the entrant-received-advertisement-card channel.

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

struct EntrantAdvItemContainer {
    Ref<GameObject> EntrantObj;
    Ref<GameObject> Item;
};

}  // namespace vk
