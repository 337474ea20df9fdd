/*
 * Registers the component and exposes its inherited Init to reflection through an adapter that
 * takes no further arguments.
 */
#include "online/FW_GameProgressSetProgressApi.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_GameProgressSetProgressApi, Component);
VK_METHOD_ADAPTER(FW_GameProgressSetProgressApi, Init,
                  [](FW_GameProgressSetProgressApi& self) { self.Init(); });

}  // namespace vk
