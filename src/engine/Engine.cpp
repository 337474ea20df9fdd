/*
 * Runs the frame loop and owns the queues that feed it. Components wait in a start queue, move to
 * the update list when their Start runs, and leave a null gap there when they are forgotten;
 * deferred destroys collect until the sweep near the end of the frame. Queued entries are held as
 * Refs and looked up again when used, so something destroyed while waiting is skipped. Hooks and
 * handlers run through Guarded, except the reset and quit hooks, which are called directly.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/LayerSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/object/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace vk {
namespace {
Engine* g_engine = nullptr;
// A long stall (a debugger break, a slow load) must not throw game time forward in one jump.
constexpr double kMaxFrameDelta = 1.0 / 3.0;

// A static inside the function is built on first use, so other files can register hooks during
// static initialization. The hooks belong to the process and serve each engine in turn.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
void RunResetHooks() {
    for (auto& hook : ResetHooks()) hook();
}
std::vector<std::function<void()>>& QuitHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void Engine::AddResetHook(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
}
void Engine::AddQuitHook(std::function<void()> hook) {
    QuitHooks().push_back(std::move(hook));
}

Engine& Engine::Current() {
    if (!g_engine) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *g_engine;
}

Engine* Engine::TryCurrent() {
    return g_engine;
}

// The engine becomes current and the clock is zeroed before the reset hooks run, and the layer
// names are applied before the first scene is created, so code run by those steps finds them
// ready.
Engine::Engine(EngineConfig config) : _config(std::move(config)), _assets(std::make_unique<AssetDatabase>()) {
    if (g_engine) Log::Warning("A second engine was created; the newest one is current");
    g_engine = this;
    RoutineScheduler::SetCurrent(&_routines);
    Time::State() = TimeState{};
    // Both random sources are seeded from the one number, with different values, so they do not
    // start from the same seed.
    if (_config.seeded) {
        Random::InitState(_config.seed);
        Random::SeedEnumSource(_config.seed ^ 0x9e3779b97f4a7c15ULL);
    }
    RunResetHooks();
    // Saves and preferences of a run that was killed mid-write may have left temporaries beside them.
    Files::RemoveLeftoverTemporaries(Paths::PersistentFolderIfAny());
    LayerSettings::Read(LayerSettings::DefaultFile()).Apply();
    _scenes.CreateAndActivate(_config.firstSceneName);
}

// Scenes go before routines and assets, so that destroy hooks can still reach both through the
// current engine. The persistent scene goes after the others, and the current pointer is cleared
// only after the reset hooks.
Engine::~Engine() {
    g_engine = this;
    RoutineScheduler::SetCurrent(&_routines);
    _scenes.UnloadAllButPersistent();
    _scenes.PersistentScene().DestroyAllImmediate();
    _routines.Clear();
    _assets.reset();
    RunResetHooks();
    g_engine = nullptr;
    RoutineScheduler::SetCurrent(nullptr);
}

// Handlers of one phase run in the order they were added. Ids start at 1 and are not reused, so 0
// never names a handler.
std::uint64_t Engine::AddPhaseHandler(FramePhase phase, PhaseHandler handler) {
    std::uint64_t id = _nextHandlerId++;
    _handlers.push_back({id, phase, std::move(handler)});
    return id;
}

void Engine::RemovePhaseHandler(std::uint64_t id) {
    std::erase_if(_handlers, [&](const Handler& h) { return h.id == id; });
}

void Engine::RunPhase(FramePhase phase) {
    // Goes by index because a handler may add others and make the vector move; one added for this
    // same phase still runs in this pass.
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        if (_handlers[i].phase != phase) continue;
        auto fn = _handlers[i].fn;  // a handler may remove itself
        Guarded(nullptr, "frame phase", fn);
    }
}

void Engine::QueueStart(Component& c) {
    c._startQueued = true;
    _pendingStarts.emplace_back(&c);
}

// The component remembers its index, which lets ForgetComponent find it without a search.
void Engine::RegisterStarted(Component& c) {
    c._updateSlot = static_cast<int>(_started.size());
    _started.push_back(&c);
}

void Engine::ForgetComponent(Component& c) {
    if (c._updateSlot >= 0 && static_cast<std::size_t>(c._updateSlot) < _started.size() &&
        _started[static_cast<std::size_t>(c._updateSlot)] == &c) {
        // Cleared instead of erased, so the indexes of the other components, and of a RunUpdates
        // pass under way, stay right.
        _started[static_cast<std::size_t>(c._updateSlot)] = nullptr;
        ++_startedHoles;
    }
    c._updateSlot = -1;
}

void Engine::RunStarts() {
    // The queue is moved out first: a Start that queues further components fills a new list, which
    // runs next frame.
    auto pending = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c) continue;
        c->_startQueued = false;
        if (c->_started) continue;
        // Disabled before its Start: OnEnable queues it again when it comes back.
        if (!c->isActiveAndEnabled()) continue;
        // Marked and listed before Start is called, so even a Start that fails under the guard is
        // not repeated, and the component gets its first Update in this same frame.
        c->_started = true;
        RegisterStarted(*c);
        Guarded(c, "Start", [&] { c->Start(); });
    }
}

void Engine::RunUpdates(bool late) {
    // The count is fixed up front, so a component registered during the pass waits for the next
    // one.
    const std::size_t count = _started.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _started[i];
        // Enabled on an active object is what OnEnable having run (and OnDisable not) says, without reading
        // the object.
        if (!c || !c->_enabledCalled || c->IsDestroyRequested()) continue;
        if (late) {
            if (!c->_noLateUpdate) Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
            // Both hooks have run once: a class with neither leaves the list for good.
            if (c->_noUpdate && c->_noLateUpdate && _started[i] == c) {
                _started[i] = nullptr;
                c->_updateSlot = -1;
                ++_startedHoles;
            }
        } else if (!c->_noUpdate) {
            Guarded(c, "Update", [&] { c->Update(); });
        }
    }
}

void Engine::QueueDestroy(GameObject& go) {
    _destroyObjects.emplace_back(&go);
}
void Engine::QueueDestroy(Component& c) {
    _destroyComponents.emplace_back(&c);
}

void Engine::FlushDestroys() {
    // Destroys requested by destroy hooks run in the same sweep.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        // Something queued twice, or already gone with its owner, no longer resolves here and is
        // passed over.
        for (auto& ref : components)
            if (Component* c = ref.Get()) Object::DestroyImmediate(c);
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects)
            if (GameObject* go = ref.Get()) go->DestroyNow();
    }
    // The update list closes up once its gaps outnumber its members, so a sweep costs what it destroys.
    if (_startedHoles > 64 && _startedHoles * 2 > _started.size()) {
        std::erase(_started, nullptr);
        // Erasing shifted the entries, so each stored index must be renewed or ForgetComponent
        // would miss its component.
        for (std::size_t i = 0; i < _started.size(); ++i) _started[i]->_updateSlot = static_cast<int>(i);
        _startedHoles = 0;
    }
}

void Engine::TrackEnabled(Component& c, bool enabled) {
    if (c._engineRole == EngineRole::Camera) {
        if (enabled)
            _cameras.push_back(&c);
        else
            std::erase(_cameras, &c);
        return;
    }
    c.gameObject().TrackDrawable(c, enabled);
}

void Engine::BeginActivationBatch() {
    ++_batchDepth;
}

void Engine::AddToBatch(GameObject& go) {
    // The batch is the engine's own list, not part of a copy being made: while Instantiate records the
    // references it must remap, growing the batch moves its entries, and none of them may be recorded.
    detail::CloneRemap*& active = detail::CloneRemap::Active();
    detail::CloneRemap* cloning = active;
    active = nullptr;
    _batch.emplace_back(&go);
    active = cloning;
}

void Engine::EndActivationBatch() {
    // Batches nest: only the outermost end activates, and an end without a begin does nothing.
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    auto batch = std::move(_batch);
    _batch.clear();
    std::vector<GameObject*> objects;
    std::unordered_set<GameObject*> members;
    for (auto& ref : batch)
        if (GameObject* go = ref.Get()) {
            objects.push_back(go);
            members.insert(go);
        }
    // The marks come off all members before the first activation, so no hook run below meets an
    // object still marked as waiting.
    for (GameObject* go : objects) go->_inBatch = false;
    for (auto* go : objects) {
        GameObject* parent = go->ParentObject();
        if (parent && members.count(parent)) continue;  // activated with its batch root
        // A root needs only its own flag; a child of an object outside the batch also needs that
        // parent active in the hierarchy.
        bool now = go->activeSelf() && (!parent || parent->activeInHierarchy());
        if (now) go->PropagateActive(true);
    }
}

void Engine::Step(double realDelta) {
    g_engine = this;
    RoutineScheduler::SetCurrent(&_routines);
    // Headless runs ignore the measured time. Otherwise a 2 second stall counts as 1/3 second, and
    // at time scale 0.5 game time then moves by 1/6.
    double dt =
        (_config.headless || realDelta < 0) ? _config.fixedDeltaTime : std::min(realDelta, kMaxFrameDelta);
    TimeState& t = Time::State();
    t.frameCount++;
    t.unscaledDeltaTime = static_cast<float>(dt);
    t.deltaTime = static_cast<float>(dt * t.timeScale);
    t.unscaledTime += dt;
    t.gameTime += dt * t.timeScale;

    RunPhase(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    _routines.RunPass(false);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    RunUpdates(true);
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::DrawList);
    if (!_config.headless) RunPhase(FramePhase::Render);
    _routines.RunPass(true);
    FlushDestroys();
    RunPhase(FramePhase::SceneActivation);
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunGameSeconds(double seconds) {
    // The small allowance absorbs rounding: sixty steps of 1/60 may add up to just under 1, which
    // would otherwise cost a 61st frame.
    double end = Time::GameTime() + seconds - 1e-9;
    int guard = 0;
    do {
        Step();
        // At time scale 0 game time stands still; stop after a bounded number of frames.
        if (++guard > 10'000'000) break;
    } while (Time::GameTime() < end);
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    // Checked once more for the effect of the last frame; with maxFrames at 0 this is the only
    // check.
    if (predicate()) return true;
    Log::Error("RunUntil: the condition did not hold within {} frames", maxFrames);
    return false;
}

void Engine::Quit() {
    // Set before any hook runs, so OnApplicationQuit and the quit hooks already see IsQuitting()
    // as true.
    _quitting = true;
    for (Scene* scene : _scenes.LoadedScenes()) {
        // The components are collected first because OnApplicationQuit may add or destroy some,
        // which would disturb a loop over the live lists.
        std::vector<Ref<Component>> all;
        for (auto& go : scene->objects())
            for (auto& c : go->components()) all.emplace_back(c.get());
        for (auto& ref : all)
            if (Component* c = ref.Get(); c && c->_awoken)
                Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
    for (auto& hook : QuitHooks()) hook();
}

}  // namespace vk
