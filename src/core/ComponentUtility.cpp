/*
 * Finds an object in a scene subtree by part of its name, recursing depth-first.
 */
#include "core/ComponentUtility.h"

#include <string>

#include "engine/base/AsciiText.h"

namespace vk {
GameObject* ComponentUtility::FindChildBySubName(GameObject& parent, std::string_view subName,
                                                 bool caseSensitive) {
    // Cuts off the whole branch: everything below an inactive object is inactive in the hierarchy
    // too.
    if (!parent.activeInHierarchy()) return nullptr;
    // An empty subName matches at once, giving back the parent itself.
    const bool match = caseSensitive
                           ? parent.name().find(subName) != std::string::npos
                           : ToLowerAscii(parent.name()).find(ToLowerAscii(subName)) != std::string::npos;
    if (match) return &parent;
    for (Transform* child : parent.transform().children())
        if (GameObject* found = FindChildBySubName(child->gameObject(), subName, caseSensitive)) return found;
    return nullptr;
}

}  // namespace vk
