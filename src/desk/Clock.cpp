/*
 * Runs the booth's working day by advancing two clock hands and a countdown from the frame time.
 * Initialize resets the day but leaves the clock at rest; Activate must have switched it on before
 * BeginClock can start it, and after that StartClock, PauseClock and StopClock toggle _isStarted,
 * which Update obeys. The end of the day sets _isTimeFinished, after which the clock does not
 * start again until the next Initialize. Blinking is a routine that hides and shows the countdown,
 * so whatever stops it has to show the text again.
 */
#include "desk/Clock.h"

#include <cmath>

#include "core/GameEvent.h"
#include "core/RunningMode.h"
#include "core/SoundObject.h"
#include "core/StringNumberConvertor.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(Clock, Component, _clockStoppedEvent, _clockPausedEvent, _timeFinishedEvent, _minuteHandle,
        _hourHandle, _startWorkingHour, _endWorkingHour, _timeObjRT, _timeText, _hideBlankDelay,
        _showBlankDelay, _clockWarningSound, _clockFinishedSound);
VK_METHODS(Clock, StartClock, StopClock, PauseClock, Activate, Deactivate, TimeFinished, PlayFinishSound);

namespace {

constexpr int kWarningBlinks = 6;
// At the default delays of 0.3 s each a blink takes 0.6 s, so this lasts 100 minutes: in practice
// until something stops it.
constexpr int kFinishedBlinks = 10000;
constexpr float kWarningSeconds = 60;
constexpr float kShortestWarnedDayMinutes = 3;
// A day must last some real time; a zero or negative duration in the data would never end or divide by zero.
constexpr float kDefaultDurationMinutes = 5;

void Raise(const Ref<GameEvent>& channel) {
    if (GameEvent* e = channel.Get()) e->Raise();
}

}  // namespace

void Clock::Initialize(float realDurationInMinutes, int dayNumber) {
    // Written as a negation so that a NaN is caught too.
    if (!(realDurationInMinutes > 0)) {
        Log::Error("The day clock got a duration of {} minutes for day {}; it runs {} minutes",
                   realDurationInMinutes, dayNumber, kDefaultDurationMinutes);
        realDurationInMinutes = kDefaultDurationMinutes;
    }
    _realDurationInMinutes = realDurationInMinutes;
    _dayNumber = dayNumber;
    _isStarted = false;
    _hasBegun = false;
    _isTimeFinished = false;
    _clockWarningPlayed = false;
    // The dial turns clockwise with negative angles, 30 degrees an hour: a start at 8 puts the
    // hour hand at -240.
    SetHands(_startWorkingHour * -30.0f, 0);
    _duration = _endWorkingHour - _startWorkingHour;
    _time = 0;
    _timeRemainingInSecond = std::trunc(realDurationInMinutes * 60);
    RenderTime();
    StopBlink();
    ShowTimeText(true);
}

void Clock::BeginClock() {
    if (!_isActive || _isTimeFinished || _isStarted) return;
    // Has to be set before the call, since StartClock refuses a day that has not begun.
    _hasBegun = true;
    StartClock();
}

void Clock::StartClock() {
    // Conversations, exits and menus resume the clock; before the first entrant there is nothing to resume.
    if (!_isActive || _isStarted || _isTimeFinished || !_hasBegun) return;
    _isStarted = true;
    ShowTimeText(true);
}

void Clock::StopClock() {
    if (!_isActive) return;
    _isStarted = false;
    // Raised even if the clock was not running, unlike the paused event, which needs a running
    // clock.
    Raise(_clockStoppedEvent);
}

void Clock::PauseClock() {
    if (!_isActive || !_isStarted) return;
    _isStarted = false;
    Raise(_clockPausedEvent);
}

void Clock::Activate() {
    _isActive = true;
    if (GameObject* o = _timeObjRT.Get()) o->SetActive(true);
    ShowTimeText(true);
}

void Clock::Deactivate() {
    _isActive = false;
    if (GameObject* o = _timeObjRT.Get()) o->SetActive(false);
}

