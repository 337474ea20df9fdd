/*
 * Sets up one interrogation for the chosen accused and steers it to its end. Start calls Open,
 * which resolves the project and accused, passes that same accused to the parts of the room, and
 * puts the items on the desk. When time runs out, the clipboard is opened with the camera buttons
 * locked. InitFinalConversation is the way out: callbacks chain the camera's return to the room,
 * the last conversation, the fade to black and the jump to the board.
 */
#include "interrogation/Room2Manager.h"

#include "core/PersistentMusicManager.h"
#include "core/SceneLoader.h"
#include "core/SoundObject.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "interrogation/AccusedDoc.h"
#include "interrogation/ApproveStamp.h"
#include "interrogation/BoardController.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Room2CameraController.h"
#include "interrogation/Room2Clipboard.h"
#include "interrogation/Room2UIController.h"
#include "interrogation/TimeController.h"
#include "interrogation/Upside.h"
#include "story/ConversationSystem3D.h"

namespace vk {

VK_TYPE(Room2Manager, Component, _accusedDoc, _upside, _room2Clipboard, _boardController, _timeController,
        _allInterrogationProjectData, _dayNumber, _currentStoryLineIdx, _currentProjectIndex,
        _currentAccusedPersonIndex, CanApproveSoon, _documentInCheckingPoint, _itemsChangedGameEvent,
        _commonFirstItemList, _room2Sound, _boardSound, _testPersonIsActive, _testPersonAccusedDocData);
VK_METHODS(Room2Manager, OnTimeFinished);

namespace {
constexpr float kAmbienceFadeIn = 3;
constexpr float kAmbienceFadeOut = 2.5f;
constexpr float kMusicFadeOut = 2;
// Desk items are strewn over the lower desk; tall ones a little higher so they stay in view.
constexpr float kItemHalfSpreadX = 4.5f;
constexpr float kTallItemHeight = 5.42f;
}  // namespace

void Room2Manager::OnEnable() {
    _room2UIController = Room2UIController::GetInstance();
    _room2CameraController = Room2CameraController::GetInstance();
}

void Room2Manager::Start() {
    // Parts of the scene woken after this one are found now.
    if (!_room2UIController) _room2UIController = Room2UIController::GetInstance();
    if (!_room2CameraController) _room2CameraController = Room2CameraController::GetInstance();
    Open();
}

void Room2Manager::Open() {
    // These four are used below without further tests, while the other parts are optional and
    // checked one by one.
    if (!_boardController || !_allInterrogationProjectData || !_currentProjectIndex ||
        !_currentAccusedPersonIndex) {
        Log::Error("[Interrogation] the room manager is not wired to its board, projects and indices");
        return;
    }
    _boardController->LoadData();
    const auto& projects = _allInterrogationProjectData->InterrogationProjectDataList;
    // Both index values have to lie within their lists, as they are used directly. Project 1 with
    // accused 0 means the first accused of the second project.
    _curInterrogationProjectData = projects[_currentProjectIndex->Value];
    _curAccusedDocData = _curInterrogationProjectData->AccusedDocDataList[_currentAccusedPersonIndex->Value];
    // The test person replaces the accused but not the project, so the log below pairs that name
    // with the current project.
    if (_testPersonIsActive && _testPersonAccusedDocData) _curAccusedDocData = _testPersonAccusedDocData;
    AccusedDocData* accused = _curAccusedDocData.Get();
    Log::Info("[Interrogation] day {}: project '{}', accused '{}'", _dayNumber ? _dayNumber->Value : 0,
              _curInterrogationProjectData->ProjectName, accused->Name);

    if (_accusedDoc) _accusedDoc->Init(accused, _timeController.Get());
    if (_upside) _upside->Init(accused);
    if (_room2Clipboard) _room2Clipboard->Init(accused);
    _boardController->Init(accused, _boardSound.Get());
    if (_timeController) _timeController->Init(accused->TimeInMinutes);
    // Needs _curAccusedDocData to be set, since the accused's own item templates come from it.
    AddItemsOnDesk();
    if (_room2Sound) _room2Sound->FadeIn(kAmbienceFadeIn);
    // An empty name means no earlier scene was recorded, so the search for leftover music is
    // skipped.
    if (!SceneLoader::PrevSceneName.empty()) {
        if (auto* music = FindFirstObjectByType<PersistentMusicManager>()) {
            for (PersistentMusic track : {PersistentMusic::Main, PersistentMusic::ResultPage})
                if (music->IsPlaying(track)) music->FadeOut(track, kMusicFadeOut);
        }
    }
}

void Room2Manager::RaiseAdded(GameObject& item) {
    // Without the channel an item still lies on the desk, but nothing announces it, so it gets no
    // depth slot.
    if (!_itemsChangedGameEvent) return;
    ItemChangedData change;
    change.ItemObj = &item;
    change.ItemChangeType = ItemChangeType::Added;
    _itemsChangedGameEvent->Raise(&gameObject(), {change});
}

void Room2Manager::AddItemsOnDesk() {
    // Announced before the accused's own items, so in an empty stack the common ones take the
    // farther slots.
    for (const auto& item : _commonFirstItemList)
        if (item) RaiseAdded(*item);
    if (!_curAccusedDocData) return;
    for (const auto& templ : _curAccusedDocData->ItemTemplateList) {
        if (!templ) continue;
        GameObject* item = templ->Instantiate(_documentInCheckingPoint.Get());
        if (!item) continue;
        const auto* renderer = item->GetComponent<Renderer>();
        // An item without a renderer counts as height 0 and is placed like a short one.
        const float h = renderer ? renderer->bounds().size().y : 0;
        const float x = Random::Range(-kItemHalfSpreadX, kItemHalfSpreadX);
        // Up to 5.42 high, an item lands anywhere from -15 to -7.8; one 6 high is kept to the
        // narrow band from -12 to -10.8.
        const float y = h <= kTallItemHeight ? Random::Range(-15.f, -7.8f) : Random::Range(-12.f, -10.8f);
        item->transform().SetPosition({x, y, 0});
        // Added just when the prefab brings none, so an item does not end up with two.
        if (!item->GetComponent<SortingGroup>()) item->AddComponent<SortingGroup>();
        // Comes after the placing, because taking a slot keeps x and y and replaces the z of 0
        // with the slot's depth.
        RaiseAdded(*item);
    }
}

void Room2Manager::OnTimeFinished() {
    if (_room2Clipboard) {
        if (auto* stamp = _room2Clipboard->GetComponentInChildren<ApproveStamp>(true)) {
            stamp->_timeIsFinished = true;
            stamp->FadeInApproveButton();
        }
    }
    // From the desk or the board the clipboard can open right away. From the room view the camera
    // has to go down first, so the same step is passed on as the finish action.
    if (Room2State != Room2StateType::UpSide) {
        LockOpenAndFocusOnClipboard();
    } else if (_room2UIController) {
        _room2UIController->DownButtonClicked([this] { LockOpenAndFocusOnClipboard(); });
    }
}

void Room2Manager::LockOpenAndFocusOnClipboard() {
    // The buttons are locked before the slide starts, so they cannot send the camera elsewhere
    // while the clipboard is opening.
    if (_room2UIController) _room2UIController->LockAndHideCameraRelatedUIButtons();
    if (!_room2Clipboard) return;
    Ref<Room2Clipboard> clipboard = _room2Clipboard;
    Ref<Room2CameraController> camera = _room2CameraController;
    _room2Clipboard->Open([clipboard, camera] {
        if (clipboard && !clipboard->IsOpen() && camera) camera->FocusOn(FocusOnObject::Clipboard);
    });
}

void Room2Manager::InitFinalConversation(bool skipButtonClicked) {
    const bool clipboardOpen = _room2Clipboard && _room2Clipboard->IsOpen();
    // Picks the shortest way back. A skip in the room view needs no camera move, and a skip with
    // the clipboard closed needs just the move up. Otherwise, including an ending without a skip,
    // the camera first leaves the clipboard.
    if (skipButtonClicked && Room2State == Room2StateType::UpSide)
        StartFinalConversation();
    else if (skipButtonClicked && !clipboardOpen)
        MoveOnRoomAndStartFinalConversation();
    else
        UnFocusOnClipboardAndStartFinalConversation();
}

void Room2Manager::MoveOnRoomAndStartFinalConversation() {
    // With no camera controller there is no tween to wait for, so the sequence goes straight on
    // instead of stopping here.
    if (!_room2CameraController) return StartFinalConversation();
    _room2CameraController->MoveOnRoom([this] { StartFinalConversation(); });
}

void Room2Manager::UnFocusOnClipboardAndStartFinalConversation() {
    if (!_room2CameraController) return StartFinalConversation();
    // Two moves in a row: back to the plain desk view, then up to the room. After a clipboard
    // focus with the default times that takes 0.5 + 0.6 = 1.1 seconds before the talk begins.
    _room2CameraController->UnFocusOnClipboard([this] { MoveOnRoomAndStartFinalConversation(); });
}

void Room2Manager::StartFinalConversation() {
    ConversationMessageList* final =
        _curAccusedDocData ? _curAccusedDocData->FinalConversation.Get() : nullptr;
    auto* chat = ConversationSystem3D::GetInstance();
    // An accused without a final conversation, or a scene without the conversation system, goes
    // directly to the board.
    if (!final || !chat) return GoToBoardSection();
    // The flag handed to the callback is ignored, so the board follows however the conversation
    // ended.
    chat->StartConversation(final, ConversationType::FirstConversation, [this](bool) { GoToBoardSection(); },
                            {}, {}, true, {});
}

void Room2Manager::GoToBoardSection() {
    if (!_room2UIController) return;
    // The switch happens in the fade's callback, so the jump is covered by black; MoveOnBoard then
    // starts the opposite fade.
    _room2UIController->FadeBlackScreen(Room2UIController::FadeType::FadeIn, {}, [this] {
        if (_room2Sound) _room2Sound->FadeOut(kAmbienceFadeOut);
        // The board is switched on before the camera is placed in front of it, so it is there when
        // the picture returns.
        if (_boardController) _boardController->gameObject().SetActive(true);
        if (_room2CameraController) _room2CameraController->MoveOnBoard(_boardSound.Get());
    });
}

}  // namespace vk
