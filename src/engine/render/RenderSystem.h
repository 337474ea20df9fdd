#pragma once
// Plugs drawing into the frame: builds the draw list in the draw-list phase, hands it to the backend, and
// lets the backend draw in the render phase. One per engine; the program or the test owns it and the backend.
// It attaches the UI (UIRenderBridge): canvases draw as an overlay pass after the world cameras.

#include <cstdint>
#include <string>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/RenderBackend.h"

namespace vk {

class Engine;

class RenderSystem {
public:
    explicit RenderSystem(Engine& engine, RenderBackend* backend = nullptr);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();

    void SetBackend(RenderBackend* backend) { _backend = backend; }
    RenderBackend* backend() const { return _backend; }
    const DrawList& drawList() const { return _list; }
    // Whether the draw lists are built while no backend takes them: on by default (a test reads them). A
    // headless run with nothing to show or capture turns it off; the canvases still refresh their layouts in
    // the draw-list phase, as the game's code sees them there.
    void SetBuildsWithoutBackend(bool builds);

    // Screen capture of the last drawn frame: whole when the area is empty. False with a logged reason when
    // there is no picture (headless) or the file cannot be written.
    bool CaptureScreenshot(const std::string& pngPath, PixelArea area = {});
    bool CaptureScreen(PixelImage& out, PixelArea area = {});

private:
    Engine& _engine;
    RenderBackend* _backend;
    DrawListBuilder _builder;
    DrawList _list;
    std::uint64_t _drawHandler = 0;
    std::uint64_t _renderHandler = 0;
    bool _buildsWithoutBackend = true;
};

}  // namespace vk
