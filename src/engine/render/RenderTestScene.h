#pragma once
// A small desk scene built in code from the test atlas ("sprites/test"): a desk, a paper cut by a mask, a
// stamp on the paper, a 9-slice panel with a caption. Used by the program's --test-scene and by the window
// test, which reads pixels at the points below.

#include "engine/math/Vector.h"

namespace vk {

class Camera;

struct RenderTestScene {
    Camera* camera = nullptr;
    Vector3 deskPoint;         // shows the desk
    Vector3 paperInsideMask;   // shows the paper
    Vector3 paperOutsideMask;  // the paper is cut away here: the background shows
    Vector3 stampPoint;        // shows the stamp on the paper
};

// Builds into the active scene.
RenderTestScene BuildRenderTestScene();

}  // namespace vk
