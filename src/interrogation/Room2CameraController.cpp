/*
 * Tweens the camera's position and orthographic size, and reports the current view to
 * Room2Manager. The moves to the desk, the room and the board set that view before anything
 * travels, while focusing leaves it unchanged. Focus stores its duration for UnFocusOnClipboard to
 * reuse, and both send the size through ZoomCamera. A finish action runs when the position tween
 * completes, not when the zoom does.
 */
#include "interrogation/Room2CameraController.h"

#include "core/SoundObject.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/Room2UIController.h"

namespace vk {

VK_ENUM(Room2StateType, UpSide, DownSidwe, Board);
VK_ENUM(FocusOnObject, Clipboard, PictureOnBoardGroup, PictureOnBoard);
VK_TYPE(Room2CameraController, Component, _downCameraTime, _focusOnClipboardPoint,
        _focusOnClipboardCameraTime, _focusOnClipboardOrthographicSize, _board, _focusOnBoardPoint,
        _focusOnBoardCameraTime, _focusOnBoardOrthographicSize, _focusOnBoardPictureCameraTime,
        _keptOnScreen);

namespace {
constexpr float kDeskY = -10;
constexpr float kRoomY = 0;
constexpr float kDeskSize = 5;

void Run(const Room2CameraController::Action& action) {
    // Calling an empty std::function throws, and callers may leave the finish action out.
    if (action) action();
}
}  // namespace

void Room2CameraController::OnEnable() {
    _camera = GetComponent<Camera>();
}

Camera* Room2CameraController::Cam() {
    // Looks the camera up again if the cached reference is empty, for instance when a call arrives
    // before OnEnable.
    if (!_camera) _camera = GetComponent<Camera>();
    return _camera.Get();
}

namespace {
void SetRoomView(Room2StateType view) {
    // Without a room manager the view is not recorded, but the camera move still goes ahead.
    if (auto* room = Room2Manager::GetInstance()) room->Room2State = view;
}
}  // namespace

void Room2CameraController::MoveOnDesk(Action finishAction) {
    // Set ahead of the tween, so Room2DeskDragManger already accepts a pick-up while the camera is
    // on its way down.
    SetRoomView(Room2StateType::DownSidwe);
    Tweens::MoveY(transform(), kDeskY, _downCameraTime).SetEase(Ease::OutCubic).OnComplete([finishAction] {
        Run(finishAction);
    });
}

void Room2CameraController::MoveOnRoom(Action finishAction) {
    SetRoomView(Room2StateType::UpSide);
    Tweens::MoveY(transform(), kRoomY, _downCameraTime).SetEase(Ease::OutCubic).OnComplete([finishAction] {
        Run(finishAction);
    });
}

void Room2CameraController::MoveOnBoard(SoundObject* boardSound) {
    if (_board) {
        Vector3 at = transform().position();
        // Takes x and y from the board but keeps the camera's own z, so its distance to the scene
        // does not change.
        transform().SetPosition({_board->position().x, _board->position().y, at.z});
    }
    SetRoomView(Room2StateType::Board);
    // The callback runs after this method has returned, so it holds a Ref and tests it before
    // playing.
    Ref<SoundObject> sound = boardSound;
    if (auto* ui = Room2UIController::GetInstance())
        ui->FadeBlackScreen(Room2UIController::FadeType::FadeOut, [sound] {
            if (sound) sound->Play();
        });
}

void Room2CameraController::FocusOn(FocusOnObject focusOnObject, Action finishAction) {
    switch (focusOnObject) {
        case FocusOnObject::Clipboard:
            // With no focus point set there is no move, and finishAction is not run.
            if (_focusOnClipboardPoint)
                Focus(_focusOnClipboardPoint->position(), _focusOnClipboardCameraTime,
                      _focusOnClipboardOrthographicSize, std::move(finishAction));
            return;
        case FocusOnObject::PictureOnBoardGroup:
            if (_focusOnBoardPoint)
                Focus(_focusOnBoardPoint->position(), _focusOnBoardCameraTime, _focusOnBoardOrthographicSize,
                      std::move(finishAction));
            return;
        case FocusOnObject::PictureOnBoard:
            // A single picture has no stored point; the caller passes one to FocusOnBoardPicture.
            Log::Error("USe FocusOnBoardPicture function instead, becuase _focusOnPoint is not specified");
            return;
    }
}

void Room2CameraController::FocusOnBoardPicture(Vector3 point, Action finishAction) {
    Focus(point, _focusOnBoardPictureCameraTime, _focusOnBoardOrthographicSize, std::move(finishAction));
}

void Room2CameraController::Focus(Vector3 point, float time, float size, Action finishAction) {
    _focusOnPosition = point;
    _focusCameraTime = time;
    _focusOrthographicSize = size;
    Vector3 at = transform().position();
    Tweens::Move(transform(), {point.x, point.y, at.z}, time)
        .SetEase(Ease::OutCubic)
        .OnComplete([finishAction] { Run(finishAction); });
    // The zoom starts from the present size, so a focus begun during another zoom does not jump.
    // It lasts as long as the move but runs linearly beside the eased position.
    if (Camera* cam = Cam())
        Tweens::Value<float>(*this, cam->orthographicSize(), size, time, [this](float s) {
            ZoomCamera(s);
        }).SetEase(Ease::Linear);
}

void Room2CameraController::UnFocusOnClipboard(Action finishAction) {
    Vector3 at = transform().position();
    // Returns to the height MoveOnDesk uses, so a following MoveOnRoom starts from the plain desk
    // view.
    Tweens::Move(transform(), {0, kDeskY, at.z}, _focusCameraTime)
        .SetEase(Ease::OutCubic)
        .OnComplete([finishAction] { Run(finishAction); });
    if (Camera* cam = Cam())
        Tweens::Value<float>(*this, cam->orthographicSize(), kDeskSize, _focusCameraTime, [this](float s) {
            ZoomCamera(s);
        }).SetEase(Ease::Linear);
}

void Room2CameraController::ZoomCamera(float size) {
    if (Camera* cam = Cam()) cam->SetOrthographicSize(size);
    // A smaller orthographic size magnifies the view, so these objects shrink by the same factor:
    // at size 3.78 the scale is 0.756, and at the desk size of 5 it is 1.
    for (const Ref<Transform>& shown : _keptOnScreen)
        if (shown) shown->SetLocalScale(Vector3{1, 1, 1} * (size / kDeskSize));
}

}  // namespace vk
