#pragma once
// The slide-maze character: an arrow key sends it sliding one unit per step until something stops it; a trap
// stops it for good ("you loose"), the exit moves the level on ("Level up"). The camera jumps left in fixed
// steps as the character passes set distances from the board.

#include <array>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "minigames/TriggerContacts3D.h"

namespace vk {

class Manage : public Component {
    VK_REFLECTABLE;

public:
    Manage() = default;
    Manage(const Manage&) = default;

    bool goLeft = false;
    bool goRight = false;
    bool goDown = false;
    bool goUp = false;
    bool IsMoving() const { return isMoving; }
    // A knife at that point meets the character moving into it: "you loose".
    void KnifeHitTest(Vector3 knife) const;

protected:
    void Update() override;

private:
    void CameraSteps();
    void OnTriggerEnter(GameObject& other);

    Ref<GameObject> gameBoard;
    Ref<GameObject> Level;
    Ref<GameObject> myCamera;
    Ref<GameObject> charactor;
    Ref<GameObject> hitSlowSharp;

    double start = 0;
    std::array<bool, 9> canMoveCamera{true, false, false, false, false, false, false, false, false};
    bool isMoving = false;
    TriggerContacts3D _contacts;
};

}  // namespace vk
