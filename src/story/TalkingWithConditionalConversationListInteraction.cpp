/*
 * Plays the first conversation of a list whose entry can decide, and ends the visit when that talk
 * ends. StartInteraction walks the entries in order, stores the index and side it settles on, and
 * hands the matching record to the conversation system. The callbacks carry that index and side to
 * find the record again. Its early exits also go through FinishInteraction, so the visit is
 * reported even when nothing plays.
 */
#include "story/TalkingWithConditionalConversationListInteraction.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/ConversationController.h"
#include "story/ConversationSystem.h"

namespace vk {

VK_TYPE(ConditionalConversation, ConditionalConversation, Condition, TrueConditionChat, HasFalseChat,
        FalseConditionChat);
VK_TYPE(TalkingWithConditionalConversationListInteraction, EntrantInteraction, _conditionalConversations);
VK_METHODS(TalkingWithConditionalConversationListInteraction, StartInteraction, FinishInteraction);

void TalkingWithConditionalConversationListInteraction::StartInteraction() {
    _decided = -1;
    _finished = false;
    if (!GetComponent<ConversationController>()) {
        Log::Error("an attached \"Conversation Controller\" component on this object is necessary");
        FinishInteraction();
        return;
    }
    for (std::size_t i = 0; i < _conditionalConversations.size(); ++i) {
        ConditionalConversation& entry = _conditionalConversations[i];
        IBaseCondition* condition = entry.Condition.Get();
        if (!condition) {
            Log::Error("'{}': conditional conversation {} has no condition", gameObject().name(), i);
            continue;
        }
        const bool holds = condition->IsTrue();
        // An entry decides if its condition holds, or if it fails and has a false chat. Say entry
        // 0 fails without one, entry 1 fails with one and entry 2 would hold: entry 1 plays its
        // false chat, and entry 2's condition is never asked.
        if (!holds && !entry.HasFalseChat) continue;
        _decided = static_cast<int>(i);
        _decidedTrue = holds;
        break;
    }
    if (_decided < 0) {
        Log::Error("'{}': no conditional conversation decides; the talk ends at once", gameObject().name());
        FinishInteraction();
        return;
    }
    ConditionalConversation& entry = _conditionalConversations[static_cast<std::size_t>(_decided)];
    // The condition is not null here, since the loop skips entries without one.
    Log::Info("Condition.name: {}",
              entry.Condition->name().empty() ? entry.Condition->path() : entry.Condition->name());
    Conversation& record = _decidedTrue ? entry.TrueConditionChat : entry.FalseConditionChat;
    Ref<TalkingWithConditionalConversationListInteraction> self(this);
    const std::size_t at = static_cast<std::size_t>(_decided);
    const bool chosenTrue = _decidedTrue;
    ConversationSystem* chat = ConversationSystem::GetInstance();
    if (!chat) {
        FinishInteraction();
        return;
    }
    chat->StartConversation(
        record.ConversationMessageList.Get(), ConversationType::FirstConversation,
        [self](bool) {
            if (auto* t = self.Get()) t->FinishInteraction();
        },
        [self, at, chosenTrue](bool interrupted, int idx) {
            auto* t = self.Get();
            // The index is checked again because the callback runs later, when the component may
            // be gone or its list shorter.
            if (!t || at >= t->_conditionalConversations.size()) return;
            ConditionalConversation& e = t->_conditionalConversations[at];
            ConversationController::CustomMessageShowedAction(
                interrupted, idx, chosenTrue ? e.TrueConditionChat : e.FalseConditionChat);
        },
        {}, true, record.HasRequestPopup ? &record.RequestPopup : nullptr, {});
}

// The flag lets only the first call after a start report, whether it comes from an early exit, the
// end of the talk or a call from outside.
void TalkingWithConditionalConversationListInteraction::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
