// Registrations of the typed channels, their listeners and their payload records.

#include "core/GameEventChannels.h"

namespace vk {

template <typename... Args>
struct Codec<ResponseList<Args...>>;

// Responses are response lists under another name: they read and write the same way.
#define VK_DETAIL_RESPONSE_CODEC(Response)                                   \
    template <>                                                              \
    struct Codec<Response> : Codec<typename Response::ResponseList> {        \
        static void Read(Response& v, const Json& in, ReadContext& ctx) {    \
            Codec<typename Response::ResponseList>::Read(v, in, ctx);        \
        }                                                                    \
        static void Write(const Response& v, Json& out, WriteContext& ctx) { \
            Codec<typename Response::ResponseList>::Write(v, out, ctx);      \
        }                                                                    \
    }

#define VK_DETAIL_CHANNEL_TYPES(Prefix, Listener)    \
    VK_DETAIL_RESPONSE_CODEC(Prefix##ResponseEvent); \
    VK_TYPE(Prefix##GameEvent, Asset);               \
    VK_TYPE(Listener, Component, _gameEvent, _response)

VK_DETAIL_CHANNEL_TYPES(AllEntrantFinished, AllEntrantFinishedEventListener);
VK_DETAIL_CHANNEL_TYPES(Bool, BoolEventListener);
VK_DETAIL_CHANNEL_TYPES(Int, IntEventListener);
VK_DETAIL_CHANNEL_TYPES(Object, ObjectEventListener);
VK_DETAIL_CHANNEL_TYPES(DiscrepancyDetected, DiscrepancyDetectedEventListener);
VK_DETAIL_CHANNEL_TYPES(EntrantExited, EntrantExitedEventListener);
VK_DETAIL_CHANNEL_TYPES(EntrantReceivedAdvItem, EntrantReceivedAdvItemEventListener);
VK_DETAIL_CHANNEL_TYPES(EntrantReceivedItem, EntrantReceivedItemEventListener);
VK_DETAIL_CHANNEL_TYPES(ItemsChanged, ItemsChangedEventListener);
VK_DETAIL_CHANNEL_TYPES(NextDay, NextDayEventListener);
VK_DETAIL_CHANNEL_TYPES(NextEntrant, NextEntrantEventListener);
VK_DETAIL_CHANNEL_TYPES(RequestPopupBtnClicked, RequestPopupBtnClickedEventListener);
VK_DETAIL_RESPONSE_CODEC(StoryEndedResponseEvent);
VK_TYPE(StoryEndedEvent, Asset);
VK_TYPE(StoryEndedEventListener, Component, _gameEvent, _response);

VK_TYPE(ItemChangedData, ItemChangedData, ItemObj, ItemChangeType, IsLeft, HasAnimation,
        DestroyAfterRemoving);
VK_TYPE(StoryEndedEventData, StoryEndedEventData, GameEndingType, DelayTime);
VK_TYPE(RequestPopupBtnClickedEventData, RequestPopupBtnClickedEventData, UniqueTag, ChosenOptionType);
VK_TYPE(DiscrepancyDetectedData, DiscrepancyDetectedData, DiscrepancyType, TrivialDiscrepancyType,
        ConversationType, IsCorrectDetection);
VK_TYPE(EntrantItemContainer, EntrantItemContainer, EntrantObj, ItemObj);
VK_TYPE(EntrantAdvItemContainer, EntrantAdvItemContainer, EntrantObj, Item);

VK_ENUM(ItemChangeType, None, Added, Removed);
VK_ENUM(ChosenOptionType, Option1_Reject, Option2_Accept);
VK_ENUM(TaskStatus, None, Success, Failure);

}  // namespace vk
