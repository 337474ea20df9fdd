/*
 * Both sides are cast before dividing, so 1920 by 1080 gives about 1.78 rather than 1.
 */
#include "core/ScreenUtility.h"

#include "engine/render/Screen.h"

namespace vk {

float ScreenUtility::ComputeScreenRatio() {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

}  // namespace vk
