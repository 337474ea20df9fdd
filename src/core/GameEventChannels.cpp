// Registrations of the general typed channels, their listeners and their payload records.

#include "core/GameEventChannels.h"

#include "core/GameEventChannelTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_GAME_CHANNEL_TYPES(Bool, BoolEventListener);
VK_GAME_CHANNEL_TYPES(Int, IntEventListener);
VK_GAME_CHANNEL_TYPES(Object, ObjectEventListener);
VK_GAME_CHANNEL_TYPES(ItemsChanged, ItemsChangedEventListener);

VK_TYPE(ItemChangedData, ItemChangedData, ItemObj, ItemChangeType, IsLeft, HasAnimation,
        DestroyAfterRemoving);

VK_ENUM(ItemChangeType, None, Added, Removed);

}  // namespace vk
