#pragma once
// The approval stamp on the clipboard's last page. It lights up when the time is over (or at once when the
// room lets the player approve early) and works only then and only when every question has an answer;
// stamping brings the button that finishes the interrogation.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class Room2Clipboard;
class SoundObject;

class ApproveStamp : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* TimeAlertKey = "The approve button is activated after finishing the time";
    static constexpr const char* QuestionsAlertKey = "Please answer all the questions";

    ApproveStamp() = default;
    ApproveStamp(const ApproveStamp&) = default;

    void Init(Room2Clipboard* room2Clipboard);
    void StampClicked();
    void FadeInApproveButton();
    void OnTimeFinished();
    void ActiveStampOnPaper();
    void DeactiveStampOnPaper();
    void ApproveButtonPressed() { _approveButtonAnimFinished = true; }
    bool StampOnPaperShown() const { return _stampOnPaper && _stampOnPaper->activeSelf(); }

    Ref<GameObject> _approveButton;
    Ref<GameObject> _approveTopButton;
    Ref<GameObject> _approveFrameButton;
    Ref<GameObject> _stampOnPaper;
    float stamp1_anim_time_1 = 0.1f;
    float stamp1_anim_time_2 = 0.12f;
    float stamp1_anim_time_3 = 0.15f;
    float delay_stamp = 0.2f;
    Ref<SoundObject> _stampPressedSound;
    Ref<SoundObject> _stampUpSound;

    bool _timeIsFinished = false;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Routine IEPlayUpSound();

    Ref<Room2Clipboard> _room2Clipboard;
    bool _approveButtonAnimFinished = true;
};

}  // namespace vk
