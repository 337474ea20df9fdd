/*
 * Keeps the chosen chat speed the same in three places: the shared setting, the stored preference
 * and the texts of the row. Initialize loads the stored speed into the setting, and the two step
 * methods then move on from whatever the setting holds, passing the result to SetStatus.
 */
#include "shell/ConversationSystemSettingController.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ConversationSystemSettingController, Component, _conversationSystemSetting, _messageDelayTypeText,
        _textView);
VK_METHODS(ConversationSystemSettingController, NextMessageDelayStatus, PrevMessageDelayStatus);

namespace {
// Both step methods wrap by this count, so the speeds must be numbered 0 to 4 without gaps.
constexpr int SpeedCount = 5;
}

// Without a setting the texts still show the stored speed, but stepping then does nothing. Nothing
// is written back to the preferences here.
void ConversationSystemSettingController::Initialize() {
    const MessageDelayType status = ParseMessageDelay(Preferences::GetString(MessageDelayTypeKey, "Normal"));
    if (ConversationSystemSetting* setting = _conversationSystemSetting.Get())
        setting->MessageDelayStatus = status;
    else
        Log::Error("[Settings] the chat-speed row has no chat-speed setting");
    if (UIText* label = _messageDelayTypeText.Get()) label->SetText(MessageDelayName(status));
    if (TextView* view = _textView.Get())
        view->SetKey("UI/setting/MessageSpeed/" + MessageDelayName(status), MainStoryName::Casual);
}

void ConversationSystemSettingController::NextMessageDelayStatus() {
    if (const ConversationSystemSetting* setting = _conversationSystemSetting.Get())
        SetStatus(
            static_cast<MessageDelayType>((static_cast<int>(setting->MessageDelayStatus) + 1) % SpeedCount));
}

void ConversationSystemSettingController::PrevMessageDelayStatus() {
    if (const ConversationSystemSetting* setting = _conversationSystemSetting.Get()) {
        // From the first speed this gives -1, which is turned into 4 below.
        const int prev = static_cast<int>(setting->MessageDelayStatus) - 1;
        SetStatus(static_cast<MessageDelayType>(prev < 0 ? SpeedCount - 1 : prev));
    }
}

// Needs the setting to be present, which both callers check before they call.
void ConversationSystemSettingController::SetStatus(MessageDelayType status) {
    _conversationSystemSetting->MessageDelayStatus = status;
    StoreMessageDelay(status);
    if (UIText* label = _messageDelayTypeText.Get()) label->SetText(MessageDelayName(status));
    if (TextView* view = _textView.Get())
        view->SetKey("UI/setting/MessageSpeed/" + MessageDelayName(status), MainStoryName::Casual);
}

}  // namespace vk
