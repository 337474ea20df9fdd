/*
 * Turns objects and world points into screen positions and injects pointer events there. A caller
 * first asks ScreenPointOf for a position, which may be none, and then passes it to MoveTo, Press
 * and Release. Nothing is remembered between calls, so a drag is a Press, some MoveTo calls and a
 * Release made by the caller.
 */
#include "shell/BotPointer.h"

#include "engine/input/InputInjector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vk {

std::optional<Vector2> BotPointer::ScreenPointOf(Vector3 world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(world);
    return Vector2{p.x, p.y};
}

bool BotPointer::OnScreen(const GameObject* target) {
    // A null target and one without a screen point both count as off screen; the borders
    // themselves count as inside.
    const std::optional<Vector2> p = target ? ScreenPointOf(*target) : std::nullopt;
    return p && p->x >= 0 && p->y >= 0 && p->x <= static_cast<float>(Screen::width()) &&
           p->y <= static_cast<float>(Screen::height());
}

std::optional<Vector2> BotPointer::ScreenPointOf(const GameObject& target) {
    if (!target.activeInHierarchy()) return std::nullopt;
    if (auto* rect = target.GetComponent<RectTransform>(); rect && target.GetComponentInParent<Canvas>()) {
        // Pending layout is applied first, since the rect could otherwise still hold its place
        // from before a change made this frame.
        Canvas::ForceUpdateCanvases();
        // The rect's centre is returned as it stands, without the camera, unlike the two world
        // cases below.
        return rect->worldRect().center();
    }
    if (auto* collider = target.GetComponent<Collider2D>()) {
        return ScreenPointOf(collider->bounds().center);
    }
    return ScreenPointOf(target.transform().position());
}

void BotPointer::MoveTo(Vector2 screen) {
    InputInjector::Inject(InputEvent::PointerMove(screen));
}

void BotPointer::Press(Vector2 screen) {
    // The move comes before the button event, so the pointer is already at the point when the
    // button changes.
    InputInjector::Inject(InputEvent::PointerMove(screen));
    InputInjector::Inject(InputEvent::Button(0, true, screen));
}

void BotPointer::Release(Vector2 screen) {
    InputInjector::Inject(InputEvent::PointerMove(screen));
    InputInjector::Inject(InputEvent::Button(0, false, screen));
}

}  // namespace vk
