#pragma once
// The chat engine of the interrogation room: plays a conversation as typed lines in two world-space bubbles,
// one over the accused and one for the inspector. A line whose key's last part starts with "inspector" is
// the inspector's, every other line the accused's; keys are looked up among the general texts. One
// conversation at a time: a new request cuts the running one off first (its message-shown callback gets
// (true, -100), its finished callback true), unless the running one may not be interrupted, in which case
// the request is ignored and none of its callbacks ever runs.

#include <string>

#include "contracts/IConversationSystem.h"
#include "core/BaseSingleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace vk {

class WorldTextRenderer;

class ConversationSystem3D : public BaseSingleton<ConversationSystem3D> {
    VK_REFLECTABLE;

public:
    ConversationSystem3D() = default;
    ConversationSystem3D(const ConversationSystem3D&) = default;

    void StartConversation(ConversationMessageList* conversation, ConversationType type,
                           ConversationFinishedAction conversationFinishedAction = {},
                           MessageShowedAction messageShowedAction = {},
                           OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                           ConversationArgs args = {});
    // Ends the running conversation at once without calling any of its callbacks.
    void StopConversation();

    bool IsStarted() const { return _isStarted; }
    bool CanInterrupt() const { return _canInterrupt; }
    // The text of the bubble on show, for the accused or the inspector; empty when hidden.
    std::string ShownText(bool inspector) const;

    Ref<GameObject> _accusedBubble;
    Ref<WorldTextRenderer> _accusedText;
    Ref<GameObject> _inspectorBubble;
    Ref<WorldTextRenderer> _inspectorText;
    float _secondsPerLetter = 0.02f;

protected:
    void OnEnable() override;

private:
    Routine IEPlay(ConversationMessageList* conversation, ConversationArgs args);
    void HideBubbles();
    void Finish(bool interrupted);

    RunTime<bool> _isStarted;
    RunTime<bool, true> _canInterrupt;
    RunTime<ConversationFinishedAction> _finished;
    RunTime<MessageShowedAction> _messageShowed;
};

}  // namespace vk
