// The booth day in the game scene: opening the booth section until the first entrant can be called (every
// booth part wakes, the day manager sets up a casual day), and calling one entrant end to end (his record,
// object, look, papers with their views, the paper check, the day's rules, the detectors and the tools), a
// casual one and a generated sea-border crewman; and one frame of the booth with an entrant at the desk.

#include <benchmark/benchmark.h>

#include "Paired.h"
#include "StoryBenchScene.h"

#include <string>
#include <vector>

#include "booth/MyGameManager.h"
#include "contracts/ISectionManager.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace {

// The game scene with the booth section open on the second casual day (or the first day of a story); null
// (with the reason) if not.
vk::MyGameManager* OpenBooth(vk::bench::StoryBenchScene& scene, benchmark::State& state,
                             vk::MainStoryName story = vk::MainStoryName::Casual) {
    const std::vector<std::string> errors =
        vk::SceneRegistry::BuildFile(vk::bench::ResourceRoot() + "/scenes/GameScene.json");
    if (!errors.empty()) {
        state.SkipWithError(errors.front().c_str());
        return nullptr;
    }
    const bool casual = story == vk::MainStoryName::Casual;
    vk::FisrtsceneSceneData& choice = vk::PersistentData::GetInstance()->FisrtsceneSceneData;
    choice.SetChosenSection(casual ? vk::FirstMenuChosenSection::Casual
                                   : vk::FirstMenuChosenSection::MainStories);
    choice.MainStoryName = story;
    scene.engine.Assets().Load<vk::IntVariable>("data/core/DayNumber")->Value = casual ? 1 : 0;
    vk::ISectionManager* sections = vk::FindSceneService<vk::ISectionManager>();
    if (!sections) {
        state.SkipWithError("the game scene has no section manager");
        return nullptr;
    }
    sections->ChangeSection(vk::SectionType::MainSection);
    if (!scene.engine.RunUntil([] { return vk::MyGameManager::GetInstance() != nullptr; }, 600)) {
        state.SkipWithError("the booth section did not open");
        return nullptr;
    }
    vk::MyGameManager* manager = vk::MyGameManager::GetInstance();
    if (!manager->IsDaySetUp()) {
        state.SkipWithError("the booth set up no day");
        return nullptr;
    }
    return manager;
}

vk::GameObject* BoothSection(vk::MyGameManager* manager) {
    vk::GameObject* section = &manager->gameObject();
    while (section && section->name() != "MainSection")
        section = section->transform().parent() ? &section->transform().parent()->gameObject() : nullptr;
    return section;
}

void BM_BoothSectionEnabledToFirstEntrantCallable(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::bench::StoryBenchScene scene;
    vk::MyGameManager* manager = OpenBooth(scene, state);
    vk::GameObject* section = manager ? BoothSection(manager) : nullptr;
    if (manager && !section) state.SkipWithError("the day manager is not inside the booth section");
    if (!section) return;
    for (auto _ : state) {
        state.PauseTiming();
        section->SetActive(false);
        state.ResumeTiming();
        section->SetActive(true);
        benchmark::DoNotOptimize(manager->IsDaySetUp());
    }
    if (!manager->IsDaySetUp()) state.SkipWithError("the last opening set up no day");
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_BoothSectionEnabledToFirstEntrantCallable)->Unit(benchmark::kMillisecond);

// Calls one entrant after another: a casual day's (a look copied from a group template) or a sea-border day's
// (a crewman generated from the crew template's candidate parts).
void CallEntrants(benchmark::State& state, vk::MainStoryName story) {
    vk::Log::SetEnabled(false);
    vk::bench::StoryBenchScene scene;
    vk::MyGameManager* manager = OpenBooth(scene, state, story);
    if (!manager) return;
    int called = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh day now and then, so that the random entrants' look pools never run dry.
        manager->DestroyCurrentEntrant();
        if (called % 16 == 0) manager->SetUpDay();
        manager->SetCurrentEntrantIdx(0);
        state.ResumeTiming();
        manager->CallNextEntrant(false);
        state.PauseTiming();
        if (!manager->CurrentEntrantAtOffice) {
            state.SkipWithError("nobody came to the booth");
            break;
        }
        ++called;
        state.ResumeTiming();
    }
    manager->DestroyCurrentEntrant();
    vk::Log::SetEnabled(true);
}

void BM_CallNextEntrant(benchmark::State& state) {
    CallEntrants(state, vk::MainStoryName::Casual);
}
BENCHMARK(BM_CallNextEntrant)->Unit(benchmark::kMicrosecond);

void BM_CallNextSeaBorderEntrant(benchmark::State& state) {
    CallEntrants(state, vk::MainStoryName::StraitofKelvora);
}
BENCHMARK(BM_CallNextSeaBorderEntrant)->Unit(benchmark::kMicrosecond);

// One frame of the booth with an entrant at the desk, as a headless played day runs it (no draw lists): what
// each frame of a day costs between the player's moves. No program does less for the same frame, so the
// figure is set beside the game's own target of 35 us.
void BM_BoothDayFrame(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::bench::StoryBenchScene scene(false);
    vk::MyGameManager* manager = OpenBooth(scene, state);
    if (!manager) return;
    manager->SetCurrentEntrantIdx(0);
    manager->CallNextEntrant(false);
    scene.engine.RunFrames(120);  // he walks up and his papers come down
    std::vector<double> frames;
    for (auto _ : state) {
        const double spent = vk::bench::TimeRuns([&] { scene.engine.RunFrames(1); }, 20);
        frames.push_back(spent);
        state.SetIterationTime(spent);
    }
    constexpr double kTarget = 35e-6;
    vk::bench::PairedFigures f;
    f.now = vk::bench::Median(frames);
    f.floor = kTarget;
    f.ratio = f.now / kTarget;
    vk::bench::Report(state, "booth day frame (beside the 35 us target)", f, 1);
    manager->DestroyCurrentEntrant();
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_BoothDayFrame)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
