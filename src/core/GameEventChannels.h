#pragma once
// The general typed channels (plain values, objects, the items-changed list) with their listeners and
// responses; each adds nothing to its generic base. Subsystems declare their own channels beside their
// payloads (booth/BoothEventChannels.h, ...).

#include <vector>

#include "core/Date.h"
#include "core/GameEventChannel.h"
#include "core/ItemChangedData.h"

namespace vk {

VK_GAME_CHANNEL(Bool, BoolEventListener, bool);
VK_GAME_CHANNEL(Int, IntEventListener, int);
VK_GAME_CHANNEL(Object, ObjectEventListener, GameObject*);
VK_GAME_CHANNEL(ItemsChanged, ItemsChangedEventListener, std::vector<ItemChangedData>);

// Responses that components invoke directly, without a channel.
class DateResponseEvent : public ResponseList<GameObject*, Date> {};

}  // namespace vk
