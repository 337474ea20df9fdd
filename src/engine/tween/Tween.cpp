/*
 * Runs the clock of one tween. Advance uses up the delay and passes the rest to Goto, which starts
 * the tween once, splits the elapsed time into a loop and a time within it, and lets RenderLoop
 * ease that and call the subclass's Apply. A sequence calls Goto on its children directly. User
 * callbacks may kill the tween, so killed is tested again after them.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/tween/TweenSettings.h"

namespace vk {

namespace {
constexpr double kEndless = 1e12;
}

double Tween::LoopedDuration() const {
    return loops < 0 ? kEndless : duration * loops;
}

Ease Tween::DefaultEase() const {
    return TweenSettings::defaultEase;
}

const Object* Tween::BoundObject() const {
    return target.id ? ResolveHandle(target) : nullptr;
}

bool Tween::TargetsAlive() const {
    // No target counts as alive, so a free sequence depends on its children alone.
    if (!target.id) return true;
    const Object* o = ResolveHandle(target);
    return o && !o->IsDestroyRequested();
}

bool Tween::IsBoundTo(const Object& obj) const {
    const Object* mine = BoundObject();
    if (!mine) return false;
    if (mine == &obj) return true;
    // Asking about a scene object covers the tweens of its components (its transform, its renderer, ...).
    if (auto* go = dynamic_cast<const GameObject*>(&obj))
        if (auto* c = dynamic_cast<const Component*>(mine)) return &c->gameObject() == go;
    return false;
}

void Tween::Call(std::function<void()>& fn, const char* what) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself
    Guarded(BoundObject(), what, copy);
}

void Tween::MarkKilled() {
    // Children are marked too, so handles to them stop finding them.
    ForEachTween([](Tween& t) { t.killed = true; });
}

void Tween::Advance(double dt) {
    if (killed || !playing) return;
    if (_delayElapsed < delay) {
        _delayElapsed += dt;
        if (_delayElapsed < delay) return;
        // Time beyond the delay is not lost: with a delay of 0.5, 0.4 already waited and a step of
        // 0.25, the tween starts 0.15 in.
        dt = _delayElapsed - delay;
        _delayElapsed = delay;
    }
    Goto(_elapsed + dt);
    // Only Advance kills on completion. A child driven by Goto stays usable, so its sequence can
    // rewind it.
    if (_completed && !killed) {
        MarkKilled();
        Call(onKill, "tween OnKill");
    }
}

void Tween::RenderLoop(int loop, double local) {
    bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
    double t = reversed ? duration - local : local;
    // A zero duration shows the end value and avoids the division.
    float fraction = duration > 0 ? static_cast<float>(t / duration) : 1.f;
    Apply(EaseValue(EffectiveEase(), fraction, overshoot, period), t, loop, reversed);
}

void Tween::Goto(double elapsed) {
    if (killed) return;
    if (!_started) {
        _started = true;
        Startup();
    }
    _elapsed = std::max(0.0, elapsed);
    bool finished = duration <= 0 || (loops >= 0 && _elapsed >= LoopedDuration());
    int loop;
    double local;
    if (finished) {
        // The end belongs to the last loop, not to a new one: 3 loops finish at the full time of
        // loop 2.
        loop = std::max(loops, 1) - 1;
        local = duration;
        _elapsed = std::max(0.0, LoopedDuration());
    } else {
        // With duration 2, 5 seconds elapsed is loop 2 at local time 1.
        loop = static_cast<int>(std::floor(_elapsed / duration));
        local = _elapsed - loop * duration;
    }
    // Leaving a loop: show its end first, so sequences reach every step and callback of it.
    if (_renderedLoop >= 0 && loop > _renderedLoop) RenderLoop(_renderedLoop, duration);
    RenderLoop(loop, local);
    _renderedLoop = loop;
    Call(onUpdate, "tween OnUpdate");
    if (finished && !_completed) {
        _completed = true;
        Call(onComplete, "tween OnComplete");
    } else if (!finished) {
        _completed = false;  // a sequence rewound it
    }
}

void Tween::Kill(bool complete) {
    if (killed) return;
    // With the target gone no callback runs, OnKill included.
    if (!TargetsAlive()) {
        MarkKilled();
        return;
    }
    if (complete && !_completed) {
        if (loops < 0) {
            // An endless tween completes at the end of a forward pass.
            if (!_started) {
                _started = true;
                Startup();
            }
            // Loop 0 runs forward even with yoyo, so this shows the end value.
            RenderLoop(0, duration);
            Call(onUpdate, "tween OnUpdate");
            _completed = true;
            Call(onComplete, "tween OnComplete");
        } else {
            Goto(LoopedDuration());
        }
    }
    if (killed) return;  // a callback killed it already
    MarkKilled();
    Call(onKill, "tween OnKill");
}

}  // namespace vk
