#pragma once
// What game code keeps of a tween: an id. Every call looks the tween up, so a handle to a tween that has
// ended (or whose target was destroyed) is safe and does nothing.
//
//   Tweens::MoveX(transform(), 3.f, 0.5f).SetEase(Ease::OutCubic).OnComplete([this] { Open(); });

#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"

namespace vk {

namespace detail {
Tween* FindTween(std::uint64_t id);
void KillTween(std::uint64_t id, bool complete);
}  // namespace detail

template <typename Self>
class TweenControls {
public:
    Self& SetEase(Ease e) {
        return Set([&](Tween& t) { t.ease = e; });
    }
    // Back: the overshoot; elastic: the amplitude.
    Self& SetEase(Ease e, float overshoot) {
        return Set([&](Tween& t) {
            t.ease = e;
            t.overshoot = overshoot;
        });
    }
    Self& SetEase(Ease e, float amplitude, float period) {
        return Set([&](Tween& t) {
            t.ease = e;
            t.overshoot = amplitude;
            t.period = period;
        });
    }
    // Has effect until the tween starts.
    Self& SetDelay(float seconds) {
        return Set([&](Tween& t) {
            if (!t.started()) t.delay = seconds;
        });
    }
    // -1 loops forever. Yoyo plays every second loop backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](Tween& t) {
            t.loops = loops == 0 ? 1 : loops;
            t.loopType = type;
        });
    }
    // Plays on real time: a time scale of 0 does not stop it.
    Self& SetUnscaledTime(bool on = true) {
        return Set([&](Tween& t) { t.unscaledTime = on; });
    }
    // The end value is an offset from the start value (read when the tween starts).
    Self& SetRelative(bool on = true) {
        return Set([&](Tween& t) { t.relative = on; });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Set([&](Tween& t) { t.onUpdate = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](Tween& t) { t.onComplete = std::move(fn); });
    }
    // After completion or a kill; not when the target is destroyed.
    Self& OnKill(std::function<void()> fn) {
        return Set([&](Tween& t) { t.onKill = std::move(fn); });
    }
    Self& Pause() {
        return Set([](Tween& t) { t.playing = false; });
    }
    Self& Play() {
        return Set([](Tween& t) { t.playing = true; });
    }

    // Ends the tween; with `complete` it first jumps to its end and runs OnComplete. OnKill runs either way.
    void Kill(bool complete = false) const { detail::KillTween(_id, complete); }
    bool IsActive() const { return detail::FindTween(_id) != nullptr; }
    bool IsPlaying() const {
        Tween* t = detail::FindTween(_id);
        return t && t->playing;
    }
    std::uint64_t id() const { return _id; }
    explicit operator bool() const { return IsActive(); }

protected:
    TweenControls() = default;
    explicit TweenControls(std::uint64_t id) : _id(id) {}
    template <typename F>
    Self& Set(F&& f) {
        if (Tween* t = detail::FindTween(_id)) f(*t);
        return static_cast<Self&>(*this);
    }
    std::uint64_t _id = 0;
};

class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : TweenControls(id) {}
};

class SequenceHandle : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : TweenControls(id) {}
    operator TweenHandle() const { return TweenHandle(_id); }

    // A sequence takes over fresh tweens (not yet started, in no other sequence); their handles stay valid
    // for queries, but the sequence alone plays and kills them.
    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float at, std::function<void()> fn);
};

}  // namespace vk
