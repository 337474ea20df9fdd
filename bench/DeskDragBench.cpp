// One frame of the booth desk with 40 items while one is dragged: the frame that picks it (hit test, lift in
// its stack), frames of holding it, and frames that cross the dividing line every time (twin switch and
// re-sort of both stacks); a frame with nothing held is the baseline.

#include <benchmark/benchmark.h>

#include "core/PersistentData.h"
#include "desk/DragManager.h"
#include "desk/InventoryManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"

namespace {

// Drives the real desk prefab with scripted pointer input and times single engine steps. The
// constructor fills the desk, lets it settle and switches dragging on, and keeps the last item as
// the one to pick. A benchmark turns that item's position into a screen point, scripts the pointer
// for the coming frame through Next, and then steps the engine. The script entry has to come
// before the step that is to read it.
struct Desk {
    vk::Engine engine{Config()};
    vk::ScriptedInput script;
    // Built from the two members above, so it must stay below them: members are constructed in
    // this order and destroyed in reverse.
    vk::InputSystem input{engine, script};
    vk::DragManager* drag = nullptr;
    vk::Camera* camera = nullptr;
    vk::GameObject* held = nullptr;

    static vk::EngineConfig Config() {
        vk::EngineConfig c;
        c.headless = true;
        c.seeded = true;
        return c;
    }
    Desk() {
        std::string root = vk::ResourceIndex::DefaultRoot().string();
        // Both roots are set before the prefab is loaded, so that assets and sprites come from the
        // same folder.
        engine.Assets().SetResourceRoot(root);
        vk::SpriteLibrary::SetRoot(root);
        vk::GameObject::Create("PersistentData")->AddComponent<vk::PersistentData>();
        auto* prefab = dynamic_cast<vk::Prefab*>(engine.Assets().Load("prefabs/desk/Desk"));
        vk::GameObject* desk = prefab->Instantiate();
        drag = desk->GetComponent<vk::DragManager>();
        camera = desk->transform().Find("BoothCamera")->gameObject().GetComponent<vk::Camera>();
        auto* inventory = desk->GetComponent<vk::InventoryManager>();
        engine.RunFrames(2);
        // 20 items ready on the desk and 20 on the counter.
        for (int i = 0; i < 40; ++i) {
            // Even numbers give Money100 and odd ones Money10. The item kept in held is number 39,
            // a Money10 on the counter.
            vk::ItemGroupData item = inventory->AddItem(i % 2 ? "Money10" : "Money100", i < 20);
            if (i == 39) held = item.SmallItemObj.Get();
        }
        // Half a game second passes before dragging is allowed and before a benchmark reads the
        // held item's position.
        engine.RunGameSeconds(0.5);
        drag->SetDragActivation(true);
    }
    vk::Vector2 Screen(vk::Vector3 world) const {
        vk::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The number of the frame that the next Step runs: with the count at 120 it gives 121. It has
    // to be asked again after each step.
    std::int64_t Next() const { return vk::Time::FrameCount() + 1; }
};

void BM_DeskFrameWith40ItemsAndNothingHeld(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    Desk desk;
    for (auto _ : state) desk.engine.Step();
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_DeskFrameWith40ItemsAndNothingHeld)->Unit(benchmark::kMicrosecond);

void BM_DeskFramePickingOneOf40Items(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    Desk desk;
    vk::Vector2 at = desk.Screen(desk.held->transform().position());
    for (auto _ : state) {
        state.PauseTiming();
        // The release gets a frame of its own, untimed. Without it the item picked in the previous
        // iteration would still be held and the next press would pick nothing new.
        desk.script.ReleaseAt(desk.Next(), at);
        desk.engine.Step();
        desk.script.PressAt(desk.Next(), at);
        state.ResumeTiming();
        desk.engine.Step();
    }
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_DeskFramePickingOneOf40Items)->Unit(benchmark::kMicrosecond);

void BM_DeskFrameHoldingOneOf40Items(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    Desk desk;
    vk::Vector2 at = desk.Screen(desk.held->transform().position());
    desk.script.PressAt(desk.Next(), at);
    // The picking frame runs before the loop, so only holding is timed.
    desk.engine.Step();
    float dx = 1;
    for (auto _ : state) {
        // The pointer swings between one unit left and one unit right of the start, so it moves in
        // every frame while the item stays about where it was.
        dx = -dx;
        desk.script.MoveAt(desk.Next(), {at.x + dx, at.y});
        desk.engine.Step();
    }
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_DeskFrameHoldingOneOf40Items)->Unit(benchmark::kMicrosecond);

void BM_DeskFrameCrossingTheLineWithOneOf40Items(benchmark::State& state) {
    vk::Log::SetEnabled(false);
    Desk desk;
    vk::Vector2 at = desk.Screen(desk.held->transform().position());
    desk.script.PressAt(desk.Next(), at);
    desk.engine.Step();
    float line = desk.drag->DividingLineScreenX();
    bool right = false;
    for (auto _ : state) {
        // Flipped before use, so the first frame goes right. With the line at 500 the pointer
        // alternates between 560 and 440, and each move after the first crosses it.
        right = !right;
        desk.script.MoveAt(desk.Next(), {right ? line + 60 : line - 60, at.y});
        desk.engine.Step();
    }
    // Had the item slipped from the hand, the loop would have timed an empty pointer, so the
    // result is rejected.
    if (desk.drag->HeldPaper() == nullptr) state.SkipWithError("the item was not held");
    vk::Log::SetEnabled(true);
}
BENCHMARK(BM_DeskFrameCrossingTheLineWithOneOf40Items)->Unit(benchmark::kMicrosecond);

}  // namespace
