/*
 * Keeps an index into the localization system's language list and applies the language found
 * there. The previous and next buttons move the index through Step, which skips languages the
 * build does not offer, and then apply it with SetNewLanguage. The popup's buttons instead name a
 * fixed list position and a date format. Both paths set the current language, refresh the label
 * and then tell the settings controller, so that controller runs when the new language is already
 * set. The list pointer is borrowed from the localization system and is taken when the component
 * is enabled or at the first popup choice.
 */
#include "shell/LanguageSelection.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/ISettingController.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/AnalyticsManager.h"
#include "shell/FirstPopupsManager.h"
#include "shell/SettingController.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(LanguageSelection, Component, _curLanguageText, _validlanguagesForPerfaPlaystore);
VK_METHODS(LanguageSelection, NextLanguage, PrevLanguage, SelectEnglishLanguage, SelectArabicLanguage,
           SelectRussianLanguage, SelectGermanLanguage, SelectSpanishLanguage, SelectJapaneseLanguage,
           SelectPolishLanguage, SelectFrenchLanguage, SelectPortugueseLanguage, SelectIndonesiaLanguage,
           SelectVietnameseLanguage, SelectPerFaLanguage);

// Any type without a case, including the None that CurrentType returns for a bad index, gives
// "Unknown", so the label still gets a text.
std::string LanguageSelection::GetNativeCurLanguageName(LanguageType languageType) {
    switch (languageType) {
        case LanguageType::English:
            return "English";
        case LanguageType::Arabic:
            return "العربية";
        case LanguageType::Russian:
            return "Pусский";  // written with a Latin capital P, as the game always has
        case LanguageType::German:
            return "Deutsch";
        case LanguageType::Spanish:
            return "español";
        case LanguageType::Japanese:
            return "日本語";
        case LanguageType::Polish:
            return "Polski";
        case LanguageType::French:
            return "French";
        case LanguageType::Portuguese:
            return "Portuguese";
        case LanguageType::Indo:
            return " Indonesia";
        case LanguageType::Vietnamese:
            return "Tiếng Việt";
        case LanguageType::PerFa:
            return "فارسی";
        default:
            return "Unknown";
    }
}

void LanguageSelection::TakeLanguageList() {
    _languages = LocalizationSystem::GetInstance();
}

// Checks the index at each read, because curIdx is public and the list can be absent or shorter
// than expected. Callers get None instead of reading outside the list.
LanguageType LanguageSelection::CurrentType() const {
    if (!_languages || curIdx < 0 || curIdx >= static_cast<int>(_languages->GetLanguageList().size()))
        return LanguageType::None;
    return _languages->GetLanguageList()[curIdx].LanguageType;
}

void LanguageSelection::ShowName() {
    shell::SetLabel(_curLanguageText.Get(), GetNativeCurLanguageName(CurrentType()));
}

// Finds the position of the language in use, so that stepping continues from there. If that
// language is not in the list, the index and the label go to entry 0, but the language in use is
// not changed here.
void LanguageSelection::OnEnable() {
    TakeLanguageList();
    if (!_languages) return;
    const auto& list = _languages->GetLanguageList();
    const LanguageType current = _languages->CurrentLanguageType();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const LanguageData& d) { return d.LanguageType == current; });
    curIdx = it == list.end() ? 0 : static_cast<int>(it - list.begin());
    ShowName();
}

void LanguageSelection::IncreaseCurLanguageIdx() {
    const int count = _languages ? static_cast<int>(_languages->GetLanguageList().size()) : 0;
    // The remainder wraps the end to the start: with 12 entries, 11 becomes 12 % 12 = 0. An empty
    // list leaves the index alone, which also avoids a division by zero.
    if (count > 0) curIdx = (curIdx + 1) % count;
}

void LanguageSelection::DecreaseCurLanguageIdx() {
    const int count = _languages ? static_cast<int>(_languages->GetLanguageList().size()) : 0;
    // Adding count before the remainder keeps the value from going negative: with 12 entries, 0
    // becomes (0 - 1 + 12) % 12 = 11.
    if (count > 0) curIdx = (curIdx - 1 + count) % count;
}

