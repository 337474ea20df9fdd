#pragma once
// One conversation as content: its lines (keyed or written out), the answer options shown after the last
// line, the wait before the first line and what the day clock does meanwhile. The booth's chat engine plays
// it; the gunman's chat and the player-story persons hold one too, which is why it sits with the booth.

#include <memory>
#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace vk {

// What the day clock does while a conversation plays; a conversation of 8 lines or more counts as long.
enum class ClockTypeOnConversation : int { None = -1, PauseIfConversationLong = 0, Pause = 1, NoPause = 2 };
inline constexpr int LongConversationMessageCount = 8;

// Authoring values of a line; nothing in play acts on them.
enum class MoveType : int { None = -1, Sleep = 0, Up = 1 };
enum class MessegeActionType : int { None = -1, ChangePeronOnTrailer2 = 0 };
enum class Tralier2PersonType : int { None = -1, Housewife = 0, ProudDenberianFatMan = 1, Person1 = 2 };

// One line of a conversation.
struct Message {
    // A written-out line (player stories) is shown exactly as it stands, with its own speaker.
    bool UseMessageTextDirectly = false;
    std::string DirectMessageText;
    int DirectOwner = 0;  // 1 the entrant, 0 the inspector
    // The table the key was picked from while authoring; the engines choose the table themselves.
    vk::MainStoryName MainStoryName = vk::MainStoryName::Ristova;
    std::string MessageKey;
    float Delay = 1.15f;  // after the line is typed, before the next one
    vk::MoveType MoveType = vk::MoveType::Sleep;
    // Bubble colour of the interrogation room only.
    bool HasCustomColor = false;
    Color CustomBackgroundColor;
    bool HasMessegeActionOnAssetChat = false;
    vk::MessegeActionType MessegeActionType = vk::MessegeActionType::None;
    Tralier2PersonType Tralier2Person = Tralier2PersonType::None;

    bool Tralier2PersonIsEnabled() const {
        return HasMessegeActionOnAssetChat && MessegeActionType == MessegeActionType::ChangePeronOnTrailer2;
    }
};

class ConversationMessageList;

// One answer option: its text, and the conversation played when it is chosen and nobody asked to hear the
// choice.
struct OptionMessage {
    vk::Message Message;
    Ref<ConversationMessageList> Conversation;
};

class ConversationMessageList : public Asset {
public:
    ConversationMessageList() = default;
    ConversationMessageList(const ConversationMessageList&) = default;

    float InitialDelay = 0;
    ClockTypeOnConversation ClockType = ClockTypeOnConversation::PauseIfConversationLong;
    // Message indices in callbacks and deliveries are positions in this list.
    std::vector<vk::Message> List;
    std::vector<OptionMessage> OptionMessageList;
    // Values of two batch tools that were never finished; kept so content reads back unchanged.
    float newDelay = 0;
    ClockTypeOnConversation newClockType = ClockTypeOnConversation::None;

    bool IsLong() const { return static_cast<int>(List.size()) >= LongConversationMessageCount; }

    // Empties the conversation so a player-story person's lines can be written into a pooled asset.
    void Reset();
    // Authoring: loads the text table of the first line's story.
    void ReloadMainStory();
    // Authoring: rebuilds the lines from every key of the first line's table that contains the first key's
    // prefix (up to and including its last "/"), each with the first line's story and delay.
    void SetOtherKey();
    void SetAllClockTypeToNoPause() {}
    void SetAllCrossingEntrantDelay() {}
};

}  // namespace vk
