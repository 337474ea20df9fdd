/*
 * Collects the question lines below its object on enable, then maps a pressed object to a line
 * click, a page jump or nothing. The press path and the hover test search the same two lists,
 * lines before titles, and both give up early while the desk is out of view.
 */
#include "interrogation/ChargeWithPagesEventController.h"

#include "engine/reflect/TypeRegistry.h"
#include "interrogation/AccusedDoc.h"
#include "interrogation/AccussedDocPageQuestion.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

VK_TYPE(ChargeWithPagesEventController, Component, _titlePageView, PageRoot);

void ChargeWithPagesEventController::OnEnable() {
    // Emptied first, so that a second enable does not list the same line twice.
    QuestionList.clear();
    for (auto* line : GetComponentsInChildren<AccussedDocPageQuestion>(true)) {
        line->Init(this);
        QuestionList.emplace_back(line);
    }
}

void ChargeWithPagesEventController::LateUpdate() {
    if (!RoomQuestion::DeskInView()) return;
    GameObject* hit = Room2Pointer::PressedObject();
    if (!hit) return;
    for (const auto& line : QuestionList)
        if (line && &line->gameObject() == hit) {
            line->OnClicked();
            break;
        }
    if (!_titlePageView) return;
    for (const auto& title : _titlePageView->GetTitleList())
        if (title.Title && title.Title.Get() == hit) {
            if (auto* doc = AccusedDoc::GetInstance()) doc->GoToPage(title.RelatedPage.Get());
            break;
        }
}

bool ChargeWithPagesEventController::PointerIsOverClickable() const {
    if (!RoomQuestion::DeskInView()) return false;
    GameObject* hit = Room2Pointer::ObjectUnderPointer();
    if (!hit) return false;
    // A matching line settles the answer: if its ShowsHand is false, the titles below are not
    // asked.
    for (const auto& line : QuestionList)
        if (line && &line->gameObject() == hit) return line->ShowsHand();
    if (_titlePageView)
        for (const auto& title : _titlePageView->GetTitleList())
            if (title.Title && title.Title.Get() == hit) return true;
    return false;
}

}  // namespace vk
