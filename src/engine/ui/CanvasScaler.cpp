/*
 * Turns a screen size into one scale number and stores nothing, so each call reads the public
 * fields as they stand at that moment.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CanvasScaler, Component, uiScaleMode, referenceResolution, scaleFactor, matchWidthOrHeight);
VK_ENUM(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms multiplies the ratios: width ratio 2 and height ratio 0.5 at match 0.5
    // give exponents 1 and -1, so the scale is 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace vk
