#pragma once
// Box triggers for the slide-maze level: which other boxes a trigger box began to touch since the last frame.
// The maze's pieces stand on a grid of whole units, so overlapping world boxes are enough.

#include <set>
#include <vector>

#include "engine/object/Ref.h"

namespace vk {

class BoxCollider;
class GameObject;

class TriggerContacts3D {
public:
    // The other objects' boxes touching `trigger` now that did not touch it in the previous call.
    std::vector<BoxCollider*> Entered(const BoxCollider& trigger);

private:
    std::set<const BoxCollider*> _touching;
};

// The object a ray along +z meets when it starts `lift` units in front of the point (none: null).
GameObject* MazeHitAt(float x, float y, float z, float lift);

}  // namespace vk
