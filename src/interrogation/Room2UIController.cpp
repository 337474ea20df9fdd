/*
 * Walks the player between the accused, the desk and the clipboard: a click hides its button,
 * starts a camera move, and the move's callback brings in the button for the new view. One flag
 * can freeze the three camera buttons, while the skip and finish buttons ignore it. Finishing and
 * skipping meet in FinishInterrogation, which hands over to Room2Manager. Fades and notices run as
 * routines spread over frames, so they test their references again as they go.
 */
#include "interrogation/Room2UIController.h"

#include "contracts/IDialogueBox.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentMusicManager.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "core/TextView.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interrogation/ApproveStamp.h"
#include "interrogation/Room2CameraController.h"
#include "interrogation/Room2Clipboard.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/TimeController.h"
#include "story/ConversationSystem3D.h"

namespace vk {

using NotifeType = Room2UIController::NotifeType;
using FadeType = Room2UIController::FadeType;
VK_ENUM(NotifeType, NewQuestion, NewSection, NewTitle, NewAccused);
VK_ENUM(FadeType, FadeIn, FadeOut);
VK_TYPE(Room2UIController, Component, _conversationSystem3D, _dialogueBoxTemplate, _persistentMusicManager,
        _downButton, _upButton, _backFocusButton, _finishInterrogationButton, _skipButton, _notifePanelList,
        _newQuestionKey, _newSectionKey, _newTitleKey, _newAccusedKey, _unlockNotifeSound, _blackScreen,
        _chatViewAnchor, _lookUpConversationType);
VK_METHODS(Room2UIController, SkipButtonClicked, FinishInterrogationClicked);
// The click handlers share their names with overloads that take a callback, so the signature picks
// the version without arguments.
VK_METHOD_OVERLOAD(Room2UIController, UpButtonClicked, UpButtonClicked, void());
VK_METHOD_OVERLOAD(Room2UIController, DownButtonClicked, DownButtonClicked, void());

namespace {
// Times are in seconds. A notice takes 1 to slide in, 3.5 to hold and 1 to slide out, 5.5 in all
// after its stagger.
constexpr float kButtonFadeTime = 1;
constexpr float kBlackScreenWait = 0.6f;
constexpr float kBlackScreenFadeTime = 1;
constexpr float kNotifeStagger = 0.3f;
constexpr float kNotifeSlideTime = 1;
constexpr float kNotifeHoldTime = 3.5f;

// Callbacks are optional, and calling an empty std::function would throw.
void Run(const Room2UIController::Action& action) {
    if (action) action();
}
}  // namespace

void Room2UIController::OnEnable() {
    // This is where the freeze set by LockAndHideCameraRelatedUIButtons is lifted again.
    _cameraRelatedButtonActivationCanChange = true;
    if (auto* room = Room2Manager::GetInstance()) room->AnyConversationIsPlaying = false;
    ShowButton(_downButton.Get(), true);
    ShowButton(_skipButton.Get(), true);
    // Opened on its own (the room scene first), the room loads the general texts and makes the shared box
    // and music player itself.
    if (auto* texts = LocalizationSystem::GetInstance(); texts && !texts->CommonIsLoaded())
        texts->LoadCommon();
    if (!FindSceneService<IDialogueBox>() && _dialogueBoxTemplate) _dialogueBoxTemplate->Instantiate();
    if (!FindFirstObjectByType<PersistentMusicManager>() && _persistentMusicManager)
        _persistentMusicManager->Instantiate();
}

void Room2UIController::SetApproveStamp(ApproveStamp* stamp) {
    _approveStamp = stamp;
}
ApproveStamp* Room2UIController::GetApproveStamp() const {
    return _approveStamp.Get();
}

void Room2UIController::ShowButton(Image* button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

// Ignores the request without notice while the camera buttons are frozen. Code that must hide a
// button regardless calls ShowButton directly.
void Room2UIController::SetCameraRelatedUIButtonActivatin(Image* button, bool activation) {
    if (_cameraRelatedButtonActivationCanChange) ShowButton(button, activation);
}

void Room2UIController::UpButtonClicked() {
    // The talk waits in the callback, so it starts once the camera has arrived at the accused.
    // Whether a chat is already running is therefore checked on arrival, not at the click.
    UpButtonClicked(
        [this] {
            ConversationSystem3D* chat = _conversationSystem3D.Get();
            if (!chat || chat->IsStarted() || _lookUpConversationType == ConversationType::None) return;
            chat->StartConversation(_lookUpConversationType);
        },
        true);
}

// With ActiveDownBtn false the down button stays hidden after the move, which keeps the player in
// the room view while the caller's action goes on.
void Room2UIController::UpButtonClicked(Action finishAction, bool ActiveDownBtn) {
    SetCameraRelatedUIButtonActivatin(_upButton.Get(), false);
    auto* camera = Room2CameraController::GetInstance();
    // Without a camera there is no move to wait for, so the action runs at once and whatever the
    // caller chained to it still happens.
    if (!camera) return Run(finishAction);
    camera->MoveOnRoom([this, finishAction, ActiveDownBtn] {
        if (ActiveDownBtn) UpAnimEnd();
        Run(finishAction);
    });
}

namespace {
// A missing manager counts as no conversation.
bool AnyConversationIsPlaying() {
    const Room2Manager* room = Room2Manager::GetInstance();
    return room && room->AnyConversationIsPlaying;
}
}  // namespace

void Room2UIController::DownButtonClicked() {
    // Stricter than the overload: the player's own click is refused during a conversation even
    // when time is over.
    if (AnyConversationIsPlaying()) return;
    DownButtonClicked(Action{});
}

void Room2UIController::DownButtonClicked(Action finishAction) {
    TimeController* clock = TimeController::GetInstance();
    const bool timeOver = clock && clock->TimeIsFinished;
    // Once time has run out, a move down requested from code goes ahead despite a playing
    // conversation.
    if (AnyConversationIsPlaying() && !timeOver) return;
    SetCameraRelatedUIButtonActivatin(_downButton.Get(), false);
    auto* camera = Room2CameraController::GetInstance();
    if (!camera) return;
    ConversationSystem3D* chat = _conversationSystem3D.Get();
    // The chat is moved before the camera starts down, and only if a talk is under way at that
    // moment.
    if (chat && chat->IsStarted() && _chatViewAnchor && !chat->_toggleLeftMessagesDirection)
        chat->ChangePosition(_chatViewAnchor.Get());
    camera->MoveOnDesk([this, finishAction] {
        DownAnimEnd();
        Run(finishAction);
    });
}

void Room2UIController::ActiveDownButton() {
    SetCameraRelatedUIButtonActivatin(_downButton.Get(), true);
    // The flag is tested again because the call above does nothing while frozen, and the fade
    // would otherwise run on a hidden button. DownAnimEnd and FocusAnimEnd follow the same
    // pattern.
    if (_cameraRelatedButtonActivationCanChange) StartRoutine(FadeButton(_downButton, FadeType::FadeIn));
}

void Room2UIController::DownAnimEnd() {
    SetCameraRelatedUIButtonActivatin(_upButton.Get(), true);
    if (_cameraRelatedButtonActivationCanChange) StartRoutine(FadeButton(_upButton, FadeType::FadeIn));
}

void Room2UIController::FocusAnimEnd() {
    SetCameraRelatedUIButtonActivatin(_backFocusButton.Get(), true);
    if (_cameraRelatedButtonActivationCanChange) StartRoutine(FadeButton(_backFocusButton, FadeType::FadeIn));
}

// Finish takes the place of skip. Both go through ShowButton, so the swap works even while the
// camera buttons are frozen.
void Room2UIController::ActiveFinishInterrogationBtn() {
    ShowButton(_finishInterrogationButton.Get(), true);
    ShowButton(_skipButton.Get(), false);
    StartRoutine(FadeButton(_finishInterrogationButton, FadeType::FadeIn));
}

// Opening hides the up button and shows the back button when the focus move ends. Closing reverses
// this: back and finish disappear, skip returns, and the up button comes in once the camera has
// left the clipboard.
void Room2UIController::OnClipboardArrowClicked(bool isOpening) {
    auto* camera = Room2CameraController::GetInstance();
    if (isOpening) {
        SetCameraRelatedUIButtonActivatin(_upButton.Get(), false);
        if (camera) camera->FocusOn(FocusOnObject::Clipboard, [this] { FocusAnimEnd(); });
        return;
    }
    SetCameraRelatedUIButtonActivatin(_backFocusButton.Get(), false);
    ShowButton(_finishInterrogationButton.Get(), false);
    ShowButton(_skipButton.Get(), true);
    if (_approveStamp) _approveStamp->DeactiveStampOnPaper();
    if (camera) camera->UnFocusOnClipboard([this] { DownAnimEnd(); });
}

void Room2UIController::LockAndHideCameraRelatedUIButtons() {
    _cameraRelatedButtonActivationCanChange = false;
    // Hidden through ShowButton, since the guarded setter would refuse now that the flag is false.
    for (Image* b : {_backFocusButton.Get(), _downButton.Get(), _upButton.Get()}) ShowButton(b, false);
}

void Room2UIController::SkipButtonClicked() {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Error("[Interrogation] no dialogue box in the scene; the skip is not offered");
        return;
    }
    // Nothing is skipped until Ok is chosen; the Cancel button carries no action.
    box->Show("Warning",
              "You Can Skip This Interrogation And Interrogations Data Will Be Saved Randomly For This "
              "Section, Are "
              "You Sure?",
              {ButtonData("Ok", [this] { SkipInterrogation(); }), ButtonData("Cancel")});
}

void Room2UIController::SkipInterrogation() {
    // The gaps are filled before finishing, because AddNewspaperKeys logs an error and adds no
    // answer line for a question without a chosen answer.
    if (auto* clipboard = Room2Clipboard::GetInstance()) clipboard->AnswerUnansweredQuestions();
    FinishInterrogation(true);
}

void Room2UIController::FinishInterrogation(bool skipButtonClicked) {
    if (_conversationSystem3D) _conversationSystem3D->StopConversation();
    if (auto* clock = TimeController::GetInstance()) clock->TimeFinished();
    // All five buttons go, frozen or not, before the final conversation is prepared, so no click
    // on them can start another move or a second finish.
    for (Image* b : {_upButton.Get(), _downButton.Get(), _backFocusButton.Get(),
                     _finishInterrogationButton.Get(), _skipButton.Get()})
        ShowButton(b, false);
    if (auto* manager = Room2Manager::GetInstance()) manager->InitFinalConversation(skipButtonClicked);
}

void Room2UIController::ShowNotifePanel(const std::vector<NotifeType>& list) {
    if (list.empty()) return;
    if (_unlockNotifeSound) _unlockNotifeSound->Play();
    // Notices are matched to panels by position and the surplus is dropped: four notices on three
    // panels show the first three. The sound plays once for the whole list.
    for (std::size_t i = 0; i < list.size() && i < _notifePanelList.size(); ++i) {
        const Ref<RectTransform>& panel = _notifePanelList[i];
        if (!panel) continue;
        const std::string* key = &_newQuestionKey;
        switch (list[i]) {
            case NotifeType::NewQuestion:
                key = &_newQuestionKey;
                break;
            case NotifeType::NewSection:
                key = &_newSectionKey;
                break;
            case NotifeType::NewTitle:
                key = &_newTitleKey;
                break;
            case NotifeType::NewAccused:
                key = &_newAccusedKey;
                break;
        }
        if (auto* label = panel->gameObject().GetComponentInChildren<TextView>())
            label->SetKey(*key, MainStoryName::Casual);
        // Panels start 0, 0.3, 0.6 seconds and so on after the call; a null panel is skipped but
        // its place in the stagger stays empty.
        StartRoutine(IESlideNotifePanel(panel, static_cast<float>(i) * kNotifeStagger));
    }
}

Routine Room2UIController::IESlideNotifePanel(Ref<RectTransform> panel, float delay) {
    co_await WaitSeconds(delay);
    // The panel may have gone during the delay, so it is tested before its size is read.
    if (!panel) co_return;
    const float width = panel->rect().width;
    const float y = panel->anchoredPosition().y;
    // The lambda is itself a routine that uses its captures after each suspension. Keeping it in a
    // named local holds them alive until both slides are done.
    auto slide = [&](float from, float to) -> Routine {
        for (float t = 0; t < kNotifeSlideTime && panel; t += Time::DeltaTime()) {
            // For a panel 400 wide sliding in, x is 400 at the start, 200 after half a second and
            // 0 at the end; y keeps the value read before the slide.
            panel->SetAnchoredPosition({from + (to - from) * (t / kNotifeSlideTime), y});
            co_await NextFrame();
        }
        // The loop stops short of the full time, so the exact end position is set here.
        if (panel) panel->SetAnchoredPosition({to, y});
    };
    co_await slide(width, 0);
    co_await WaitSeconds(kNotifeHoldTime);
    co_await slide(0, width);
}

// The colour is overwritten with white at a changing alpha, so a tint set on the button is lost.
// Fading out leaves the object active, only transparent.
Routine Room2UIController::FadeButton(Ref<Image> button, FadeType fadeType) {
    for (float t = 0; button && t < kButtonFadeTime; t += Time::DeltaTime()) {
        const float a = t / kButtonFadeTime;
        button->SetColor({1, 1, 1, fadeType == FadeType::FadeIn ? a : 1 - a});
        co_await NextFrame();
    }
    if (button) button->SetColor({1, 1, 1, fadeType == FadeType::FadeIn ? 1.f : 0.f});
}

void Room2UIController::FadeBlackScreen(FadeType fadeType, Action afterWaitAction, Action finishAction) {
    StartRoutine(FadeBlackScreenRoutine(fadeType, std::move(afterWaitAction), std::move(finishAction)));
}

// afterWaitAction runs after 0.6 seconds, before the fade proper, and finishAction about a second
// later. On a fade in the screen is still clear at the first and black at the second; on a fade
// out it is the reverse. Work that must stay unseen belongs in the matching one. Without a black
// screen the waits and both actions still happen.
Routine Room2UIController::FadeBlackScreenRoutine(FadeType fadeType, Action afterWaitAction,
                                                  Action finishAction) {
    const bool in = fadeType == FadeType::FadeIn;
    if (_blackScreen) {
        _blackScreen->gameObject().SetActive(true);
        _blackScreen->SetColor({0, 0, 0, in ? 0.f : 1.f});
    }
    co_await WaitSeconds(kBlackScreenWait);
    Run(afterWaitAction);
    for (float t = 0; t < kBlackScreenFadeTime; t += Time::DeltaTime()) {
        const float a = t / kBlackScreenFadeTime;
        if (_blackScreen) _blackScreen->SetColor({0, 0, 0, in ? a : 1 - a});
        co_await NextFrame();
    }
    if (_blackScreen) _blackScreen->SetColor({0, 0, 0, in ? 1.f : 0.f});
    // After a fade out the transparent image is switched off; after a fade in it stays active and
    // keeps the room covered.
    if (!in && _blackScreen) _blackScreen->gameObject().SetActive(false);
    Run(finishAction);
}

}  // namespace vk
