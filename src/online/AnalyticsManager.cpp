/*
 * Forwards game events to three services that write through one shared sink, and keeps the latest
 * design and error events in memory. Start-up is spread over frames: enabling the kept instance
 * requests the dependency check, Poll in Update runs its callback, which only sets atomics, and
 * Update then completes the set-up on the main thread. Once that has ended, with or without
 * success, Update hands over to the inventory and the sign-in. Calls to the event service depend
 * on the status; those to the other two do not.
 */
#include "online/AnalyticsManager.h"

#include <algorithm>

#include "contracts/IPlayerInventory.h"
#include "core/SceneService.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/LinkOpener.h"
#include "online/PlatformLoginManager.h"

namespace vk {

VK_TYPE_NO_FIELDS(AnalyticsManager, Component);

namespace {
// The two statics outlive any single manager, so the engine's reset has to put them back;
// otherwise the next run would begin with the status of the last one.
const bool kResetHook = (Engine::AddResetHook([] {
                             AnalyticsManager::MyDependencyStatus = 7;
                             AnalyticsManager::AnalyticsInitializingFinished = false;
                         }),
                         true);
}  // namespace

AnalyticsManager::AnalyticsManager() = default;

// A copy reports through its own services; what the original has sent stays with it.
AnalyticsManager::AnalyticsManager(const AnalyticsManager& other)
    : PersistentBaseSingleton<AnalyticsManager>(other), IAnalyticsManager(other) {}

void AnalyticsManager::Remember(AnalyticsEvent event) {
    // Dropping the oldest entry first keeps the queue at 128 at most: the 129th event pushes out
    // the first.
    if (_recent.size() == RecentEventCount) _recent.pop_front();
    _recent.push_back(std::move(event));
}

// The three calls differ in effect: the event service gets the name only while its status is 0,
// and only the design call adds it to the remembered events.
void AnalyticsManager::AllSDKLogDesignEvent(std::string_view eventName) {
    EventAnalyticsLogDesignEvent(eventName);
    DesignAnalyticsLogDesignEvent(eventName);
    AttributionLogDesignEvent(eventName);
}

void AnalyticsManager::EventAnalyticsLogDesignEvent(std::string_view eventName) {
    // Until the check has reported 0, events are dropped here, not queued for later.
    if (MyDependencyStatus == 0) _eventAnalytics.LogEvent(std::string(eventName));
}

void AnalyticsManager::DesignAnalyticsLogDesignEvent(std::string_view eventName) {
    _designAnalytics.LogDesignEvent(std::string(eventName));
    Remember({AnalyticsEvent::Kind::Design, std::string(eventName), AnalyticsErrorSeverity::Undefined});
}

void AnalyticsManager::DesignAnalyticsLogDesignEvent(std::string_view eventName, float value) {
    _designAnalytics.LogDesignEvent(std::string(eventName), value);
    Remember({AnalyticsEvent::Kind::Design, std::string(eventName), AnalyticsErrorSeverity::Undefined});
}

// The design-event service writes a progression as "Status:level1:level2".
void AnalyticsManager::DesignAnalyticsLogProgressionEvent(AnalyticsProgressionStatus status,
                                                          std::string_view level1, std::string_view level2) {
    // Indexed by the enum's numeric value, so the order of these names must follow
    // AnalyticsProgressionStatus.
    static constexpr const char* kStatus[] = {"Undefined", "Start", "Complete", "Fail"};
    std::string name = std::string(kStatus[static_cast<int>(status)]) + ":" + std::string(level1) + ":" +
                       std::string(level2);
    // Going through the design call also remembers the progression as a design event, for example
    // "Start:maze:2" for the levels "maze" and "2".
    DesignAnalyticsLogDesignEvent(name);
}

// The event service's standard level-end event with its level-name parameter.
void AnalyticsManager::EventAnalyticsLogLevelEnd(std::string_view levelName) {
    if (MyDependencyStatus == 0)
        _eventAnalytics.LogEvent("level_end", nlohmann::json{{"level_name", std::string(levelName)}});
}

void AnalyticsManager::EventAnalyticsLogLevelStart(std::string_view levelName) {
    if (MyDependencyStatus == 0)
        _eventAnalytics.LogEvent("level_start", nlohmann::json{{"level_name", std::string(levelName)}});
}

void AnalyticsManager::AttributionLogDesignEvent(std::string_view eventName) {
    _attribution.LogEvent(std::string(eventName));
}

void AnalyticsManager::AttributionLogEvent(std::string_view eventName, std::string_view parameter,
                                           std::string_view value) {
    _attribution.LogEvent(std::string(eventName), {{std::string(parameter), std::string(value)}});
}

void AnalyticsManager::DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity,
                                                    std::string_view message) {
    _designAnalytics.LogErrorEvent(severity, std::string(message));
    Remember({AnalyticsEvent::Kind::Error, std::string(message), severity});
}

