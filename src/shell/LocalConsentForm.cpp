/*
 * Stores a yes or no in the preferences and reports back through a completion callback. A request
 * that needs the panel parks its callback in _pending, and either button ends in Answer, which
 * saves, hides the panel and then calls it.
 */
#include "shell/LocalConsentForm.h"

#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(LocalConsentForm, Component, _panel);
VK_METHODS(LocalConsentForm, AgreeBtnClicked, DeclineBtnClicked);

void LocalConsentForm::RequestConsentInfoUpdate(bool, Completion completed) {
    if (completed) completed({});
}

void LocalConsentForm::LoadAndShowConsentFormIfRequired(Completion completed) {
    if (Preferences::HasKey(DecisionKey)) {
        if (completed) completed({});
        return;
    }
    ShowPrivacyOptionsForm(std::move(completed));
}

void LocalConsentForm::ShowPrivacyOptionsForm(Completion completed) {
    if (!_panel) {
        if (completed) completed("the consent panel is missing");
        return;
    }
    _pending = std::move(completed);
    shell::SetShown(_panel, true);
}

// Only the exact text "granted" permits ads; a refusal does not.
bool LocalConsentForm::CanRequestAds() const {
    return Preferences::GetString(DecisionKey) == "granted";
}

void LocalConsentForm::AgreeBtnClicked() {
    Answer(true);
}
void LocalConsentForm::DeclineBtnClicked() {
    Answer(false);
}

void LocalConsentForm::Answer(bool agreed) {
    Preferences::SetString(DecisionKey, agreed ? "granted" : "denied");
    Preferences::Save();
    shell::SetShown(_panel, false);
    // The callback is moved out and the member cleared before the call, so a callback that opens
    // the form again can store a new one without losing it.
    if (auto completed = std::move(_pending)) {
        _pending = nullptr;
        completed({});
    }
}

}  // namespace vk
