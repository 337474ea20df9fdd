#pragma once
// What the lower folders report to the analytics services (the online analytics front implements it). The
// front is looked up in the scene at every report; without one nothing is sent (the log line is written
// anyway by the caller).

#include <string_view>

namespace vk {

enum class AnalyticsErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
enum class AnalyticsProgressionStatus { Undefined, Start, Complete, Fail };

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    // One plain named event for every analytics service.
    virtual void AllSDKLogDesignEvent(std::string_view eventName) = 0;
    // A design event of the design-event service only, without or with a value.
    virtual void DesignAnalyticsLogDesignEvent(std::string_view eventName) = 0;
    virtual void DesignAnalyticsLogDesignEvent(std::string_view eventName, float value) = 0;
    // An error event of the design-event service; data faults and missing texts are sent as Critical.
    virtual void DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity, std::string_view message) = 0;
    // A progression event of the design-event service: its status and up to two levels.
    virtual void DesignAnalyticsLogProgressionEvent(AnalyticsProgressionStatus status,
                                                    std::string_view level1, std::string_view level2) = 0;
    // The event-analytics service is usable only once its start-up check has passed.
    virtual bool EventAnalyticsAvailable() const = 0;
    // The event-analytics service's standard level-end event with the level name, and a named event.
    virtual void EventAnalyticsLogLevelEnd(std::string_view levelName) = 0;
    // Its standard level-start event with the level name.
    virtual void EventAnalyticsLogLevelStart(std::string_view levelName) = 0;
    virtual void EventAnalyticsLogEvent(std::string_view eventName) = 0;
    // The attribution service: one named event without values.
    virtual void AttributionLogEvent(std::string_view eventName) = 0;
    // The same with one named text parameter.
    virtual void AttributionLogEvent(std::string_view eventName, std::string_view parameter,
                                     std::string_view value) = 0;
};

}  // namespace vk
