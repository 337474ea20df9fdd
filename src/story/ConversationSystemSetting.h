#pragma once
// The chat-speed choice, written by the settings screen and the booth's chat-speed buttons. It is shown and
// stored; no chat timing depends on it.

#include <string_view>

#include "engine/assets/Asset.h"

namespace vk {

enum class MessageDelayType : int { VerySlow = 0, Slow = 1, Normal = 2, Fast = 3, VeryFast = 4 };

// The label of a chat speed: "0.25x" .. "4x" ("1x" for Normal and anything unknown).
std::string_view MessageDelayLabel(MessageDelayType type);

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
