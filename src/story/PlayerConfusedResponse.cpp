/*
 * Plays out the player's confusion: the declaration panel and the weapon are blocked, the effect
 * starts, and two timers lead to an arrest and to the result section.
 */
#include "story/PlayerConfusedResponse.h"

#include "booth/ArrestSystem.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(PlayerConfusedResponse, Component, _confusedEffect, _weapon, _finishAfterSeconds,
        _soldierComesAfterSeconds, _wife);
VK_METHODS(PlayerConfusedResponse, OnPlayerConfused, KillInspectorWife);

void PlayerConfusedResponse::OnPlayerConfused() {
    if (IDiscrepancyDeclarationActivator* panel = FindSceneService<IDiscrepancyDeclarationActivator>())
        panel->SetCanShow(false);
    if (BaseEffect* effect = _confusedEffect.Get()) effect->Activate();
    if (Weapon* weapon = _weapon.Get()) weapon->DeactivateFireAbility();
    // Both delays count from this moment, so the two fields alone decide the order: with 3 seconds
    // for the soldier and 8 for the finish, the arrest comes 5 seconds before the result section.
    StartRoutine(FinishDay());
    StartRoutine(SoldierComes());
    KillInspectorWife();
}

void PlayerConfusedResponse::KillInspectorWife() {
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>())
        assets->SetFamilyMemberSicknessCapacity(_wife, 0);
    else
        Log::Error("[PlayerConfusedResponse] no player assets in the scene: the family is left as it is");
}

// Stopping the routines keeps a pending arrest or section change from happening after the
// component is disabled; the effect and the weapon are then restored.
void PlayerConfusedResponse::OnDisable() {
    StopAllRoutines();
    if (BaseEffect* effect = _confusedEffect.Get()) effect->Deactivate();
    if (Weapon* weapon = _weapon.Get()) weapon->ActivateFireAbility();
}

Routine PlayerConfusedResponse::FinishDay() {
    co_await WaitSeconds(_finishAfterSeconds);
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::ResultSection);
}

Routine PlayerConfusedResponse::SoldierComes() {
    co_await WaitSeconds(_soldierComesAfterSeconds);
    if (ArrestSystem* arrest = ArrestSystem::GetInstance()) arrest->Arrest();
}

}  // namespace vk
