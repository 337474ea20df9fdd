/*
 * Registers the achievement asset and its kinds for reflection and lists the localization keys an
 * editor can choose from.
 */
#include "economy/AchievementData.h"

#include "core/LocalizationSystem.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Without a localization system the result is an empty list, which a caller cannot tell from an
// empty table.
std::vector<std::string> AchievementData::GetAllKeyNames() {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->GetAllKeys() : std::vector<std::string>{};
}

VK_ENUM(AchievementType, None, KillingTerrorist, LivingFamily, TooHonest, MemberOfTheOrder, RichPlayer,
        LuxuriousPlayer, HardWorking, HighSalary, SkilledPlayer);
VK_TYPE(AchievementData, Asset, _achivementName, _displayName, _description, _displayNameKey, _descriptionKey,
        type, _briefDescriptionText, _icon);

}  // namespace vk
