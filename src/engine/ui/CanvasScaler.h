#pragma once
// Decides the scale of a root canvas: a fixed factor, or the factor that fits a reference resolution to the
// screen, blending between matching the width (0) and the height (1) on a log scale.

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace vk {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;                  // ConstantPixelSize
    Vector2 referenceResolution{800, 600};  // ScaleWithScreenSize; may change at run time
    float matchWidthOrHeight = 0;           // 0 width .. 1 height

    // The canvas scale for a screen of this size (1 for a degenerate screen or reference).
    float ScaleFor(Vector2 screen) const;
};

}  // namespace vk
