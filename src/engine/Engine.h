#pragma once
// The engine: scenes, time, routines and the frame loop. One engine runs at a time; tests make one per case.
//
// One frame: input -> pending Starts -> Update -> routines -> tweens -> animators -> LateUpdate -> audio ->
// draw list -> render -> end-of-frame routines -> deferred destroys -> scene activation.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace vk {

class Component;
class GameObject;

struct EngineConfig {
    bool headless = true;
    double fixedDeltaTime = 1.0 / 60.0;  // headless frames step exactly this much
    std::uint64_t seed = 0;
    bool seeded = false;  // when false the random sources keep their state
    std::string dataDir;  // persistent folder override; empty = the platform default
    std::string firstSceneName = "Untitled";
};

// The modules that plug into the frame (input, tweens, animators, audio, drawing, scene loading).
enum class FramePhase { Input, Tweens, Animators, Audio, DrawList, Render, SceneActivation };

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    const EngineConfig& Config() const { return _config; }
    SceneManager& Scenes() { return _scenes; }
    RoutineScheduler& Routines() { return _routines; }
    AssetDatabase& Assets() { return *_assets; }

    // One frame. Headless (or when realDelta < 0) it steps the fixed delta.
    void Step(double realDelta = -1);
    void RunFrames(int frames);
    // Runs frames until this much game time has passed (at least one frame).
    void RunGameSeconds(double seconds);
    // Runs until the predicate holds (checked before each frame); false, with an error line, when the bound
    // is hit.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // Calls OnApplicationQuit on every live component, then the quit hooks; afterwards IsQuitting() is true.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    using PhaseHandler = std::function<void()>;
    std::uint64_t AddPhaseHandler(FramePhase phase, PhaseHandler handler);
    void RemovePhaseHandler(std::uint64_t id);

    // Components whose Start ran: they receive Update and LateUpdate.
    void RegisterStarted(Component& c);
    void QueueStart(Component& c);
    void QueueDestroy(GameObject& go);
    void QueueDestroy(Component& c);
    void ForgetComponent(Component& c);

    // Inside a batch, new objects wait for the batch to end before their Awake/OnEnable run, so a template or
    // scene is fully built and wired before its first Awake.
    void BeginActivationBatch();
    void EndActivationBatch();
    bool InActivationBatch() const { return _batchDepth > 0; }
    void AddToBatch(GameObject& go);

    // Destroys every deferred object now (the end-of-frame sweep).
    void FlushDestroys();

    // Components with an engine role, as they are enabled and disabled on active objects: cameras join the
    // camera list (in the order they were enabled); renderers, masks and sorting groups are counted on their
    // object and its parents, so the draw list visits only the parts of the hierarchy that draw.
    void TrackEnabled(Component& c, bool enabled);
    const std::vector<Component*>& EnabledCameras() const { return _cameras; }

    // Called when an engine starts and when it ends: caches that must not outlive a run clear themselves
    // here.
    static void AddResetHook(std::function<void()> hook);
    // Called at the end of Quit, after the components: run-long services (preferences) write out here.
    static void AddQuitHook(std::function<void()> hook);

private:
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);

    EngineConfig _config;
    std::unique_ptr<AssetDatabase> _assets;
    SceneManager _scenes;
    RoutineScheduler _routines;
    struct Handler {
        std::uint64_t id;
        FramePhase phase;
        PhaseHandler fn;
    };
    std::vector<Handler> _handlers;
    std::uint64_t _nextHandlerId = 1;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Component*> _started;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<Ref<GameObject>> _batch;
    std::vector<Component*> _cameras;
    int _batchDepth = 0;
    bool _quitting = false;
    std::size_t _startedHoles = 0;  // null entries in _started
};

}  // namespace vk
