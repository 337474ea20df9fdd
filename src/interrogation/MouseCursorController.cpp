#include "interrogation/MouseCursorController.h"

#include <algorithm>

#include "contracts/IPauseMenu.h"
#include "engine/input/Input.h"

namespace vk {

VK_TYPE(MouseCursorController, Component, _handCursorTexture);

namespace {
constexpr float kMovedThreshold = 9.9999994e-11f;
}

void MouseCursorController::AddHover(const void* owner, Hover hover) {
    UpdateFuction.emplace_back(owner, std::move(hover));
}

void MouseCursorController::RemoveHover(const void* owner) {
    auto it = std::find_if(UpdateFuction.begin(), UpdateFuction.end(),
                           [&](const auto& h) { return h.first == owner; });
    if (it != UpdateFuction.end()) UpdateFuction.erase(it);
}

void MouseCursorController::LateUpdate() {
    if (IPauseMenu::IsPaused()) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector3 moved = mouse - _prevMousePosition;
    if (moved.x * moved.x + moved.y * moved.y < kMovedThreshold) return;
    CursorChangedToHand = false;
    const auto chain = UpdateFuction;  // a callback may leave the chain while it runs
    for (const auto& [owner, hover] : chain)
        if (hover) hover();
    ShowHandCursor(CursorChangedToHand, _handCursorTexture);
    _prevMousePosition = mouse;
}

void MouseCursorController::ShowHandCursor(bool hand, const std::string& texture) {
    if (!hand) {
        Input::ResetCursor();
        return;
    }
    CursorImage image;
    image.name = texture;
    Input::SetCursor(image, {});
}

void MouseCursorController::OnDisable() {
    UpdateFuction.clear();
    CursorChangedToHand = false;
}

}  // namespace vk
