#pragma once
// The interrogation countdown: set to the accused's time when the room opens, started by the dossier's
// first page turn (the time spent before it is free), shown as minutes and seconds, warning once with a
// sound and a blinking text at two minutes left, and raising the time-finished channel when it runs out.
// It runs on the scaled frame time, so a paused game halts it.

#include <string>

#include "core/BaseSingleton.h"
#include "core/GameEvent.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class Image;
class SoundObject;
class UIText;

class TimeController : public BaseSingleton<TimeController> {
    VK_REFLECTABLE;

public:
    static constexpr float WarningSeconds = 120;

    TimeController() = default;
    TimeController(const TimeController&) = default;

    void Init(float realDurationInMinutes);
    void StartClock();
    void PauseClock();
    void StopClock();
    // Stops for good and hides the time; the channel is raised by the countdown itself, not here.
    void TimeFinished();
    void Render(float seconds);
    void WarnPlayer();

    // "07:30": whole minutes (two digits at least), then the whole seconds of the minute; Latin digits.
    static std::string FormatTime(float seconds);

    bool IsRunning() const { return _isStarted; }
    float RemainingSeconds() const { return _timeRemainingInSecond; }
    RunTime<bool> TimeIsFinished;

    Ref<GameEvent> _timeFinishedEvent;
    Ref<UIText> _timeText;
    Ref<Image> _timeBGImage;
    float _hideBlankDelay = 0.15f;
    float _showBlankDelay = 0.25f;
    Ref<SoundObject> _clockWarningSound;

protected:
    void Update() override;

private:
    Routine BlankTime();

    RunTime<float> _realDurationInSeconds;
    RunTime<bool> _isStarted;
    RunTime<float> _time;
    RunTime<float> _timeRemainingInSecond;
    RunTime<bool> _clockWarningPlayed;
};

}  // namespace vk
