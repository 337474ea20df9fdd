/*
 * Switches day-bound pages in and out of the reference book by changing their parent. Init moves
 * pages out but never back in, so ResetPagesParent has to run before Init when a page may come
 * into use again on a later day.
 */
#include "desk/RefBookDayRelatedPage.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RefBookDayRelatedPage, RefBookDayRelatedPage, Pages, RelatedPageBtn, NotifeIconList,
        DayNumberActivation, IsActiveOnlyAtOneDay);
VK_TYPE(RefBookDayRelatedPageList, RefBookDayRelatedPageList, List);
VK_TYPE(StoryRefBookDayRelatedPages, StoryRefBookDayRelatedPages, MainStoryName, List);

bool RefBookDayRelatedPage::InUse(int dayNumber) const {
    // With an activation day of 5, a one-day page is in use on day 5 alone, another page on 5, 6
    // and later.
    return IsActiveOnlyAtOneDay ? dayNumber == DayNumberActivation : dayNumber >= DayNumberActivation;
}

void RefBookDayRelatedPage::Init(int dayNumber, Transform* destroyedPageRootTransform) {
    const bool inUse = InUse(dayNumber);
    HasNotifeIcon = inUse && IsNewOn(dayNumber);
    for (const auto& icon : NotifeIconList)
        if (icon) icon->SetActive(HasNotifeIcon);
    if (RelatedPageBtn) RelatedPageBtn->SetActive(inUse);
    // With no transform to move to, unused pages stay in place and only lose their button and
    // icons.
    if (inUse || !destroyedPageRootTransform) return;
    for (const auto& page : Pages)
        if (page) page->transform().SetParent(destroyedPageRootTransform, false);
}

void RefBookDayRelatedPage::ResetPagesParent(Transform* pageRootTransform) {
    if (!pageRootTransform) return;
    for (const auto& page : Pages)
        if (page && page->transform().parent() != pageRootTransform)
            page->transform().SetParent(pageRootTransform, false);
}

}  // namespace vk
