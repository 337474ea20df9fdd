#pragma once
// A question line on a charged-with page of the dossier. Asked for the first time, it unlocks further lines,
// titles and text sections and reports them on the notify panel when its conversation ends. A special line
// hides once asked and returns only when a threatening line reveals it (after its father line was asked); a
// threatening line can be asked once, and not after the time is over.

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "interrogation/RoomQuestion.h"

namespace vk {

class ChargeWithPagesEventController;

enum class QuestionType : int { Normal = 0, IsSpecial = 1, IsThreatening = 2 };

class AccussedDocPageQuestion : public RoomQuestion {
    VK_REFLECTABLE;

public:
    AccussedDocPageQuestion() = default;
    AccussedDocPageQuestion(const AccussedDocPageQuestion&) = default;

    void Init(ChargeWithPagesEventController* owner);
    void OnClicked();
    void CameraUpAnimEnd();
    void CheckNotife();
    // Whether a hover over this line shows the hand.
    bool ShowsHand() const { return !(QuestionType == vk::QuestionType::IsThreatening && QuestionUsedBefor); }

    vk::QuestionType QuestionType = vk::QuestionType::Normal;
    Ref<AccussedDocPageQuestion> _fatherQuestion;
    std::vector<Ref<GameObject>> _unlockQuestionList;
    std::vector<Ref<GameObject>> _unlockTitleList;
    std::vector<Ref<GameObject>> _unlockSectionList;

private:
    // Special lines of the owner whose father line has been asked.
    bool AnySpecialWithAskedFather() const;

    Ref<ChargeWithPagesEventController> _chargeWithPagesEventController;
    bool _unlockQuestionListActivatedBefore = false;
    bool _notifChecked = false;
};

}  // namespace vk
