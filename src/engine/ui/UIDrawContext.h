#pragma once
// What a canvas passes down while it collects draw items: the sort order, the render mode and the clip of the
// masks above the element.

#include "engine/ui/CanvasDrawList.h"

namespace vk {

struct UIDrawContext {
    int sortingOrder = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    bool clipped = false;
    Rect clipRect;
};

}  // namespace vk
