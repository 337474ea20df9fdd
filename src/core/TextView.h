#pragma once
// The localized label: shows one key's text in the current language on the text label of its object (the
// interface text, else the world text that draws it), with the language's font, direction and letter case,
// and renders again after every table load while enabled.

#include <string>
#include <vector>

#include "core/LetterCase.h"
#include "core/LocalizationSystem.h"
#include "core/MainStoryName.h"
#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/text/TextLabel.h"

namespace vk {

class TextView : public Component {
public:
    struct CustomLanguageProperty {
        vk::LanguageType LanguageType = vk::LanguageType::English;
        bool HasCustomFontStyle = false;
        FontStyles FontStyle = FontStyles::Normal;
        bool HasCustomFont = false;
        std::string WorldTextFont;
        std::string InterfaceTextFont;
        bool HasCustomFontMaxSize = false;
        float FontSizeMax = 30;
    };

    Ref<LocalizationSystem> _localizationSystem;  // the singleton when not set
    bool _overrideAlignment = false;
    bool _dontOverrideFont = false;
    bool _hasCustomLanguageProperties = false;
    FontStyles _defaultFontStyle = FontStyles::Normal;
    float _defaultFontSizeMax = 30;  // 0 is read (and kept) as 30
    std::vector<CustomLanguageProperty> _customLanguageProperties;
    bool _withoutKey = false;  // font, alignment and style only; the text is someone else's
    vk::MainStoryName _mainStoryName = vk::MainStoryName::Casual;
    std::string _key;
    vk::LetterCase _letterCase = vk::LetterCase::Default;
    bool _needChangingActivation = false;
    std::vector<Ref<GameObject>> _shouldActiveList;
    std::vector<Ref<GameObject>> _shouldDeactiveList;

    TextView() = default;
    TextView(const TextView&) = default;

    void SetKey(const std::string& key, vk::MainStoryName mainStoryName);
    void SetLocalizationSystem(LocalizationSystem* localizationSystem) {
        _localizationSystem = localizationSystem;
    }
    void UpdateText();
    void OnLanguageChanged(LocalizationSystem& sender);

    // The horizontal side by the current language: right for a right-to-left language, left otherwise.
    // Centred and justified texts are returned unchanged.
    static TextAlignment GetOverrideAlignment(TextAlignment firstAlignment,
                                              LocalizationSystem* localizationSystem);

    // Authoring: the general texts, then the scope's own; and the keys a key picker offers.
    void Reload();
    std::vector<std::string> GetAllLocalizationFileKeys();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TextLabel* FindLabel() const;
    LocalizationSystem* System();

    RunTime<Connection> _languageChanged;
    RunTime<bool> _reportedNoLabel;
};

}  // namespace vk
