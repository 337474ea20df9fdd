/*
 * Flies a knife on two clocks, start2 for launches and start for steps, and passes its position to
 * Manage on each frame that ends with it still in flight.
 */
#include "minigames/KnifeThrow.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "minigames/Manage.h"
#include "minigames/TriggerContacts3D.h"

namespace vk {

VK_TYPE(KnifeThrow, Component, manage, knifeT, right, left, up, down);

void KnifeThrow::Update() {
    GameObject* knife = knifeT.Get();
    const bool any = right || left || up || down;
    if (!knife || !any) return;
    // With several directions set, right wins, then left, then up.
    const float dx = right ? 1.f : left ? -1.f : 0.f;
    const float dy = right || left ? 0.f : up ? 1.f : -1.f;
    const double now = Time::GameTime();
    if (now - start2 >= 2) {
        start2 = now;
        allowed = true;
        knife->SetActive(true);
    }
    if (allowed && now - start >= 0.05) {
        knife->transform().Translate({dx, dy, 0});
        const Vector3 at = knife->transform().position();
        // Probed after the step, at the knife's new place; an object tagged gun does not stop it,
        // so it can pass one.
        if (GameObject* hit = MazeHitAt(at.x, at.y, at.z, 1); hit && !hit->CompareTag("gun")) {
            allowed = false;
            if (hit->name() != "Charactor") {
                knife->transform().SetPosition(transform().position());
                knife->SetActive(false);
            }
        }
        start = now;
    }
    if (allowed)
        if (Manage* m = manage.Get()) m->KnifeHitTest(knife->transform().position());
}

}  // namespace vk
