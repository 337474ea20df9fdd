#pragma once
// The settings page's chat-speed row: five speeds from very slow to very fast, wrapping both ways, written
// into the chat-speed asset the booth chat reads and stored at once. The booth chat's own speed buttons step
// through it while the page is open.

#include "core/TextView.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"
#include "story/ConversationSystemSetting.h"

namespace vk {

class ConversationSystemSettingController : public Component, public IConversationSystemSettingController {
    VK_REFLECTABLE;

public:
    // Reads the stored speed (default "Normal"; a text that names none is VerySlow) into the asset.
    void Initialize();
    void NextMessageDelayStatus() override;
    void PrevMessageDelayStatus() override;

private:
    void SetStatus(MessageDelayType status);

    Ref<ConversationSystemSetting> _conversationSystemSetting;
    Ref<UIText> _messageDelayTypeText;
    Ref<TextView> _textView;
};

}  // namespace vk
