#include "shell/ScreenResolutionAdjuster.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace vk {

VK_TYPE_NO_FIELDS(ScreenResolutionAdjuster, Component);

namespace {
constexpr int kMaxSide = 1280;
}

ScreenResolutionAdjuster::Resolution ScreenResolutionAdjuster::Capped(int width, int height) {
    const int longer = std::max(width, height);
    if (longer <= kMaxSide) return {width, height};
    // The factor comes from the longer side, so a portrait screen is capped as a landscape one is (never
    // scaled up past the screen).
    const double factor = static_cast<double>(kMaxSide) / longer;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return {static_cast<int>(std::nearbyint(factor * width)),
            static_cast<int>(std::nearbyint(factor * height))};
}

void ScreenResolutionAdjuster::Start() {
    Log::Info("Screen Resolution Adjuster");
    const int width = Screen::width(), height = Screen::height();
    const Resolution capped = Capped(width, height);
    if (capped == Resolution{width, height}) return;
    Screen::SetResolution(capped.width, capped.height, true, 60);
}

}  // namespace vk
