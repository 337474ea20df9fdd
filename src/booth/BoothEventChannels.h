#pragma once
// The booth's typed channels, beside their payloads: entrants arriving, leaving, receiving items, detected
// discrepancies, request answers, the next day and the end of a story.

#include "booth/DiscrepancyDetectedData.h"
#include "booth/EntrantAdvItemContainer.h"
#include "booth/EntrantExitedEventData.h"
#include "booth/EntrantItemContainer.h"
#include "booth/GameEndingType.h"
#include "booth/NextEntrantEventData.h"
#include "booth/RequestPopupBtnClickedEventData.h"
#include "booth/StoryEndedEventData.h"
#include "core/GameEventChannel.h"

namespace vk {

VK_GAME_CHANNEL(DiscrepancyDetected, DiscrepancyDetectedEventListener, DiscrepancyDetectedData);
VK_GAME_CHANNEL(EntrantExited, EntrantExitedEventListener, EntrantExitedEventData);
VK_GAME_CHANNEL(EntrantReceivedAdvItem, EntrantReceivedAdvItemEventListener, EntrantAdvItemContainer);
VK_GAME_CHANNEL(EntrantReceivedItem, EntrantReceivedItemEventListener, EntrantItemContainer);
VK_GAME_CHANNEL(NextDay, NextDayEventListener, GameEndingType);
VK_GAME_CHANNEL(NextEntrant, NextEntrantEventListener, NextEntrantEventData);
VK_GAME_CHANNEL(RequestPopupBtnClicked, RequestPopupBtnClickedEventListener, RequestPopupBtnClickedEventData);

// The story-ended channel keeps its shorter name.
class StoryEndedEvent : public TypedGameEvent<StoryEndedEventData> {};
class StoryEndedResponseEvent : public ResponseList<GameObject*, StoryEndedEventData> {};
class StoryEndedEventListener
    : public TypedGameEventListener<StoryEndedEvent, StoryEndedResponseEvent, StoryEndedEventData> {};

}  // namespace vk
