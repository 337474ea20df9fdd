#include "booth/CustomEntrantAppearanceList.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(CustomEntrantAppearanceList, Asset);

const CustomEntrantAppearance& CustomEntrantAppearanceList::FindTemplate(int appearanceId) const {
    for (const auto& group : _appearancesList)
        for (const auto& look : group.List)
            if (static_cast<int>(look.CustomEntrantType) == appearanceId) return look;
    Log::Error("CustomEntrantAppearanceList: no look of type {}", appearanceId);
    throw std::invalid_argument("CustomEntrantAppearanceList: no look of type " +
                                std::to_string(appearanceId));
}

}  // namespace vk
