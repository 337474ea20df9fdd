// Names of the desk's enumerations, so designer data may write values by name.

#include "contracts/ItemType.h"
#include "engine/reflect/EnumRegistry.h"

namespace vk {

VK_ENUM(ItemType, None, Collection, TaskItem, Money, MainDocuments, EmptyFingerprint, AdvertisementCard);
VK_ENUM(PersistentType, None, NoPersistent, PartiallyPersistent, Persistent);

}  // namespace vk
