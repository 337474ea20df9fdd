#pragma once
// The front through which game code reports to the analytics services. Until the services are wired, the
// events of a run are kept in memory (in order), so tests and the headless player can read what was sent.

#include <string>
#include <string_view>
#include <vector>

namespace vk {

enum class AnalyticsErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

struct AnalyticsEvent {
    enum class Kind { Design, Error };
    Kind EventKind = Kind::Design;
    std::string Name;  // the design event's name, or the error's message
    AnalyticsErrorSeverity Severity = AnalyticsErrorSeverity::Undefined;
};

class AnalyticsManager {
public:
    // One plain named event for every analytics service.
    static void AllSDKLogDesignEvent(std::string_view eventName);
    // The design-event service only.
    static void DesignAnalyticsLogDesignEvent(std::string_view eventName);
    // An error event of the design-event service; data faults and missing texts are sent as Critical.
    static void DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity, std::string_view message);

    // What this run has sent so far; cleared when an engine starts or ends.
    static const std::vector<AnalyticsEvent>& SentEvents();
    static int CountErrors(AnalyticsErrorSeverity severity);
};

}  // namespace vk
