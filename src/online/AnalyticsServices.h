#pragma once
// The local stand-ins of the three analytics services the game reports to: event analytics with push
// messaging (usable once its dependency check has reported), design events (names with an optional value,
// errors with a severity) and attribution (named events with optional values). On the desktop nothing leaves
// the machine: every event becomes a line of the shared sink.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/IAnalyticsManager.h"
#include "engine/base/Signal.h"
#include "online/AnalyticsEventSink.h"

namespace vk {

struct PushMessage {
    std::string NotificationTitle, NotificationBody;  // empty: no notification part
    bool HasNotification = false;
    std::string From;
    std::string Link;
    std::vector<std::pair<std::string, std::string>> Data;  // in the order sent
};

class EventAnalyticsService {
public:
    explicit EventAnalyticsService(AnalyticsEventSink& sink) : _sink(sink) {}

    // The dependency check completes later, on the next Poll (the real service reports from its own thread);
    // 0 means available.
    void CheckAndFixDependencies(std::function<void(int status)> completed);
    void Poll();
    // The status the local check reports; tests set another to see a failed start-up.
    int LocalStatus = 0;

    void SetAnalyticsCollectionEnabled(bool enabled) { CollectionEnabled = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) { UserProperties[name] = value; }
    void SetSessionTimeoutMinutes(int minutes) { SessionTimeoutMinutes = minutes; }
    void SubscribeTopic(const std::string& topic) { Topics.push_back(topic); }
    void RequestNotificationPermission() { NotificationPermissionRequested = true; }
    void LogEvent(const std::string& name, const nlohmann::json& parameters = nlohmann::json::object());

    Signal<const PushMessage&> MessageReceived;
    Signal<const std::string&> TokenReceived;
    // A push the local service delivers (nothing sends one on the desktop; tests do).
    void Deliver(const PushMessage& message) { MessageReceived.Raise(message); }
    void DeliverToken(const std::string& token) { TokenReceived.Raise(token); }

    bool CollectionEnabled = false;
    std::map<std::string, std::string> UserProperties;
    int SessionTimeoutMinutes = 0;
    std::vector<std::string> Topics;
    bool NotificationPermissionRequested = false;

private:
    AnalyticsEventSink& _sink;
    std::function<void(int)> _pendingCheck;
};

class DesignAnalyticsService {
public:
    explicit DesignAnalyticsService(AnalyticsEventSink& sink) : _sink(sink) {}
    void Initialize() { Initialized = true; }
    void LogDesignEvent(const std::string& name, std::optional<float> value = std::nullopt);
    void LogErrorEvent(AnalyticsErrorSeverity severity, const std::string& message);

    bool Initialized = false;

private:
    AnalyticsEventSink& _sink;
};

class AttributionService {
public:
    explicit AttributionService(AnalyticsEventSink& sink) : _sink(sink) {}
    void LogEvent(const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& values = {});

private:
    AnalyticsEventSink& _sink;
};

}  // namespace vk
