#pragma once
// The wall board reached after the interrogation: per project a group of picture slots on which the player
// pins the running project's accused, the next-accused picture in the screen's corner and the newspaper.
// The camera can be dragged over the board and scrolls at the screen's edges. It also reads and writes the
// day record: read when the room opens (pins, project, accused, newspaper), written with the day marked
// complete when the player presses Finish.

#include <optional>
#include <vector>

#include "core/DatabaseSystem.h"
#include "core/Variables.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "interrogation/Room2SaveData.h"

namespace vk {

class AccusedDocData;
class AllInterrogationProjectData;
class Camera;
class InterrogationProjectData;
class Newspaper;
class NextAccusedPicture;
class PictureOnBoard;
class SceneLoader;
class SoundObject;

class BoardController : public Component {
    VK_REFLECTABLE;

public:
    struct PictureOnBoardGroup {
        std::vector<Ref<PictureOnBoard>> PictureOnBoardList;
    };
    static constexpr const char* Room2Key = Room2SaveData::Room2Key;

    BoardController() = default;
    BoardController(const BoardController&) = default;

    void LoadData();
    void SetBoardData(const Room2SaveData& data);
    Room2SaveData GetRoom2dData() const;
    void SaveData();
    void SaveDataDayPart2();

    void Init(AccusedDocData* accusedDocData, SoundObject* boardSound);
    void InitNextAccusedPicture();
    void MoveCameraOnPicture(Vector3 position);
    void DeactiveBoardContent();
    bool DraggingIsAllowed() const { return _draggingCameraIsAllowed; }

    std::vector<PictureOnBoardGroup> _pictureOnBoardGroupLists;
    std::vector<Ref<NextAccusedPicture>> _nextAccusedPictureList;
    Ref<Transform> _choosablePictureParentLayer;
    Ref<Newspaper> _newspaper;
    Ref<SceneLoader> _sceneLoader;
    Ref<DatabaseSystem> _databaseSystem;
    Ref<AllInterrogationProjectData> _allInterrogationProjectData;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _currentStoryLineIdx;
    Ref<IntVariable> _currentProjectIndex;
    Ref<IntVariable> _currentAccusedPersonIndex;
    float _dragRotaterSpeedX = 0.02f;
    float _dragRotaterSpeedY = 0.02f;
    float _cornerRotaterSpeedX = 0.2f;
    float _cornerRotaterSpeedY = 0.2f;
    float _cornerThresholdPixel = 15;
    float _moveOnPictureAnimTime = 0.7f;
    float moveOnPictureLerpFactor = 0.06f;
    Ref<Transform> _leftBoardViewPoint;
    Ref<Transform> _rightBoardViewPoint;
    Ref<Transform> _topBoardViewPoint;
    Ref<Transform> _downBoardViewPoint;
    Ref<GameObject> _boardContent;
    Ref<SoundObject> _chooseSound;
    bool _testMode = false;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    int DayIndex() const { return _dayNumber ? _dayNumber->Value : 0; }
    int StoryLine() const { return _currentStoryLineIdx ? _currentStoryLineIdx->Value : 0; }
    std::optional<Room2SaveData> ReadRecord(int dayIndex) const;
    // After the last project the room plays the last one again; an accused index outside the project's
    // list opens its first accused.
    void KeepIndicesInRange();
    void MoveCamera();

    RunTime<Ref<Camera>> _camera;
    RunTime<bool, true> cameraIsAtFirstposition;
    RunTime<bool> _draggingCameraIsAllowed;
    RunTime<float> _moveOnPictureCurTime;
    RunTime<Vector3, 1000, 1000, 1000> _moveOnPicturePosition;
    RunTime<Ref<InterrogationProjectData>> _interrogationProjectData;
    RunTime<Ref<AccusedDocData>> _accusedDocData;
    RunTime<Ref<SoundObject>> _boardSound;
    RunTime<float, 0.02f> _rotaterSpeedX;
    RunTime<float, 0.02f> _rotaterSpeedY;
    RunTime<bool> _dragging;
    RunTime<int> _timer;
    RunTime<float> _oldX;
    RunTime<float> _oldY;
    RunTime<float> _speedX;
    RunTime<float> _speedY;
    RunTime<float> _smothX;
    RunTime<float> _smothY;
};

}  // namespace vk
