/*
 * Dresses a closed passport in its country's cover colour and icon, both looked up by country name
 * in the shared flag data; without that data the previous look stays.
 */
#include "desk/ClosedCommonPassportView.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/CountriesFlagData.h"

namespace vk {

VK_TYPE(ClosedCommonPassportView, Component, _coverSpriteRenderer, _iconSpriteRenderer);

void ClosedCommonPassportView::UpdateCountryIcon(const std::string& countryName) {
    const CountriesFlagData* flags = CountriesFlagData::GetInstance();
    if (!flags) return;
    if (_coverSpriteRenderer) _coverSpriteRenderer->SetColor(flags->GetPassportColorOf(countryName));
    if (_iconSpriteRenderer) {
        std::string icon = flags->GetPassportIconOf(countryName);
        // A country without an icon clears the sprite, so the previous passport's icon does not
        // remain. The cast selects the pointer overload.
        if (icon.empty())
            _iconSpriteRenderer->SetSprite(static_cast<Sprite*>(nullptr));
        else
            _iconSpriteRenderer->SetSprite(icon);
    }
}

}  // namespace vk
