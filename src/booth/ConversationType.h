#pragma once
// The situations in which an entrant talks. Only the values other code names so far are listed; the chat
// engine's owner adds the rest with their fixed numbers.

namespace vk {

enum class ConversationType : int {
    None = -1,
    RequestDocuments = 0,
    FirstConversation = 1,
    FinalConversation = 12,
    TaskCompleted = 60,
    RequestPopupOptionChosen = 72,
};

}  // namespace vk
