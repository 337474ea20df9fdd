/*
 * Registers the component and makes its inherited Init reachable through reflection.
 */
#include "online/FW_GetDayApi.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_GetDayApi, Component);
VK_METHOD_ADAPTER(FW_GetDayApi, Init, [](FW_GetDayApi& self) { self.Init(); });

}  // namespace vk
