/*
 * Enabling, a language change and a new key all end in UpdateText, which does the whole render. It
 * picks the label, writes font, alignment and style in one go, then looks up the key, applies the
 * letter case and prints the result. The signal connection lives from OnEnable to OnDisable, so a
 * disabled label misses language changes and catches up when it is next enabled.
 */
#include "core/TextView.h"

#include "core/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TextView::CustomLanguageProperty, TextView::CustomLanguageProperty, LanguageType, HasCustomFontStyle,
        FontStyle, HasCustomFont, WorldTextFont, InterfaceTextFont, HasCustomFontMaxSize, FontSizeMax);
VK_TYPE(TextView, Component, _localizationSystem, _overrideAlignment, _dontOverrideFont,
        _hasCustomLanguageProperties, _defaultFontStyle, _defaultFontSizeMax, _customLanguageProperties,
        _withoutKey, _mainStoryName, _key, _letterCase, _needChangingActivation, _shouldActiveList,
        _shouldDeactiveList);
VK_METHODS(TextView, UpdateText);

// Activates the first list before deactivating the second, so an object named in both ends
// inactive. Empty entries are skipped.
void TextView::OnEnable() {
    if (_needChangingActivation) {
        for (auto& target : _shouldActiveList)
            if (target) target->SetActive(true);
        for (auto& target : _shouldDeactiveList)
            if (target) target->SetActive(false);
    }
    // The subscription is always to the singleton, even when _localizationSystem refers to another
    // system; the text itself comes from the one System() returns.
    if (LocalizationSystem* singleton = LocalizationSystem::GetInstance())
        _languageChanged = singleton->LanguageChangedEvent.Connect(
            [this](LocalizationSystem& sender) { OnLanguageChanged(sender); });
    UpdateText();
}

// The connected handler captures this component, so the connection must not outlast its enabled
// time.
void TextView::OnDisable() {
    _languageChanged.Disconnect();
}

void TextView::OnLanguageChanged(LocalizationSystem&) {
    // A label already on its way out (its components are gone from queries) has nothing left to print on.
    if (IsDestroyRequested() || gameObject().IsDestroyRequested()) return;
    UpdateText();
}

// Common is stored as Casual, and the text is printed at once, whether or not the component is
// enabled.
void TextView::SetKey(const std::string& key, vk::MainStoryName mainStoryName) {
    _key = key;
    _mainStoryName = mainStoryName == vk::MainStoryName::Common ? vk::MainStoryName::Casual : mainStoryName;
    UpdateText();
}

// The singleton is looked up only while the reference is empty and is then kept in it. The result
// can still be null, which callers must test.
LocalizationSystem* TextView::System() {
    if (!_localizationSystem) _localizationSystem = LocalizationSystem::GetInstance();
    return _localizationSystem.Get();
}

// An interface text wins wherever it stands among the components; the first world text is returned
// only when no interface text is found.
TextLabel* TextView::FindLabel() const {
    TextLabel* world = nullptr;
    for (TextLabel* label : GetComponents<TextLabel>()) {
        if (label->labelForm() == TextLabelForm::InterfaceText) return label;
        if (label->labelForm() == TextLabelForm::WorldText && !world) world = label;
    }
    return world;
}

// A null system falls back to the singleton, and with neither the side is left. The vertical part
// is never changed.
TextAlignment TextView::GetOverrideAlignment(TextAlignment firstAlignment,
                                             LocalizationSystem* localizationSystem) {
    if (firstAlignment.Horizontal != HorizontalAlignment::Left &&
        firstAlignment.Horizontal != HorizontalAlignment::Right)
        return firstAlignment;
    if (!localizationSystem) localizationSystem = LocalizationSystem::GetInstance();
    const bool rtl = localizationSystem && localizationSystem->GetCurrentLanguage().IsRtlLanguage;
    firstAlignment.Horizontal = rtl ? HorizontalAlignment::Right : HorizontalAlignment::Left;
    return firstAlignment;
}

