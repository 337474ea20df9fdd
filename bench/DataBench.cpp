// Loading and instantiating a prefab of 500 objects with 3 components each, and loading the whole resource
// index.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk::bench {

// Builds a prefab from a JSON document held in memory and, separately, loads resources through the
// index. BigPrefab refers to the three component types by the names registered with VK_TYPE, so
// types, registrations and document have to change together. The index benchmark uses none of
// them.
struct BenchLamp : Component {
    float Level = 0;
    std::string Label;
};
struct BenchLock : Component {
    int Code = 0;
    Ref<BenchLamp> Lamp;
};
struct BenchTimer : Component {
    double Seconds = 0;
    std::vector<int> Steps;
};

}  // namespace vk::bench

namespace vk {
// The fields listed here are the keys BigPrefab writes, such as Level and Label.
VK_TYPE(bench::BenchLamp, Component, Level, Label);
VK_TYPE(bench::BenchLock, Component, Code, Lamp);
VK_TYPE(bench::BenchTimer, Component, Seconds, Steps);
}  // namespace vk

namespace {

// One root and 499 children make the 500 objects, 1,500 components in all. The index in each name
// keeps the references apart: the lock of Item7 points to "Item7#BenchLamp", the lamp on its own
// object.
nlohmann::json BigPrefab() {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 499; ++i) {
        std::string name = "Item" + std::to_string(i);
        children.push_back(
            {{"Name", name},
             {"Transform", {{"Position", {i, 0, 0}}}},
             {"Components",
              {{{"$type", "BenchLamp"}, {"Level", 0.5}, {"Label", name}},
               {{"$type", "BenchLock"}, {"Code", i}, {"Lamp", {{"$obj", name + "#BenchLamp"}}}},
               {{"$type", "BenchTimer"}, {"Seconds", 2.5}, {"Steps", {1, 2, 3}}}}}});
    }
    return {{"$prefab", "Big"},
            {"Root",
             {{"Name", "Root"},
              {"Components", {{{"$type", "BenchLamp"}}, {{"$type", "BenchTimer"}}, {{"$type", "BenchLock"}}}},
              {"Children", children}}}};
}

void BM_BuildPrefabOf500Objects(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::Engine engine;
    nlohmann::json doc = BigPrefab();
    for (auto _ : state) {
        vk::GameObject* root = vk::PrefabBuilder::BuildPrefab(doc, "big.json", nullptr);
        benchmark::DoNotOptimize(root);
        // Destroying the tree is kept out of the time, and it stops trees from piling up between
        // iterations.
        state.PauseTiming();
        vk::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_BuildPrefabOf500Objects)->Unit(benchmark::kMillisecond);

void BM_LoadWholeResourceIndex(benchmark::State& state) {
    for (auto _ : state) {
        // Engine start and teardown are part of the time, as each iteration loads into a database
        // of its own.
        vk::Engine engine;
        auto& db = engine.Assets();
        std::size_t loaded = 0;
        for (const auto& e : db.Index().Entries())
            if (e.kind == "asset" || e.kind == "prefab") loaded += db.Load(e.id) != nullptr;
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadWholeResourceIndex)->Unit(benchmark::kMillisecond);

}  // namespace
