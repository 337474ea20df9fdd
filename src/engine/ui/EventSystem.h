#pragma once
// Routes the pointer to the UI and then to the world, once per frame in the input phase (after the input
// system). The primary pointer (the mouse, or the first touch through it) and the mouse's other buttons go to
// the topmost element under the pointer that is a raycast target (canvas sort order, then hierarchy order,
// later siblings on top); when no element is there, to the nearest 2D collider on the ray the world raycaster
// gives for the pointer. A handler on the hit object or its nearest parent that has one receives each event.
//
// Press and release on the same handler make a click. Moving further than the drag threshold while pressed
// begins a drag on the nearest drag handler; a drag taken by another object than the press cancels the click.

#include <functional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

namespace vk {

class GameObject;

struct UIRaycastResult {
    GameObject* gameObject = nullptr;
    bool isUI = false;
};

class EventSystem {
public:
    // The camera's ray through a screen point; unset, the pointer reaches UI only.
    using WorldRaycaster = std::function<Ray(Vector2 screen)>;
    static void SetWorldRaycaster(WorldRaycaster raycaster);

    // Pixels the pointer must move while pressed before a drag begins.
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // Whether the primary pointer was over a UI element at the last event pass.
    static bool IsPointerOverGameObject();

    // The selected object (an input field being edited); selecting another deselects the old one.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);

    // The topmost hit at a screen point: a UI element, else a world collider's object.
    static UIRaycastResult Raycast(Vector2 screen);
    // All UI elements hit at a screen point, topmost first.
    static std::vector<GameObject*> RaycastAllUI(Vector2 screen);

    // One event pass, reading the frame's input.
    static void Process();

    // Sends an event to the nearest handler of type H on `go` or its parents; returns the object handled.
    template <typename H, typename F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& call);
    template <typename H>
    static GameObject* GetEventHandler(GameObject* go);
    // Sends an event to every enabled handler of type H on `go` itself; false when there is none.
    template <typename H, typename F>
    static bool Execute(GameObject& go, F&& call);
};

}  // namespace vk

#include "engine/ui/EventSystem.inl"
