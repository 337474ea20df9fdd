// The windowed loop's pacing on a fake clock: each frame waits out its share of a second, a late frame is not
// made up for, and no target means no waiting.

#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace vk {
namespace {

struct FakeClock {
    double now = 100;
    std::vector<double> waits;
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](double s) {
                              waits.push_back(s);
                              now += s;
                          });
    }
};

TEST(FramePacerTest, FramesAreSpacedByTheTargetAndALateFrameRestartsTheDeadline) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    pacer.EndFrame(60);  // the first frame sets the pace
    clock.now += 0.004;  // a quick frame waits out the rest of its 1/60 s
    EXPECT_NEAR(pacer.EndFrame(60), 1.0 / 60 - 0.004, 1e-9);
    const double afterFirst = clock.now;
    clock.now += 0.010;
    pacer.EndFrame(60);
    EXPECT_NEAR(clock.now - afterFirst, 1.0 / 60, 1e-9);  // evenly spaced, not 1/60 after the work
    clock.now += 0.050;  // a slow frame: nothing to wait, and the next is not hurried to catch up
    EXPECT_EQ(pacer.EndFrame(60), 0);
    clock.now += 0.005;
    EXPECT_NEAR(pacer.EndFrame(60), 1.0 / 60 - 0.005, 1e-9);
    clock.now += 0.001;  // a new rate spaces the frames after this one
    pacer.EndFrame(30);
    const double before = clock.now;
    pacer.EndFrame(30);
    EXPECT_NEAR(clock.now - before, 1.0 / 30, 1e-9);
}

TEST(FramePacerTest, NoTargetWaitsNothing) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    for (int i = 0; i < 3; ++i) {
        clock.now += 0.001;
        EXPECT_EQ(pacer.EndFrame(0), 0);
    }
    EXPECT_TRUE(clock.waits.empty());
}

}  // namespace
}  // namespace vk