void Clock::TimeFinished() {
    Log::Info("clock, TimeFinished");
    if (!_isActive) return;
    // Set before the event goes out, so a listener that calls StartClock cannot set the finished
    // day going again. StopClock then clears _isStarted, which keeps Update from finishing the day
    // a second time.
    _isTimeFinished = true;
    StartBlink(kFinishedBlinks);
    Raise(_timeFinishedEvent);
    StopClock();
}

void Clock::PlayFinishSound() {
    if (SoundObject* s = _clockFinishedSound.Get()) s->Play();
}

void Clock::Update() {
    if (!_isStarted) return;
    const float dt = Time::DeltaTime();
    _timeRemainingInSecond = std::max(0.0f, _timeRemainingInSecond - dt);
    RenderTime();
    // Real seconds become working hours. For 8 to 18 in 5 minutes, one second is 10 / 300 of an
    // hour, which turns the hour hand by 1 degree and the minute hand by 12.
    const float hours = dt * static_cast<float>(_duration) / (_realDurationInMinutes * 60);
    SetHands(_hourAngle + hours * -30.0f, _minuteAngle + hours * -360.0f);
    _time += hours;
    if (_timeRemainingInSecond <= kWarningSeconds && !_clockWarningPlayed && _isActive) {
        // Marked even when Warn declines, as in casual mode or on a day under three minutes, so
        // the question comes up once a day.
        _clockWarningPlayed = true;
        Warn();
    }
    if (_time >= static_cast<float>(_duration)) {
        // The last frame usually overshoots; this puts the hands exactly on the closing hour.
        SetHands(_endWorkingHour * -30.0f, 0);
        if (_isActive) {
            TimeFinished();
            PlayFinishSound();
        }
    }
}

void Clock::OnDisable() {
    StopBlink();
    // The blink may have been stopped in its hidden half.
    ShowTimeText(true);
}

void Clock::Warn() {
    if (!_isActive || RunningMode::Current().IsCasual || _realDurationInMinutes < kShortestWarnedDayMinutes)
        return;
    StartBlink(kWarningBlinks);
    if (SoundObject* s = _clockWarningSound.Get()) s->Play();
}

void Clock::StartBlink(int count) {
    // A new blink replaces the running one; two at once would fight over the same text.
    StopBlink();
    if (!gameObject().activeInHierarchy()) return;
    _blink = StartRoutine(IEBlink(count));
}

void Clock::StopBlink() {
    if (_blink) StopRoutine(_blink);
    _blink = {};
}

Routine Clock::IEBlink(int count) {
    if (!_isActive) co_return;
    for (int i = 0; i < count; ++i) {
        ShowTimeText(false);
        co_await WaitSeconds(_hideBlankDelay);
        ShowTimeText(true);
        co_await WaitSeconds(_showBlankDelay);
    }
    ShowTimeText(true);
}

std::string Clock::FormatRemaining(float seconds) {
    // Rounded down to whole seconds: 125.9 is shown as 02:05, and anything under one second as
    // 00:00.
    const int whole = static_cast<int>(std::floor(std::max(0.0f, seconds)));
    const std::string text = fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    return StringNumberConvertor::ConvertToNativeLanguage(text);
}

void Clock::RenderTime() {
    if (TextLabel* label = _timeText.Get()) label->SetLabelText(FormatRemaining(_timeRemainingInSecond));
}

void Clock::SetHands(float hourAngle, float minuteAngle) {
    // The angles are kept here because Update adds to them each frame, whether or not the hand
    // objects exist.
    _hourAngle = hourAngle;
    _minuteAngle = minuteAngle;
    if (GameObject* h = _hourHandle.Get()) h->transform().SetLocalEulerAngles({0, 0, hourAngle});
    if (GameObject* m = _minuteHandle.Get()) m->transform().SetLocalEulerAngles({0, 0, minuteAngle});
}

void Clock::ShowTimeText(bool shown) {
    if (auto* c = dynamic_cast<Component*>(_timeText.Get())) c->SetEnabled(shown);
}

}  // namespace vk
