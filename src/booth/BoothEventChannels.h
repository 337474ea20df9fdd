#pragma once
// The booth's typed channels (their payloads are in contracts/): entrants arriving, leaving, receiving
// items, detected discrepancies, request answers, every entrant of the day done, the next day and the end of
// a story.

#include "contracts/DiscrepancyDetectedData.h"
#include "contracts/EntrantAdvItemContainer.h"
#include "contracts/EntrantExitedEventData.h"
#include "contracts/EntrantItemContainer.h"
#include "contracts/GameEndingType.h"
#include "contracts/NextEntrantEventData.h"
#include "contracts/RequestPopupBtnClickedEventData.h"
#include "contracts/StoryEndedEventData.h"
#include "core/GameEventChannel.h"

namespace vk {

VK_GAME_CHANNEL(AllEntrantFinished, AllEntrantFinishedEventListener, int);  // the 0-based day index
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
