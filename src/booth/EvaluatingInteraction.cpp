/*
 * Sums per-day counters over a window of days that ends yesterday, and plays the judge's final
 * conversation. Two run-time flags hold a visit to one evaluation and one reported end; ResetVisit
 * clears both together.
 */
#include "booth/EvaluatingInteraction.h"

#include <algorithm>

#include "contracts/IConversationSystem.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(EvaluatingInteraction, EntrantInteraction, _dayNumber, _hasFirstConversation, _evaluationPeriod);

int EvaluatingInteraction::SumOverPeriod(const std::vector<int>& perDay) const {
    const IntVariable* day = _dayNumber.Get();
    if (!day) {
        Log::Error("'{}' has no day number to look back from", gameObject().name());
        return 0;
    }
    // Both ends are clamped to the days that exist. On day 3 with a period of 5 the window is days
    // 0 to 2; on day 0 last is -1, so the loop does not run and the sum is 0.
    const int first = std::max(0, day->Value - _evaluationPeriod);
    const int last = std::min(day->Value - 1, static_cast<int>(perDay.size()) - 1);
    int sum = 0;
    for (int d = first; d <= last; ++d) sum += perDay[static_cast<std::size_t>(d)];
    return sum;
}

bool EvaluatingInteraction::BeginEvaluation() {
    if (_evaluated) return false;
    _evaluated = true;
    return true;
}

void EvaluatingInteraction::StartFinalConversation(ConversationMessageList* conversation) {
    if (!conversation) Log::Error("'{}' has no words for his evaluation", gameObject().name());
    Ref<EvaluatingInteraction> self(this);
    IConversationSystem::PlayOrFinish(conversation, ConversationType::FinalConversation, [self](bool) {
        EvaluatingInteraction* judge = self.Get();
        if (!judge || judge->_finished) return;
        judge->_finished = true;
        judge->ReportFinished(-1);
    });
}

}  // namespace vk
