/*
 * Shows a country's flag on one renderer by looking its sprite up in the shared flag list; without
 * the renderer or the list nothing changes.
 */
#include "booth/ChestCountryFlag.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/CountriesFlagData.h"

namespace vk {

VK_TYPE(ChestCountryFlag, Component, _flagSR);
VK_METHODS(ChestCountryFlag, SetFlag);

void ChestCountryFlag::SetFlag(const std::string& country) {
    SpriteRenderer* flag = _flagSR.Get();
    const CountriesFlagData* flags = CountriesFlagData::GetInstance();
    if (!flag || !flags) return;
    // Cleared first, so a country without a flag does not keep the previous one's.
    flag->SetSprite(static_cast<Sprite*>(nullptr));
    const std::string sprite = flags->GetFlagOf(country);
    if (!sprite.empty()) flag->SetSprite(sprite);
}

}  // namespace vk