// Counts only among the remembered events, so an error pushed out by 128 newer events no longer
// shows.
int AnalyticsManager::CountErrors(AnalyticsErrorSeverity severity) const {
    return static_cast<int>(std::count_if(_recent.begin(), _recent.end(), [&](const AnalyticsEvent& e) {
        return e.EventKind == AnalyticsEvent::Kind::Error && e.Severity == severity;
    }));
}

void AnalyticsManager::OnEnable() {
    // The start-up runs once per run, on the copy that is kept.
    if (IsDuplicate() || _started) return;
    // Set before anything starts and not cleared here, so disabling and enabling the object again
    // does not start the services twice.
    _started = true;
    StartRoutine(IEInitDesignAnalytics());
    InitEventAnalytics();
}

Routine AnalyticsManager::IEInitDesignAnalytics() {
    // The wait suspends only this routine; the event service's check is requested meanwhile
    // without waiting for it.
    co_await WaitSeconds(1);
    _designAnalytics.Initialize();
}

void AnalyticsManager::InitEventAnalytics() {
    Log::Info("#g# starting the event analytics");
    _eventAnalytics.CheckAndFixDependencies([this](int status) {
        // Only atomics are written here: the real check reports from the service's own thread, and everything
        // that follows runs on the main thread when Update sees the report.
        MyDependencyStatus = status;
        // A failed check ends the initialization here, so the hand-off still happens without event
        // analytics. On success the flag is set at the end of InitializeEventAnalytics instead.
        if (status != 0) AnalyticsInitializingFinished = true;
        // Stored last, so that when Update sees the report the status is already in place.
        _checkReported = true;
    });
}

void AnalyticsManager::InitializeEventAnalytics() {
    Log::Info("#g# the event analytics are available");
    _eventAnalytics.SetAnalyticsCollectionEnabled(true);
    _eventAnalytics.SetUserProperty("sign_up_method", "local");
    _eventAnalytics.SetSessionTimeoutMinutes(SessionTimeoutMinutes);
    // Connected before the topic is subscribed, so the handlers are in place for messages that
    // follow from it.
    _messageConnection =
        _eventAnalytics.MessageReceived.Connect([this](const PushMessage& m) { OnMessageReceived(m); });
    _tokenConnection =
        _eventAnalytics.TokenReceived.Connect([this](const std::string& t) { OnTokenReceived(t); });
    _eventAnalytics.SubscribeTopic(PushTopic);
    _eventAnalytics.RequestNotificationPermission();
    // Set once the service is fully configured, because Update takes this flag as leave to hand
    // over.
    AnalyticsInitializingFinished = true;
}

void AnalyticsManager::Update() {
    // Polled first, so a check that completes here is handled further down in the same frame.
    _eventAnalytics.Poll();
    // The exchange reads and clears the report in one step, so one report leads to one
    // initialization or one error line.
    if (_checkReported.exchange(false)) {
        if (MyDependencyStatus == 0)
            InitializeEventAnalytics();
        else
            Log::Error("#g# the event analytics are unavailable (status {})", MyDependencyStatus.load());
    }
    if (AnalyticsInitializingFinished && !_action1Performed) {
        // Set even when the popup is still unanswered, so the key appearing later does not cause a
        // second hand-off from here.
        _action1Performed = true;
        // Unanswered, the popup makes this call itself when the player chooses a language.
        if (Preferences::HasKey(LanguagePopupAnsweredKey)) LoadLocalInventoryAndLoginInPlatform();
    }
}

// The local inventory is loaded before the first-open reward and before the sign-in starts. A
// scene without a wallet skips the first part and still signs in.
void AnalyticsManager::LoadLocalInventoryAndLoginInPlatform() {
    if (IPlayerInventory* wallet = FindSceneService<IPlayerInventory>()) {
        wallet->LoadInventoryFromLocal();
        // The sign-in reply grants it where a web service answers; none does here, so a new install gets its
        // first-open coins now (the wallet hands it out once).
        wallet->GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen();
    }
    if (PlatformLoginManager* login = PlatformLoginManager::GetInstance())
        login->Login();
    else
        Log::Warning("#g# no platform sign-in in the scene");
}

void AnalyticsManager::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message");
    if (message.HasNotification) {
        Log::Info("title: {}", message.NotificationTitle);
        Log::Info("body: {}", message.NotificationBody);
    }
    if (!message.From.empty()) Log::Info("from: {}", message.From);
    if (!message.Link.empty()) Log::Info("link: {}", message.Link);
    // A message without data ends here, so the heading below is logged only when entries follow
    // it.
    if (message.Data.empty()) return;
    Log::Info("data:");
    for (const auto& [key, value] : message.Data) {
        Log::Info("  {}: {}", key, value);
        if (key == "url") LinkOpener::Open(value);
    }
}

void AnalyticsManager::OnTokenReceived(const std::string& token) {
    // The value goes to the preferences only; the log records just that a token arrived.
    FW_PlayerPrefsMaganer::SetNotificationTokenId(token);
    Log::Info("#g# a push registration token was received");
}

}  // namespace vk
