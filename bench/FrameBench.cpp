// One frame of a busy scene: 2,000 objects with one updating component each, and 1,000 running routines.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace {

// Times whole engine steps over a scene built beforehand, where each step moves the spinners
// through Update and resumes the coroutines made by Tick.
class Spinner : public vk::Component {
public:
    vk::Routine Tick() {
        for (;;) {
            ++Ticks;
            // Suspends until the next frame; without it the endless loop would never hand control
            // back to the engine.
            co_await vk::NextFrame();
        }
    }
    int Ticks = 0;

protected:
    void Update() override {
        auto p = transform().localPosition();
        p.x += vk::Time::DeltaTime();
        transform().SetLocalPosition(p);
    }
};

void BM_FrameWith2000ObjectsAnd1000Routines(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::Engine engine;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 2000; ++i) spinners.push_back(vk::GameObject::Create("o")->AddComponent<Spinner>());
    // Spinners 0 to 999 get a routine; 1000 to 1999 have only their Update.
    for (int i = 0; i < 1000; ++i)
        spinners[static_cast<std::size_t>(i)]->StartRoutine(spinners[static_cast<std::size_t>(i)]->Tick());
    // Runs outside the timed loop, so first-frame work stays out of the figure.
    engine.RunFrames(2);
    for (auto _ : state) engine.Step();
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_FrameWith2000ObjectsAnd1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
