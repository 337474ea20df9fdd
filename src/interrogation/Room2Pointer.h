#pragma once
// What the room's clickable parts share: the object whose 2D collider lies under the pointer at the moment
// the primary button goes down, and the top of a picture's renderers.

#include "engine/object/GameObject.h"

namespace vk {

class Camera;
class Renderer;

struct Room2Pointer {
    // The object under the pointer in this frame's press, or null (no press, nothing hit, no camera).
    static GameObject* PressedObject(Camera* camera = nullptr);
    // The object under the pointer now, pressed or not.
    static GameObject* ObjectUnderPointer(Camera* camera = nullptr);
    // The highest top edge over the renderers of `image` and its children, minus the image's own y.
    static float GetTopAndPivotDifferent(const GameObject& image);
    // Every sprite of `root` drawn only inside the mask it lies under.
    static void ShowOnlyInsideMask(GameObject& root);
    // A picture placed on a frame is drawn over it as one unit, whatever the orders of its own parts.
    static void DrawOverFrame(GameObject& picture, const Renderer* frame);
};

}  // namespace vk
