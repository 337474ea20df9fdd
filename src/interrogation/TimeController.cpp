/*
 * Counts the interrogation time down and shows it. Init sets the duration, StartClock lets Update
 * run, and PauseClock or StopClock halts it with the remaining time kept. Update lowers the
 * remaining time for the display and, beside it, adds up the elapsed time that decides the end.
 * Once finished, the clock starts again only after another Init.
 */
#include "interrogation/TimeController.h"

#include <cmath>

#include <fmt/format.h>

#include "core/SoundObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace vk {

VK_TYPE(TimeController, Component, _timeFinishedEvent, _timeText, _timeBGImage, _hideBlankDelay,
        _showBlankDelay, _clockWarningSound);

namespace {
constexpr int kBlinkCount = 6;
}

std::string TimeController::FormatTime(float seconds) {
    // Written as a negation so that NaN, like a negative value, becomes zero.
    if (!(seconds > 0)) seconds = 0;
    // The fraction is dropped: 450.9 shows as 07:30, and 6000 as 100:00.
    const long whole = static_cast<long>(seconds);
    return fmt::format("{:02d}:{:02d}", whole / 60, whole % 60);
}

void TimeController::Init(float realDurationInMinutes) {
    _isStarted = false;
    TimeIsFinished = false;
    _time = 0;
    _realDurationInSeconds = std::max(0.f, realDurationInMinutes * 60);
    _timeRemainingInSecond = std::trunc(_realDurationInSeconds);
    Render(_timeRemainingInSecond);
}

void TimeController::StartClock() {
    if (_isStarted || TimeIsFinished) return;
    _isStarted = true;
}

void TimeController::PauseClock() {
    if (_isStarted) _isStarted = false;
}

void TimeController::StopClock() {
    _isStarted = false;
}

void TimeController::TimeFinished() {
    _isStarted = false;
    TimeIsFinished = true;
    if (_timeText) _timeText->SetEnabled(false);
    if (_timeBGImage) _timeBGImage->SetEnabled(false);
}

void TimeController::Render(float seconds) {
    if (_timeText) _timeText->SetText(FormatTime(seconds));
}

void TimeController::Update() {
    if (!_isStarted) return;
    const float dt = Time::DeltaTime();
    _timeRemainingInSecond = std::max(0.f, _timeRemainingInSecond - dt);
    Render(_timeRemainingInSecond);
    _time += dt;
    // A duration of two minutes or less warns on the first running frame.
    if (_timeRemainingInSecond <= WarningSeconds && !_clockWarningPlayed) {
        _clockWarningPlayed = true;
        WarnPlayer();
    }
    // The end is measured against the untruncated duration: with 30.6 s the display starts at 30
    // and stands at 00:00 for the last 0.6 s.
    if (_time >= _realDurationInSeconds) {
        // Comes before the event, so listeners already find TimeIsFinished set.
        TimeFinished();
        if (_timeFinishedEvent) _timeFinishedEvent->Raise();
    }
}

void TimeController::WarnPlayer() {
    if (_clockWarningSound) _clockWarningSound->Play();
    StartRoutine(BlankTime());
}

// With the default delays the six blinks last 6 x (0.15 + 0.25) = 2.4 s.
Routine TimeController::BlankTime() {
    for (int i = 0; i < kBlinkCount; ++i) {
        if (_timeText) _timeText->SetEnabled(false);
        co_await WaitSeconds(_hideBlankDelay);
        // The time may run out during the blinking; the text that TimeFinished hid must then stay
        // hidden.
        if (_timeText) _timeText->SetEnabled(!TimeIsFinished);
        co_await WaitSeconds(_showBlankDelay);
    }
    if (_timeText) _timeText->SetEnabled(!TimeIsFinished);
}

}  // namespace vk
