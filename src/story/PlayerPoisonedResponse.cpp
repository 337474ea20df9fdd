#include "story/PlayerPoisonedResponse.h"

namespace vk {

VK_TYPE(PlayerPoisonedResponse, Component, _poisonedEffect, _conversationTrigger, _weapon, _regulationSystem);
VK_METHODS(PlayerPoisonedResponse, OnPlayerPoisoned);

void PlayerPoisonedResponse::OnPlayerPoisoned() {
    // The rules copy the flag for each entrant as he comes: the one at the window keeps his.
    if (DailyRegulationSystem* rules = _regulationSystem.Get()) rules->SetOldWorksCorrectly(false);
    if (BaseEffect* effect = _poisonedEffect.Get()) effect->Activate();
    if (Weapon* weapon = _weapon.Get()) weapon->DeactivateFireAbility();
    if (BaseConversationTrigger* trigger = _conversationTrigger.Get()) trigger->StartConversation();
}

void PlayerPoisonedResponse::OnDisable() {
    if (DailyRegulationSystem* rules = _regulationSystem.Get()) rules->SetOldWorksCorrectly(true);
    if (BaseEffect* effect = _poisonedEffect.Get()) effect->Deactivate();
    if (BaseConversationTrigger* trigger = _conversationTrigger.Get()) trigger->StopConversation();
    if (Weapon* weapon = _weapon.Get()) weapon->ActivateFireAbility();
}

}  // namespace vk
