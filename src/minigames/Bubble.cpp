/*
 * Opens and closes a bubble in a repeating cycle, moving its parts through Spring.
 */
#include "minigames/Bubble.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(Bubble, Component, up, down, right, left, ul, ur, dl, dr);

void Bubble::Spring(float outwards) {
    struct Part {
        const Ref<GameObject>* part;
        float dx, dy;
    };
    const Part parts[] = {{&up, 0, 1}, {&down, 0, -1}, {&right, 1, 0}, {&left, -1, 0},
                          {&ur, 1, 1}, {&ul, -1, 1},   {&dr, 1, -1},   {&dl, -1, -1}};
    for (const Part& p : parts) {
        GameObject* go = p.part->Get();
        if (!go) continue;
        // Zero only hides the parts, as Start needs; 1 moves them out and shows them, and -1
        // undoes both.
        if (outwards != 0) go->transform().Translate({p.dx * outwards, p.dy * outwards, 0});
        go->SetActive(outwards > 0);
    }
}

void Bubble::Start() {
    Spring(0);
    start = Time::GameTime();
}

void Bubble::Update() {
    const double now = Time::GameTime();
    if (now - start > 1.3 && !open) {
        Spring(1);
        open = true;
    }
    // Tested after the opening, so a long frame that passes both times still moves the parts out
    // before bringing them back.
    if (now - start > 1.9) {
        Spring(-1);
        open = false;
        start = now;
    }
}

}  // namespace vk
