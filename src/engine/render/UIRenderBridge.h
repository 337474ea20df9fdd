#pragma once
// Joins the UI to drawing, once per engine: the render system attaches it when it is made. Canvases then
// size themselves to Screen, the event system reaches world colliders through the main camera's ray, and in
// the draw-list phase the canvases' items follow the world cameras as the overlay pass.
//
// Frame order: the event pass runs in the input phase after the input system (UIFrame hooks it there when
// the first canvas is enabled, so the input system must be made first); the render system's draw-list
// handler builds the canvases' list for the frame, and the canvases' own draw-list pass then finds it built.

namespace vk {

struct DrawList;

class UIRenderBridge {
public:
    static void Attach();
    // Builds (once per frame) the canvases' draw items and adds them to `out` as the overlay.
    static void AppendOverlay(DrawList& out);
};

}  // namespace vk
