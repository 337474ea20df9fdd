// Registrations of the store's base and of the store that keeps nothing.

#include "core/DatabaseSystem.h"

#include "core/PlayerPrefsDatabaseSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DatabaseSystem, Asset);
VK_TYPE(PlayerPrefsDatabaseSystem, DatabaseSystem);

}  // namespace vk
