/*
 * Keeps the drawing area's size, its dpi and the last resolution asked for in one per-run state
 * shared by the static accessors. A requested resolution is only stored for RequestedResolution;
 * width and height stay as they are.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/PerRunState.h"

namespace vk {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    std::optional<Screen::ResolutionRequest> request;
};

State& GetState() {
    return PerRunState<State>();
}

}  // namespace

int Screen::width() {
    return GetState().width;
}
int Screen::height() {
    return GetState().height;
}
float Screen::dpi() {
    return GetState().dpi;
}

void Screen::SetSize(int w, int h, float dpi) {
    auto& s = GetState();
    // At least one pixel each way, so aspect() does not divide by zero for a window of no height.
    s.width = std::max(1, w);
    s.height = std::max(1, h);
    s.dpi = dpi > 0 ? dpi : 96;
}

void Screen::SetResolution(int w, int h, bool fullScreen, int refreshRate) {
    GetState().request = ResolutionRequest{w, h, fullScreen, refreshRate};
}

std::optional<Screen::ResolutionRequest> Screen::RequestedResolution() {
    return GetState().request;
}

}  // namespace vk
