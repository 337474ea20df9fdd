#pragma once
// The front through which the game reports to the three analytics services (local stand-ins writing to one
// bounded JSON-lines file, see AnalyticsServices.h). It starts the services when the first scene comes up,
// handles push messages, and hands over once per run to the coin inventory and the platform sign-in when the
// event service's start-up has finished and the language popup has been answered.

#include <atomic>
#include <deque>
#include <string>
#include <string_view>

#include "core/IAnalyticsManager.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/base/Signal.h"
#include "engine/time/Routine.h"
#include "online/AnalyticsEventSink.h"
#include "online/AnalyticsServices.h"

namespace vk {

struct AnalyticsEvent {
    enum class Kind { Design, Error };
    Kind EventKind = Kind::Design;
    std::string Name;  // the design event's name, or the error's message
    AnalyticsErrorSeverity Severity = AnalyticsErrorSeverity::Undefined;
};

class AnalyticsManager : public PersistentBaseSingleton<AnalyticsManager>, public IAnalyticsManager {
public:
    // The preference the language popup writes once it has been answered ("IsShown"); only its presence
    // counts.
    static constexpr const char* LanguagePopupAnsweredKey = "LanguageSelectionPopupIsShownBefore";
    static constexpr const char* PushTopic = "test_topic";
    static constexpr int SessionTimeoutMinutes = 30;
    // How many of the latest events the front remembers for the headless player's summary and for tests.
    static constexpr std::size_t RecentEventCount = 128;

    // The event service's dependency status for the run: 0 available, 7 until the check reports. Written by
    // the check's completion, read every frame.
    static inline std::atomic<int> MyDependencyStatus{7};
    static inline std::atomic<bool> AnalyticsInitializingFinished{false};

    AnalyticsManager();
    AnalyticsManager(const AnalyticsManager& other);

    void AllSDKLogDesignEvent(std::string_view eventName) override;
    void DesignAnalyticsLogDesignEvent(std::string_view eventName) override;
    void DesignAnalyticsLogDesignEvent(std::string_view eventName, float value) override;
    void DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity, std::string_view message) override;
    void EventAnalyticsLogDesignEvent(std::string_view eventName);
    void AttributionLogDesignEvent(std::string_view eventName);
    void DesignAnalyticsLogProgressionEvent(AnalyticsProgressionStatus status, std::string_view level1,
                                            std::string_view level2) override;
    bool EventAnalyticsAvailable() const override { return MyDependencyStatus == 0; }
    void EventAnalyticsLogLevelEnd(std::string_view levelName) override;
    void EventAnalyticsLogLevelStart(std::string_view levelName) override;
    void EventAnalyticsLogEvent(std::string_view eventName) override {
        EventAnalyticsLogDesignEvent(eventName);
    }
    void AttributionLogEvent(std::string_view eventName) override { AttributionLogDesignEvent(eventName); }
    void AttributionLogEvent(std::string_view eventName, std::string_view parameter,
                             std::string_view value) override;

    // The coin inventory from this device, then the platform sign-in; once per run (see the per-frame check).
    void LoadLocalInventoryAndLoginInPlatform();

    EventAnalyticsService& EventAnalytics() { return _eventAnalytics; }
    DesignAnalyticsService& DesignAnalytics() { return _designAnalytics; }
    AttributionService& Attribution() { return _attribution; }
    AnalyticsEventSink& Sink() { return _sink; }

    // The latest events sent through this front (design and error events), oldest first.
    const std::deque<AnalyticsEvent>& SentEvents() const { return _recent; }
    int CountErrors(AnalyticsErrorSeverity severity) const;
    bool HandOffDone() const { return _action1Performed; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine IEInitDesignAnalytics();
    void InitEventAnalytics();
    void InitializeEventAnalytics();
    void OnMessageReceived(const PushMessage& message);
    void OnTokenReceived(const std::string& token);
    void Remember(AnalyticsEvent event);

    AnalyticsEventSink _sink;
    EventAnalyticsService _eventAnalytics{_sink};
    DesignAnalyticsService _designAnalytics{_sink};
    AttributionService _attribution{_sink};
    std::deque<AnalyticsEvent> _recent;
    bool _started = false;
    bool _action1Performed = false;
    std::atomic<bool> _checkReported{false};
    Connection _messageConnection, _tokenConnection;
};

}  // namespace vk
