/*
 * Keeps the list of those who want to hear that an interaction has ended and passes them the
 * report. A concrete interaction calls ReportFinished with its verdict, which fills the event and
 * hands it to OnInteractionFinished.
 */
#include "booth/EntrantInteraction.h"

#include <algorithm>

#include "contracts/IConversationController.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(EntrantInteraction, Component, _stopInteractionsAfterFinishingThisInteraction);

void EntrantInteraction::AddInteractionFinishedHandler(const void* subscriber, FinishedHandler handler) {
    // The new handler goes to the end, so subscribing again also moves the subscriber to the last
    // place in the call order.
    RemoveInteractionFinishedHandler(subscriber);
    _interactionFinishedEventHandler.emplace_back(subscriber, std::move(handler));
}

void EntrantInteraction::RemoveInteractionFinishedHandler(const void* subscriber) {
    std::erase_if(_interactionFinishedEventHandler, [&](const auto& h) { return h.first == subscriber; });
}

void EntrantInteraction::OnInteractionFinished(const InteractionFinishedEventArgs& e) {
    // A handler may end the visit and unsubscribe others: call those present when the report began.
    const std::vector<std::pair<const void*, FinishedHandler>> handlers = _interactionFinishedEventHandler;
    // Because of the copy, a handler removed during the report is still called in this round, and
    // one added now waits for the next.
    for (const auto& [subscriber, handler] : handlers)
        if (handler) handler(e);
}

IConversationController* EntrantInteraction::OwnConversationController() const {
    // The first component that does not hold exit conversations wins; later ones are not looked
    // at.
    for (IConversationController* c : gameObject().GetComponents<IConversationController>())
        if (!c->HoldsFinalConversations()) return c;
    return nullptr;
}

void EntrantInteraction::ReportFinished(int verificationType) {
    InteractionFinishedEventArgs e;
    e.InteractionObject.Reset(&gameObject());
    e.VerificationType = verificationType;
    OnInteractionFinished(e);
}

}  // namespace vk
