/*
 * Hooks event processing and draw-list collection into the current engine's frame phases, doing
 * nothing if that engine is already attached.
 */
#include "engine/ui/UIFrame.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace vk {

namespace {
struct FrameState {
    Engine* engine = nullptr;
};
FrameState& State() {
    static FrameState state;
    return state;
}
// Forgetting the engine on reset lets a later one attach, even at the same address.
const bool g_resetHook = (Engine::AddResetHook([] { State() = FrameState{}; }), true);
}  // namespace

void UIFrame::EnsureAttached(std::function<void()> drawListPass) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || State().engine == engine) return;
    State().engine = engine;
    engine->AddPhaseHandler(FramePhase::Input, [] { EventSystem::Process(); });
    engine->AddPhaseHandler(FramePhase::DrawList, std::move(drawListPass));
}

}  // namespace vk
