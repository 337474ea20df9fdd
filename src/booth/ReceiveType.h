#pragma once
// How an entrant waits for the things he wants, and where his receiving stands.

namespace vk {

// All: every listed item must come; Any: the first listed item suffices; CanReceiveOrNot: as Any, and he may
// also leave without anything when his first talk ends.
enum class ReceiveType : int { None = -1, All = 0, Any = 1, CanReceiveOrNot = 2 };

enum class ReceivingInteractionState : int {
    None = -1,
    InteractionStarted = 0,
    Received = 1,
    InteractionFinished = 2
};

}  // namespace vk
