/*
 * Plays random conversations from a list in an endless routine. StartConversation starts that
 * routine and StopConversation ends it; OnEnable starts it too when _onAwake is set. A pass waits
 * a random delay, then waits for silence, then picks a conversation.
 */
#include "story/RandomConversationTrigger.h"

#include "contracts/IConversationSystem.h"
#include "core/SceneService.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(BaseConversationTrigger, Component);
VK_TYPE(RandomConversationTrigger, BaseConversationTrigger, _onAwake, _delayRange, _conversations);
VK_METHODS(RandomConversationTrigger, StartConversation, StopConversation);

void RandomConversationTrigger::OnEnable() {
    if (_onAwake) StartConversation();
}

void RandomConversationTrigger::StartConversation() {
    // Ends a routine that is still running, so that a second start gives a fresh delay and not two
    // loops side by side.
    StopConversation();
    StartRoutine(IEStartConversations());
}

void RandomConversationTrigger::StopConversation() {
    StopAllRoutines();
}

Routine RandomConversationTrigger::IEStartConversations() {
    for (;;) {
        co_await WaitSeconds(Random::Range(_delayRange.Min, _delayRange.Max));
        // Goes back to the delay, so an empty list is looked at again after the next wait.
        if (_conversations.empty()) continue;
        // Its talk may be cut off, so it would cut off whoever is speaking: it waits for silence.
        co_await WaitWhile([] {
            const IConversationSystem* system = FindSceneService<IConversationSystem>();
            return system && system->IsStarted();
        });
        // The size is the upper bound, so this relies on the integer Range leaving that bound out:
        // three conversations give index 0, 1 or 2.
        ConversationMessageList* conversation =
            _conversations[static_cast<std::size_t>(
                               Random::Range(0, static_cast<int>(_conversations.size())))]
                .Get();
        // The system is looked up again after the waits, as the scene may have changed meanwhile;
        // without one this turn is dropped.
        if (auto* system = FindSceneService<IConversationSystem>())
            system->StartConversation(conversation, ConversationType::FirstConversation);
    }
}

}  // namespace vk
