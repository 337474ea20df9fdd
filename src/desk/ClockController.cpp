/*
 * Gives the day clock its length and passes entrants' arrivals and departures on to it. Init finds
 * the clock and picks a duration, from a fixed value in timed endless modes or else from a list
 * indexed by day. OnNextEntrant and OnEntrantExited then begin, pause and resume that clock, and
 * do nothing if Init found none. _isStarted marks that the day's first entrant has come, so Init
 * has to run again for each day.
 */
#include "desk/ClockController.h"

#include "booth/BaseEntrantController.h"
#include "contracts/IClock.h"
#include "core/RunningMode.h"
#include "core/Variables.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

using StoryRealDurationInMinutes = ClockController::StoryRealDurationInMinutes;
VK_TYPE(StoryRealDurationInMinutes, StoryRealDurationInMinutes, MainStoryName, List);
VK_TYPE(ClockController, Component, _clockObj, _dayNumber, _storyRealDurationInMinutesList,
        _mainStoryRealDurationInMinutesList, _casualRealDurationInMinutesList);
VK_METHODS(ClockController, Init, OnNextEntrant, OnEntrantExited);

namespace {

// A day index the designer gave no duration: the last one listed, else a working default.
constexpr float kDefaultDurationMinutes = 5;

float DurationOf(const std::vector<float>& list, int day) {
    // The index starts at 0. With 5, 6 and 7 listed, day 2 runs 7 minutes; day 3 and a negative
    // day also get the last value, 7, but log an error.
    if (day >= 0 && day < static_cast<int>(list.size())) return list[static_cast<std::size_t>(day)];
    const float fallback = list.empty() ? kDefaultDurationMinutes : list.back();
    Log::Error("The day clock has no duration for day {} ({} listed); it runs {} minutes", day, list.size(),
               fallback);
    return fallback;
}

}  // namespace

IClock* ClockController::GetClock() const {
    // The reference is held as a Component, so the interface has to be looked up by a cast at each
    // call.
    return dynamic_cast<IClock*>(_clock.Get());
}

void ClockController::Init() {
    _isStarted = false;
    _clock.Reset();
    // The first component that implements the clock interface is taken; others on the same object
    // are ignored.
    if (GameObject* o = _clockObj.Get())
        for (auto& c : o->components())
            if (dynamic_cast<IClock*>(c.get())) {
                _clock.Reset(c.get());
                break;
            }
    IClock* clock = GetClock();
    if (!clock) {
        Log::Error("The clock controller {} finds no clock on its clock object", DebugName());
        return;
    }
    const int day = _dayNumber ? _dayNumber->Value : 0;
    const RunningMode mode = RunningMode::Current();
    // Asked before the casual and story lists: endless modes take a fixed length and pass day 0,
    // whatever the day number is.
    if (mode.IsEndless()) {
        switch (mode.SubEndlessType) {
            case SubEndlessType::Min10:
                clock->Initialize(10, 0);
                return;
            case SubEndlessType::Min20:
                clock->Initialize(20, 0);
                return;
            case SubEndlessType::Min30:
                clock->Initialize(30, 0);
                return;
            default:
                return;  // those endless days end by entrant count; the clock is switched off
        }
    }
    if (mode.IsCasual || mode.IsPlayerStoryUnderTest()) {
        _realDurationInMinutesList = _casualRealDurationInMinutesList;
    } else {
        // Emptied first so that durations from an earlier Init cannot remain. A story without a
        // row leaves it empty, and DurationOf then falls back to the 5 minute default.
        _realDurationInMinutesList.clear();
        bool found = false;
        for (const auto& row : _storyRealDurationInMinutesList)
            if (row.MainStoryName == mode.StoryName) {
                _realDurationInMinutesList = row.List;
                found = true;
                break;
            }
        if (!found)
            Log::Error("The day clock has no durations for the story {}", MainStoryNameText(mode.StoryName));
    }
    clock->Initialize(DurationOf(_realDurationInMinutesList, day), day);
}

void ClockController::OnNextEntrant(GameObject*, const NextEntrantEventData& data) {
    IClock* clock = GetClock();
    if (!clock) return;
    if (!_isStarted) {
        _isStarted = true;
        // Must come before the pause below. PauseClock ignores a clock that is not running, so a
        // first entrant who costs no time has to begin the day and then halt it; his exit can then
        // resume it.
        clock->BeginClock();
    }
    if (const BaseEntrantController* controller = data.BaseEntrantController.Get();
        controller && controller->ClockPause())
        clock->PauseClock();
}

void ClockController::OnEntrantExited(GameObject*, const EntrantExitedEventData&) {
    // Called for every exit, not only after a pause; StartClock returns at once if the clock is
    // already running or the day is over.
    if (IClock* clock = GetClock()) clock->StartClock();
}

}  // namespace vk
