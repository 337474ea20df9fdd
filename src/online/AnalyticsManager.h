#pragma once
// The front through which game code reports to the analytics services, one per run in the first scene. Until
// the services are wired, the events of a run are kept in memory (in order), so tests and the headless player
// can read what was sent.

#include <string>
#include <string_view>
#include <vector>

#include "core/IAnalyticsManager.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

struct AnalyticsEvent {
    enum class Kind { Design, Error };
    Kind EventKind = Kind::Design;
    std::string Name;  // the design event's name, or the error's message
    AnalyticsErrorSeverity Severity = AnalyticsErrorSeverity::Undefined;
};

class AnalyticsManager : public PersistentBaseSingleton<AnalyticsManager>, public IAnalyticsManager {
public:
    // One plain named event for every analytics service.
    void AllSDKLogDesignEvent(std::string_view eventName);
    // The design-event service only.
    void DesignAnalyticsLogDesignEvent(std::string_view eventName);
    void DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity, std::string_view message) override;

    // What this front has sent so far.
    const std::vector<AnalyticsEvent>& SentEvents() const { return _sent; }
    int CountErrors(AnalyticsErrorSeverity severity) const;

private:
    std::vector<AnalyticsEvent> _sent;
};

}  // namespace vk
