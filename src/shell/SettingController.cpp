/*
 * Keeps the date format and the notch flag in step between the preferences, the public fields and
 * the rows of the bound settings page, and copies a story's origin date into the shared date
 * asset. Waking loads the stored values; Init binds a page and loads them again for its rows. Row
 * events then read the chosen name back from the bound row, so a page has to be bound before its
 * events can carry a choice. UpdateDate stands apart from the page and depends on the running
 * story and the current language.
 */
#include "shell/SettingController.h"

#include "core/EnumExtensions.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/ConversationSystemSettingController.h"
#include "shell/GraphicsSetting.h"
#include "shell/SettingRow.h"
#include "shell/SoundSetting.h"

namespace vk {

VK_ENUM(DateFormat, MMDDYYYY, DDMMYYYY, YYYYMMDD);
VK_ENUM(YesNo, No, Yes);

VK_TYPE(SettingController::StoryOriginDate, SettingController::StoryOriginDate, MainStoryName,
        OriginHijriShamsiDate, OriginHijriQamariDate, OriginChristianDate);
VK_TYPE(SettingController, Component, _storyOriginDateList, _originDate);

void SettingController::Awake() {
    PersistentBaseSingleton<SettingController>::Awake();
    // The stored choice holds from the first scene on; the settings screen reads it again when it is set up.
    if (!IsDuplicate()) Initialize();
}

void SettingController::Initialize() {
    // With nothing stored the value is 0, the same number SetDateFormat would have written for the
    // format whose value is 0.
    DateFormat = static_cast<vk::DateFormat>(Preferences::GetInt(DateFormatKey, 0));
    ReadNotch();
}

void SettingController::ReadNotch() {
    // Only a stored 1 means a notch. A missing key is written as 0, so later reads take the first
    // branch.
    if (Preferences::HasKey(DeviceHasNotchKey)) {
        DeviceHasNotch = Preferences::GetInt(DeviceHasNotchKey, 0) == 1;
    } else {
        Preferences::SetInt(DeviceHasNotchKey, 0);
        DeviceHasNotch = false;
    }
}

void SettingController::Init(GraphicsSetting* graphicsSetting, SoundSetting* soundSetting,
                             ConversationSystemSettingController* conversationSystemSettingController,
                             SettingRow* dateFormatRow, SettingRow* deviceHasNotchRow,
                             GameObject* languageSelectionPopupPanel) {
    _graphicsSetting = graphicsSetting;
    _soundSetting = soundSetting;
    _conversationSystemSettingController = conversationSystemSettingController;
    _dateFormatRow = dateFormatRow;
    _deviceHasNotchRow = deviceHasNotchRow;
    _languageSelectionPopupPanel = languageSelectionPopupPanel;

    if (soundSetting) soundSetting->Initialize();
    if (graphicsSetting) graphicsSetting->Initialize();
    if (conversationSystemSettingController) conversationSystemSettingController->Initialize();

    DateFormat = static_cast<vk::DateFormat>(Preferences::GetInt(DateFormatKey, 0));
    // This only stores the name in the row; the row selects and shows it when it wakes.
    if (dateFormatRow) dateFormatRow->SetInitValueName(DateFormatName(DateFormat));
    ReadNotch();
    if (deviceHasNotchRow) deviceHasNotchRow->SetInitValueName(DeviceHasNotch ? "Yes" : "No");
}

void SettingController::SetDateFormat(vk::DateFormat format) {
    DateFormat = format;
    Preferences::SetInt(DateFormatKey, static_cast<int>(format));
    // A format chosen elsewhere (the language popup) is what the bound page's row shows, not the one it was
    // handed when the menu opened.
    if (SettingRow* row = _dateFormatRow.Get()) row->ShowValueName(DateFormatName(format));
}

// Goes through SetDateFormat like a choice made elsewhere, so the row is told its own value again.
// That cannot loop, because ShowValueName raises no event.
void SettingController::DateFormatChanged() {
    const std::string name = _dateFormatRow ? _dateFormatRow->GetValueName() : std::string();
    SetDateFormat(EnumExtensions::ToEnum(name, vk::DateFormat::MMDDYYYY));
}

void SettingController::DeviceHasNotchValueChanged() {
    const std::string name = _deviceHasNotchRow ? _deviceHasNotchRow->GetValueName() : std::string();
    DeviceHasNotch = EnumExtensions::ToEnum(name, YesNo::No) == YesNo::Yes;
    // Written as 1 or 0 to match the comparison with 1 in ReadNotch.
    Preferences::SetInt(DeviceHasNotchKey, DeviceHasNotch ? 1 : 0);
}

void SettingController::UpdateDate() {
    const LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const LanguageType language = texts ? texts->CurrentLanguageType() : LanguageType::English;
    const MainStoryName story = RunningMode::Current().StoryName;
    const StoryOriginDate* entry = nullptr;
    // The first entry for the story wins; a later duplicate is never reached.
    for (const StoryOriginDate& e : _storyOriginDateList)
        if (e.MainStoryName == story) {
            entry = &e;
            break;
        }
    if (!entry) {
        // Every scope the game runs in has an entry; without one the origin date stays as it was.
        Log::Error("[Settings] no origin date for the story {}", MainStoryNameText(story));
        return;
    }
    // Arabic takes the lunar Hijri date, PerFa the solar one and the rest the Christian one.
    // Without a localization system the language counts as English, so the Christian date is used.
    const Ref<DateContainer>& source = language == LanguageType::Arabic  ? entry->OriginHijriQamariDate
                                       : language == LanguageType::PerFa ? entry->OriginHijriShamsiDate
                                                                         : entry->OriginChristianDate;
    // Only the calendar picked above has to be set; the entry's other two may be empty without
    // stopping the update.
    if (!source || !_originDate) {
        Log::Error("[Settings] the origin dates of {} are not set", MainStoryNameText(story));
        return;
    }
    // The date is copied into the existing asset, so holders of that asset see the new origin
    // without being bound again.
    _originDate->SetDate(source->Date());
}

}  // namespace vk
