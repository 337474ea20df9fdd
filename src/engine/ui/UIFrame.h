#pragma once
// Plugs the UI into the frame of the running engine, once per engine, when the first canvas is enabled: the
// event pass joins the input phase (after the input system, which must be created first, so the pass sees
// this frame's input), the canvases' draw items are collected in the draw-list phase. It also keeps the
// layouts marked for rebuild until the next canvas update.

#include <functional>

namespace vk {

class RectTransform;

class UIFrame {
public:
    static void EnsureAttached(std::function<void()> drawListPass);
    static void MarkForRebuild(RectTransform& rect);
    static void RunPendingRebuilds();
};

}  // namespace vk
