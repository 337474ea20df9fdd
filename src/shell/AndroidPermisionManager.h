#pragma once
// The run's permission keeper: kept across scenes like the back key's manager, with nothing of its own to do
// on the desktop.

#include "core/PersistentBaseSingleton.h"

namespace vk {

class AndroidPermisionManager : public PersistentBaseSingleton<AndroidPermisionManager> {};

}  // namespace vk
