/*
 * Records analytics calls and the player's language in public fields, so a test can read what core
 * reported. Calls are sorted into lists by kind and kept in order of arrival within a list. Text
 * that arrives as a view is copied into strings, because the records outlive the call. Nothing is
 * sent anywhere, and the two availability flags are set by the test.
 */
#pragma once
// Scene stand-ins for the online services core reports to: they keep what they were sent.

#include <string>
#include <utility>
#include <vector>

#include "core/IAnalyticsManager.h"
#include "core/IPlayerPrefsManager.h"
#include "engine/object/Component.h"

namespace vk::test {

class FakeAnalytics : public Component, public IAnalyticsManager {
public:
    void DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity severity, std::string_view message) override {
        errors.emplace_back(severity, std::string(message));
    }
    int Count(AnalyticsErrorSeverity severity) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : errors) n += e.first == severity;
        return n;
    }
    // Shares its list with the design events below, so an entry does not tell which of these
    // methods logged it.
    void AllSDKLogDesignEvent(std::string_view eventName) override { events.emplace_back(eventName); }
    void DesignAnalyticsLogDesignEvent(std::string_view eventName) override {
        events.emplace_back(eventName);
    }
    void DesignAnalyticsLogDesignEvent(std::string_view eventName, float value) override {
        // An event with a value goes into both lists, so a search by name finds it whether or not
        // it had a value.
        events.emplace_back(eventName);
        values.emplace_back(std::string(eventName), value);
    }
    void DesignAnalyticsLogProgressionEvent(AnalyticsProgressionStatus status, std::string_view level1,
                                            std::string_view level2) override {
        // Complete with levels "a" and "b" is kept as "Complete:a:b"; other statuses are not told
        // apart and start with "Other:".
        progressions.push_back((status == AnalyticsProgressionStatus::Complete ? "Complete:" : "Other:") +
                               std::string(level1) + ":" + std::string(level2));
    }
    bool EventAnalyticsAvailable() const override { return eventAnalyticsAvailable; }
    void EventAnalyticsLogLevelEnd(std::string_view levelName) override { levelEnds.emplace_back(levelName); }
    void EventAnalyticsLogEvent(std::string_view eventName) override { namedEvents.emplace_back(eventName); }
    void EventAnalyticsLogLevelStart(std::string_view levelName) override {
        levelStarts.emplace_back(levelName);
    }
    void AttributionLogEvent(std::string_view eventName) override { attributions.emplace_back(eventName); }
    void AttributionLogEvent(std::string_view eventName, std::string_view parameter,
                             std::string_view value) override {
        // Event "e" with parameter "p" and value "v" is kept as "e(p=v)", while an event without a
        // parameter is its bare name.
        attributions.push_back(std::string(eventName) + "(" + std::string(parameter) + "=" +
                               std::string(value) + ")");
    }
    std::vector<std::pair<AnalyticsErrorSeverity, std::string>> errors;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, float>> values;
    std::vector<std::string> progressions;
    // Only reported to the caller: the methods here keep recording when it is false.
    bool eventAnalyticsAvailable = true;
    std::vector<std::string> levelEnds;
    std::vector<std::string> levelStarts;
    std::vector<std::string> namedEvents;
    std::vector<std::string> attributions;
};

class FakePlayerPrefs : public Component, public IPlayerPrefsManager {
public:
    void SetPlayerLanguage(std::string_view languageName) override { language = languageName; }
    bool IsFirstOpen() const override { return firstOpen; }
    // Holds the last language set, and is empty until then.
    std::string language;
    bool firstOpen = false;
};

}  // namespace vk::test
