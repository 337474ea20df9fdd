#include "online/AnalyticsManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace vk {
namespace {
std::vector<AnalyticsEvent>& Sent() {
    static std::vector<AnalyticsEvent> sent;
    static const bool hooked = (Engine::AddResetHook([] { sent.clear(); }), true);
    (void)hooked;
    return sent;
}
}  // namespace

void AnalyticsManager::AllSDKLogDesignEvent(std::string_view eventName) {
    DesignAnalyticsLogDesignEvent(eventName);
}

void AnalyticsManager::DesignAnalyticsLogDesignEvent(std::string_view eventName) {
    Sent().push_back(
        {AnalyticsEvent::Kind::Design, std::string(eventName), AnalyticsErrorSeverity::Undefined});
}

void AnalyticsManager::DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity,
                                                    std::string_view message) {
    Sent().push_back({AnalyticsEvent::Kind::Error, std::string(message), severity});
}

const std::vector<AnalyticsEvent>& AnalyticsManager::SentEvents() {
    return Sent();
}

int AnalyticsManager::CountErrors(AnalyticsErrorSeverity severity) {
    const auto& sent = Sent();
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const AnalyticsEvent& e) {
        return e.EventKind == AnalyticsEvent::Kind::Error && e.Severity == severity;
    }));
}

}  // namespace vk
