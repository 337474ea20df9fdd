#pragma once
// Timed routines: C++20 coroutines that wait game seconds, real seconds, frames, conditions, the end of the
// frame, another routine or an async operation. A routine belongs to a component and stops with its object.
//
//   Routine IEWaitAndOpen() { co_await WaitSeconds(2.5f); Open(); }
//   StartRoutine(IEWaitAndOpen());
//
// Coroutines are member functions or take their arguments by value: a capturing lambda would dangle.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vk {

class AsyncOperation;

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
    // True while the routine has not finished or been stopped.
    bool IsRunning() const;
};

enum class WaitKind { NextFrame, Seconds, RealSeconds, Frames, Until, While, EndOfFrame, Child, Async };

struct WaitState {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;         // Seconds / RealSeconds: the clock value to reach
    std::int64_t frames = 0;  // Frames: how many frames to let pass
    std::function<bool()> predicate;
    std::uint64_t child = 0;
    std::shared_ptr<AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_h); }
    Handle Release() { return std::exchange(_h, {}); }

    // Awaiting a routine runs it as a child on the same host; the parent goes on when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle _h;
};

struct Routine::ChildAwaiter {
    Routine child;
    std::uint64_t childId = 0;
    bool await_ready();
    void await_suspend(Handle parent);
    void await_resume() {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Game time: does not advance while the time scale is 0. A zero wait still yields one frame.
detail::WaitAwaiter WaitSeconds(float seconds);
// Real time: ignores the time scale.
detail::WaitAwaiter WaitRealSeconds(float seconds);
detail::WaitAwaiter NextFrame();
// Lets `frames` frames pass (at least one).
detail::WaitAwaiter WaitFrames(int frames);
// Checked once per frame from the next frame on.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
// Resumes after this frame's rendering, before deferred destroys.
detail::WaitAwaiter WaitEndOfFrame();
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

// Something that finishes later (a scene load): progress 0..1 and a done flag.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const { return _done; }
    virtual float Progress() const { return _progress; }
    void SetProgress(float p) { _progress = p; }
    void Complete() {
        _progress = 1;
        _done = true;
    }

private:
    float _progress = 0;
    bool _done = false;
};

}  // namespace vk
