/*
 * Switches the inspector's poisoned state on in OnPlayerPoisoned and off in OnDisable. Both find
 * the rules object through Rules() and flip the same flag on it, false on poisoning and true on
 * the way out. The effect, the gun and the conversation are optional references, so an unwired one
 * is skipped and the others still take effect.
 */
#include "story/PlayerPoisonedResponse.h"

#include "booth/MyGameManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(PlayerPoisonedResponse, Component, _poisonedEffect, _conversationTrigger, _weapon, _regulationSystem);
VK_METHODS(PlayerPoisonedResponse, OnPlayerPoisoned);

// A wired system wins over the day script's own. Otherwise the lookup goes from the game manager
// to its day script and ends in null if a step is absent or the script's system is of another
// type, so callers must test the result.
DailyRegulationSystem* PlayerPoisonedResponse::Rules() const {
    if (DailyRegulationSystem* wired = _regulationSystem.Get()) return wired;
    const MyGameManager* day = MyGameManager::GetInstance();
    const DayContainer* script = day ? day->DayContainer() : nullptr;
    return script ? dynamic_cast<DailyRegulationSystem*>(script->DailyRegulationSystem.Get()) : nullptr;
}

void PlayerPoisonedResponse::OnPlayerPoisoned() {
    // The rules copy the flag for each entrant as he comes: the one at the window keeps his.
    if (DailyRegulationSystem* rules = Rules()) rules->SetOldWorksCorrectly(false);
    if (BaseEffect* effect = _poisonedEffect.Get()) effect->Activate();
    if (Weapon* weapon = _weapon.Get()) weapon->DeactivateFireAbility();
    if (BaseConversationTrigger* trigger = _conversationTrigger.Get()) trigger->StartConversation();
}

void PlayerPoisonedResponse::OnDisable() {
    if (DailyRegulationSystem* rules = Rules()) rules->SetOldWorksCorrectly(true);
    if (BaseEffect* effect = _poisonedEffect.Get()) effect->Deactivate();
    if (BaseConversationTrigger* trigger = _conversationTrigger.Get()) trigger->StopConversation();
    if (Weapon* weapon = _weapon.Get()) weapon->ActivateFireAbility();
}

}  // namespace vk
