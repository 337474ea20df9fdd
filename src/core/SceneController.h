#pragma once
// Reserves one persistent object; it has no fields and no operations.

#include "core/PersistentBaseSingleton.h"

namespace vk {

class SceneController : public PersistentBaseSingleton<SceneController> {};

}  // namespace vk
