#include "engine/render/UIRenderBridge.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/UIOverlayBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace vk {

void UIRenderBridge::Attach() {
    Canvas::SetScreenSizeSource([] {
        return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    });
    EventSystem::SetWorldRaycaster([](Vector2 screen) {
        if (Camera* cam = Camera::main()) return cam->ScreenPointToRay(screen);
        // No camera shows the world: a ray along the colliders' plane meets none of them.
        return Ray({0, 0, 0}, {1, 0, 0});
    });
}

void UIRenderBridge::AppendOverlay(DrawList& out) {
    UIOverlayBuilder::Append(Canvas::BuildFrameDrawList(), Screen::width(), Screen::height(), out);
}

}  // namespace vk
