#pragma once
// The game's typed channels with their listeners and responses; each adds nothing to its generic base.

#include <vector>

#include "booth/DiscrepancyDetectedData.h"
#include "booth/EntrantAdvItemContainer.h"
#include "booth/EntrantExitedEventData.h"
#include "booth/EntrantItemContainer.h"
#include "booth/NextEntrantEventData.h"
#include "booth/RequestPopupBtnClickedEventData.h"
#include "booth/StoryEndedEventData.h"
#include "core/Date.h"
#include "core/GameEventListener.h"
#include "core/ItemChangedData.h"
#include "story/GameEndingType.h"
#include "story/TaskStatus.h"

namespace vk {

#define VK_DETAIL_CHANNEL(Prefix, Listener, T)                            \
    class Prefix##GameEvent : public TypedGameEvent<T> {};                \
    class Prefix##ResponseEvent : public ResponseList<GameObject*, T> {}; \
    class Listener : public TypedGameEventListener<Prefix##GameEvent, Prefix##ResponseEvent, T> {}

VK_DETAIL_CHANNEL(AllEntrantFinished, AllEntrantFinishedEventListener, int);  // the 0-based day index
VK_DETAIL_CHANNEL(Bool, BoolEventListener, bool);
VK_DETAIL_CHANNEL(Int, IntEventListener, int);
VK_DETAIL_CHANNEL(Object, ObjectEventListener, GameObject*);
VK_DETAIL_CHANNEL(DiscrepancyDetected, DiscrepancyDetectedEventListener, DiscrepancyDetectedData);
VK_DETAIL_CHANNEL(EntrantExited, EntrantExitedEventListener, EntrantExitedEventData);
VK_DETAIL_CHANNEL(EntrantReceivedAdvItem, EntrantReceivedAdvItemEventListener, EntrantAdvItemContainer);
VK_DETAIL_CHANNEL(EntrantReceivedItem, EntrantReceivedItemEventListener, EntrantItemContainer);
VK_DETAIL_CHANNEL(ItemsChanged, ItemsChangedEventListener, std::vector<ItemChangedData>);
VK_DETAIL_CHANNEL(NextDay, NextDayEventListener, GameEndingType);
VK_DETAIL_CHANNEL(NextEntrant, NextEntrantEventListener, NextEntrantEventData);
VK_DETAIL_CHANNEL(RequestPopupBtnClicked, RequestPopupBtnClickedEventListener,
                  RequestPopupBtnClickedEventData);

#undef VK_DETAIL_CHANNEL

// The story-ended channel keeps its shorter name.
class StoryEndedEvent : public TypedGameEvent<StoryEndedEventData> {};
class StoryEndedResponseEvent : public ResponseList<GameObject*, StoryEndedEventData> {};
class StoryEndedEventListener
    : public TypedGameEventListener<StoryEndedEvent, StoryEndedResponseEvent, StoryEndedEventData> {};

// Responses that components invoke directly, without a channel.
class DateResponseEvent : public ResponseList<GameObject*, Date> {};
class TaskStatusResponseEvent : public ResponseList<GameObject*, TaskStatus> {};

}  // namespace vk
