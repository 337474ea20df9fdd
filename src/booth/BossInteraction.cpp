/*
 * Turns the period's verdict counts into a talk and a reward. StartInteraction resets the visit
 * and, if there is a first conversation, lets its end call FinishInteraction; otherwise it
 * evaluates straight away. Both steps read the counts afresh through CountVerdicts.
 */
#include "booth/BossInteraction.h"

#include <string>

#include "contracts/IConversationController.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BossInteraction, EvaluatingInteraction, _correctVerificationPercentTh, _perfectVerificationReward,
        _normalVerificationReward, _perfectEvaluationConversation, _normalEvaluationConversation,
        _badEvaluationConversation);
VK_METHODS(BossInteraction, StartInteraction, FinishInteraction);

void BossInteraction::CountVerdicts(int& correct, int& total) const {
    // Zeroed first, so both counts are defined even when there are no player assets to read.
    correct = total = 0;
    const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    if (!assets) {
        Log::Error("The boss '{}' cannot read the verdicts: no player assets", gameObject().name());
        return;
    }
    correct = SumOverPeriod(assets->CorrectVerificationCount());
    total = SumOverPeriod(assets->TotalVerificationCount());
}

void BossInteraction::StartInteraction() {
    ResetVisit();
    IConversationController* talk = OwnConversationController();
    if (!_hasFirstConversation || !talk) {
        FinishInteraction();
        return;
    }
    int correct = 0, total = 0;
    CountVerdicts(correct, total);
    // The talk ends later, when the boss may be gone; the Ref then yields null and nothing is
    // called. The talk's own result is ignored.
    Ref<BossInteraction> self(this);
    talk->StartConversation(ConversationType::FirstConversation,
                            [self](bool) {
                                if (BossInteraction* boss = self.Get()) boss->FinishInteraction();
                            },
                            {}, {}, true, {std::to_string(total - correct)});
}

void BossInteraction::FinishInteraction() {
    // He judges and pays once a visit.
    if (!BeginEvaluation()) return;
    int correct = 0, total = 0;
    CountVerdicts(correct, total);
    // The first two thresholds are upper bounds that belong to the lower grade; a shorter list
    // falls back to 0.3 and 0.7. By default 3 right of 10 is bad, 6 of 10 normal and 8 of 10
    // perfect.
    const float bad = _correctVerificationPercentTh.size() > 0 ? _correctVerificationPercentTh[0] : 0.3f;
    const float normal = _correctVerificationPercentTh.size() > 1 ? _correctVerificationPercentTh[1] : 0.7f;
    ConversationMessageList* evaluation = _perfectEvaluationConversation.Get();
    int reward = _perfectVerificationReward;
    // No verdict at all in the period: nothing went wrong, which counts as perfect.
    if (total > 0) {
        const float share = static_cast<float>(correct) / static_cast<float>(total);
        if (share <= bad) {
            evaluation = _badEvaluationConversation.Get();
            reward = 0;
        } else if (share <= normal) {
            evaluation = _normalEvaluationConversation.Get();
            reward = _normalVerificationReward;
        }
    }
    Log::Info("The boss's evaluation: {} of {} right, reward {}", correct, total, reward);
    // Paid before the final talk starts, so the money does not depend on how that talk ends.
    if (reward != 0)
        if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>())
            assets->ChangeRewardMoney(reward);
    StartFinalConversation(evaluation);
}

}  // namespace vk
