#include "shell/SettingController.h"

#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

namespace vk {

VK_TYPE(SettingController::StoryOriginDate, SettingController::StoryOriginDate, MainStoryName,
        OriginHijriShamsiDate, OriginHijriQamariDate, OriginChristianDate);
VK_TYPE(SettingController, Component, _storyOriginDateList, _originDate);

void SettingController::Awake() {
    PersistentBaseSingleton<SettingController>::Awake();
    // The stored choice holds from the first scene on; the settings screen reads it again when it is set up.
    if (!IsDuplicate()) Initialize();
}

void SettingController::Initialize() {
    DateFormat = static_cast<vk::DateFormat>(Preferences::GetInt(DateFormatKey, 0));
}

void SettingController::SetDateFormat(vk::DateFormat format) {
    DateFormat = format;
    Preferences::SetInt(DateFormatKey, static_cast<int>(format));
}

void SettingController::UpdateDate() {
    const LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const LanguageType language = texts ? texts->CurrentLanguageType() : LanguageType::English;
    const MainStoryName story = RunningMode::Current().StoryName;
    const StoryOriginDate* entry = nullptr;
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
    const Ref<DateContainer>& source = language == LanguageType::Arabic  ? entry->OriginHijriQamariDate
                                       : language == LanguageType::PerFa ? entry->OriginHijriShamsiDate
                                                                         : entry->OriginChristianDate;
    if (!source || !_originDate) {
        Log::Error("[Settings] the origin dates of {} are not set", MainStoryNameText(story));
        return;
    }
    _originDate->SetDate(source->Date());
}

}  // namespace vk
