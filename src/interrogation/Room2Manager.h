#pragma once
// Opens one interrogation day when the room's scene starts: restores the day record, picks the project and
// the accused, sets up the dossier, the accused under the lamp, the clipboard, the board and the countdown,
// lays the desk items out and fades the room's ambience in. It answers the end of time (the clipboard is
// forced open on the desk) and, once the interrogation is finished, plays the final conversation and hands
// over to the board behind the black screen.

#include <vector>

#include "core/BaseSingleton.h"
#include "core/GameEventChannels.h"
#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "interrogation/Room2StateType.h"

namespace vk {

class AccusedDoc;
class AccusedDocData;
class AllInterrogationProjectData;
class BoardController;
class InterrogationProjectData;
class Room2CameraController;
class Room2Clipboard;
class Room2UIController;
class SoundObject;
class TimeController;
class Upside;

class Room2Manager : public BaseSingleton<Room2Manager> {
    VK_REFLECTABLE;

public:
    Room2Manager() = default;
    Room2Manager(const Room2Manager&) = default;

    void OnTimeFinished();
    void InitFinalConversation(bool skipButtonClicked);
    void LockOpenAndFocusOnClipboard();
    void StartFinalConversation();
    void MoveOnRoomAndStartFinalConversation();
    void UnFocusOnClipboardAndStartFinalConversation();
    void GoToBoardSection();
    void AddItemsOnDesk();

    AccusedDocData* CurrentAccused() const { return _curAccusedDocData.Get(); }
    InterrogationProjectData* CurrentProject() const { return _curInterrogationProjectData.Get(); }

    bool CanApproveSoon = false;
    // The room view: at the accused when the room opens, then what the camera's last started move set.
    // Both belong to one visit: every room scene starts them afresh.
    RunTime<Room2StateType, Room2StateType::UpSide> Room2State;
    // True while a question conversation plays; the down button refuses to move the camera meanwhile.
    RunTime<bool> AnyConversationIsPlaying;

    Ref<AccusedDoc> _accusedDoc;
    Ref<Upside> _upside;
    Ref<Room2Clipboard> _room2Clipboard;
    Ref<BoardController> _boardController;
    Ref<TimeController> _timeController;
    Ref<AllInterrogationProjectData> _allInterrogationProjectData;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _currentStoryLineIdx;
    Ref<IntVariable> _currentProjectIndex;
    Ref<IntVariable> _currentAccusedPersonIndex;
    Ref<Transform> _documentInCheckingPoint;
    Ref<ItemsChangedGameEvent> _itemsChangedGameEvent;
    std::vector<Ref<GameObject>> _commonFirstItemList;
    Ref<SoundObject> _room2Sound;
    Ref<SoundObject> _boardSound;
    bool _testPersonIsActive = false;
    Ref<AccusedDocData> _testPersonAccusedDocData;

protected:
    void OnEnable() override;
    // The day opens once every part of the scene is awake.
    void Start() override;

private:
    void Open();
    void RaiseAdded(GameObject& item);

    RunTime<Ref<Room2UIController>> _room2UIController;
    RunTime<Ref<Room2CameraController>> _room2CameraController;
    RunTime<Ref<InterrogationProjectData>> _curInterrogationProjectData;
    RunTime<Ref<AccusedDocData>> _curAccusedDocData;
};

}  // namespace vk
