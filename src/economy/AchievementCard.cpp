/*
 * Fills one card's widgets from an achievement's data and its earned flag. Render sets both the
 * earned and the unearned look in full and the card remembers neither, so one card can be drawn
 * again at every showing.
 */
#include "economy/AchievementCard.h"

#include "economy/MenuCards.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void AchievementCard::Render(const AchievementData& data, bool status) {
    if (Image* icon = _icon.Get()) {
        // Data without an icon empties the sprite id, so a card drawn again does not keep an
        // earlier picture.
        icon->sprite = data.Icon() ? data.Icon()->reference : std::string();
        icon->SetColor(status ? EarnedColor : NotEarnedColor);
        icon->greyscale = !status;
    }
    cards::SetTextPair(_displayNameText, _displayNameTextRTL, cards::GeneralText(data.DisplayNameKey()));
    cards::SetTextPair(_descriptionText, _descriptionTextRTL, cards::GeneralText(data.DescriptionKey()));
    // Passed on as stored, while the name and description above are keys looked up in the general
    // text table.
    cards::SetTextPair(_briefDescriptionText, _briefDescriptionTextRTL, data.BriefDescriptionText());
    if (Image* tick = _tick.Get()) tick->SetEnabled(status);
}

VK_TYPE_NO_FIELDS(BaseAchievementView, Component);
VK_TYPE(AchievementCard, BaseAchievementView, _icon, _displayNameText, _descriptionText,
        _briefDescriptionText, _displayNameTextRTL, _descriptionTextRTL, _briefDescriptionTextRTL, _tick);

}  // namespace vk
