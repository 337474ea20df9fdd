#pragma once
// Choosing the game's language: on the settings page with previous and next buttons that step through the
// language list (showing each language's own name), and in the once-per-install popup with one button per
// language, which also sets the numeric date format that suits the language.

#include <string>
#include <vector>

#include "core/DateFormat.h"
#include "core/LanguageType.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class LocalizationSystem;

class LanguageSelection : public Component {
    VK_REFLECTABLE;

public:
    void NextLanguage();
    void PrevLanguage();
    void IncreaseCurLanguageIdx();
    void DecreaseCurLanguageIdx();
    void SetNewLanguage();
    static std::string GetNativeCurLanguageName(LanguageType languageType);
    void SelectLanguageFromPopup(int languageIdx);

    void SelectEnglishLanguage();
    void SelectArabicLanguage();
    void SelectRussianLanguage();
    void SelectGermanLanguage();
    void SelectSpanishLanguage();
    void SelectJapaneseLanguage();
    void SelectPolishLanguage();
    void SelectFrenchLanguage();
    void SelectPortugueseLanguage();
    void SelectIndonesiaLanguage();
    void SelectVietnameseLanguage();
    void SelectPerFaLanguage();

    int curIdx = 0;

protected:
    void OnEnable() override;

private:
    // Steps in one direction until a language the build offers is reached; at most once round the list.
    void Step(int direction);
    void TakeLanguageList();
    LanguageType CurrentType() const;
    void ShowName();
    void SelectFromPopup(int languageIdx, DateFormat format);

    Ref<Component> _curLanguageText;
    std::vector<LanguageType> _validlanguagesForPerfaPlaystore;
    LocalizationSystem* _languages = nullptr;
};

}  // namespace vk
