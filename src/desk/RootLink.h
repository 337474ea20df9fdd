#pragma once
// Sits on a child that carries a form's collider: touching the child drags the form's root object.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class RootLink : public Component {
public:
    RootLink() = default;
    RootLink(const RootLink&) = default;

    Ref<GameObject> RootObj;
};

}  // namespace vk
