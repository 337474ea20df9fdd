/*
 * Builds the dossier from the accused's data and turns its pages. Init has to run first: it
 * creates the first page and the charged-with pages under _pageRoot, gathers them into _paper and
 * looks for the title page. LateUpdate then hands the pressed object to _paper together with the
 * next and previous turns; both turns ask IsLocked, while a direct jump does not. OnDisable
 * destroys what Init created.
 */
#include "interrogation/AccusedDoc.h"

#include "core/SoundObject.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/AccusedDocPageView.h"
#include "interrogation/ChargeWithPagesEventController.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Room2Pointer.h"
#include "interrogation/TimeController.h"

namespace vk {

VK_TYPE(AccusedDoc, Component, _pageRoot, _testPageList, _prevPageButton, _nextPageButton, _checkAllProgress,
        _pageNumberTextMesh, _firstPageTemplate, _nextPageSound, _startTimeSound);
VK_METHODS(AccusedDoc, GoToNextPage, GoToPreviousPage);

void AccusedDoc::Init(AccusedDocData* accusedDocData, TimeController* timeController) {
    _timeController = timeController;
    // Destroyed immediately, so that test pages placed under _pageRoot are gone before its
    // children are counted below.
    for (auto& page : _testPageList)
        if (page) Object::DestroyImmediate(page.Get());
    _testPageList.clear();
    if (!_pageRoot || !accusedDocData) return;

    if (_firstPageTemplate) {
        _firstPage = _firstPageTemplate->Instantiate(_pageRoot.Get());
        if (_firstPage) _firstPageView = _firstPage->GetComponent<AccusedDocPageView>();
        if (_firstPageView) _firstPageView->Render(*accusedDocData);
    }
    Transform* containerPages = nullptr;
    if (Prefab* charged = accusedDocData->ChargedWithPagesTemplate.GetTemplate()) {
        _chargedWithPages = charged->Instantiate(_pageRoot.Get());
        if (auto* controller = _chargedWithPages
                                   ? _chargedWithPages->GetComponent<ChargeWithPagesEventController>()
                                   : nullptr)
            containerPages = controller->PageRoot.Get();
    }

    std::vector<Ref<Transform>> pages;
    // The charged-with container is a child of _pageRoot but not a page itself, so it is left out
    // and its own pages are appended afterwards. With one first page and the container,
    // childCount() is 2 and only child 0 is taken. This relies on the container being the last
    // child.
    const int ownPages = _pageRoot->childCount() - (_chargedWithPages ? 1 : 0);
    for (int i = 0; i < ownPages; ++i) pages.emplace_back(_pageRoot->GetChild(i));
    if (containerPages)
        for (int i = 0; i < containerPages->childCount(); ++i)
            pages.emplace_back(containerPages->GetChild(i));
    _paper = PagedPaper(_prevPageButton, _nextPageButton, _checkAllProgress, _pageNumberTextMesh);
    _paper.HideNumber();
    _paper.Reset(std::move(pages));

    _titlePageView = nullptr;
    if (_chargedWithPages)
        for (auto* view : _chargedWithPages->GetComponentsInChildren<AccusedDocPageView>(true))
            if (view->GetAccusedDocPageType() == AccusedDocPageView::AccusedDocPageType::TitlePage) {
                _titlePageView = view;
                break;
            }
    if (!_titlePageView)
        Log::Error("[Interrogation] the charged-with pages of '{}' have no title page", accusedDocData->Name);
}

// One hidden title leading to the page is enough to lock it, even if another title for the same
// page is shown. Without a title page nothing is locked.
bool AccusedDoc::IsLocked(int pageIndex) const {
    if (!_titlePageView) return false;
    Transform* page = _paper.Page(pageIndex);
    if (!page) return false;
    for (const auto& title : _titlePageView->GetTitleList())
        if (title.RelatedPage && title.RelatedPage.Get() == &page->gameObject() && title.Title &&
            !title.Title->activeSelf())
            return true;
    return false;
}

void AccusedDoc::PlayPageSound() {
    if (_nextPageSound) _nextPageSound->Play();
}

void AccusedDoc::GoToNextPage() {
    const int next = _paper.Current() + 1;
    if (next >= _paper.Count() || IsLocked(next)) return;
    _paper.Show(next);
    if (_paper.MarkerShown()) {
        if (_startTimeSound) _startTimeSound->Play();
        if (_timeController) _timeController->StartClock();
        // The marker doubles as the "clock not started yet" flag, so it is hidden once the clock
        // has been told to start.
        _paper.HideMarker();
    }
    PlayPageSound();
}

void AccusedDoc::GoToPreviousPage() {
    const int prev = _paper.Current() - 1;
    if (prev < 0 || IsLocked(prev)) return;
    _paper.Show(prev);
    PlayPageSound();
}

void AccusedDoc::GoToPage(GameObject* page) {
    Log::Info("{}", page ? page->name() : std::string("(no page)"));
    const int index = _paper.IndexOf(page);
    // A page that is not in the dossier gives a negative index; the current page is then shown
    // again and the page sound still plays.
    _paper.Show(index < 0 ? _paper.Current() : index);
    PlayPageSound();
}

void AccusedDoc::LateUpdate() {
    _paper.Dispatch(
        Room2Pointer::PressedObject(), [this] { GoToNextPage(); }, [this] { GoToPreviousPage(); });
}

void AccusedDoc::OnDisable() {
    for (Ref<GameObject>* made : {&_firstPage, &_chargedWithPages})
        if (*made) {
            Object::Destroy(made->Get());
            *made = nullptr;
        }
}

}  // namespace vk
