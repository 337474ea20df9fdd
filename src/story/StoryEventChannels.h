#pragma once
// The story's responses, beside their payloads.

#include "core/GameEventChannel.h"
#include "story/TaskStatus.h"

namespace vk {

// Invoked directly by the task components, without a channel.
class TaskStatusResponseEvent : public ResponseList<GameObject*, TaskStatus> {};

}  // namespace vk
