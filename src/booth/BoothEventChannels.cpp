// Registrations of the booth's channels, their listeners and their payload records.

#include "booth/BoothEventChannels.h"

#include "booth/BaseEntrantController.h"
#include "core/GameEventChannelTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Each row repeats the channel and listener names of a VK_GAME_CHANNEL declaration in the header;
// a channel added there needs its row here too.
VK_GAME_CHANNEL_TYPES(AllEntrantFinished, AllEntrantFinishedEventListener);
VK_GAME_CHANNEL_TYPES(DiscrepancyDetected, DiscrepancyDetectedEventListener);
VK_GAME_CHANNEL_TYPES(EntrantExited, EntrantExitedEventListener);
VK_GAME_CHANNEL_TYPES(EntrantReceivedAdvItem, EntrantReceivedAdvItemEventListener);
VK_GAME_CHANNEL_TYPES(EntrantReceivedItem, EntrantReceivedItemEventListener);
VK_GAME_CHANNEL_TYPES(NextDay, NextDayEventListener);
VK_GAME_CHANNEL_TYPES(NextEntrant, NextEntrantEventListener);
VK_GAME_CHANNEL_TYPES(RequestPopupBtnClicked, RequestPopupBtnClickedEventListener);
// The story-ended classes are declared by hand in the header, so their response, asset and
// listener are registered one by one instead of through the channel macro.
VK_RESPONSE_EVENT_CODEC(StoryEndedResponseEvent);
VK_TYPE_NO_FIELDS(StoryEndedEvent, Asset);
VK_TYPE(StoryEndedEventListener, Component, _gameEvent, _response);

// The payload records name their members exactly as the structs do, so renaming a member means
// changing its row as well. The day index of AllEntrantFinished is a plain int and has no record.
VK_TYPE(StoryEndedEventData, StoryEndedEventData, GameEndingType, DelayTime);
VK_TYPE(RequestPopupBtnClickedEventData, RequestPopupBtnClickedEventData, UniqueTag, ChosenOptionType);
VK_TYPE(DiscrepancyDetectedData, DiscrepancyDetectedData, DiscrepancyType, TrivialDiscrepancyType,
        ConversationType, IsCorrectDetection);
VK_TYPE(EntrantItemContainer, EntrantItemContainer, EntrantObj, ItemObj);
VK_TYPE(EntrantAdvItemContainer, EntrantAdvItemContainer, EntrantObj, Item);

VK_ENUM(RequestPopupChooseOptionType, None, Option1_Reject, Option2_Accept);

}  // namespace vk
