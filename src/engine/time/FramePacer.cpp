/*
 * Holds a loop to a frame rate by sleeping up to a deadline that EndFrame carries from call to
 * call.
 */
#include "engine/time/FramePacer.h"

#include <chrono>
#include <thread>
#include <utility>

namespace vk {

FramePacer::FramePacer(Clock clock, Sleep sleep) : _clock(std::move(clock)), _sleep(std::move(sleep)) {}

FramePacer FramePacer::System() {
    return FramePacer(
        [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
}

double FramePacer::EndFrame(int framesPerSecond) {
    const double now = _clock();
    if (framesPerSecond <= 0) {
        // Forgets the deadline, so pacing starts afresh when a positive rate returns.
        _deadline = -1;
        return 0;
    }
    const double frame = 1.0 / framesPerSecond;
    if (_deadline < 0 || now >= _deadline) {
        // The first frame, or one that ran past its deadline: the next starts now.
        _deadline = now + frame;
        return 0;
    }
    const double wait = _deadline - now;
    _sleep(wait);
    // Steps from the old deadline, not the clock, so oversleeping does not add up: at 50 frames,
    // 1.02 becomes 1.04 even if the sleep ended at 1.021.
    _deadline += frame;
    return wait;
}

}  // namespace vk
