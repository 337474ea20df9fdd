/*
 * Picks between the hand and the default cursor after pointer movement, stopping at the first
 * target that claims the pointer.
 */
#include "interrogation/MouseCursorController.h"

#include <algorithm>

#include "contracts/IPauseMenu.h"
#include "engine/input/Input.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "interrogation/IHandCursorTarget.h"

namespace vk {

VK_TYPE(MouseCursorController, Component, _handCursorTexture);

namespace {
// Compared with a squared distance, so it stands for about 0.00001 of a mouse unit.
constexpr float kMovedThreshold = 9.9999994e-11f;
}

void MouseCursorController::LateUpdate() {
    if (IPauseMenu::IsPaused()) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector3 moved = mouse - _prevMousePosition;
    // Returns without storing the position, so tiny moves add up until they pass the threshold; a
    // target appearing under a resting pointer changes nothing until it moves.
    if (moved.x * moved.x + moved.y * moved.y < kMovedThreshold) return;
    bool hand = false;
    for (const IHandCursorTarget* target : FindObjectsByType<IHandCursorTarget>())
        if (target->PointerIsOverClickable()) {
            hand = true;
            break;
        }
    ShowHandCursor(hand, _handCursorTexture);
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

}  // namespace vk
