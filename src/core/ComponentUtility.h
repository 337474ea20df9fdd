#pragma once
// Lookups in the scene hierarchy that the engine's own queries do not cover.

#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace vk {

class ComponentUtility {
public:
    // The first T on the ancestors of `start`, from its parent up to the root; `start` itself is not
    // searched.
    template <typename T>
    static T* GetComponentInParents(const Transform& start) {
        for (Transform* t = start.parent(); t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // Depth-first from `parent` itself, active objects only: the first whose name contains `subName`.
    static GameObject* FindChildBySubName(GameObject& parent, std::string_view subName, bool caseSensitive);
};

}  // namespace vk
