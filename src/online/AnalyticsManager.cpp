#include "online/AnalyticsManager.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(AnalyticsManager, Component);

void AnalyticsManager::AllSDKLogDesignEvent(std::string_view eventName) {
    DesignAnalyticsLogDesignEvent(eventName);
}

void AnalyticsManager::DesignAnalyticsLogDesignEvent(std::string_view eventName) {
    _sent.push_back(
        {AnalyticsEvent::Kind::Design, std::string(eventName), AnalyticsErrorSeverity::Undefined});
}

void AnalyticsManager::DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity,
                                                    std::string_view message) {
    _sent.push_back({AnalyticsEvent::Kind::Error, std::string(message), severity});
}

int AnalyticsManager::CountErrors(AnalyticsErrorSeverity severity) const {
    return static_cast<int>(std::count_if(_sent.begin(), _sent.end(), [&](const AnalyticsEvent& e) {
        return e.EventKind == AnalyticsEvent::Kind::Error && e.Severity == severity;
    }));
}

}  // namespace vk
