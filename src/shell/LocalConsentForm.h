#pragma once
// The desktop's stand-in for the advertising consent service: a panel of the menu asks once whether ads may
// use the player's data; the answer is kept in the preferences and can be changed from the privacy options.

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class LocalConsentForm : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* DecisionKey = "LocalConsentDecision";
    // Completions get an error text, empty when there was none.
    using Completion = std::function<void(const std::string& error)>;

    // Nothing to fetch locally: completes at once.
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Completion completed);
    // Shows the panel when no answer is stored yet; completes when it is answered, or at once.
    void LoadAndShowConsentFormIfRequired(Completion completed);
    void ShowPrivacyOptionsForm(Completion completed);
    bool CanRequestAds() const;

    // The panel's buttons.
    void AgreeBtnClicked();
    void DeclineBtnClicked();

private:
    void Answer(bool agreed);

    Ref<GameObject> _panel;
    Completion _pending;
};

}  // namespace vk
