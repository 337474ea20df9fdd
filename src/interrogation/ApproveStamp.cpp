/*
 * Drives the approval stamp: its lighting, the conditions for pressing it and the press animation.
 * LateUpdate watches for a press on the button and passes it to StampClicked, which either shows
 * an alert or starts the tweens and sounds. OnTimeFinished, or the manager's CanApproveSoon, opens
 * the stamp for use. _approveButtonAnimFinished blocks a second animation until the first has
 * ended.
 */
#include "interrogation/ApproveStamp.h"

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "interrogation/Room2Clipboard.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/Room2Pointer.h"
#include "interrogation/Room2UIController.h"

namespace vk {

VK_TYPE(ApproveStamp, Component, _approveButton, _approveTopButton, _approveFrameButton, _stampOnPaper,
        stamp1_anim_time_1, stamp1_anim_time_2, stamp1_anim_time_3, delay_stamp, _stampPressedSound,
        _stampUpSound);
VK_METHODS(ApproveStamp, StampClicked, OnTimeFinished, FadeInApproveButton);

namespace {
bool CanApproveSoon() {
    const Room2Manager* manager = Room2Manager::GetInstance();
    return manager && manager->CanApproveSoon;
}
void Alert(const char* bodyKey) {
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->ShowAlert(IDialogueBox::Title::AlertKey, bodyKey, {}, MainStoryName::Casual,
                       MainStoryName::Casual);
}
}  // namespace

void ApproveStamp::Init(Room2Clipboard* room2Clipboard) {
    _room2Clipboard = room2Clipboard;
}

void ApproveStamp::OnEnable() {
    // A stamp disabled in the middle of its animation would otherwise come back with presses still
    // blocked.
    _approveButtonAnimFinished = true;
    if (auto* ui = Room2UIController::GetInstance()) ui->SetApproveStamp(this);
    if (CanApproveSoon()) FadeInApproveButton();
}

void ApproveStamp::FadeInApproveButton() {
    for (const auto& part : {_approveButton, _approveTopButton, _approveFrameButton})
        if (part)
            if (auto* sprite = part->GetComponent<SpriteRenderer>()) sprite->SetColor({1, 1, 1, 1});
}

void ApproveStamp::OnTimeFinished() {
    // The lit look alone does not open the stamp; StampClicked tests this flag.
    _timeIsFinished = true;
    FadeInApproveButton();
}

void ApproveStamp::LateUpdate() {
    if (_approveButton && Room2Pointer::PressedObject() == _approveButton.Get()) StampClicked();
}

void ApproveStamp::StampClicked() {
    if (!_timeIsFinished && !CanApproveSoon()) return Alert(TimeAlertKey);
    // The time is checked first, so a press that fails both tests shows only the time alert.
    // Without a clipboard the answers are not checked.
    if (_room2Clipboard && !_room2Clipboard->AreAllQuestionsAnswered()) return Alert(QuestionsAlertKey);
    // Comes before the animation test, so a press during a running animation still asks for the
    // finish button.
    if (auto* ui = Room2UIController::GetInstance()) ui->ActiveFinishInterrogationBtn();
    if (!_approveButtonAnimFinished) return;
    if (_stampPressedSound) _stampPressedSound->Play();
    _approveButtonAnimFinished = false;
    // Both parts start to rise at this moment. With the default times it is 0.15 + 0.2 = 0.35 s:
    // the button goes down until 0.12 s, when the mark appears on the paper, and is back up at
    // 0.47 s; the top part is back at 0.5 s, and only then is another stamping accepted.
    const float back = stamp1_anim_time_3 + delay_stamp;
    if (_approveButton) {
        Tweens::LocalMoveY(_approveButton->transform(), -0.275f, stamp1_anim_time_2)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ActiveStampOnPaper(); });
        Tweens::LocalMoveY(_approveButton->transform(), -0.193f, stamp1_anim_time_2)
            .SetEase(Ease::Linear)
            .SetDelay(back);
    }
    if (_approveTopButton) {
        Tweens::LocalMoveY(_approveTopButton->transform(), -0.15f, stamp1_anim_time_3).SetEase(Ease::Linear);
        Tweens::LocalMoveY(_approveTopButton->transform(), 0.012f, stamp1_anim_time_3)
            .SetEase(Ease::Linear)
            .SetDelay(back)
            .OnComplete([this] { ApproveButtonPressed(); });
    } else {
        // With no top part there is no tween whose end could lift the block, so it is lifted here.
        ApproveButtonPressed();
    }
    StartRoutine(IEPlayUpSound());
}

Routine ApproveStamp::IEPlayUpSound() {
    // The same delay as the rise of the button, so the sound falls together with it.
    co_await WaitSeconds(stamp1_anim_time_3 + delay_stamp);
    if (_stampUpSound) _stampUpSound->Play();
}

void ApproveStamp::ActiveStampOnPaper() {
    if (_stampOnPaper) _stampOnPaper->SetActive(true);
}

void ApproveStamp::DeactiveStampOnPaper() {
    if (_stampOnPaper) _stampOnPaper->SetActive(false);
}

}  // namespace vk
