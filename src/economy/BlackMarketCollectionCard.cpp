/*
 * Draws one collection piece into the card's widgets; the collected flag decides the picture's
 * colour and the tick, while the name is shown either way.
 */
#include "economy/BlackMarketCollectionCard.h"

#include "economy/MenuCards.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void BlackMarketCollectionCard::Render(const std::string& displayNameKey, const std::string& sprite,
                                       bool status) {
    Log::Info("displayName: {}", sprite);
    Log::Info("displayNameKey: {}", displayNameKey);
    // The prefix puts the piece's key in its own group of the text table: "vase" is looked up as
    // "collection/vase".
    cards::SetTextPair(_nameText, _nameTextRTL, cards::GeneralText(NameKeyPrefix + displayNameKey));
    if (Image* image = _image.Get()) {
        image->sprite = sprite;
        image->SetColor(status ? CollectedColor : NotCollectedColor);
    }
    if (Image* tick = _tick.Get()) tick->SetEnabled(status);
}

VK_TYPE(BlackMarketCollectionCard, Component, _nameText, _nameTextRTL, _image, _tick);

}  // namespace vk
