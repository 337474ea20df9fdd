#pragma once
// The booth's wall clock: the working day from the start hour to the end hour, compressed into a few real
// minutes, with the real time left below it. It begins with the day's first entrant, may pause for a visit
// that should cost no time, warns once a minute before the end, then blinks and rings and raises
// time-finished, on which the day manager ends the day.

#include <string>

#include "contracts/IClock.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class GameEvent;
class GameObject;
class SoundObject;
class TextLabel;

class Clock : public Component, public IClock {
    VK_REFLECTABLE;

public:
    Clock() = default;
    Clock(const Clock&) = default;

    void Initialize(float realDurationInMinutes, int dayNumber) override;
    void StartClock() override;
    void StopClock() override;
    void PauseClock() override;
    void BeginClock() override;
    void Activate() override;
    void Deactivate() override;
    void TimeFinished() override;
    void PlayFinishSound() override;
    bool IsTimeFinished() const override { return _isTimeFinished; }
    bool IsActive() const override { return _isActive; }
    float CurTime() const override { return _time; }

    bool IsRunning() const { return _isStarted; }
    float TimeRemainingInSecond() const { return _timeRemainingInSecond; }
    // The remaining time as shown, "MM:SS" in the language's digits.
    static std::string FormatRemaining(float seconds);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Routine IEBlink(int count);
    void RenderTime();
    void SetHands(float hourAngle, float minuteAngle);
    void ShowTimeText(bool shown);
    void StartBlink(int count);
    void StopBlink();
    void Warn();

    Ref<GameEvent> _clockStoppedEvent;
    Ref<GameEvent> _clockPausedEvent;
    Ref<GameEvent> _timeFinishedEvent;
    Ref<GameObject> _minuteHandle;
    Ref<GameObject> _hourHandle;
    int _startWorkingHour = 8;
    int _endWorkingHour = 18;
    Ref<GameObject> _timeObjRT;
    Ref<TextLabel> _timeText;
    float _hideBlankDelay = 0.3f;
    float _showBlankDelay = 0.3f;
    Ref<SoundObject> _clockWarningSound;
    Ref<SoundObject> _clockFinishedSound;

    RunTime<bool> _isTimeFinished;
    RunTime<bool> _isActive;
    RunTime<float> _realDurationInMinutes;
    RunTime<bool> _isStarted;
    RunTime<bool> _hasBegun;  // the day's first entrant has started it
    RunTime<int> _duration;
    RunTime<float> _time;
    RunTime<float> _timeRemainingInSecond;
    RunTime<bool> _clockWarningPlayed;
    RunTime<int> _dayNumber;
    RunTime<float> _hourAngle;
    RunTime<float> _minuteAngle;
    RunTime<RoutineHandle> _blink;
};

}  // namespace vk
