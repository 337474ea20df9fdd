#pragma once
// Marks a scene's quit object; it does nothing when enabled and has no operations.

#include "engine/object/Component.h"

namespace vk {

class GameQuit : public Component {};

}  // namespace vk
