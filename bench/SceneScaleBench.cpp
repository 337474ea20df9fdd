// How the object kernel scales: a frame, a scene's teardown and the destruction of a few objects, each at 1k,
// 10k and 100k objects (roots of ten objects: the root and nine children, each with a sprite and a component
// that moves it every frame). Each figure sits beside its floor, the same work on plain C++ objects, and
// the per-object cost at 10k and 100k is set beside the one at 1k ("flat": the cost per object should not
// grow with the scene).

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Paired.h"
#include "engine/Engine.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

class Drifter : public vk::Component {
protected:
    void Update() override {
        vk::Vector3 p = transform().localPosition();
        p.x += 0.001f;
        transform().SetLocalPosition(p);
    }
};

void UseTestSprites() {
    vk::SpriteLibrary::SetRoot(vk::ResourceIndex::DefaultRoot().string());
}

// `count` objects in roots of ten.
void BuildObjects(int count) {
    for (int i = 0; i < count; i += 10) {
        vk::GameObject* root = vk::GameObject::Create("Root" + std::to_string(i));
        root->transform().SetLocalPosition(
            {static_cast<float>(i % 97) * 0.1f, static_cast<float>(i % 89) * 0.1f, 0});
        for (int k = 0; k < 10 && i + k < count; ++k) {
            vk::GameObject* go = k == 0 ? root : vk::GameObject::Create("Part", &root->transform());
            if (k) go->transform().SetLocalPosition({k * 0.1f, 0, 0});
            go->AddComponent<vk::SpriteRenderer>()->SetSprite("sprites/test#paper");
            go->AddComponent<Drifter>();
        }
    }
}

// The plain-object floor: a name, a transform, two parts and children, owned by a list.
struct PlainPart {
    virtual ~PlainPart() = default;
    virtual void Update() {}
    float value = 0;
};
struct PlainObject {
    std::string name;
    vk::Vector3 local;
    vk::Matrix4 world;
    PlainObject* parent = nullptr;
    std::vector<PlainObject*> children;
    std::vector<std::unique_ptr<PlainPart>> parts;
};
struct PlainVertex {
    vk::Vector3 position;
    vk::Vector2 uv;
    vk::Color color;
};

std::vector<std::unique_ptr<PlainObject>> BuildPlain(int count) {
    std::vector<std::unique_ptr<PlainObject>> all;
    all.reserve(static_cast<std::size_t>(count));
    PlainObject* root = nullptr;
    for (int i = 0; i < count; ++i) {
        auto o = std::make_unique<PlainObject>();
        o->name = i % 10 ? "Part" : "Root" + std::to_string(i);
        o->local = {static_cast<float>(i % 10) * 0.1f, 0, 0};
        o->parts.push_back(std::make_unique<PlainPart>());
        o->parts.push_back(std::make_unique<PlainPart>());
        o->parts.push_back(std::make_unique<PlainPart>());
        if (i % 10 == 0) {
            root = o.get();
        } else {
            o->parent = root;
            root->children.push_back(o.get());
        }
        all.push_back(std::move(o));
    }
    return all;
}

// A frame of the floor: every object moves, its world matrix is made from its parent's, and its sprite's
// quad is written.
void PlainFrame(std::vector<std::unique_ptr<PlainObject>>& all, std::vector<PlainVertex>& out) {
    out.clear();
    for (auto& o : all) {
        for (auto& p : o->parts) p->Update();
        o->local.x += 0.001f;
        vk::Matrix4 local = vk::Matrix4::TRS(o->local, vk::Quaternion::Identity(), vk::Vector3::One());
        o->world = o->parent ? o->parent->world * local : local;
        const vk::Matrix4& m = o->world;
        vk::Color c = vk::Color::White();
        out.push_back({m.MultiplyPlanePoint(-0.5f, -0.5f), {0, 0}, c});
        out.push_back({m.MultiplyPlanePoint(0.5f, -0.5f), {1, 0}, c});
        out.push_back({m.MultiplyPlanePoint(0.5f, 0.5f), {1, 1}, c});
        out.push_back({m.MultiplyPlanePoint(-0.5f, 0.5f), {0, 1}, c});
    }
}

void AtThreeSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Per-object cost at 1k, kept to compare the larger scenes with.
std::map<std::string, double>& PerObjectAt1k() {
    static std::map<std::string, double> figures;
    return figures;
}

void ReportScaling(benchmark::State& state, const std::string& figure, const vk::bench::PairedFigures& f,
                   int count, double target) {
    double perObject = f.now / count;
    vk::bench::Report(state, figure + " at " + std::to_string(count / 1000) + "k", f, target);
    state.counters["ns_per_object"] = perObject * 1e9;
    if (count == 1000) PerObjectAt1k()[figure] = perObject;
    if (auto it = PerObjectAt1k().find(figure); it != PerObjectAt1k().end() && count != 1000) {
        double flat = perObject / it->second;
        state.counters["per_object_vs_1k"] = flat;
        std::fprintf(stderr, "%-44s per object %6.1f ns, %4.2fx the cost at 1k (target <= 1.3x)\n", "",
                     perObject * 1e9, flat);
    }
}

