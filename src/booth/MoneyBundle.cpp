/*
 * Shows a bundle's note count, switching its child objects on from two notes up and then writing a
 * label such as "3x".
 */
#include "booth/MoneyBundle.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(MoneyBundle, Component, _countStr, _count);
VK_METHODS(MoneyBundle, Init);

void MoneyBundle::Init(int count) {
    _count = count;
    const bool several = count >= 2;
    const std::vector<Transform*> children = transform().children();
    for (Transform* child : children) child->gameObject().SetActive(several);
    // Below two the label keeps its old text.
    if (several)
        if (WorldTextRenderer* label = _countStr.Get()) label->SetText(fmt::format("{}x", count));
}

}  // namespace vk
