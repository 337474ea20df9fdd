#pragma once
// A settings page's hand-over to the persistent settings controller: its volume, graphics and chat-speed
// rows, its date-format and notch rows and the language popup. It sits where the menu is, so enabling the
// menu binds the page and the stored settings hold from the start of a run, before the page is first opened.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class GraphicsSetting;
class SoundSetting;
class ConversationSystemSettingController;
class SettingRow;

class SettingControllerInterface : public Component {
    VK_REFLECTABLE;

public:
    void InitSettingController();
    // The rows' value-changed events.
    void DateFormatChanged();
    void DeviceHasNotchRowChanged();

protected:
    void OnEnable() override;

private:
    Ref<GraphicsSetting> _graphicsSetting;
    Ref<SoundSetting> _soundSetting;
    Ref<ConversationSystemSettingController> _conversationSystemSettingController;
    Ref<SettingRow> _dateFormatRow;
    Ref<SettingRow> _deviceHasNotchRow;
    Ref<GameObject> _languageSelectionPopuopPanel;
};

}  // namespace vk
