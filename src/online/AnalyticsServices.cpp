/*
 * Turns events into JSON records tagged with their service and writes them at once to the shared
 * sink. The dependency check is the one deferred step: its callback is stored and runs at the next
 * Poll. Optional parts are left out of a record when they are absent.
 */
#include "online/AnalyticsServices.h"

namespace vk {

namespace {
const char* SeverityName(AnalyticsErrorSeverity severity) {
    switch (severity) {
        case AnalyticsErrorSeverity::Undefined:
            return "Undefined";
        case AnalyticsErrorSeverity::Debug:
            return "Debug";
        case AnalyticsErrorSeverity::Info:
            return "Info";
        case AnalyticsErrorSeverity::Warning:
            return "Warning";
        case AnalyticsErrorSeverity::Error:
            return "Error";
        case AnalyticsErrorSeverity::Critical:
            return "Critical";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return "Undefined";
}
}  // namespace

void EventAnalyticsService::CheckAndFixDependencies(std::function<void(int status)> completed) {
    // One callback is held at a time, so a second request before the next Poll replaces the first.
    _pendingCheck = std::move(completed);
}

void EventAnalyticsService::Poll() {
    if (!_pendingCheck) return;
    auto completed = std::move(_pendingCheck);
    // Cleared before the call, so the callback runs once and may itself request a new check
    // without that request being lost.
    _pendingCheck = nullptr;
    completed(LocalStatus);
}

void EventAnalyticsService::LogEvent(const std::string& name, const nlohmann::json& parameters) {
    nlohmann::json record{{"service", "event"}, {"name", name}};
    if (!parameters.empty()) record["parameters"] = parameters;
    _sink.Write(record);
}

void DesignAnalyticsService::LogDesignEvent(const std::string& name, std::optional<float> value) {
    nlohmann::json record{{"service", "design"}, {"name", name}};
    // Tests presence, not the number, so a value of 0 is still written.
    if (value) record["value"] = *value;
    _sink.Write(record);
}

void DesignAnalyticsService::LogErrorEvent(AnalyticsErrorSeverity severity, const std::string& message) {
    _sink.Write({{"service", "design"}, {"error", SeverityName(severity)}, {"message", message}});
}

void AttributionService::LogEvent(const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& values) {
    nlohmann::json record{{"service", "attribution"}, {"name", name}};
    if (!values.empty()) {
        nlohmann::json table = nlohmann::json::array();
        // An array of key and value objects keeps the given order and repeated keys, which a
        // single JSON object would not.
        for (const auto& [key, value] : values) table.push_back({{"key", key}, {"value", value}});
        record["values"] = table;
    }
    _sink.Write(record);
}

}  // namespace vk
