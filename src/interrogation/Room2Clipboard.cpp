/*
 * Builds the clipboard's pages for one accused, turns them, and slides the clipboard between its
 * two heights. Init creates the pages under the page root and hands the root's children to the
 * paper object, which from then on tracks the current page. Update sends a press to the arrow or
 * to the page buttons. Opening and closing share one routine that toggles the open flag and tells
 * the UI controller once the slide time has passed.
 */
#include "interrogation/Room2Clipboard.h"

#include "core/SoundObject.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "interrogation/ApproveStamp.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/QPageView.h"
#include "interrogation/Room2Pointer.h"
#include "interrogation/Room2UIController.h"

namespace vk {

VK_TYPE(Room2Clipboard, Component, _openTime, _arrow, _pageRoot, _testPage1, _testPage2, _prevPageButton,
        _nextPageButton, _checkAllProgress, _pageNumberTextMesh, _qPageTemplate, _approvePageTemplate,
        _nextPageSound, _openSound, _closeSound);
VK_METHODS(Room2Clipboard, GoToNextPage, GoToPreviousPage, OnTimeFinished, Close);

void Room2Clipboard::Init(AccusedDocData* accusedDocData) {
    for (Ref<GameObject>* test : {&_testPage1, &_testPage2})
        if (*test) {
            // Destroyed at once rather than later, because the children of the page root are
            // collected as pages below and a test page still there would be counted.
            Object::DestroyImmediate(test->Get());
            *test = nullptr;
        }
    if (!_pageRoot || !accusedDocData) return;
    _qPageViewList.clear();
    for (int q = 0; _qPageTemplate && q < static_cast<int>(accusedDocData->QuestionList.size()); ++q) {
        GameObject* page = _qPageTemplate->Instantiate(_pageRoot.Get());
        auto* view = page ? page->GetComponent<QPageView>() : nullptr;
        if (!view) continue;
        _qPageViewList.emplace_back(view);
        view->Render(accusedDocData, q);
    }
    if (_approvePageTemplate) {
        _approvePage = _approvePageTemplate->Instantiate(_pageRoot.Get());
        if (auto* stamp = _approvePage ? _approvePage->GetComponentInChildren<ApproveStamp>(true) : nullptr)
            stamp->Init(this);
    }
    std::vector<Ref<Transform>> pages;
    // Child order becomes page order: with three questions and no other children, the questions
    // are pages 0 to 2 and the approval page is 3.
    for (int i = 0; i < _pageRoot->childCount(); ++i) pages.emplace_back(_pageRoot->GetChild(i));
    _paper = PagedPaper(_prevPageButton, _nextPageButton, _checkAllProgress, _pageNumberTextMesh);
    _paper.Reset(std::move(pages));
}

void Room2Clipboard::Update() {
    GameObject* hit = Room2Pointer::PressedObject();
    if (!hit) return;
    if (_arrow && hit == _arrow.Get()) {
        OnArrowClicked();
        return;
    }
    _paper.Dispatch(
        hit, [this] { GoToNextPage(); }, [this] { GoToPreviousPage(); });
}

void Room2Clipboard::GoToNextPage() {
    if (_paper.IsLast(_paper.Current())) return;
    _paper.Show(_paper.Current() + 1);
    _paper.HideMarker();
    if (_nextPageSound) _nextPageSound->Play();
}

void Room2Clipboard::GoToPreviousPage() {
    if (_paper.Current() == 0) return;
    _paper.Show(_paper.Current() - 1);
    if (_nextPageSound) _nextPageSound->Play();
}

void Room2Clipboard::OnArrowClicked(Action finishAction) {
    StartRoutine(OnArrowClickedRoutine(std::move(finishAction)));
}

void Room2Clipboard::Open(Action finishAction) {
    // The routine toggles this flag, so clearing it first makes the result open even if the
    // clipboard was open already. Close presets the opposite value for the same reason.
    _isOpen = false;
    OnArrowClicked(std::move(finishAction));
}

void Room2Clipboard::Close() {
    _isOpen = true;
    OnArrowClicked();
}

Routine Room2Clipboard::OnArrowClickedRoutine(Action finishAction) {
    if (!finishAction) finishAction = [] {};
    // The flag still holds the old state here: true means the clipboard is about to close.
    if (auto* sound = (_isOpen ? _closeSound : _openSound).Get()) sound->Play();
    Tweens::LocalMoveY(transform(), _isOpen ? ClosedLocalY : OpenLocalY, _openTime)
        .SetEase(Ease::OutCubic)
        .OnComplete(finishAction);
    // Flipped as the slide starts, so IsOpen tells where the clipboard is heading, not whether it
    // has arrived.
    _isOpen = !_isOpen;
    co_await WaitSeconds(_openTime);
    if (auto* ui = Room2UIController::GetInstance()) ui->OnClipboardArrowClicked(_isOpen);
}

bool Room2Clipboard::AreAllQuestionsAnswered() const {
    // Missing pages are skipped, and with no question pages the result is true.
    for (const auto& page : _qPageViewList)
        if (page && page->ChosenAnswerIndex < 0) return false;
    return true;
}

void Room2Clipboard::AnswerUnansweredQuestions() {
    for (const auto& page : _qPageViewList) {
        // Given answers are kept, and a question without answers stays at -1 because there is
        // nothing to draw from.
        if (!page || page->ChosenAnswerIndex >= 0 || page->AnswerCount() == 0) continue;
        const int j = Random::Range(0, page->AnswerCount());
        page->ChosenAnswerIndex = j;
        // Stores the choice in the question data; the circles change in LateUpdate alone, so none
        // is shown for this pick.
        page->AnswerIsChoosen(j);
    }
}

void Room2Clipboard::OnTimeFinished() {
    // Without its collider the arrow takes no more presses, while Open and Close still work from
    // code.
    if (auto* collider = _arrow ? _arrow->GetComponent<Collider2D>() : nullptr) collider->SetEnabled(false);
}

void Room2Clipboard::OnDisable() {
    for (auto& page : _qPageViewList)
        if (page) Object::Destroy(&page->gameObject());
    // The list is emptied along with the pages, so Init has to run again before the clipboard has
    // questions.
    _qPageViewList.clear();
    if (_approvePage) Object::Destroy(_approvePage.Get());
    _approvePage = nullptr;
}

}  // namespace vk
