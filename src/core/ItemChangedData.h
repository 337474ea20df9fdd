#pragma once
// One entry of the items-changed payload: a paper or desk item entered or left the desk.

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

enum class ItemChangeType : int { None = -1, Added = 0, Removed = 1 };

struct ItemChangedData {
    Ref<GameObject> ItemObj;
    ::vk::ItemChangeType ItemChangeType = ::vk::ItemChangeType::Added;
    bool IsLeft = false;  // the counter form, left of the dividing line
    bool HasAnimation = false;
    bool DestroyAfterRemoving = false;
};

// The old and new value of a change (the player's saving money).
template <typename T>
struct PropertyChangedEventArgs {
    T OldValue{};
    T NewValue{};
};

}  // namespace vk
