/*
 * Registers the frame-rate label component, whose label reference is its reflected field.
 */
#include "shell/ShowFPS.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ShowFPS, Component, _label);

}  // namespace vk
