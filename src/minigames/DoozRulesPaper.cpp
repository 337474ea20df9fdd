/*
 * Shows one page at a time out of the children of a root object and keeps the buttons and the
 * label in step with the index. Initialize comes first, since it fills the list that both turn
 * methods index. In Update a press becomes a world point, then the 2D collider there, and a match
 * with a button calls the turn method.
 */
#include "minigames/DoozRulesPaper.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldTextRenderer.h"
#include "minigames/ObjectSwitches.h"

namespace vk {

VK_TYPE(DoozRulesPaper, Component, _pageRootTransform, _prevPageButton, _nextPageButton, _checkAllProgress,
        _pageNumberTextMesh, _currentPageIdx);
VK_METHODS(DoozRulesPaper, Initialize, GoToNextPage, GoToPreviousPage);

using minigames::SetActive;

namespace {

void ShowPage(const Ref<Transform>& page, bool shown) {
    if (Transform* t = page.Get()) t->gameObject().SetActive(shown);
}

}  // namespace

// The list is rebuilt from the root's children on each call, so their order is the page order;
// calling it again starts over at page one.
void DoozRulesPaper::Initialize() {
    _currentPageIdx = 0;
    _pages.clear();
    if (Transform* root = _pageRootTransform.Get())
        for (Transform* child : root->children()) _pages.emplace_back(child);
    if (!_pages.empty()) ShowPage(_pages.front(), true);
    SetActive(_prevPageButton, false);
    SetActive(_nextPageButton, true);
    if (WorldTextRenderer* label = _pageNumberTextMesh.Get())
        label->SetText("1/" + std::to_string(_pages.size()));
}

void DoozRulesPaper::GoToNextPage() {
    if (_currentPageIdx + 1 >= PageCount()) return;
    // Tested before the index moves: with 3 pages and index 1, 1 + 2 equals 3, so this turn lands
    // on the last page and the button goes.
    if (_currentPageIdx + 2 == PageCount()) SetActive(_nextPageButton, false);
    SetActive(_prevPageButton, true);
    ShowPage(_pages[_currentPageIdx], false);
    ++_currentPageIdx;
    ShowPage(_pages[_currentPageIdx], true);
    ShowLabel();
    // A forward turn hides this object if one is set; turning back leaves it hidden.
    if (_checkAllProgress) SetActive(_checkAllProgress, false);
}

void DoozRulesPaper::GoToPreviousPage() {
    if (_currentPageIdx <= 0 || _pages.empty()) return;
    if (_currentPageIdx == 1) SetActive(_prevPageButton, false);
    SetActive(_nextPageButton, true);
    ShowPage(_pages[_currentPageIdx], false);
    --_currentPageIdx;
    ShowPage(_pages[_currentPageIdx], true);
    ShowLabel();
}

void DoozRulesPaper::ShowLabel() {
    if (WorldTextRenderer* label = _pageNumberTextMesh.Get())
        label->SetText(std::to_string(_currentPageIdx + 1) + "/" + std::to_string(_pages.size()));
}

void DoozRulesPaper::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 mouse = Input::mousePosition();
    Ray ray = cam->ScreenPointToRay({mouse.x, mouse.y});
    // The ray's direction is unused: its origin alone gives the point, which suits an orthographic
    // camera looking along z.
    Collider2D* hit = Physics2D::OverlapPoint({ray.origin.x, ray.origin.y});
    if (!hit) return;
    if (&hit->gameObject() == _nextPageButton.Get())
        GoToNextPage();
    else if (&hit->gameObject() == _prevPageButton.Get())
        GoToPreviousPage();
}

}  // namespace vk
