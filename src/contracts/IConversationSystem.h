#pragma once
// What the booth and the desk ask of the booth's chat engine (the story's ConversationSystem implements it).
// One conversation plays at a time. Find the engine with FindSceneService<IConversationSystem>(); when the
// scene has none, PlayOrFinish treats the conversation as finished at once (interrupted), so no caller waits
// for ever.

#include <functional>
#include <string>
#include <vector>

#include "core/SceneService.h"
#include "engine/object/SceneQuery.h"
#include "papers/ConversationType.h"

namespace vk {

class ConversationMessageList;

// Called once when a conversation ends: false when it ran to its end (or its request dialog was answered),
// true when it was skipped, cut off by another request, or refused.
using ConversationFinishedAction = std::function<void(bool interrupted)>;
// (false, -1) at the start, (false, i) after line i, (true, -100) when skipped or cut off, and on a skip
// (true, i) for every line from the current one to the last.
using MessageShowedAction = std::function<void(bool interrupted, int messageIdx)>;
// The 0-based index of the answer option the player chose.
using OptionSelectedAction = std::function<void(int optionIdx)>;
using ConversationArgs = std::vector<std::string>;

class IConversationSystem {
public:
    virtual ~IConversationSystem() = default;

    // Plays a conversation as one of the given type. A request made while a conversation that may not be
    // interrupted plays is refused: its finished callback runs at once with true (inside this call).
    virtual void StartConversation(ConversationMessageList* conversation, ConversationType type,
                                   ConversationFinishedAction conversationFinishedAction = {},
                                   MessageShowedAction messageShowedAction = {},
                                   OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                                   ConversationArgs args = {}) = 0;
    // Plays a general chat of that type, assembled from the general chats of the current language; when there
    // is none the finished callback runs at once with true (inside this call).
    virtual void StartConversation(ConversationType type,
                                   ConversationFinishedAction conversationFinishedAction = {},
                                   MessageShowedAction messageShowedAction = {},
                                   OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                                   ConversationArgs args = {}) = 0;
    // Ends the running conversation at once (the day clock restarts, the skip button hides); none of its
    // callbacks is called.
    virtual void StopConversation() = 0;
    // The player's skip of the running conversation (the skip button).
    virtual void SkipButtonClicked() = 0;

    virtual bool IsStarted() const = 0;
    // True when idle, or when the running conversation may be cut off by a new request.
    virtual bool CanInterrupt() const = 0;
    virtual ConversationType CurrentConversationType() const = 0;

    // The transcript of the entrant's conversations; the day manager empties it whenever an entrant enters.
    virtual const std::string& TranscriptText() const = 0;
    virtual void ClearTranscript() = 0;

    // The general chat of that type on the scene's engine, or, without one, finished at once (interrupted).
    static void PlayOrFinish(ConversationType type,
                             ConversationFinishedAction conversationFinishedAction = {},
                             MessageShowedAction messageShowedAction = {},
                             OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                             ConversationArgs args = {}) {
        if (auto* system = FindSceneService<IConversationSystem>()) {
            system->StartConversation(type, std::move(conversationFinishedAction),
                                      std::move(messageShowedAction), std::move(optionSelectedAction),
                                      canInterrupt, std::move(args));
        } else if (conversationFinishedAction) {
            conversationFinishedAction(true);
        }
    }
    static void PlayOrFinish(ConversationMessageList* conversation, ConversationType type,
                             ConversationFinishedAction conversationFinishedAction = {},
                             MessageShowedAction messageShowedAction = {},
                             OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                             ConversationArgs args = {}) {
        if (auto* system = FindSceneService<IConversationSystem>()) {
            system->StartConversation(conversation, type, std::move(conversationFinishedAction),
                                      std::move(messageShowedAction), std::move(optionSelectedAction),
                                      canInterrupt, std::move(args));
        } else if (conversationFinishedAction) {
            conversationFinishedAction(true);
        }
    }
};

}  // namespace vk
