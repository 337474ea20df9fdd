/*
 * Leads the player through two dialogs and opens a web page or a mail draft at the end.
 * LaunchReviewPopup stops game time and asks the first question; its two buttons start one routine
 * each, which waits briefly and asks a second question. The buttons of the second question set the
 * time scale back to 1, and the positive one goes on to OpenReviewPage or OpenEmailSupport. Those
 * two can also be called directly, without the dialogs. OnEnable has to run first, since it loads
 * the store address and the flag that blocks a second asking.
 */
#include "shell/MyReviewManager.h"

#include <fmt/format.h>

#include <cctype>

#include "contracts/IDialogueBox.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "online/LinkOpener.h"
#include "shell/ConfiguredSetting.h"
#include "shell/FirstMenu.h"

namespace vk {

VK_TYPE(MyReviewManager, Component, _usePlatformInAppReview, _delayBetweenDialogues);
VK_METHODS(MyReviewManager, LaunchReviewPopup, OpenReviewPage, WillingToLeaveAReviewDelayed,
           HaveAnyFeedbackDelayed);

namespace {

// The questions have no title (an empty key shows an empty title).
constexpr const char* NoTitle = "";

// The machine's model as the firmware names it, or "Desktop".
std::string DeviceModel() {
    // The file may be missing or unreadable, which gives an empty text and so "Desktop". Trailing
    // whitespace, such as a final line break, is cut because the name goes into a mail subject.
    // The cast is needed because isspace is undefined for negative char values.
    std::string model = Files::ReadAllText("/sys/devices/virtual/dmi/id/product_name").value_or("");
    while (!model.empty() && std::isspace(static_cast<unsigned char>(model.back()))) model.pop_back();
    return model.empty() ? "Desktop" : model;
}

// Puts the app's identifier in place of the first "{0}". A template without the mark comes back
// unchanged, so a setting that is empty stays empty and callers can test for that.
std::string WithAppIdentifier(const std::string& templ) {
    std::string out = templ;
    const std::string id = shell::ConfiguredSetting("app/identifier");
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, id);
    return out;
}

}  // namespace

void MyReviewManager::OnEnable() {
    _url = WithAppIdentifier(shell::ConfiguredSetting("links/store_page"));
    // A missing key reads as 0, meaning the player has not been asked yet.
    _isTryingToAskForReview = Preferences::GetInt(AskedPreference, 0);
}

void MyReviewManager::LaunchReviewPopup() {
    if (_isTryingToAskForReview) return;
    Log::Info("[Review] the player is asked whether he loves the game");
    Time::SetTimeScale(0);
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->Show(
            NoTitle, IDialogueBox::Message::DoYouLoveGameKey,
            {ButtonData(IDialogueBox::CommonText::NoKey, [this] { HaveAnyFeedbackDelayed(); }),
             ButtonData(IDialogueBox::CommonText::YesLove, [this] { WillingToLeaveAReviewDelayed(); })});
    // Set and saved as soon as the question has been put, not when it is answered. A player who
    // quits with the dialog open is therefore not asked again.
    _isTryingToAskForReview = 1;
    Preferences::SetInt(AskedPreference, 1);
    Preferences::Save();
}

void MyReviewManager::WillingToLeaveAReviewDelayed() {
    StartRoutine(IEWillingToLeaveAReview());
}

void MyReviewManager::HaveAnyFeedbackDelayed() {
    StartRoutine(IEHaveAnyFeedback());
}

Routine MyReviewManager::IEWillingToLeaveAReview() {
    // Real time: the game stays paused until the player has answered the second question.
    co_await WaitRealSeconds(_delayBetweenDialogues);
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->Show(NoTitle, IDialogueBox::Message::WillingToLeaveAReviewKey,
                  {ButtonData(IDialogueBox::CommonText::NoKey, [] { Time::SetTimeScale(1); }),
                   ButtonData(IDialogueBox::CommonText::YesLove, [this] {
                       // Time runs again before the page opens, so the game is not left paused
                       // behind the browser.
                       Time::SetTimeScale(1);
                       OpenReviewPage();
                   })});
}

