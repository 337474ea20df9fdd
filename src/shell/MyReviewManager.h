#pragma once
// Asks once per install, early on the first day, whether the player loves the game: yes leads to the review
// page, no to a question about feedback and a support mail. The main menu's rate and support icons use the
// same review page and mail. The addresses are service settings of the build configuration.

#include <string>
#include <string_view>

#include "contracts/IReviewManager.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class MyReviewManager : public PersistentBaseSingleton<MyReviewManager>, public IReviewManager {
    VK_REFLECTABLE;

public:
    static constexpr const char* AskedPreference = "isTryingToAskForReview";

    MyReviewManager() = default;
    MyReviewManager(const MyReviewManager&) = default;

    void LaunchReviewPopup() override;
    void OpenReviewPage();
    void OpenEmailSupport(int dayNumber, int personNumber) override;
    void WillingToLeaveAReviewDelayed();
    void HaveAnyFeedbackDelayed();
    // The text escaped for a link, spaces as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // "VK1 Support V<version>-<device model>" ("Sentinor Support V..." in the Persian-market build).
    static std::string SupportMailSubject(bool perfaMarket, std::string_view version, std::string_view model);
    const std::string& Url() const { return _url; }

    // The in-app review prompt of a phone platform instead of the store page; the desktop has none.
    bool _usePlatformInAppReview = true;
    float _delayBetweenDialogues = 0.15f;

protected:
    void OnEnable() override;

private:
    Routine IEWillingToLeaveAReview();
    Routine IEHaveAnyFeedback();

    RunTime<int> _isTryingToAskForReview;
    RunTime<std::string> _url;
};

}  // namespace vk
