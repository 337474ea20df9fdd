#pragma once
// The room's interface: the camera buttons (down to the desk, up to the accused, back from the clipboard),
// the skip and finish buttons, the notify panel that announces unlocked questions, titles, sections and
// accused, and the black screen. It also finishes the interrogation: the countdown ends, the final
// conversation plays with the camera at the accused, and the board follows behind the black screen.

#include <functional>
#include <string>
#include <vector>

#include "core/BaseSingleton.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/ConversationType.h"

namespace vk {

class ApproveStamp;
class ConversationSystem3D;
class Image;
class RectTransform;
class Room2CameraController;
class SoundObject;

class Room2UIController : public BaseSingleton<Room2UIController> {
    VK_REFLECTABLE;

public:
    using Action = std::function<void()>;
    enum class NotifeType : int { NewQuestion = 0, NewSection = 1, NewTitle = 2, NewAccused = 3 };
    enum class FadeType : int { FadeIn = 0, FadeOut = 1 };

    Room2UIController() = default;
    Room2UIController(const Room2UIController&) = default;

    // The player's own look up: when nothing is being said, the room's next talk of _lookUpConversationType.
    void UpButtonClicked();
    void UpButtonClicked(Action finishAction, bool ActiveDownBtn);
    void DownButtonClicked();
    void DownButtonClicked(Action finishAction);
    void SkipButtonClicked();
    void FinishInterrogationClicked() { FinishInterrogation(false); }
    void SkipInterrogation();
    void FinishInterrogation(bool skipButtonClicked);

    void ActiveDownButton();
    void DownAnimEnd();
    void UpAnimEnd() { ActiveDownButton(); }
    void FocusAnimEnd();
    void ActiveFinishInterrogationBtn();
    void OnClipboardArrowClicked(bool isOpening);
    void LockAndHideCameraRelatedUIButtons();
    void SetCameraRelatedUIButtonActivatin(Image* button, bool activation);
    void SetApproveStamp(ApproveStamp* stamp);
    ApproveStamp* GetApproveStamp() const;

    void ShowNotifePanel(const std::vector<NotifeType>& list);
    void FadeBlackScreen(FadeType fadeType, Action afterWaitAction = {}, Action finishAction = {});
    Routine FadeBlackScreenRoutine(FadeType fadeType, Action afterWaitAction, Action finishAction);
    Routine FadeButton(Ref<Image> button, FadeType fadeType);

    Ref<ConversationSystem3D> _conversationSystem3D;
    Ref<Prefab> _dialogueBoxTemplate;
    Ref<Prefab> _persistentMusicManager;
    Ref<Image> _downButton;
    Ref<Image> _upButton;
    Ref<Image> _backFocusButton;
    Ref<Image> _finishInterrogationButton;
    Ref<Image> _skipButton;
    std::vector<Ref<RectTransform>> _notifePanelList;
    std::string _newQuestionKey;
    std::string _newSectionKey;
    std::string _newTitleKey;
    std::string _newAccusedKey;
    Ref<SoundObject> _unlockNotifeSound;
    Ref<Image> _blackScreen;
    // A talk heard in the room view: looking down while it goes on moves the chat here (an object that goes
    // with the camera) for the rest of the visit, so it stays in view. None: the chat stays in the room.
    Ref<Transform> _chatViewAnchor;
    // The type of the chat's talks played when the player looks up by himself; None: none.
    ConversationType _lookUpConversationType = ConversationType::None;

protected:
    void OnEnable() override;

private:
    Routine IESlideNotifePanel(Ref<RectTransform> panel, float delay);
    void ShowButton(Image* button, bool show);

    RunTime<Ref<ApproveStamp>> _approveStamp;
    RunTime<bool, true> _cameraRelatedButtonActivationCanChange;
};

}  // namespace vk
