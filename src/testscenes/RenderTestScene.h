#pragma once
// A small desk scene built in code from the test atlas ("sprites/test"): a desk, a paper cut by a mask, a
// stamp on the paper, a 9-slice panel with a caption, and an English and a Persian line (with digits) over
// the bare background. Used by the program's --test-scene and by the window test, which reads pixels at the
// points below.

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace vk {

class Camera;

struct RenderTestScene {
    Camera* camera = nullptr;
    Vector3 deskPoint;         // shows the desk
    Vector3 paperInsideMask;   // shows the paper
    Vector3 paperOutsideMask;  // the paper is cut away here: the background shows
    Vector3 stampPoint;        // shows the stamp on the paper
    // Boxes of the two texts over the background: ink inside, background all round.
    Bounds englishText;  // "Passport 1234"
    Bounds persianText;  // a Persian sentence with Persian digits
};

// Builds into the active scene.
RenderTestScene BuildRenderTestScene();
// The scene's main camera alone: 10 units high, 16:9, looking at the origin.
Camera* CreateRenderTestCamera();

}  // namespace vk
