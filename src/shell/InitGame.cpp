/*
 * Sets the target frame rate, then measures the view by turning two opposite screen corners into
 * world points. The frame rate comes first, so it holds even without a camera.
 */
#include "shell/InitGame.h"

#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace vk {

VK_TYPE(InitGame, Component, _mainCamera, _rightBorder);

void InitGame::OnEnable() {
    QualitySettings::SetTargetFrameRate(60);
    Camera* camera = _mainCamera ? _mainCamera.Get() : Camera::main();
    // Without a camera the border is not moved, and W() and H() keep their values, zero at first.
    if (!camera) {
        Log::Error("[InitGame] no main camera to measure the screen");
        return;
    }
    // Both corners use the same depth, since a perspective view widens with distance.
    const Vector3 bottomLeft = camera->ScreenToWorldPoint({0, 0, 10});
    const Vector3 topRight = camera->ScreenToWorldPoint(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 10});
    _w = topRight.x - bottomLeft.x;
    _h = topRight.y - bottomLeft.y;
    if (GameObject* border = _rightBorder.Get())
        border->transform().SetPosition({_w - 0.3f, _h * 0.5f, 4.77f});
}

}  // namespace vk
