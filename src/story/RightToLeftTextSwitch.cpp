/*
 * Keeps exactly one of two labels visible according to the reading direction of the current
 * language. OnEnable subscribes to language changes and applies the current language at once;
 * OnDisable drops the subscription.
 */
#include "story/RightToLeftTextSwitch.h"

#include "core/LanguageType.h"
#include "core/LocalizationSystem.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RightToLeftTextSwitch, Component, _leftToRightText, _rightToLeftText);

void RightToLeftTextSwitch::OnEnable() {
    // Drops an earlier subscription, so that Apply does not run twice for one change.
    _languageChanged.Disconnect();
    if (auto* localization = LocalizationSystem::GetInstance())
        _languageChanged =
            localization->LanguageChangedEvent.Connect([this](LocalizationSystem&) { Apply(); });
    Apply();
}

void RightToLeftTextSwitch::Apply() {
    // Without a localization system the left-to-right label is shown and the fonts stay as they
    // are.
    auto* localization = LocalizationSystem::GetInstance();
    const bool rightToLeft = localization && localization->GetCurrentLanguage().IsRtlLanguage;
    const bool persian = localization && localization->CurrentLanguageType() == LanguageType::PerFa;
    // The right-to-left label is prepared even while hidden, so it is ready when the language
    // changes.
    if (UIText* rtl = _rightToLeftText.Get()) {
        rtl->direction = TextDirection::RightToLeft;
        rtl->language = persian ? "fa" : "";
        rtl->gameObject().SetActive(rightToLeft);
    }
    if (UIText* ltr = _leftToRightText.Get()) ltr->gameObject().SetActive(!rightToLeft);
    if (localization)
        for (UIText* label : {_leftToRightText.Get(), _rightToLeftText.Get()})
            if (label) label->fontFamily = localization->GetCurrentLanguage().Font;
}

}  // namespace vk
