/*
 * Carries the picture board from one day to the next and moves the camera over it. LoadData reads
 * the record stored for the current day, puts the pins back and sets the project and accused
 * indices; the save methods write a record under the following day. Init relies on those indices
 * to open the running project's slots and lock the rest, so LoadData has to come before it. In
 * play, the first click focuses the camera on the board, and only when that ends do MoveCamera and
 * the next accused's picture come into use.
 */
#include "interrogation/BoardController.h"

#include <algorithm>

#include "contracts/IPlayerAssetManager.h"
#include "core/SceneLoader.h"
#include "core/SoundObject.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Newspaper.h"
#include "interrogation/Picture.h"
#include "interrogation/Room2CameraController.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/Room2Pointer.h"
#include "interrogation/TimeController.h"

namespace vk {

using PictureOnBoardGroup = BoardController::PictureOnBoardGroup;
VK_TYPE(PictureOnBoardGroup, PictureOnBoardGroup, PictureOnBoardList);
VK_TYPE(BoardController, Component, _pictureOnBoardGroupLists, _nextAccusedPictureList,
        _choosablePictureParentLayer, _newspaper, _sceneLoader, _databaseSystem, _allInterrogationProjectData,
        _dayNumber, _currentStoryLineIdx, _currentProjectIndex, _currentAccusedPersonIndex,
        _dragRotaterSpeedX, _dragRotaterSpeedY, _cornerRotaterSpeedX, _cornerRotaterSpeedY,
        _cornerThresholdPixel, _moveOnPictureAnimTime, moveOnPictureLerpFactor, _leftBoardViewPoint,
        _rightBoardViewPoint, _topBoardViewPoint, _downBoardViewPoint, _boardContent, _chooseSound,
        _testMode);

namespace {
// Marks "no picture to move to". MoveCamera compares the whole vector with it, so it has to stay a
// point where no picture can be.
const Vector3 kNoTarget{1000, 1000, 1000};
// The share of the gap to the wanted speed that is closed on each call of MoveCamera.
constexpr float kSmoothing = 0.1f;
constexpr float kCameraStep = 0.25f;
}  // namespace

// --- The day record ---

std::optional<Room2SaveData> BoardController::ReadRecord(int dayIndex) const {
    if (!_databaseSystem) {
        Log::Error("[Interrogation] the board has no save store");
        return std::nullopt;
    }
    std::string text = _databaseSystem->Read(Room2Key, dayIndex, StoryLine());
    if (text.empty()) {
        // No room was played the day before (a run that starts on this day, or the room switched on later):
        // not a fault. The room opens as on its first day.
        Log::Info("[Interrogation] no room record at day {}; the room opens with its first newspaper",
                  dayIndex);
        return std::nullopt;
    }
    return Room2SaveData::FromJson(text, _databaseSystem->GetDayPath(dayIndex, StoryLine()));
}

// Both index variables are required, and nothing is loaded without them. On a later day without a
// usable record they keep their values, and only the newspaper falls back to the first day.
void BoardController::LoadData() {
    if (!_currentProjectIndex || !_currentAccusedPersonIndex) return;
    std::optional<Room2SaveData> record;
    if (DayIndex() >= 1) record = ReadRecord(DayIndex());
    if (record) {
        SetBoardData(*record);
    } else {
        // Day 0, or a record missing or broken: the first day's newspaper, and on day 0 the first accused.
        if (DayIndex() == 0) _currentProjectIndex->Value = _currentAccusedPersonIndex->Value = 0;
        if (_newspaper) _newspaper->InitFirstDay();
    }
    // Needed on either path, since a record and values carried over can both point past the
    // current data.
    KeepIndicesInRange();
}

// Relies on the caller having checked both index variables. With 3 projects, project 3 becomes 2,
// while an accused index out of range goes back to 0 rather than to the last one. Without any
// project both values stay untouched.
void BoardController::KeepIndicesInRange() {
    const auto* all = _allInterrogationProjectData.Get();
    const int projects = all ? static_cast<int>(all->InterrogationProjectDataList.size()) : 0;
    if (projects == 0) return;
    int& project = _currentProjectIndex->Value;
    if (project < 0 || project >= projects) {
        Log::Warning("[Interrogation] project {} is past the last one; the last project is played again",
                     project);
        project = projects - 1;
    }
    const InterrogationProjectData* data = all->InterrogationProjectDataList[project].Get();
    const int accused = data ? static_cast<int>(data->AccusedDocDataList.size()) : 0;
    int& index = _currentAccusedPersonIndex->Value;
    if (index < 0 || index >= accused) index = 0;
}

void BoardController::SetBoardData(const Room2SaveData& data) {
    const auto* all = _allInterrogationProjectData.Get();
    // Group i belongs to project i and entry j to slot j. Both loops stop at the shorter side, so
    // a record made with more or fewer groups or slots still loads as far as it matches.
    for (std::size_t i = 0; i < data.BoardPictureGroupList.size() && i < _pictureOnBoardGroupLists.size();
         ++i) {
        const auto& saved = data.BoardPictureGroupList[i].List;
        const auto& slots = _pictureOnBoardGroupLists[i].PictureOnBoardList;
        const InterrogationProjectData* project = all && i < all->InterrogationProjectDataList.size()
                                                      ? all->InterrogationProjectDataList[i].Get()
                                                      : nullptr;
        for (std::size_t j = 0; j < saved.size() && j < slots.size(); ++j) {
            // An empty name means that nothing was pinned in this slot.
            if (saved[j].ChoosedName.Empty() || !slots[j]) continue;
            AccusedDocData* pinned = project ? project->FindAccused(saved[j].ChoosedName.Text()) : nullptr;
            if (!pinned) {
                Log::Warning("[Interrogation] the board pin '{}' names no accused of project {}; left empty",
                             saved[j].ChoosedName.Text(), i);
                continue;
            }
            PictureOnBoard& slot = *slots[j];
            // GetRoom2dData reads this name back from the slot, so setting it keeps the pin in the
            // next record too; the image calls below only affect what the slot shows.
            slot.ChoosedAccusedName = saved[j].ChoosedName;
            slot.SetHasFirstImage(true);
            slot.SetFirstImageTemplate(pinned->PictureOnDoc.Get());
            slot.SetFirstImageName(pinned->Name);
        }
    }
    // Remembered before it is overwritten, to tell below whether the record opens a new project.
    const int previousProject = _currentProjectIndex->Value;
    _currentProjectIndex->Value = data.CurrentProjectIndex;
    const InterrogationProjectData* project =
        all && data.CurrentProjectIndex >= 0 &&
                data.CurrentProjectIndex < static_cast<int>(all->InterrogationProjectDataList.size())
            ? all->InterrogationProjectDataList[data.CurrentProjectIndex].Get()
            : nullptr;
    // A name that is not found gives a negative index. Going from project 0 to 1 then starts with
    // accused 0, while staying in the same project keeps the accused index as it was.
    const int next = project ? project->IndexOfAccused(data.NextAccusedPersonName.Text()) : -1;
    if (next >= 0)
        _currentAccusedPersonIndex->Value = next;
    else if (data.CurrentProjectIndex != previousProject)
        _currentAccusedPersonIndex->Value = 0;  // a new project opens with its first accused

    std::vector<std::string> headlines;
    // A record stored under day d was written on day d - 1. On day 3 the main news comes from
    // record 3, written on day 2, and the short headlines from record 2, written on day 1 and so
    // two days old. Saves go to DayIndex() + 1, so the earliest record is that of day 1, which is
    // why this starts with day 2.
    if (DayIndex() >= 2)
        if (auto earlier = ReadRecord(DayIndex() - 1)) headlines = earlier->TwoDayLaterShortHeadLineKeyList;
    if (_newspaper)
        _newspaper->Init(data.NextDayNewspaperTitleKey.Text(), data.NextDayNewspaperDescriptionKeyList,
                         headlines);
}

// Collects the record from the slots as they stand, without changing the board or the index
// variables.
Room2SaveData BoardController::GetRoom2dData() const {
    Room2SaveData data;
    const auto* all = _allInterrogationProjectData.Get();
    data.BoardPictureGroupList.resize(all ? all->InterrogationProjectDataList.size() : 0);
    std::vector<int> slotCounts;
    for (std::size_t k = 0; k < _pictureOnBoardGroupLists.size(); ++k) {
        const auto& slots = _pictureOnBoardGroupLists[k].PictureOnBoardList;
        // Counted before the skip below, so NextProjectIndex gets the slot count of every group,
        // including groups beyond the last project.
        slotCounts.push_back(static_cast<int>(slots.size()));
        if (k >= data.BoardPictureGroupList.size()) continue;
        // A missing slot still adds an empty entry. Dropping it would shift the later pins,
        // because SetBoardData matches entries to slots by position.
        for (const auto& slot : slots)
            data.BoardPictureGroupList[k].List.push_back(
                {slot ? slot->ChoosedAccusedName : NullableText{}, 0});
    }
    const int running = _currentProjectIndex ? _currentProjectIndex->Value : 0;
    // The next accused is the one chosen on the running project's picture; without such a picture
    // the name keeps its default.
    if (running >= 0 && running < static_cast<int>(_nextAccusedPictureList.size()) &&
        _nextAccusedPictureList[running])
        data.NextAccusedPersonName = _nextAccusedPictureList[running]->ChoosedAccusedName;
    data.CurrentProjectIndex = Room2SaveData::NextProjectIndex(running, DayIndex(), slotCounts);
    // The newspaper keys come from the accused handed to Init, so a record taken before Init has
    // none.
    if (_accusedDocData) data.AddNewspaperKeys(*_accusedDocData);
    return data;
}

// Stored under the following day, where LoadData looks for it once that day is current: a save on
// day 2 goes to day 3.
void BoardController::SaveData() {
    if (!_databaseSystem)
        return Log::Error("[Interrogation] the board has no save store; the day is not saved");
    _databaseSystem->Write(Room2Key, GetRoom2dData().ToJson(), DayIndex() + 1, StoryLine());
}

void BoardController::SaveDataDayPart2() {
    if (!_databaseSystem)
        return Log::Error("[Interrogation] the board has no save store; the day is not saved");
    // The record and the day's completion land in one replace of the day file.
    DatabaseSystem::Batch batch(*_databaseSystem, DayIndex() + 1, StoryLine());
    // SaveData writes to the same day and story line as the batch. The two must stay in step, or
    // the record would no longer belong to the replace committed below.
    SaveData();
    _databaseSystem->Write(IPlayerAssetManager::DayPartFinishedKey, JsonConverter::Serialize(2),
                           DayIndex() + 1, StoryLine());
    if (!batch.Commit()) Log::Error("[Interrogation] the day record of day {} was not saved", DayIndex() + 1);
}

// --- The board in play ---

void BoardController::Init(AccusedDocData* accusedDocData, SoundObject* boardSound) {
    _accusedDocData = accusedDocData;
    _boardSound = boardSound;
    const auto* all = _allInterrogationProjectData.Get();
    const int running = _currentProjectIndex ? _currentProjectIndex->Value : 0;
    // An index outside the project list gives an empty reference instead of an out-of-range read.
    _interrogationProjectData =
        all && running >= 0 && running < static_cast<int>(all->InterrogationProjectDataList.size())
            ? all->InterrogationProjectDataList[running]
            : Ref<InterrogationProjectData>();
    for (std::size_t k = 0; k < _pictureOnBoardGroupLists.size(); ++k)
        for (const auto& slot : _pictureOnBoardGroupLists[k].PictureOnBoardList) {
            if (!slot) continue;
            // Only the running project's slots can be worked with; the pins of the other projects
            // stay on view but locked.
            if (static_cast<int>(k) == running)
                slot->Init(_interrogationProjectData.Get(), _choosablePictureParentLayer.Get(), this,
                           _sceneLoader.Get(), boardSound, _chooseSound.Get());
            else
                slot->LockPicture();
        }
    // Hidden for now; InitNextAccusedPicture shows the running project's one after the camera has
    // reached the board.
    for (const auto& next : _nextAccusedPictureList)
        if (next) next->gameObject().SetActive(false);
}

// Called when the camera focus ends. It passes on the project and the board sound stored by Init,
// so Init has to come first.
void BoardController::InitNextAccusedPicture() {
    const int running = _currentProjectIndex ? _currentProjectIndex->Value : 0;
    if (running < 0 || running >= static_cast<int>(_nextAccusedPictureList.size())) return;
    NextAccusedPicture* next = _nextAccusedPictureList[running].Get();
    if (!next) return;
    next->gameObject().SetActive(true);
    next->Init(_interrogationProjectData.Get(), _choosablePictureParentLayer.Get(), this, _sceneLoader.Get(),
               _boardSound.Get(), _chooseSound.Get());
}

void BoardController::OnEnable() {
    _camera = Camera::main();
    cameraIsAtFirstposition = true;
    _draggingCameraIsAllowed = false;
    _moveOnPicturePosition = kNoTarget;
    _timer = 0;
    const Vector3 mouse = Input::mousePosition();
    _oldX = mouse.x;
    _oldY = mouse.y;
    // Starts out as dragging, so a button held when the camera control begins moves the board
    // without first having to hit it. Releasing the button ends this, and later drags need a press
    // on the board.
    _dragging = true;
    const TimeController* clock = TimeController::GetInstance();
    const Room2Manager* manager = Room2Manager::GetInstance();
    const bool timeOver = clock && clock->TimeIsFinished;
    // Test mode puts the camera over the board, keeping its depth, and pauses the clock. It
    // returns before the check below, so the board stays open whatever the time.
    if (_testMode && _camera) {
        const Vector3 at = _camera->transform().position();
        _camera->transform().SetPosition({transform().position().x, transform().position().y, at.z});
        if (auto* c = TimeController::GetInstance()) c->PauseClock();
        return;
    }
    // The board switches itself off when enabled too early: it stays only if the time is over or
    // the manager allows early approval.
    if (!timeOver && !(manager && manager->CanApproveSoon)) gameObject().SetActive(false);
}

// Only stores the target and the start time; MoveCamera does the moving while less than
// _moveOnPictureAnimTime has passed.
void BoardController::MoveCameraOnPicture(Vector3 position) {
    _moveOnPicturePosition = position;
    _moveOnPictureCurTime = static_cast<float>(Time::GameTime());
}

void BoardController::DeactiveBoardContent() {
    if (_boardContent) _boardContent->SetActive(false);
}

void BoardController::LateUpdate() {
    if (cameraIsAtFirstposition && Input::GetMouseButtonDown(0)) {
        // Cleared at once, so further clicks during the camera move do not start it again.
        // Dragging waits for the callback, otherwise MoveCamera would work against the focus move.
        cameraIsAtFirstposition = false;
        if (auto* camera = Room2CameraController::GetInstance())
            camera->FocusOn(FocusOnObject::PictureOnBoardGroup, [this] {
                _draggingCameraIsAllowed = true;
                InitNextAccusedPicture();
            });
    }
    const int running = _currentProjectIndex ? _currentProjectIndex->Value : 0;
    if (running >= 0 && running < static_cast<int>(_pictureOnBoardGroupLists.size()))
        for (const auto& slot : _pictureOnBoardGroupLists[running].PictureOnBoardList)
            if (slot) slot->OnUpdate();
    if (_draggingCameraIsAllowed) MoveCamera();
}

// Works out a wanted speed from the screen edges or a drag, eases the real speed towards it and
// shifts the camera. The limits are applied before that shift, so a step that crosses a limit is
// taken back on the next call.
void BoardController::MoveCamera() {
    Camera* camera = _camera ? _camera.Get() : Camera::main();
    if (!camera) return;
    Transform& cam = camera->transform();
    const Vector3 mouse = Input::mousePosition();

    // Corner scroll (desktop).
    _speedX = _speedY = 0;
    _rotaterSpeedX = _cornerRotaterSpeedX;
    _rotaterSpeedY = _cornerRotaterSpeedY;
    // Each axis is set on its own, so a pointer in a corner scrolls diagonally.
    if (mouse.y <= _cornerThresholdPixel) _speedY = -1;
    if (mouse.y >= static_cast<float>(Screen::height()) - _cornerThresholdPixel) _speedY = 1;
    if (mouse.x <= _cornerThresholdPixel) _speedX = -1;
    if (mouse.x >= static_cast<float>(Screen::width()) - _cornerThresholdPixel) _speedX = 1;

    // Towards a clicked picture, for a while after the click.
    if (_moveOnPicturePosition != kNoTarget &&
        static_cast<float>(Time::GameTime()) - _moveOnPictureCurTime < _moveOnPictureAnimTime) {
        const float k = std::clamp(moveOnPictureLerpFactor, 0.f, 1.f);
        const Vector3 at = cam.position();
        // Covers a fixed share of the remaining way on each call. With a factor of 0.1 and a
        // target 10 units away, the camera is at 1, then 1.9, then 2.71, slowing down as it gets
        // near.
        cam.SetPosition(at + (_moveOnPicturePosition - at) * k);
    }

    // The view stays on the board; the right and top limits win on a board smaller than the view.
    const float h = camera->orthographicSize();
    // Half the width of the view, as orthographicSize() is half its height. A size of 5 on a 1920
    // x 1080 screen gives about 8.89. The lower bound of 1 avoids a division by zero when the
    // height is 0.
    const float w =
        h * static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
    Vector3 at = cam.position();
    // With the left limit at -20 and w at 8.89, the camera's x cannot go below -11.11. Each test
    // uses the value already corrected by the one before it, which is why the later limit wins.
    if (_leftBoardViewPoint && _leftBoardViewPoint->position().x > at.x - w)
        at.x = _leftBoardViewPoint->position().x + w;
    if (_rightBoardViewPoint && _rightBoardViewPoint->position().x < at.x + w)
        at.x = _rightBoardViewPoint->position().x - w;
    if (_downBoardViewPoint && _downBoardViewPoint->position().y > at.y - h)
        at.y = _downBoardViewPoint->position().y + h;
    if (_topBoardViewPoint && _topBoardViewPoint->position().y < at.y + h)
        at.y = _topBoardViewPoint->position().y - h;
    cam.SetPosition(at);

    // Dragging the board.
    if (Input::GetMouseButtonDown(0)) {
        GameObject* hit = Room2Pointer::ObjectUnderPointer(camera);
        // Only a press on an object with this tag begins a drag, so pressing anything else leaves
        // the board still.
        if (hit && hit->CompareTag("draggable_board")) {
            _timer = 0;
            _oldX = mouse.x;
            _oldY = mouse.y;
            _dragging = true;
        }
    }
    if (_dragging && Input::GetMouseButton(0)) {
        _rotaterSpeedX = _dragRotaterSpeedX;
        _rotaterSpeedY = _dragRotaterSpeedY;
        ++_timer;
        // On odd counts the reference point is moved to the pointer, which makes the speed 0; on
        // even counts the speed is the way covered since the call before. With x at 100 and then
        // 110, the speeds are 0 and -10: the camera goes left, so the board follows the pointer to
        // the right. These values replace the edge scroll speed while the button is held.
        if (_timer % 2 == 1) {
            _oldX = mouse.x;
            _oldY = mouse.y;
        }
        _speedX = _oldX - mouse.x;
        _speedY = _oldY - mouse.y;
    } else if (_dragging && Input::GetMouseButtonUp(0)) {
        _dragging = false;
        _speedX = _speedY = 0;
    }

    // Runs without input as well, so the movement fades out instead of stopping dead. A wanted
    // speed of 10 gives 1, 1.9 and 2.71 on the first three calls, and the camera moves by a
    // quarter of that each time.
    _smothX += (_speedX * _rotaterSpeedX - _smothX) * kSmoothing;
    _smothY += (_speedY * _rotaterSpeedY - _smothY) * kSmoothing;
    cam.Translate({_smothX * kCameraStep, _smothY * kCameraStep, 0});
}

}  // namespace vk
