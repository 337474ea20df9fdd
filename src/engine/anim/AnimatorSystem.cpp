/*
 * Holds one system for the current engine, made anew by Instance when another engine is current
 * and dropped by a hook on engine reset. The constructor registers Tick as a handler of the
 * animator phase. Add and Remove keep the list, and Tick steps a copy of it.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/object/Guard.h"
#include "engine/time/Time.h"

namespace vk {

namespace {
std::unique_ptr<AnimatorSystem>& Slot() {
    static std::unique_ptr<AnimatorSystem> slot;
    return slot;
}
const bool g_resetHook = [] {
    Engine::AddResetHook([] { Slot().reset(); });
    return true;
}();
}  // namespace

AnimatorSystem& AnimatorSystem::Instance() {
    (void)g_resetHook;
    auto& slot = Slot();
    Engine& engine = Engine::Current();
    if (!slot || slot->_engine != &engine) slot = std::make_unique<AnimatorSystem>(engine, Key{});
    return *slot;
}

AnimatorSystem::AnimatorSystem(Engine& engine, Key) : _engine(&engine) {
    _phaseHandler = engine.AddPhaseHandler(FramePhase::Animators, [this] { Tick(); });
}

AnimatorSystem::~AnimatorSystem() {
    // The engine is touched only while it is the current one, since with another or none current
    // it may be gone already.
    if (Engine::TryCurrent() == _engine) _engine->RemovePhaseHandler(_phaseHandler);
}

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    // References that have gone null are swept out in the same pass.
    std::erase_if(_animators, [&](const Ref<Animator>& r) { return r == &animator || !r; });
}

void AnimatorSystem::Tick() {
    auto snapshot = _animators;  // events may enable, disable or destroy animators
    float dt = Time::DeltaTime();
    for (auto& ref : snapshot) {
        Animator* a = ref.Get();
        if (!a || a->IsDestroyRequested() || !a->isActiveAndEnabled()) continue;
        Guarded(a, "animator", [&] { a->Tick(dt); });
    }
}

}  // namespace vk
