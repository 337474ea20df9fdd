/*
 * Picks one of three closing talks from the number of arrests in the period. StartInteraction
 * resets the visit and plays the first conversation, whose end leads to FinishInteraction; without
 * that conversation or a controller the evaluation comes at once. FinishInteraction sums the
 * arrests, compares them with two limits and starts the chosen talk.
 */
#include "booth/SoldierInteraction.h"

#include "contracts/IConversationController.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SoldierInteraction, EvaluatingInteraction, _correctArrestCount, _perfectArrestConversation,
        _normalArrestConversation, _badArrestConversation);
VK_METHODS(SoldierInteraction, StartInteraction, FinishInteraction);

void SoldierInteraction::StartInteraction() {
    ResetVisit();
    IConversationController* talk = OwnConversationController();
    if (!_hasFirstConversation || !talk) {
        FinishInteraction();
        return;
    }
    // The talk may outlast this object, so the callback holds a Ref and does nothing once the
    // object is gone.
    Ref<SoldierInteraction> self(this);
    talk->StartConversation(ConversationType::FirstConversation, [self](bool) {
        if (SoldierInteraction* soldier = self.Get()) soldier->FinishInteraction();
    });
}

void SoldierInteraction::FinishInteraction() {
    // Nothing is summed or started when BeginEvaluation refuses.
    if (!BeginEvaluation()) return;
    int arrests = 0;
    if (const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>())
        arrests = SumOverPeriod(assets->ArrestCountList());
    else
        Log::Error("The soldier '{}' cannot read the arrests: no player assets", gameObject().name());
    // Both limits are inclusive: with 3 and 7, 3 arrests are bad, 4 to 7 normal and 8 perfect. A
    // list too short for a limit falls back to these numbers. Without player assets the count
    // stays 0, which lands in the bad range under the default limits.
    const int bad = _correctArrestCount.size() > 0 ? _correctArrestCount[0] : 3;
    const int normal = _correctArrestCount.size() > 1 ? _correctArrestCount[1] : 7;
    ConversationMessageList* evaluation = arrests <= bad     ? _badArrestConversation.Get()
                                          : arrests > normal ? _perfectArrestConversation.Get()
                                                             : _normalArrestConversation.Get();
    Log::Info("The soldier's evaluation: {} arrests", arrests);
    StartFinalConversation(evaluation);
}

}  // namespace vk
