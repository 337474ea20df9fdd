#pragma once
// The booth's day clock as the day manager, the chat engine and the other booth parts reach it: found in
// the scene (FindSceneService<IClock>()) or wired in data. The desk's clock implements it.

namespace vk {

class IClock {
public:
    virtual ~IClock() = default;

    // A new day: the hands at the start hour, the real duration counted down from its whole seconds.
    virtual void Initialize(float realDurationInMinutes, int dayNumber) = 0;
    // Runs the clock again after a pause or a stop, when it is active and its time is not over. A clock
    // that has not begun this day stays still: only the day's first entrant begins it (BeginClock).
    virtual void StartClock() = 0;
    // Active clock: stops it (running or not) and raises clock-stopped.
    virtual void StopClock() = 0;
    // Active, running clock: stops it and raises clock-paused.
    virtual void PauseClock() = 0;
    // The day's first start, made when the first entrant is called.
    virtual void BeginClock() = 0;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Ends the day's time now (also an endless day ended by force): blink, time-finished, clock-stopped.
    virtual void TimeFinished() = 0;
    virtual void PlayFinishSound() = 0;

    virtual bool IsTimeFinished() const = 0;
    virtual bool IsActive() const = 0;
    // Working hours elapsed since the start hour.
    virtual float CurTime() const = 0;
};

}  // namespace vk
