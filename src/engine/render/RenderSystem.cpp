/*
 * Drives drawing from two frame phases: the first builds the list, adds the UI overlay and submits
 * it, the second lets the backend render. Both handlers read the backend at each call, so a
 * replaced one is used from the next phase. They capture `this`, so the destructor unregisters
 * them and the engine must outlive this object.
 */
#include "engine/render/RenderSystem.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/UIRenderBridge.h"
#include "engine/ui/Canvas.h"

namespace vk {
namespace {
RenderSystem* g_current = nullptr;
}

RenderSystem::RenderSystem(Engine& engine, RenderBackend* backend) : _engine(engine), _backend(backend) {
    _drawHandler = engine.AddPhaseHandler(FramePhase::DrawList, [this] {
        if (!_backend && !_buildsWithoutBackend) return;
        _builder.Build(_list);
        // Has to follow Build, which clears the list.
        UIRenderBridge::AppendOverlay(_list);
        if (_backend) _backend->Submit(_list);
    });
    _renderHandler = engine.AddPhaseHandler(FramePhase::Render, [this] {
        if (_backend) _backend->Render();
    });
    g_current = this;
    UIRenderBridge::Attach();
}

RenderSystem::~RenderSystem() {
    _engine.RemovePhaseHandler(_drawHandler);
    _engine.RemovePhaseHandler(_renderHandler);
    // A system created later may have become current; it stays so.
    if (g_current == this) g_current = nullptr;
}

void RenderSystem::SetBuildsWithoutBackend(bool builds) {
    _buildsWithoutBackend = builds;
    // A present backend keeps canvases collecting even when `builds` is false, since it still
    // receives the overlay.
    Canvas::SetCollectsDrawItems(builds || _backend);
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

bool RenderSystem::CaptureScreen(PixelImage& out, PixelArea area) {
    if (!_backend || !_backend->Capture(area, out)) {
        Log::Warning("Screen capture: no drawn picture to read");
        return false;
    }
    return true;
}

bool RenderSystem::CaptureScreenshot(const std::string& pngPath, PixelArea area) {
    PixelImage img;
    if (!CaptureScreen(img, area)) return false;
    std::string error;
    if (!WritePng(pngPath, img, error)) {
        Log::Error("Screen capture: cannot write {} ({})", pngPath, error);
        return false;
    }
    return true;
}

}  // namespace vk
