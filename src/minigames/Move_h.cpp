/*
 * Turns arrow presses into grid steps, then logs a loss or a win by the tag of what its trigger
 * collider has entered.
 */
#include "minigames/Move_h.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(Move_h, Component);

void Move_h::Update() {
    // Read once before the moves, so the limits test where the frame began, not where a step ends:
    // from x = 54 a step right still goes to 56.
    const Vector3 at = transform().position();
    if (Input::GetKeyDown(KeyCode::UpArrow) && at.y < 4) transform().Translate({0, 1, 0});
    if (Input::GetKeyDown(KeyCode::DownArrow) && at.y > -4) transform().Translate({0, -1, 0});
    if (Input::GetKeyDown(KeyCode::RightArrow) && at.x < 55) transform().Translate({2, 0, 0});
    if (Input::GetKeyDown(KeyCode::LeftArrow) && at.x > 17) transform().Translate({-2, 0, 0});
    if (BoxCollider* box = GetComponent<BoxCollider>(); box && box->isTrigger()) {
        for (BoxCollider* other : _contacts.Entered(*box)) {
            if (other->gameObject().CompareTag("hitLoose")) Log::Info("you loose");
            if (other->gameObject().CompareTag("Finish")) Log::Info("you win the game");
        }
    }
}

}  // namespace vk
