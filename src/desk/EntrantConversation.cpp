/*
 * Starts from the paper-check component, climbs to the root of its hierarchy and takes the first
 * conversation controller below that does not hold the final conversations. Playing a type uses
 * that controller, or the static conversation system when the search finds none, with the same
 * arguments either way.
 */
#include "desk/EntrantConversation.h"

#include "booth/EntrantVerificationInteraction.h"
#include "contracts/IConversationController.h"
#include "engine/object/Transform.h"

namespace vk {

IConversationController* CurrentEntrantConversation() {
    auto* check = FindFirstObjectByType<EntrantVerificationInteraction>();
    if (!check) return nullptr;
    GameObject& entrant = check->transform().root()->gameObject();
    for (auto* c : entrant.GetComponentsInChildren<IConversationController>())
        if (!c->HoldsFinalConversations()) return c;
    return nullptr;
}

void PlayEntrantConversation(ConversationType type, ConversationFinishedAction finished) {
    if (IConversationController* conversation = CurrentEntrantConversation())
        conversation->StartConversation(type, std::move(finished), {}, {}, true, {});
    else
        IConversationSystem::PlayOrFinish(type, std::move(finished), {}, {}, true, {});
}

}  // namespace vk
