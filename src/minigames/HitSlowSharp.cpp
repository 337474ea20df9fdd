/*
 * Turns a trigger contact into a timed jab. The contact probes the four neighbouring cells, raises
 * the flag of the side where the character stands and starts the clock; Update moves the knife out
 * and back by that clock, and while the knife is active passes its position to Manage for the hit
 * test.
 */
#include "minigames/HitSlowSharp.h"

#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "minigames/Manage.h"

namespace vk {

VK_TYPE(HitSlowSharp, Component, manage, slowKnife, slowSharp);

namespace {

constexpr double JabAt = 0.7;
constexpr double BackAt = 1.1;

}  // namespace

void HitSlowSharp::Start() {
    if (slowKnife) slowKnife->SetActive(false);
}

void HitSlowSharp::OnTriggerEnter() {
    GameObject* sharp = slowSharp.Get();
    if (!sharp) return;
    const Vector3 at = sharp->transform().position();
    struct Side {
        bool* flag;
        float dx, dy;
    };
    for (const Side& side : {Side{&right, 1, 0}, Side{&left, -1, 0}, Side{&up, 0, 1}, Side{&down, 0, -1}}) {
        GameObject* hit = MazeHitAt(at.x + side.dx, at.y + side.dy, at.z, 2);
        // Update holds open true from the first frame of a jab until the knife is back, so a
        // contact in between cannot restart the clock.
        if (hit && hit->name() == "Charactor" && !open) {
            *side.flag = true;
            start = Time::GameTime();
        }
    }
}

void HitSlowSharp::Update() {
    if (BoxCollider* box = GetComponent<BoxCollider>(); box && box->isTrigger())
        if (!_contacts.Entered(*box).empty()) OnTriggerEnter();
    GameObject* knife = slowKnife.Get();
    if (!knife) return;
    const double now = Time::GameTime();
    struct Side {
        bool* flag;
        bool* out;
        float dx, dy;
    };
    for (const Side& side : {Side{&right, &knife_right, 1, 0}, Side{&left, &knife_left, -1, 0},
                             Side{&up, &knife_up, 0, 1}, Side{&down, &knife_down, 0, -1}}) {
        if (!*side.flag) continue;
        open = true;
        // With start at 10.0 the knife goes out just after 10.7 and returns after 11.1. The out
        // flag limits each shift to one frame, so the two cancel; after a long frame both run at
        // once.
        if (now - start > JabAt && !*side.out) {
            knife->transform().Translate({side.dx, side.dy, 0});
            knife->SetActive(true);
            *side.out = true;
        }
        if (now - start > BackAt && *side.out) {
            knife->transform().Translate({-side.dx, -side.dy, 0});
            knife->SetActive(false);
            *side.flag = open = *side.out = false;
        }
    }
    if (knife->activeSelf())
        if (Manage* m = manage.Get()) m->KnifeHitTest(knife->transform().position());
}

}  // namespace vk
