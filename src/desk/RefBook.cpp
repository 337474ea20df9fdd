/*
 * Runs the open reference book: it prepares the day's pages, turns between them and turns pointer
 * releases into button events. Initialize records the day and the full page order, then InitPages
 * leads to PreparePages, at once or after a delay, which rebuilds the page list from the page
 * root's children. Page turns, jumps and bookmarks share one current index into that list.
 * LateUpdate finds the button under the pointer and invokes its event, and OnDisable puts the
 * pages back for the next day.
 */
#include "desk/RefBook.h"

#include <algorithm>

#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "desk/CameraAdjuster.h"
#include "desk/DragManager.h"
#include "desk/RefBookController.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SortingGroup.h"

namespace vk {

VK_TYPE(RefBook, Component, _refBookCountriesInfo, _refBookRules, _dayNumber, _pageRootTransform,
        _destroyedPageRootTransform, _prevPageButton, _nextPageButton, _topFullCollider, _handCursorTexture,
        _refBookBookmarkList, _storyRefBookDayRelatedPagesList, _refBookRulesNotifeIcon, _firstPageRules,
        _nextPageSound);
VK_METHODS(RefBook, GoToNextPage, GoToPreviousPage, GoToPage, NextRulePageBtnClicked, DeactiveAllButtons,
           ActiveAllButtons, InitPages);

namespace {
constexpr float kPageSetUpDelay = 0.5f;

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void RefBook::OnEnable() {
    // The argument true also takes in inactive children, so pages hidden at this moment are
    // covered.
    for (SortingGroup* group : gameObject().GetComponentsInChildren<SortingGroup>(true))
        group->SetEnabled(true);
    // Cleared first, so that enabling the book again does not list a button twice.
    _refBookButtonList.clear();
    for (RefBookButton* button : gameObject().GetComponentsInChildren<RefBookButton>(true))
        _refBookButtonList.emplace_back(button);
}

void RefBook::OnDisable() {
    for (SortingGroup* group : gameObject().GetComponentsInChildren<SortingGroup>(true))
        group->SetEnabled(false);
    if (RunningMode::Current().IsCasual) return;
    // Pages must be back under the root before the reordering below, which skips those with
    // another parent.
    for (RefBookDayRelatedPage* page : StoryDayPages()) page->ResetPagesParent(_pageRootTransform.Get());
    // The pages go back in the book's own order, so that the next day starts from the whole book.
    if (Transform* root = _pageRootTransform.Get()) {
        int i = 0;
        for (const auto& page : _bookOrder)
            if (page && page->transform().parent() == root) page->transform().SetSiblingIndex(i++);
    }
}

// Collects the pages of the first entry for the running story. The pointers lead into
// _storyRefBookDayRelatedPagesList, so they are good only while that list is not resized.
std::vector<RefBookDayRelatedPage*> RefBook::StoryDayPages() {
    std::vector<RefBookDayRelatedPage*> out;
    const MainStoryName story = RunningMode::Current().StoryName;
    for (auto& entry : _storyRefBookDayRelatedPagesList) {
        if (entry.MainStoryName != story) continue;
        for (auto& list : entry.List)
            for (auto& page : list.List) out.push_back(&page);
        break;
    }
    return out;
}

// Uses _day and the state of the rules, both set up in Initialize, so it must be asked after that
// call.
bool RefBook::HasNotifeIcon() const {
    if (_refBookRules && _refBookRules->HasNotifeIcon) return true;
    // Read from the pages' data rather than from their prepared state: the book decides where it starts
    // before its day pages are prepared, and a day whose only news is a day page must start with the icon.
    const MainStoryName story = RunningMode::Current().StoryName;
    for (const auto& entry : _storyRefBookDayRelatedPagesList) {
        if (entry.MainStoryName != story) continue;
        for (const auto& list : entry.List)
            for (const auto& page : list.List)
                if (page.HasNotifeIcon || page.IsNewOn(_day)) return true;
    }
    return false;
}

void RefBook::Initialize(int dayNumber, Transform* initialPoint) {
    _day = dayNumber;
    if (initialPoint) transform().SetPosition(initialPoint->position());
    if (CameraAdjuster* adjuster = CameraAdjuster::GetInstance()) _cameraForRaycasting = adjuster->Camera;
    _dragManager = DragManager::GetInstance();
    if (_refBookButtonList.empty())
        for (RefBookButton* button : gameObject().GetComponentsInChildren<RefBookButton>(true))
            _refBookButtonList.emplace_back(button);
    if (_refBookRules) _refBookRules->Init();
    // The order is taken once, before InitPages can move pages out; taking it later would lose
    // those pages from the reordering in OnDisable.
    if (Transform* root = _pageRootTransform.Get(); root && _bookOrder.empty())
        for (Transform* page : root->children()) _bookOrder.emplace_back(&page->gameObject());
    InitPages();
    for (const auto& bookmark : _refBookBookmarkList)
        if (bookmark) bookmark->InitPageIdx(_pageRootTransform.Get());
    UpdateBookmarks();
    if (_refBookCountriesInfo) _refBookCountriesInfo->SetTexts();
    const ITutorialController* tutorials = FindSceneService<ITutorialController>();
    const bool bookTutorial = tutorials && tutorials->HasTutorial(TutorialType::RefBook, dayNumber);
    if (RunningMode::Current().IsPlayerStoryUnderTest() || !bookTutorial)
        ActiveAllButtons();
    else
        DeactiveAllButtons();
    SetShown(_refBookRulesNotifeIcon, _refBookRules && _refBookRules->HasNotifeIcon);
}

void RefBook::InitPages() {
    // A pending set-up is stopped first, so two calls in quick succession prepare the pages once.
    StopRoutine(_initPages);
    if (!isActiveAndEnabled()) {
        // The booth is still being built: the pages are prepared at once instead.
        PreparePages();
        return;
    }
    _initPages = StartRoutine(IEInitPages());
}

Routine RefBook::IEInitPages() {
    // On a first start _pages is empty until this wait ends, so GoToNextPage does nothing and
    // GoToPage refuses.
    co_await WaitSeconds(kPageSetUpDelay);
    PreparePages();
}

// Order matters: the day pages are settled first, then the root's remaining children become
// _pages, and the bookmarks are indexed last. The book is set to page 0, with the next arrow shown
// only from two pages up.
void RefBook::PreparePages() {
    for (RefBookDayRelatedPage* page : StoryDayPages()) page->Init(_day, _destroyedPageRootTransform.Get());
    _currentPageIdx = 0;
    _pages.clear();
    if (Transform* root = _pageRootTransform.Get())
        for (Transform* page : root->children()) _pages.emplace_back(&page->gameObject());
    for (int i = 0; i < static_cast<int>(_pages.size()); ++i) ShowPage(i, i == 0);
    SetShown(_prevPageButton, false);
    SetShown(_nextPageButton, _pages.size() > 1);
    // The bookmarks count the pages left in the book, not those moved out for today.
    for (const auto& bookmark : _refBookBookmarkList)
        if (bookmark) bookmark->InitPageIdx(_pageRootTransform.Get());
    UpdateBookmarks();
}

void RefBook::ShowPage(int idx, bool shown) {
    if (idx >= 0 && idx < static_cast<int>(_pages.size())) SetShown(_pages[static_cast<size_t>(idx)], shown);
}

void RefBook::UpdateBookmarks() {
    for (const auto& bookmark : _refBookBookmarkList)
        if (bookmark) bookmark->SetState(_currentPageIdx);
}

void RefBook::FinishTutorial() {
    if (ITutorial* tutorial = _tutorial.Get()) tutorial->FinishTutorial();
}

void RefBook::PlayPageSound() {
    if (_nextPageSound) _nextPageSound->Play();
}

// With 5 pages last is 4: from index 3 the next arrow is hidden and the book stops at 4. An empty
// book gives last -1, so the call returns before _pages is indexed.
void RefBook::GoToNextPage() {
    const int last = static_cast<int>(_pages.size()) - 1;
    if (!AllButtonsAreActive || _currentPageIdx >= last) return;
    SetShown(_prevPageButton, true);
    if (_currentPageIdx + 1 == last) SetShown(_nextPageButton, false);
    // Turning away from _firstPageRules also hides GoToNextRulePageBtn, just as
    // NextRulePageBtnClicked does.
    if (_firstPageRules && _pages[static_cast<size_t>(_currentPageIdx)].Get() == _firstPageRules.Get() &&
        _refBookRules)
        SetShown(_refBookRules->GoToNextRulePageBtn, false);
    ShowPage(_currentPageIdx, false);
    ++_currentPageIdx;
    ShowPage(_currentPageIdx, true);
    UpdateBookmarks();
    FinishTutorial();
    PlayPageSound();
}

void RefBook::GoToPreviousPage() {
    if (!AllButtonsAreActive || _currentPageIdx <= 0) return;
    ShowPage(_currentPageIdx, false);
    --_currentPageIdx;
    ShowPage(_currentPageIdx, true);
    if (_currentPageIdx == 0) SetShown(_prevPageButton, false);
    // Every page before the last has a next one, page 0 as well.
    SetShown(_nextPageButton, true);
    UpdateBookmarks();
    PlayPageSound();
}

void RefBook::GoToPage(GameObject* page) {
    Transform* root = _pageRootTransform.Get();
    int idx = -1;
    // The index comes from the root's children but is used on _pages, so both must hold the same
    // pages in the same order.
    if (root && page)
        for (int i = 0; i < root->childCount(); ++i)
            if (&root->GetChild(i)->gameObject() == page) idx = i;
    if (idx < 0 || idx >= static_cast<int>(_pages.size())) {
        Log::Error("[RefBook] the page '{}' is not in today's book",
                   page ? page->name() : std::string("none"));
        return;
    }
    // The old page is hidden before the index changes; a jump to the page already open hides it
    // and shows it again.
    ShowPage(_currentPageIdx, false);
    _currentPageIdx = idx;
    UpdateBookmarks();
    ShowPage(_currentPageIdx, true);
    const int last = static_cast<int>(_pages.size()) - 1;
    SetShown(_prevPageButton, idx > 0);
    SetShown(_nextPageButton, idx < last);
    FinishTutorial();
    PlayPageSound();
}

void RefBook::NextRulePageBtnClicked() {
    if (_refBookRules) SetShown(_refBookRules->GoToNextRulePageBtn, false);
    GoToNextPage();
}

// AllButtonsAreActive is what GoToNextPage and GoToPreviousPage check; the collider is switched
// along with it so that the two stay in step.
void RefBook::DeactiveAllButtons() {
    SetShown(_topFullCollider, true);
    AllButtonsAreActive = false;
}

void RefBook::ActiveAllButtons() {
    SetShown(_topFullCollider, false);
    AllButtonsAreActive = true;
}

std::vector<RaycastHit2D> RefBook::HitsAt(Vector3 mouse) const {
    const Camera* camera = _cameraForRaycasting.Get();
    if (!camera) return {};
    return Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay({mouse.x, mouse.y}));
}

// Matches by game object, so a button and its collider must sit on the same one; a hit without a
// collider gives null.
RefBookButton* RefBook::ButtonOf(const RaycastHit2D& hit) const {
    if (!hit.collider) return nullptr;
    for (const auto& button : _refBookButtonList)
        if (button && &button->gameObject() == &hit.collider->gameObject()) return button.Get();
    return nullptr;
}

// Compares only x and y, within 0.001, so a different depth still counts as parked. Without a drag
// manager or its point the book counts as not parked.
bool RefBook::Parked() const {
    const DragManager* drag = _dragManager.Get();
    const Transform* invisible = drag ? drag->InvisiblePoint() : nullptr;
    if (!invisible) return false;
    Vector3 a = transform().position(), b = invisible->position();
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

bool RefBook::PointerHandlingOff() const {
    const RefBookController* controller = RefBookController::GetInstance();
    return !controller || controller->IsThisStoryWithoutRefBook || controller->IsThisDayWithoutRefBook;
}

void RefBook::LateUpdate() {
    if (PointerHandlingOff()) return;
    const Vector3 mouse = Input::mousePosition();
    // The hand over a button: the ray is cast only when the pointer moved.
    if (mouse.x != _prevMousePosition.x || mouse.y != _prevMousePosition.y) {
        _prevMousePosition = mouse;
        auto hits = HitsAt(mouse);
        // The second hit is the one tested; a lone hit does not count as a button.
        const bool onButton = hits.size() >= 2 && ButtonOf(hits[1]);
        if (onButton != mouseIsOnQuestion) {
            mouseIsOnQuestion = onButton;
            if (onButton) {
                CursorImage hand;
                hand.name = _handCursorTexture;
                Input::SetCursor(hand, {});
            } else
                Input::ResetCursor();
        }
    }
    // This check comes after the hover part, so a hand cursor set earlier can still be reset once
    // the book is parked.
    if (Parked()) return;
    if (Input::GetMouseButtonDown(0)) _firstMousePosition = mouse;
    if (Input::GetMouseButtonUp(0)) {
        const float dx = mouse.x - _firstMousePosition.x, dy = mouse.y - _firstMousePosition.y;
        // Squares are compared, which spares a square root. With pixelDistance 10, a move of 6 by
        // 8 gives 100 and is a click, while 8 by 8 gives 128 and is not.
        if (dx * dx + dy * dy <= pixelDistance * pixelDistance) {
            auto hits = HitsAt(mouse);
            if (hits.size() >= 2)
                if (RefBookButton* button = ButtonOf(hits[1])) button->ClickEvent.Invoke();
        }
        _firstMousePosition = {};
    }
}

}  // namespace vk