void BM_FrameCost(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    vk::Log::SetEnabled(false);
    UseTestSprites();
    vk::Engine engine;
    vk::RenderSystem render(engine, nullptr);  // the draw list is built each frame, nothing is drawn
    vk::GameObject::Create("Main Camera")->AddComponent<vk::Camera>()->gameObject().SetTag("MainCamera");
    BuildObjects(count);
    engine.RunFrames(2);
    auto plain = BuildPlain(count);
    std::vector<PlainVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(count) * 4);
    const int runs = std::max(1, 20000 / count);
    vk::bench::PairedFigures f = vk::bench::MeasurePaired(
        state, [&] { engine.Step(); },
        [&] {
            PlainFrame(plain, vertices);
            benchmark::DoNotOptimize(vertices.data());
        },
        runs);
    ReportScaling(state, "frame (update + draw list)", f, count, 0);
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_FrameCost)->Apply(AtThreeSizes)->Iterations(9);

// Pushes the caches' contents out to memory by writing over a buffer larger than the last-level cache.
void EmptyCaches() {
    static std::vector<char> sweep(64u << 20);
    for (std::size_t i = 0; i < sweep.size(); i += 64) ++sweep[i];
    benchmark::DoNotOptimize(sweep.data());
}

enum class Memory { AsBuilt, Cold };

// Each round builds a scene of `count` objects and lists its roots (untimed), times `destroy` on it, then
// times freeing `floorCount` plain objects. `Memory::Cold` empties the caches before each timed part.
template <typename Destroy>
vk::bench::PairedFigures DestructionRounds(benchmark::State& state, int count, int floorCount,
                                           Destroy&& destroy, Memory memory = Memory::AsBuilt) {
    vk::Log::SetEnabled(false);
    UseTestSprites();
    vk::Engine engine;
    std::vector<double> nows, floors, ratios;
    for (auto _ : state) {
        engine.Scenes().CreateAndActivate("Built");
        BuildObjects(count);
        engine.RunFrames(1);
        std::vector<vk::GameObject*> roots = engine.Scenes().ActiveScene()->GetRootGameObjects();
        if (memory == Memory::Cold) EmptyCaches();
        auto start = Clock::now();
        destroy(engine, roots);
        double now = Seconds(start);
        auto plain = BuildPlain(floorCount);
        if (memory == Memory::Cold) EmptyCaches();
        start = Clock::now();
        plain.clear();
        double floor = Seconds(start);
        nows.push_back(now);
        floors.push_back(floor);
        ratios.push_back(now / floor);
        state.SetIterationTime(now);
    }
    vk::Log::SetEnabled(true);
    return {vk::bench::Median(nows), vk::bench::Median(floors), vk::bench::Median(ratios)};
}

void BM_SceneTeardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    vk::bench::PairedFigures f =
        DestructionRounds(state, count, count, [](vk::Engine& engine, const std::vector<vk::GameObject*>&) {
            engine.Scenes().CreateAndActivate("Empty");  // unloads the built scene
        });
    ReportScaling(state, "scene teardown", f, count, 0);
    if (count == 100000)
        std::fprintf(stderr, "%-44s %6.1f ms for 100k objects (target < 30 ms)\n", "", f.now * 1e3);
}
BENCHMARK(BM_SceneTeardown)->Apply(AtThreeSizes)->Iterations(5);

// The same teardown with the caches emptied first. A small scene is still in the caches when it is torn
// down right after it was built, a big one mostly is not; from memory, the cost per object is the work's own.
void BM_SceneTeardownFromMemory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    vk::bench::PairedFigures f = DestructionRounds(
        state, count, count,
        [](vk::Engine& engine, const std::vector<vk::GameObject*>&) {
            engine.Scenes().CreateAndActivate("Empty");
        },
        Memory::Cold);
    ReportScaling(state, "scene teardown from memory", f, count, 0);
}
BENCHMARK(BM_SceneTeardownFromMemory)->Apply(AtThreeSizes)->Iterations(5);

// 100 roots (1,000 objects) destroyed at the end of a frame in a scene of `count`: the cost should follow the
// objects destroyed, not the scene's size.
void BM_DestroyAThousandIn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    vk::bench::PairedFigures f = DestructionRounds(
        state, count, 1000, [](vk::Engine& engine, const std::vector<vk::GameObject*>& roots) {
            for (std::size_t i = 0; i < 100; ++i) vk::Object::Destroy(roots[i * roots.size() / 100]);
            engine.FlushDestroys();
        });
    vk::bench::Report(state, "destroy 1k objects in a scene of " + std::to_string(count / 1000) + "k", f, 0);
}
BENCHMARK(BM_DestroyAThousandIn)->Apply(AtThreeSizes)->Iterations(5);

}  // namespace
