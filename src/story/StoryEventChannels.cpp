// Registrations of the story's payloads.

#include "story/StoryEventChannels.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(TaskStatus, None, Success, Failure);

}  // namespace vk
