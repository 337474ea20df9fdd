#pragma once
// What the visitors who judge the inspector's recent work share (the boss, the soldier): the days they look
// back on, the `_evaluationPeriod` days before today as far as the per-day counters reach (an early day
// looks back on fewer days), and their evaluation played as the final conversation, whose end reports the
// interaction's end once.

#include <vector>

#include "booth/EntrantInteraction.h"
#include "contracts/ConversationMessageList.h"
#include "core/Variables.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class EvaluatingInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    EvaluatingInteraction() = default;
    EvaluatingInteraction(const EvaluatingInteraction&) = default;

    // Plays the evaluation; its end, cut or not, reports the end.
    void StartFinalConversation(ConversationMessageList* conversation);

protected:
    // The sum of a per-day counter over the period; 0 without the day number.
    int SumOverPeriod(const std::vector<int>& perDay) const;
    // The evaluation, once a visit; false when it has been done already.
    bool BeginEvaluation();
    void ResetVisit() { _evaluated = _finished = false; }

    Ref<IntVariable> _dayNumber;
    bool _hasFirstConversation = true;
    int _evaluationPeriod = 5;

private:
    RunTime<bool> _evaluated;
    RunTime<bool> _finished;
};

}  // namespace vk
