#pragma once
// One part of an entrant's visit. The visit grows this family; the desk reaches its members through the
// entrant's object (the interactions sit among his children) when the player hands him something.

#include "engine/object/Component.h"

namespace vk {

class EntrantInteraction : public Component {
public:
    EntrantInteraction() = default;
    EntrantInteraction(const EntrantInteraction&) = default;
};

}  // namespace vk
