/*
 * Builds the wait descriptions that routines co_await. Each function fills a WaitState; on
 * suspension the awaiter moves it into the coroutine's promise, where RoutineScheduler reads it to
 * decide when to resume.
 */
#include "engine/time/Routine.h"

#include <stdexcept>

#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace vk {
namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    WaitState s = std::move(state);
    // Until here the field holds a duration; now it becomes a clock value. With game time at 10,
    // WaitSeconds(2.5f) waits for 12.5, counted from the suspension and not from the call that
    // built the wait.
    if (s.kind == WaitKind::Seconds) s.until += Time::GameTime();
    if (s.kind == WaitKind::RealSeconds) s.until += Time::UnscaledTime();
    h.promise().wait = std::move(s);
}
}  // namespace detail

bool RoutineHandle::IsRunning() const {
    auto* s = RoutineScheduler::Current();
    return s && id != 0 && s->IsRunning(id);
}

detail::WaitAwaiter WaitSeconds(float seconds) {
    WaitState s;
    s.kind = WaitKind::Seconds;
    s.until = seconds;
    return {std::move(s)};
}

detail::WaitAwaiter WaitRealSeconds(float seconds) {
    WaitState s;
    s.kind = WaitKind::RealSeconds;
    s.until = seconds;
    return {std::move(s)};
}

detail::WaitAwaiter NextFrame() {
    return {WaitState{}};
}

detail::WaitAwaiter WaitFrames(int frames) {
    WaitState s;
    s.kind = WaitKind::Frames;
    // Zero and negative counts become 1, so the routine always gives up at least one frame.
    s.frames = frames < 1 ? 1 : frames;
    return {std::move(s)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitState s;
    s.kind = WaitKind::Until;
    s.predicate = std::move(predicate);
    return {std::move(s)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    WaitState s;
    s.kind = WaitKind::While;
    s.predicate = std::move(predicate);
    return {std::move(s)};
}

detail::WaitAwaiter WaitEndOfFrame() {
    WaitState s;
    s.kind = WaitKind::EndOfFrame;
    return {std::move(s)};
}

detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    WaitState s;
    s.kind = WaitKind::Async;
    // A null operation counts as finished when the scheduler checks it.
    s.operation = std::move(operation);
    return {std::move(s)};
}

}  // namespace vk
