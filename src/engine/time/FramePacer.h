#pragma once
// Paces a windowed main loop to a target frame rate: after a frame it waits out what is left of the frame's
// share of a second. A frame that ran late starts the next deadline from now, so the loop never races to
// catch up. The clock and the wait are handed in (a test drives a fake clock).

#include <functional>

namespace vk {

class FramePacer {
public:
    using Clock = std::function<double()>;      // seconds, any origin, never going back
    using Sleep = std::function<void(double)>;  // waits that many seconds

    FramePacer(Clock clock, Sleep sleep);
    // Clocked by the system's steady clock, waiting with a thread sleep.
    static FramePacer System();

    // Waits until the current frame's share of a second at `framesPerSecond` has passed; returns the seconds
    // waited. A rate of 0 or less waits nothing.
    double EndFrame(int framesPerSecond);

private:
    Clock _clock;
    Sleep _sleep;
    double _deadline = -1;
};

}  // namespace vk