void TextView::UpdateText() {
    // The field can also be set without SetKey, so the same replacement is made here before the
    // lookup.
    if (_mainStoryName == vk::MainStoryName::Common) _mainStoryName = vk::MainStoryName::Casual;
    LocalizationSystem* system = System();
    if (!system) return;
    const LanguageData& language = system->GetCurrentLanguage();
    TextLabel* label = FindLabel();
    if (!label) {
        // UpdateText runs again with each language change, so the flag keeps a missing label from
        // being logged every time.
        if (!_reportedNoLabel)
            Log::Error("{}: a localized label needs a text label on its object", DebugName());
        _reportedNoLabel = true;
        return;
    }
    const bool interface = label->labelForm() == TextLabelForm::InterfaceText;
    TextLabelProperties properties = label->labelProperties();
    // Set on every render, so switching to another language turns it off again. It depends on the
    // language type alone, not on the right-to-left flag.
    properties.PersianMode = language.LanguageType == vk::LanguageType::PerFa;
    if (_overrideAlignment) properties.Alignment = GetOverrideAlignment(properties.Alignment, system);
    if (!_dontOverrideFont)
        properties.FontFamily = interface ? language.InterfaceTextFont : language.WorldTextFont;
    // The label still holds what the last render wrote, so style and maximum size return to the
    // defaults before a row is applied; otherwise one language's custom style would stay on in the
    // next. For example, a row with size 20 gives 20 in its own language and _defaultFontSizeMax
    // in a language without a row.
    if (_hasCustomLanguageProperties && !_customLanguageProperties.empty()) {
        properties.FontStyle = _defaultFontStyle;
        if (_defaultFontSizeMax == 0) _defaultFontSizeMax = 30;
        properties.FontSizeMax = _defaultFontSizeMax;
        for (const auto& custom : _customLanguageProperties) {
            if (custom.LanguageType != language.LanguageType) continue;
            if (custom.HasCustomFontStyle) properties.FontStyle = custom.FontStyle;
            // A row's font applies even when _dontOverrideFont is set.
            if (custom.HasCustomFont)
                properties.FontFamily = interface ? custom.InterfaceTextFont : custom.WorldTextFont;
            if (custom.HasCustomFontMaxSize) properties.FontSizeMax = custom.FontSizeMax;
            // The first row for the language decides; later rows for the same language are
            // ignored.
            break;
        }
    }
    // Written before the lookup: a lookup that loads a table renders this label again from inside it.
    label->SetLabelProperties(properties);
    if (_withoutKey) return;
    std::string text = system->GetTextByKey(_mainStoryName, _key);
    // For languages not marked case sensitive the text is printed as the lookup returned it,
    // whatever _letterCase says.
    if (language.CaseSensitive) {
        switch (_letterCase) {
            case vk::LetterCase::LowerCase:
                text = StringExtensions::ToLowerCase(text);
                break;
            case vk::LetterCase::UpperCase:
                text = StringExtensions::ToUpperCase(text);
                break;
            case vk::LetterCase::TitleCase:
                text = StringExtensions::ToTitleCase(text);
                break;
            case vk::LetterCase::SentenceCase:
                text = StringExtensions::ToSentenceCase(text);
                break;
            case vk::LetterCase::None:
            case vk::LetterCase::Default:
                break;
        }
    }
    label->SetLabelText(std::move(text));
}

void TextView::Reload() {
    if (_mainStoryName == vk::MainStoryName::Common) _mainStoryName = vk::MainStoryName::Casual;
    LocalizationSystem* system = System();
    if (!system) return;
    system->LoadCommon();
    system->Load(_mainStoryName);
}

// Gives an empty list when there is no localization system. Like UpdateText, it changes a Common
// scope to Casual in the component itself.
std::vector<std::string> TextView::GetAllLocalizationFileKeys() {
    if (_mainStoryName == vk::MainStoryName::Common) _mainStoryName = vk::MainStoryName::Casual;
    LocalizationSystem* system = System();
    return system ? system->GetAllKeys(_mainStoryName) : std::vector<std::string>{};
}

}  // namespace vk
