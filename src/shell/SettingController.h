#pragma once
// The player's settings, kept across scenes: the date format every numeric date reads, whether the screen has
// a notch, and the story calendars: each story's origin date (its day 0) in three calendars, of which the one
// that fits the current language is copied into the shared origin-date asset. A settings page binds its rows
// with Init, which also loads the stored volumes, quality and chat speed into their rows.

#include <vector>

#include "core/DateFormat.h"
#include "core/ISettingController.h"
#include "core/MainStoryName.h"
#include "core/PersistentBaseSingleton.h"
#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class GraphicsSetting;
class SoundSetting;
class ConversationSystemSettingController;
class SettingRow;

// The notch row's choice.
enum class YesNo : int { No = 0, Yes = 1 };

class SettingController : public PersistentBaseSingleton<SettingController>, public ISettingController {
    VK_REFLECTABLE;

public:
    static constexpr const char* DateFormatKey = "DateFormatEnumIdx";
    static constexpr const char* DeviceHasNotchKey = "DeviceHasNotchKey";

    // One story's day 0 in the Persian solar, the lunar Hijri and the Gregorian calendar.
    struct StoryOriginDate {
        vk::MainStoryName MainStoryName = vk::MainStoryName::Casual;
        Ref<DateContainer> OriginHijriShamsiDate;
        Ref<DateContainer> OriginHijriQamariDate;
        Ref<DateContainer> OriginChristianDate;
    };

    vk::DateFormat DateFormat = vk::DateFormat::MMDDYYYY;
    bool DeviceHasNotch = false;

    // Binds a settings page: loads the volumes, the quality and the chat speed into their rows (in that
    // order), reads the date format and the notch flag (created as 0 on the first run) and hands both rows
    // their first value. It runs before the rows wake, since a row takes its first value then.
    void Init(GraphicsSetting* graphicsSetting, SoundSetting* soundSetting,
              ConversationSystemSettingController* conversationSystemSettingController,
              SettingRow* dateFormatRow, SettingRow* deviceHasNotchRow,
              GameObject* languageSelectionPopupPanel);
    // Reads the stored date format and notch flag; the controller does so when it wakes.
    void Initialize();
    // The player's choice, stored with the preferences' next save.
    void SetDateFormat(vk::DateFormat format);
    // The rows' value-changed events.
    void DateFormatChanged();
    void DeviceHasNotchValueChanged();

    vk::DateFormat GetDateFormat() const override { return DateFormat; }
    bool HasNotch() const override { return DeviceHasNotch; }
    void UpdateDate() override;

protected:
    void Awake() override;

private:
    void ReadNotch();

    std::vector<StoryOriginDate> _storyOriginDateList;
    Ref<DateContainer> _originDate;

    // What the bound settings page handed in.
    Ref<GraphicsSetting> _graphicsSetting;
    Ref<SoundSetting> _soundSetting;
    Ref<ConversationSystemSettingController> _conversationSystemSettingController;
    Ref<SettingRow> _dateFormatRow;
    Ref<SettingRow> _deviceHasNotchRow;
    Ref<GameObject> _languageSelectionPopupPanel;
};

}  // namespace vk
