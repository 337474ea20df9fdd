#pragma once
// What draws a frame's draw list. The null backend records it; the OpenGL one draws it.

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

namespace vk {

struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;  // pixels from the screen's bottom-left corner
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Every frame, headless too, once the draw list is built. The list lives until the next Submit.
    virtual void Submit(const DrawList& list) = 0;
    // Windowed frames only: draws what was submitted.
    virtual void Render() {}
    // The last drawn picture, whole (empty area) or a part. False when there is nothing to read (headless).
    virtual bool Capture(const PixelArea& area, PixelImage& out) { return false; }
};

}  // namespace vk
