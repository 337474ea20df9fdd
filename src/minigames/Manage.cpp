/*
 * Slides the character cell by cell. A key press raises one of four direction flags, and once the
 * step time has passed Update probes the next cell, then either moves one unit or drops the flag.
 * KnifeHitTest reads the same flags, so a character at rest is not hit by a knife. The camera is
 * handled first, from the position the last frame left.
 */
#include "minigames/Manage.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(Manage, Component, gameBoard, Level, myCamera, charactor, hitSlowSharp);

namespace {

// The distance must lie strictly between low and high; step is how far the camera then goes left.
struct CameraBand {
    float low, high, step;
};
// The distances from the board at which the camera jumps left, and by how much, in the order they come.
constexpr CameraBand Bands[9] = {{34.5f, 35.5f, 10.5f},   {22.5f, 23.5f, 10.5f},   {10.5f, 11.5f, 10.5f},
                                 {-1.5f, -0.5f, 11.5f},   {-13.5f, -12.5f, 12.5f}, {-25.5f, -24.5f, 12.5f},
                                 {-37.5f, -36.5f, 12.5f}, {-51.5f, -50.5f, 12.5f}, {-61.5f, -60.5f, 10.5f}};
// A step has no next until a new key: the slide's clock is set far away.
constexpr double Stopped = 842600;
constexpr double StepTime = 0.02;

}  // namespace

void Manage::CameraSteps() {
    GameObject* me = charactor.Get();
    GameObject* board = gameBoard.Get();
    GameObject* cam = myCamera.Get();
    if (!me || !board || !cam) return;
    const float dx = me->transform().position().x - board->transform().position().x;
    for (int i = 0; i < 9; ++i) {
        if (!canMoveCamera[i] || dx <= Bands[i].low || dx >= Bands[i].high) continue;
        cam->transform().Translate({-Bands[i].step, 0, 0});
        // Each band fires once and arms the next, so they can only come in order. At a distance of
        // 35 band 0 shifts the camera by 10.5 and arms band 1, which waits for a value between
        // 22.5 and 23.5.
        canMoveCamera[i] = false;
        if (i + 1 < 9) canMoveCamera[i + 1] = true;
        return;
    }
}

void Manage::Update() {
    CameraSteps();
    const double now = Time::GameTime();
    // Keys are ignored during a slide, so the direction cannot change before something stops it.
    if (!isMoving) {
        bool* pressed = Input::GetKeyDown(KeyCode::LeftArrow)    ? &goLeft
                        : Input::GetKeyDown(KeyCode::RightArrow) ? &goRight
                        : Input::GetKeyDown(KeyCode::DownArrow)  ? &goDown
                        : Input::GetKeyDown(KeyCode::UpArrow)    ? &goUp
                                                                 : nullptr;
        if (pressed) {
            *pressed = true;
            start = now;
        }
    }
    GameObject* me = charactor.Get();
    struct Way {
        bool* flag;
        float dx, dy;
    };
    const Way ways[] = {{&goLeft, -1, 0}, {&goRight, 1, 0}, {&goUp, 0, 1}, {&goDown, 0, -1}};
    for (const Way& way : ways) {
        if (!*way.flag) continue;
        if (me && now - start > StepTime) {
            const Vector3 at = me->transform().position();
            // The cell ahead is probed before the move, so the character stops beside what it
            // meets and never enters it.
            if (GameObject* hit = MazeHitAt(at.x + way.dx, at.y + way.dy, at.z, 1)) {
                isMoving = false;
                *way.flag = false;
                start = Stopped;
                if (hit->CompareTag("sharp") || hit->CompareTag("hitLoose")) Log::Info("you loose");
                if (hit->CompareTag("Finish")) {
                    Log::Info("Level up");
                    if (way.flag == &goLeft && Level) Level->SetActive(false);
                }
            } else {
                me->transform().Translate({way.dx, way.dy, 0});
                isMoving = true;
                start = now;
            }
        }
        // Only the first raised flag in the order of ways acts in a frame, which keeps a step to
        // one axis.
        break;
    }
    if (BoxCollider* box = GetComponent<BoxCollider>(); box && box->isTrigger())
        for (BoxCollider* other : _contacts.Entered(*box)) OnTriggerEnter(other->gameObject());
}

void Manage::OnTriggerEnter(GameObject& other) {
    if (other.CompareTag("hitLoose")) Log::Info("you loose");
}

}  // namespace vk

namespace vk {

void Manage::KnifeHitTest(Vector3 knife) const {
    auto isCharactor = [&](float dx, float dy) {
        GameObject* hit = MazeHitAt(knife.x + dx, knife.y + dy, knife.z, 1);
        return hit && hit->name() == "Charactor";
    };
    // The cell probed is the one the character would come from: sliding left towards a knife at x
    // 4, it is looked for at x 5.
    if ((goLeft && isCharactor(1, 0)) || (goRight && isCharactor(-1, 0)) || (goDown && isCharactor(0, 1)) ||
        (goUp && isCharactor(0, -1)))
        Log::Info("you loose");
}

}  // namespace vk
