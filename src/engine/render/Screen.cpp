#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/PerRunState.h"

namespace vk {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    float dpi = 96;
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
    s.width = std::max(1, w);
    s.height = std::max(1, h);
    s.dpi = dpi > 0 ? dpi : 96;
}

}  // namespace vk
