/*
 * Runs a question line from the click to its consequences. OnClicked filters the click and raises
 * the camera; CameraUpAnimEnd then plays the question, unlocks what depends on it and updates the
 * special lines of the owner. The owner given to Init supplies the list of sibling lines; without
 * it the special lines are left alone. QuestionUsedBefor links the lines, since each one reads it
 * on itself and on the father lines.
 */
#include "interrogation/AccussedDocPageQuestion.h"

#include <algorithm>

#include "contracts/IPauseMenu.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "interrogation/ChargeWithPagesEventController.h"
#include "interrogation/Room2UIController.h"

namespace vk {

VK_ENUM(QuestionType, Normal, IsSpecial, IsThreatening);
VK_TYPE(AccussedDocPageQuestion, RoomQuestion, QuestionType, _fatherQuestion, _unlockQuestionList,
        _unlockTitleList, _unlockSectionList);
VK_METHODS(AccussedDocPageQuestion, OnClicked);

void AccussedDocPageQuestion::Init(ChargeWithPagesEventController* owner) {
    _chargeWithPagesEventController = owner;
}

void AccussedDocPageQuestion::OnClicked() {
    if (IPauseMenu::IsPaused()) return;
    if (QuestionType == vk::QuestionType::IsThreatening && QuestionUsedBefor) return;
    // This test applies to every kind of line, not just the threatening ones.
    if (TimeIsOver()) return;
    RaiseCamera([this] { CameraUpAnimEnd(); });
}

void AccussedDocPageQuestion::CameraUpAnimEnd() {
    PlayQuestion([this] {
        // A line can be asked again, but its unlocks are reported once. The report waits for the
        // callback, while the unlocking below does not.
        if (_notifChecked) return;
        CheckNotife();
        _notifChecked = true;
    });
    if (!_unlockQuestionListActivatedBefore) {
        for (auto* list : {&_unlockQuestionList, &_unlockTitleList, &_unlockSectionList})
            for (auto& o : *list)
                if (o) o->SetActive(true);
        _unlockQuestionListActivatedBefore = true;
    }
    StrikeThrough();
    if (_chargeWithPagesEventController) {
        for (auto& line : _chargeWithPagesEventController->QuestionList) {
            if (!line || line->QuestionType != vk::QuestionType::IsSpecial) continue;
            // A threatening line brings back the special lines whose father was asked; asking a
            // special line hides the special lines not asked so far.
            if (QuestionType == vk::QuestionType::IsThreatening && line->_fatherQuestion &&
                line->_fatherQuestion->QuestionUsedBefor)
                line->gameObject().SetActive(true);
            if (QuestionType == vk::QuestionType::IsSpecial && !line->QuestionUsedBefor)
                line->gameObject().SetActive(false);
        }
    }
    // Set after the loop on purpose: a special line asked for the first time still counts as
    // unasked there, and so hides itself along with the others.
    QuestionUsedBefor = true;
}

bool AccussedDocPageQuestion::AnySpecialWithAskedFather() const {
    if (!_chargeWithPagesEventController) return false;
    for (const auto& line : _chargeWithPagesEventController->QuestionList)
        if (line && line->QuestionType == vk::QuestionType::IsSpecial && line->_fatherQuestion &&
            line->_fatherQuestion->QuestionUsedBefor)
            return true;
    return false;
}

void AccussedDocPageQuestion::CheckNotife() {
    using NotifeType = Room2UIController::NotifeType;
    std::vector<NotifeType> list;
    if (!_unlockQuestionList.empty()) list.push_back(NotifeType::NewQuestion);
    if (!_unlockTitleList.empty()) list.push_back(NotifeType::NewTitle);
    if (!_unlockSectionList.empty()) list.push_back(NotifeType::NewSection);
    // A revealed special line counts as a new question, but the entry must not appear twice. A
    // threatening line that unlocks only titles gives NewTitle, then NewQuestion; one that already
    // unlocks questions adds nothing here.
    if (QuestionType == vk::QuestionType::IsThreatening && AnySpecialWithAskedFather() &&
        std::find(list.begin(), list.end(), NotifeType::NewQuestion) == list.end())
        list.push_back(NotifeType::NewQuestion);
    Log::Info("hasUnlockNotife: {}", list.empty() ? "False" : "True");
    if (list.empty()) return;
    if (auto* ui = Room2UIController::GetInstance()) ui->ShowNotifePanel(list);
}

}  // namespace vk
