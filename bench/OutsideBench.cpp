// A frame of the outside view: the day's fifty queue walkers all walking (the queue going home, then back),
// four cars driving to and fro with their obstacle checks, the soldiers at their posts, the draw list built.

#include <benchmark/benchmark.h>

#include "StoryBenchScene.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PersistentData.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/RecordingRenderer.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "story/Car.h"
#include "story/EntrantInQueue.h"
#include "story/OutsideLocationController.h"

namespace {

void BM_OutsideFrameFiftyWalkersFourCars(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    vk::bench::StoryBenchScene scene;
    vk::Engine& engine = scene.engine;
    vk::GameObject* cam = vk::GameObject::Create("BoothCamera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({8.888889f, 5, -10});
    cam->AddComponent<vk::Camera>();
    auto* prefab = engine.Assets().Load<vk::Prefab>("prefabs/story/OutsideView");
    if (!prefab) {
        state.SkipWithError("no outside view: set VARKONA_RESOURCES to the resources folder");
        return;
    }
    vk::GameObject* view = prefab->Instantiate();
    auto* outside = view->GetComponent<vk::OutsideLocationController>();
    engine.RunFrames(2);
    // Four cars driving between two ends of the road, over and over.
    std::vector<vk::Car*> cars;
    vk::GameObject* left = vk::GameObject::Create("Left", outside->Root());
    left->transform().SetLocalPosition({-3, 0.25f, 0});
    vk::GameObject* right = vk::GameObject::Create("Right", outside->Root());
    right->transform().SetLocalPosition({22, 0.25f, 0});
    for (int i = 0; i < 4; ++i) {
        vk::GameObject* go = vk::GameObject::Create("Car" + std::to_string(i), outside->Root());
        go->AddComponent<vk::BoxCollider2D>()->SetSize({2.4f, 0.9f});
        go->AddComponent<vk::SpriteRenderer>()->SetSprite("sprites/outside#car_" + std::to_string(i));
        cars.push_back(go->AddComponent<vk::Car>());
    }
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Keep every walker and every car moving.
        if (frame % 240 == 0) {
            for (vk::EntrantInQueue* w : outside->Queue())
                w->Walk({frame % 480 == 0 ? -2.0f : 19.0f, w->transform().localPosition().y, 0});
            for (std::size_t i = 0; i < cars.size(); ++i)
                cars[i]->Drive(0.1f * static_cast<float>(i),
                               frame % 480 == 0 ? &left->transform() : &right->transform(),
                               frame % 480 == 0 ? &right->transform() : &left->transform(), {});
        }
        ++frame;
        state.ResumeTiming();
        engine.Step();
    }
    state.counters["walkers"] = static_cast<double>(outside->Queue().size());
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_OutsideFrameFiftyWalkersFourCars)->Unit(benchmark::kMicrosecond);

}  // namespace
