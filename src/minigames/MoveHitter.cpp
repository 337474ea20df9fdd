/*
 * Steps its object left on a timer once a key starts it, then checks for newly entered contacts in
 * the same update.
 */
#include "minigames/MoveHitter.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(MoveHitter, Component, speed);

void MoveHitter::Update() {
    if (Input::anyKeyDown()) go = true;
    const double now = Time::GameTime();
    // At most one step is made per frame, and a late one is not caught up.
    if (go && now - start >= speed) {
        start = now;
        transform().Translate({-1, 0, 0});
        ++counter;
        if (counter == 67) {
            transform().Translate({-5, 0, 0});
            counter = 68;
            Log::Info("1515");
        }
        // This jump comes first. Setting 46 counts it as a step, so the jump at 67 follows 21
        // steps later.
        if (counter == 45) {
            transform().Translate({-5, 0, 0});
            counter = 46;
        }
    }
    if (BoxCollider* box = GetComponent<BoxCollider>(); box && box->isTrigger())
        for (BoxCollider* other : _contacts.Entered(*box))
            if (other->gameObject().name() == "Charactor") Log::Info("you loose");
}

}  // namespace vk
