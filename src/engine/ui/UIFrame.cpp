#include "engine/ui/UIFrame.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vk {

namespace {
struct FrameState {
    Engine* engine = nullptr;
    std::vector<Ref<RectTransform>> pending;
};
FrameState& State() {
    static FrameState state;
    return state;
}
const bool g_resetHook = (Engine::AddResetHook([] { State() = FrameState{}; }), true);
}  // namespace

void UIFrame::EnsureAttached(std::function<void()> drawListPass) {
    Engine* engine = Engine::TryCurrent();
    if (!engine || State().engine == engine) return;
    State().engine = engine;
    engine->AddPhaseHandler(FramePhase::Input, [] { EventSystem::Process(); });
    engine->AddPhaseHandler(FramePhase::DrawList, std::move(drawListPass));
}

void UIFrame::MarkForRebuild(RectTransform& rect) {
    for (const auto& r : State().pending)
        if (r.Get() == &rect) return;
    State().pending.emplace_back(&rect);
}

void UIFrame::RunPendingRebuilds() {
    auto pending = std::move(State().pending);
    State().pending.clear();
    for (const auto& r : pending)
        if (RectTransform* rt = r.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

}  // namespace vk
