#pragma once
// The story's responses, beside their payloads.

#include "core/GameEventChannel.h"
#include "core/GameEventChannelTypes.h"
#include "story/TaskStatus.h"

namespace vk {

// Invoked directly by the task components, without a channel.
class TaskStatusResponseEvent : public ResponseList<GameObject*, TaskStatus> {};
// Read and written as the response list it is, wherever a component holds one.
VK_RESPONSE_EVENT_CODEC(TaskStatusResponseEvent);

}  // namespace vk