void LanguageSelection::Step(int direction) {
    if (!_languages) return;
    const int count = static_cast<int>(_languages->GetLanguageList().size());
    auto step = [&] { direction > 0 ? IncreaseCurLanguageIdx() : DecreaseCurLanguageIdx(); };
    const GameConfig* config = GameConfig::GetInstance();
    if (config && config->ForPerFaMarket) {
        // The regional markets keep Persian.
        if (config->ChosenPerfaMarket != PerfaMarketType::InternationalStore) return;
        const auto& valid = _validlanguagesForPerfaPlaystore;
        const int start = curIdx;
        // Tries each entry once, the starting one last. With 12 entries and a start of 3, going
        // forward tests 4 to 11, then 0 to 3. If only the starting language is valid, it is found
        // on the last pass and applied again.
        for (int i = 0; i < count; ++i) {
            step();
            if (std::find(valid.begin(), valid.end(), CurrentType()) != valid.end()) {
                SetNewLanguage();
                return;
            }
        }
        // Nothing matched, so the index goes back to where it was, and neither the language nor
        // the label changes.
        curIdx = start;
        Log::Error("[Language] none of the offered languages of this build is in the language list");
        return;
    }
    step();
    // Persian is offered by its own build, or when the run asks for it.
    if (CurrentType() == LanguageType::PerFa && !(config && config->OffersPersian())) step();
    SetNewLanguage();
}

void LanguageSelection::NextLanguage() {
    Step(+1);
}

void LanguageSelection::PrevLanguage() {
    Step(-1);
}

void LanguageSelection::SetNewLanguage() {
    if (!_languages) return;
    _languages->SetCurrentLanguage(CurrentType());
    ShowName();
    if (ISettingController* settings = FindSceneService<ISettingController>()) settings->UpdateDate();
}

void LanguageSelection::SelectLanguageFromPopup(int languageIdx) {
    // Read before FirstPopupsManager is told about the choice below, so the answer describes the
    // time before this selection. If analytics has not finished initializing, the login is not
    // started from here.
    if (!FirstPopupsManager::PlayerHasLanguageSelectionPopupIsShownBeforeKey() &&
        AnalyticsManager::AnalyticsInitializingFinished)
        if (AnalyticsManager* analytics = AnalyticsManager::GetInstance())
            analytics->LoadLocalInventoryAndLoginInPlatform();
    FirstPopupsManager::LanguageIsSelectedFromPopup();
    // A choice can arrive before this component's OnEnable has run, for example from
    // LanguagePopUpView, which selects Persian inside its own OnEnable.
    if (!_languages) TakeLanguageList();
    if (!_languages) return;
    const int count = static_cast<int>(_languages->GetLanguageList().size());
    if (languageIdx < 0 || languageIdx >= count) {
        Log::Error("[Language] the popup names language {} of {}", languageIdx, count);
        return;
    }
    curIdx = languageIdx;
    _languages->SetCurrentLanguage(CurrentType());
    ShowName();
    if (ISettingController* settings = FindSceneService<ISettingController>()) settings->UpdateDate();
}

// The date format is set after the language, so it is the last of the two settings to take effect.
void LanguageSelection::SelectFromPopup(int languageIdx, DateFormat format) {
    SelectLanguageFromPopup(languageIdx);
    if (SettingController* settings = SettingController::GetInstance()) settings->SetDateFormat(format);
}

// The numbers passed by these button methods are positions in the localization system's list, not
// LanguageType values. Reordering that list, or inserting an entry before the end, means changing
// the numbers here as well; English has to stay at 0 and Persian at 11.
void LanguageSelection::SelectEnglishLanguage() {
    SelectFromPopup(0, DateFormat::MMDDYYYY);
}
void LanguageSelection::SelectArabicLanguage() {
    SelectFromPopup(1, DateFormat::YYYYMMDD);
}
void LanguageSelection::SelectRussianLanguage() {
    SelectFromPopup(2, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectGermanLanguage() {
    SelectFromPopup(3, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectSpanishLanguage() {
    SelectFromPopup(4, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectJapaneseLanguage() {
    SelectFromPopup(5, DateFormat::YYYYMMDD);
}
void LanguageSelection::SelectPolishLanguage() {
    SelectFromPopup(6, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectFrenchLanguage() {
    SelectFromPopup(7, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectPortugueseLanguage() {
    SelectFromPopup(8, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectIndonesiaLanguage() {
    SelectFromPopup(9, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectVietnameseLanguage() {
    SelectFromPopup(10, DateFormat::DDMMYYYY);
}
void LanguageSelection::SelectPerFaLanguage() {
    SelectFromPopup(11, DateFormat::YYYYMMDD);
}

}  // namespace vk
