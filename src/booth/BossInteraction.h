#pragma once
// The boss's visit: he judges the share of right verdicts over the days before today. His first words carry
// the number of wrong verdicts; then the bad (no money), normal or perfect evaluation plays as his final
// conversation, the last two adding their reward to today's money, once. A period without a verdict counts
// as perfect. The visit goes on when the evaluation's talk ends.

#include <vector>

#include "booth/EvaluatingInteraction.h"
#include "contracts/ConversationMessageList.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BossInteraction : public EvaluatingInteraction {
    VK_REFLECTABLE;

public:
    BossInteraction() = default;
    BossInteraction(const BossInteraction&) = default;

    void StartInteraction() override;
    // The evaluation, then its talk; the visit goes on when that ends.
    void FinishInteraction() override;

private:
    // Right and all verdicts of the period.
    void CountVerdicts(int& correct, int& total) const;

    std::vector<float> _correctVerificationPercentTh{0.3f, 0.7f, 1.0f};
    int _perfectVerificationReward = 250;
    int _normalVerificationReward = 100;
    Ref<ConversationMessageList> _perfectEvaluationConversation;
    Ref<ConversationMessageList> _normalEvaluationConversation;
    Ref<ConversationMessageList> _badEvaluationConversation;
};

}  // namespace vk
