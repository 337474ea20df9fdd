#pragma once
// One running tween: timing (delay, duration, loops), ease, callbacks and the object it is bound to. Game
// code never holds a Tween; it gets a TweenHandle. The manager owns top-level tweens, a sequence owns its
// children.

#include <cstdint>
#include <functional>

#include "engine/object/Object.h"
#include "engine/tween/Ease.h"

namespace vk {

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    std::uint64_t id = 0;
    ObjectHandle target;  // the bound object; none for a free sequence
    double delay = 0;
    double duration = 0;
    int loops = 1;  // -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
    bool unscaledTime = false;
    bool relative = false;
    std::function<void()> onUpdate, onComplete, onKill;

    bool killed = false;
    bool playing = true;
    bool inSequence = false;

    bool started() const { return _started; }
    bool completed() const { return _completed; }
    // Seconds after the delay (delay excluded) that the tween has played.
    double elapsed() const { return _elapsed; }
    // The whole length of all loops; a very large number for endless loops.
    double LoopedDuration() const;

    // Top level: steps the delay, then the tween; completes and kills itself at the end.
    void Advance(double dt);
    // Shows the tween `elapsed` seconds after its start (clamped to its end); runs OnUpdate and, on reaching
    // the end, OnComplete.
    void Goto(double elapsed);
    // Kills; with `complete` it first jumps to the end and runs OnComplete. OnKill runs in both cases.
    void Kill(bool complete);
    // Dies without any callback: its target is gone, or the run ended.
    void KillSilently() { MarkKilled(); }

    // False once any bound object is destroyed (or about to be, at the end of this frame).
    virtual bool TargetsAlive() const;
    virtual bool IsBoundTo(const Object& obj) const;
    template <typename F>
    void ForEachTween(F&& f) {
        f(*this);
        VisitChildren([&](Tween& t) { t.ForEachTween(f); });
    }

protected:
    Tween() = default;
    // Reads start values when the tween first plays (after its delay).
    virtual void Startup() {}
    // `eased` is the eased fraction of one loop; `localTime` the loop time after a yoyo mirror.
    virtual void Apply(float eased, double localTime, int loop, bool reversed) = 0;
    virtual Ease DefaultEase() const;
    Ease EffectiveEase() const { return ease == Ease::Unset ? DefaultEase() : ease; }
    virtual void VisitChildren(const std::function<void(Tween&)>&) {}
    const Object* BoundObject() const;

private:
    void MarkKilled();
    void RenderLoop(int loop, double local);
    void Call(std::function<void()>& fn, const char* what);

    bool _started = false;
    bool _completed = false;
    double _delayElapsed = 0;
    double _elapsed = 0;
    int _renderedLoop = -1;
};

}  // namespace vk
