/*
 * Adds up the seconds a run spends in each session state and reports them when the app quits. The
 * setters move one shared current state, Update adds the frame's time to that state's slot, and
 * the quit handler reads the slots back through TotalOf. Time goes to whichever state is current
 * when Update runs, so a part of the game is counted apart once its state has been set.
 */
#include "shell/SessionTimeManager.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "online/AnalyticsManager.h"

namespace vk {

VK_TYPE_NO_FIELDS(SessionTimeManager, Component);
VK_ENUM(ISessionTimeManager::SessionStatus, None, Casual, Decoration, CharacterDesign, RistovaStory,
        TessuqVirusStory, Endless, FirstMenu, StraitofKelvoraStory);

namespace {
// The name is the parameter key in both reports; the event is the event name of the per-state
// report.
struct Report {
    ISessionTimeManager::SessionStatus state;
    const char* name;
    const char* event;
};
// The reported states in the order the services get them.
constexpr Report kReports[] = {
    {ISessionTimeManager::SessionStatus::Casual, "Casual", "session_time_casual"},
    {ISessionTimeManager::SessionStatus::Decoration, "Decoration", "session_time_decoration"},
    {ISessionTimeManager::SessionStatus::CharacterDesign, "CharacterDesign", "session_time_characterDesign"},
    {ISessionTimeManager::SessionStatus::RistovaStory, "RistovaStory", "session_time_ristovaStory"},
    {ISessionTimeManager::SessionStatus::TessuqVirusStory, "TessuqVirusStory",
     "session_time_tessuqVirusStory"},
    {ISessionTimeManager::SessionStatus::Endless, "Endless", "session_time_endless"},
    {ISessionTimeManager::SessionStatus::FirstMenu, "FirstMenu", "session_time_firstMenu"},
    {ISessionTimeManager::SessionStatus::StraitofKelvoraStory, "StraitofKelvoraStory",
     "session_time_straitofKelvoraStory"},
};
}  // namespace

// Casual is tested first, so a casual run counts as Casual whatever its story name. When no branch
// fits, the last state stays and keeps counting.
void SessionTimeManager::SetSessionTimeByStoryNameAndCasual() {
    const RunningMode mode = RunningMode::Current();
    if (mode.IsCasual) {
        _sessionState = SessionStatus::Casual;
    } else if (mode.IsEndless()) {
        _sessionState = SessionStatus::Endless;
    } else if (mode.StoryName == MainStoryName::Ristova) {
        _sessionState = SessionStatus::RistovaStory;
    } else if (mode.StoryName == MainStoryName::TessuqeVirus) {
        _sessionState = SessionStatus::TessuqVirusStory;
    } else if (mode.StoryName == MainStoryName::StraitofKelvora) {
        _sessionState = SessionStatus::StraitofKelvoraStory;
    }
}

double SessionTimeManager::TotalOf(SessionStatus state) const {
    const int i = static_cast<int>(state);
    return i > 0 && i < static_cast<int>(_totals.size()) ? _totals[i] : 0.0;
}

void SessionTimeManager::Update() {
    const int i = static_cast<int>(_sessionState);
    // Slot 0 belongs to None, so time before a state is set is dropped; the upper bound keeps the
    // write inside the table.
    if (i > 0 && i < static_cast<int>(_totals.size())) _totals[i] += Time::DeltaTime();
}

void SessionTimeManager::OnApplicationQuit() {
    AnalyticsManager* analytics = AnalyticsManager::GetInstance();
    if (!analytics) {
        Log::Warning("[PlayTime] no analytics front: the play time of this run is not reported");
        return;
    }
    std::vector<std::pair<std::string, std::string>> table;
    // Totals are cut to whole seconds here: 59.9 is sent as "59", and a state never entered as
    // "0".
    for (const Report& r : kReports)
        table.emplace_back(r.name, std::to_string(static_cast<long long>(std::trunc(TotalOf(r.state)))));
    analytics->Attribution().LogEvent("session_time", table);
    // The combined event is already out at this point; a nonzero status skips just the per-state
    // events, which carry unrounded seconds.
    if (AnalyticsManager::MyDependencyStatus != 0) return;
    for (const Report& r : kReports)
        analytics->EventAnalytics().LogEvent(r.event, nlohmann::json{{r.name, TotalOf(r.state)}});
}

}  // namespace vk
