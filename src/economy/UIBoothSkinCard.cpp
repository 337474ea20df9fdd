/*
 * Keeps one skin card in step with the player's purchases and passes clicks on. UpdateUI reads the
 * wallet afresh on each call and stores nothing, so it has to be called again after a purchase or
 * a new choice. A click changes nothing on the card itself; the screen gets the skin, the
 * picture's parent object and the card.
 */
#include "economy/UIBoothSkinCard.h"

#include <string>

#include "core/LocalizationSystem.h"
#include "economy/BoothSkinChooser.h"
#include "economy/PlayerInventory.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void UIBoothSkinCard::UpdateUI() {
    if (GameObject* coin = _coinObj.Get()) coin->SetActive(false);
    const BoothSkin* skin = _skin.Get();
    const PlayerInventory* wallet = PlayerInventory::GetInstance();
    // Without a skin or a wallet the mark and the label keep whatever they showed before.
    if (!skin || !wallet) return;
    GameObject* chosenMark = _choosenObj.Get();
    UIText* label = _bottomText.Get();
    // The chosen state is asked only for a purchased skin, so an unpurchased one shows its price
    // and no mark.
    if (wallet->HasPurchased(*skin)) {
        const bool chosen = wallet->IsChosen(*skin);
        if (chosenMark) chosenMark->SetActive(chosen);
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        if (label && texts)
            label->SetText(texts->GetTextByKey(MainStoryName::Casual,
                                               chosen ? "SkinChooser/chosen" : "SkinChooser/available"));
    } else {
        if (chosenMark) chosenMark->SetActive(false);
        if (label) label->SetText(std::to_string(skin->CoinPrice));
    }
}

void UIBoothSkinCard::Clicked() {
    // With no decoration screen present the click is ignored.
    if (BoothSkinChooser* screen = BoothSkinChooser::GetInstance())
        screen->SkinCardClicked(_skin.Get(), _uIImageParentObj.Get(), this);
}

VK_TYPE(UIBoothSkinCard, Component, _skin, _coinObj, _choosenObj, _bottomText, _uIImageParentObj);
VK_METHODS(UIBoothSkinCard, Clicked);

}  // namespace vk
