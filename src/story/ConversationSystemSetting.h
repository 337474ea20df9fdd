#pragma once
// The chat-speed choice, written by the settings screen and the booth's chat-speed buttons. It is shown and
// stored under "MessageDelayType" by name; no chat timing depends on it.

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace vk {

enum class MessageDelayType : int { VerySlow = 0, Slow = 1, Normal = 2, Fast = 3, VeryFast = 4 };

// The label of a chat speed: "0.25x" .. "4x" ("1x" for Normal and anything unknown).
std::string_view MessageDelayLabel(MessageDelayType type);

inline constexpr const char* MessageDelayTypeKey = "MessageDelayType";
// The member's name ("VerySlow" .. "VeryFast").
std::string MessageDelayName(MessageDelayType type);
// A stored text: an exact member name or number; anything else is VerySlow.
MessageDelayType ParseMessageDelay(std::string_view text);
// Stores the speed's name and saves the preferences at once.
void StoreMessageDelay(MessageDelayType type);

class ConversationSystemSetting : public Asset {
public:
    ConversationSystemSetting() = default;
    ConversationSystemSetting(const ConversationSystemSetting&) = default;

    MessageDelayType MessageDelayStatus = MessageDelayType::Normal;
};

// What the chat engine's speed buttons ask of the settings screen's chat-speed controller (the shell
// implements it): step the setting, store it and relabel the settings screen.
class IConversationSystemSettingController {
public:
    virtual ~IConversationSystemSettingController() = default;
    virtual void NextMessageDelayStatus() = 0;
    virtual void PrevMessageDelayStatus() = 0;
};

}  // namespace vk
