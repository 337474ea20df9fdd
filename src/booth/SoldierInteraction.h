#pragma once
// The soldier's visit: he judges the arrests of the days before today: few are bad, many perfect, the rest
// normal. His first words play, then his evaluation as his final conversation; no money changes hands. The
// visit goes on when the evaluation's talk ends.

#include <vector>

#include "booth/EvaluatingInteraction.h"
#include "contracts/ConversationMessageList.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SoldierInteraction : public EvaluatingInteraction {
    VK_REFLECTABLE;

public:
    SoldierInteraction() = default;
    SoldierInteraction(const SoldierInteraction&) = default;

    void StartInteraction() override;
    // The evaluation, then its talk; the visit goes on when that ends.
    void FinishInteraction() override;

private:
    std::vector<int> _correctArrestCount{3, 7, 12};
    Ref<ConversationMessageList> _perfectArrestConversation;
    Ref<ConversationMessageList> _normalArrestConversation;
    Ref<ConversationMessageList> _badArrestConversation;
};

}  // namespace vk
