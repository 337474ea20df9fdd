#pragma once
// One entry of the items-changed payload, made in one call by every desk code that announces forms.

#include "core/ItemChangedData.h"

namespace vk {

inline ItemChangedData ItemChange(const Ref<GameObject>& form, ItemChangeType type, bool isLeft,
                                  bool hasAnimation = false, bool destroyAfterRemoving = false) {
    ItemChangedData d;
    d.ItemObj = form;
    d.ItemChangeType = type;
    d.IsLeft = isLeft;
    d.HasAnimation = hasAnimation;
    d.DestroyAfterRemoving = destroyAfterRemoving;
    return d;
}

}  // namespace vk
