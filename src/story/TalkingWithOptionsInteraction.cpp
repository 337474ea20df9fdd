/*
 * Plays the entrant's first conversation and turns its callbacks for a line, an answer and the end
 * into responses and a single end report. StartInteraction clears the state of the last run, gives
 * the optional task, then hands the callbacks to the conversation controller. Whichever of answer
 * and end comes first finishes the interaction, and the _finished flag makes the other do nothing.
 */
#include "story/TalkingWithOptionsInteraction.h"

#include "contracts/IConversationController.h"
#include "core/GameEventChannelTypes.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

// The option response reads as the response list it is (as the int channel's listeners read theirs).
VK_RESPONSE_EVENT_CODEC(IntResponseEvent);
VK_TYPE(TalkingWithOptionsInteraction, EntrantInteraction, _messageIdx, _messageIdxReceivedEvent,
        _optionSelectedEvent, _canInterrupt, _taskName);
VK_METHODS(TalkingWithOptionsInteraction, StartInteraction, FinishInteraction);

void TalkingWithOptionsInteraction::StartInteraction() {
    _chosen = -1;
    _responseFired = _finished = false;
    if (!_taskName.empty()) {
        TaskManager* tasks = TaskManager::GetInstance();
        // ActivateTask passes over an unknown name silently, so the lookup comes first to get the
        // error logged; the talk starts either way.
        if (tasks && tasks->FindTask(_taskName))
            tasks->ActivateTask(_taskName, &gameObject());
        else
            Log::Error("'{}' gives the task '{}', which the running story lacks", gameObject().name(),
                       _taskName);
    }
    IConversationController* talk = OwnConversationController();
    if (!talk) {
        FinishInteraction();
        return;
    }
    // The entrant may be gone when a callback runs, so each one holds a Ref and checks it.
    Ref<TalkingWithOptionsInteraction> self(this);
    talk->StartConversation(
        ConversationType::FirstConversation,
        [self](bool interrupted) {
            // An answer ends the talk first; a talk that ends without one leaves nothing to wait for.
            auto* t = self.Get();
            if (!t || t->_finished) return;
            Log::Warning("The question of '{}' ended {} an answer", t->gameObject().name(),
                         interrupted ? "cut short, without" : "without");
            t->FinishInteraction();
        },
        [self](bool, int idx) {
            auto* t = self.Get();
            if (t && idx == t->_messageIdx && !t->_responseFired) {
                t->_responseFired = true;
                t->_messageIdxReceivedEvent.Invoke();
            }
        },
        [self](int option) {
            auto* t = self.Get();
            if (!t || t->_finished) return;
            // Stored before the response fires, so a listener can already read ChosenOption.
            t->_chosen = option;
            t->_optionSelectedEvent.Invoke(&t->gameObject(), option);
            t->FinishInteraction();
        },
        _canInterrupt);
}

void TalkingWithOptionsInteraction::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
