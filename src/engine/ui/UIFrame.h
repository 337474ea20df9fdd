#pragma once
// Plugs the UI into the frame of the running engine, once per engine, when the first canvas is enabled: the
// event pass joins the input phase (after the input system, which must be created first, so the pass sees
// this frame's input), the canvases' draw items are collected in the draw-list phase.

#include <functional>

namespace vk {

class UIFrame {
public:
    static void EnsureAttached(std::function<void()> drawListPass);
};

}  // namespace vk
