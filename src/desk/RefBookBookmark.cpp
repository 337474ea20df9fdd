/*
 * Keeps one bookmark's page index and shows its button for before, on or after the open page; the
 * index must be computed again whenever the pages under the root change.
 */
#include "desk/RefBookBookmark.h"

#include "desk/RefBook.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RefBookBookmark, Component, Name, Page, BlackBtn, CurWhiteBtn, WhiteBtn);
VK_METHODS(RefBookBookmark, Open);

void RefBookBookmark::Open() {
    if (RefBook* book = RefBook::GetInstance()) book->GoToPage(Page.Get());
}

void RefBookBookmark::InitPageIdx(Transform* pageRootTransform) {
    // Reset first, so a page no longer under the root does not keep its old index.
    _pageIdx = -1;
    if (!pageRootTransform || !Page) return;
    for (int i = 0; i < pageRootTransform->childCount(); ++i)
        if (&pageRootTransform->GetChild(i)->gameObject() == Page.Get()) _pageIdx = i;
}

void RefBookBookmark::SetState(int currentIdx) {
    // A bookmark whose page is not in today's book shows nothing: it would open no page.
    const bool inBook = _pageIdx >= 0;
    // With _pageIdx 2, a currentIdx of 3 shows BlackBtn, 2 shows CurWhiteBtn and 1 shows WhiteBtn.
    if (BlackBtn) BlackBtn->SetActive(inBook && _pageIdx < currentIdx);
    if (CurWhiteBtn) CurWhiteBtn->SetActive(inBook && _pageIdx == currentIdx);
    if (WhiteBtn) WhiteBtn->SetActive(inBook && _pageIdx > currentIdx);
}

}  // namespace vk
