#pragma once
// The booth tools talk with the entrant at the booth through his own conversation component (the exit
// conversations aside); without one the booth's chat engine plays the general chat of the type.

#include "contracts/IConversationSystem.h"

namespace vk {

class IConversationController;

// The conversation component of the entrant whose paper check runs, or null.
IConversationController* CurrentEntrantConversation();
// Plays the type through the entrant's component, else through the chat engine (finished at once without
// one).
void PlayEntrantConversation(ConversationType type, ConversationFinishedAction finished = {});

}  // namespace vk