Routine MyReviewManager::IEHaveAnyFeedback() {
    co_await WaitRealSeconds(_delayBetweenDialogues);
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->Show(NoTitle, IDialogueBox::Message::DoYouHaveFeedbackKey,
                  {ButtonData(IDialogueBox::CommonText::NoKey, [] { Time::SetTimeScale(1); }),
                   ButtonData(IDialogueBox::CommonText::YesKey, [this] {
                       Time::SetTimeScale(1);
                       // The negative numbers mean there is no day or person to report, so the
                       // mail leaves that line out.
                       OpenEmailSupport(-1, -1);
                   })});
}

void MyReviewManager::OpenReviewPage() {
    Log::Info("OpenReviewPage1");
    const GameConfig* config = GameConfig::GetInstance();
    // Only the regional markets take this branch; the international store and the other builds use
    // the address prepared in OnEnable.
    if (config && config->ForPerFaMarket &&
        config->ChosenPerfaMarket != PerfaMarketType::InternationalStore) {
        // The regional markets' own apps are phone apps; the desktop opens their pages in the browser.
        const bool first = config->ChosenPerfaMarket == PerfaMarketType::RegionalMarketOne;
        const std::string link = WithAppIdentifier(
            shell::ConfiguredSetting(first ? "links/review/market_one" : "links/review/market_two"));
        if (link.empty())
            Log::Warning("Unable to open URL, invalid OS");
        else
            LinkOpener::Open(link);
        return;
    }
    if (_url.empty()) {
        Log::Warning("Unable to open URL, invalid OS");
        return;
    }
    LinkOpener::Open(_url);
}

std::string MyReviewManager::SupportMailSubject(bool perfaMarket, std::string_view version,
                                                std::string_view model) {
    // For example, version 1.2 on a machine without a model name gives "VK1 Support V1.2-Desktop".
    return fmt::format("{}{}-{}", perfaMarket ? "Sentinor Support V" : "VK1 Support V", version, model);
}

void MyReviewManager::OpenEmailSupport(int dayNumber, int personNumber) {
    Log::Info("OpenEmailSupport 1");
    Log::Info("OpenEmailSupport 2");
    const GameConfig* config = GameConfig::GetInstance();
    const bool perfa = config && config->ForPerFaMarket;
    const std::string subject = SupportMailSubject(perfa, FirstMenu::AppVersion, DeviceModel());
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    std::string body =
        texts ? texts->GetTextByKey(MainStoryName::Casual, "Email/support/default_text") : std::string();
    // The day is counted from 0 inside the game and from 1 in the mail, while the person number is
    // written as it is: 0 and 3 give "Day 1, person 3". If either is negative the line is left
    // out.
    if (dayNumber >= 0 && personNumber >= 0)
        body += fmt::format("\n\nDay {}, person {}", dayNumber + 1, personNumber);
    std::string address = shell::ConfiguredSetting("mail/support");
    // The market's address replaces the general one even when it is empty; there is no falling
    // back to "mail/support".
    if (perfa)
        address = shell::ConfiguredSetting(config->ChosenPerfaMarket == PerfaMarketType::InternationalStore
                                               ? "mail/support/perfa_international"
                                               : "mail/support/perfa_regional");
    if (address.empty()) {
        Log::Warning("[Review] no support mail address is configured");
        return;
    }
    // Subject and body are escaped separately. A raw "&" or line break in them could otherwise end
    // the field early or break the link.
    LinkOpener::Open("mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

// Works byte by byte, so a UTF-8 character of several bytes becomes several escapes: "é" gives
// "%C3%A9". Letters, digits and the four marks tested below pass through, and a line break becomes
// "%0A".
std::string MyReviewManager::MyEscapeURL(std::string_view text) {
    std::string out;
    // The longest case is three characters for each byte, so the text never has to grow again.
    out.reserve(text.size() * 3);
    // The bytes are read as unsigned because isalnum must not get a negative value and the hex
    // form must stay at two digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else if (c == ' ')
            out += "%20";
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace vk
