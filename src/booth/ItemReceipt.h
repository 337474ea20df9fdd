#pragma once
// What the receiving interactions share: taking a dropped desk item that is still wanted, and telling the
// received-item channel about it.

#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "engine/object/GameObject.h"

namespace vk {

// When the dropped item's name is in `wanted`, one occurrence is crossed off and the item's forms leave the
// desk (at the end of the frame, so listeners can still read them); true then. An item not wanted stays.
bool TakeWantedDeskItem(std::vector<std::string>& wanted, GameObject* itemObj, const GameObject& taker);

// Raises the channel (when set) with the receiving interaction as sender.
void RaiseItemReceived(EntrantReceivedItemGameEvent* channel, GameObject& receiver, GameObject* entrant,
                       GameObject* item);

}  // namespace vk
