#pragma once
// The room's one camera and its three places: the room view looking at the accused (y 0), the desk view
// (y -10) and the board. It zooms onto the clipboard and the board, and keeps the class-wide camera state
// that every clickable part of the room tests before it reacts; the state changes when a move starts.

#include <functional>
#include <vector>

#include "core/BaseSingleton.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "interrogation/Room2StateType.h"

namespace vk {

class Camera;
class SoundObject;

enum class FocusOnObject : int { Clipboard = 0, PictureOnBoardGroup = 1, PictureOnBoard = 2 };

class Room2CameraController : public BaseSingleton<Room2CameraController> {
    VK_REFLECTABLE;

public:
    using Action = std::function<void()>;

    Room2CameraController() = default;
    Room2CameraController(const Room2CameraController&) = default;

    void MoveOnDesk(Action finishAction);
    void MoveOnRoom(Action finishAction);
    // Places the camera at the board at once, then the black screen fades away with the board sound.
    void MoveOnBoard(SoundObject* boardSound);
    void FocusOn(FocusOnObject focusOnObject, Action finishAction = {});
    void FocusOnBoardPicture(Vector3 point, Action finishAction = {});
    // Back to the desk view (x 0, y -10, size 5) in the last focus's time.
    void UnFocusOnClipboard(Action finishAction = {});
    void ZoomCamera(float size);

    float _downCameraTime = 0.6f;
    Ref<Transform> _focusOnClipboardPoint;
    float _focusOnClipboardCameraTime = 0.5f;
    float _focusOnClipboardOrthographicSize = 3.78f;
    Ref<Transform> _board;
    Ref<Transform> _focusOnBoardPoint;
    float _focusOnBoardCameraTime = 0.8f;
    float _focusOnBoardOrthographicSize = 2.32f;
    float _focusOnBoardPictureCameraTime = 0.5f;
    // Children of the camera that keep their size on screen through the zooms (scaled by size / 5).
    std::vector<Ref<Transform>> _keptOnScreen;

protected:
    void OnEnable() override;

private:
    void Focus(Vector3 point, float time, float size, Action finishAction);
    Camera* Cam();

    RunTime<Ref<Camera>> _camera;
    RunTime<float> _focusCameraTime;
    RunTime<float, 5> _focusOrthographicSize;
    RunTime<Vector3> _focusOnPosition;
};

}  // namespace vk
