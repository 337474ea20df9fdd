#include "core/ComponentUtility.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vk {
namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

GameObject* ComponentUtility::FindChildBySubName(GameObject& parent, std::string_view subName, bool caseSensitive) {
    if (!parent.activeInHierarchy()) return nullptr;
    const bool match = caseSensitive ? parent.name().find(subName) != std::string::npos
                                     : Lower(parent.name()).find(Lower(subName)) != std::string::npos;
    if (match) return &parent;
    for (Transform* child : parent.transform().children())
        if (GameObject* found = FindChildBySubName(child->gameObject(), subName, caseSensitive)) return found;
    return nullptr;
}

}  // namespace vk
