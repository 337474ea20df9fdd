#pragma once
// Pages of the reference book that belong to certain days of a story: from a day on, or on one day only. A
// page not in use today is moved out of the book, and its link button hidden; on its first day it carries
// the "new" icons.

#include <vector>

#include "core/MainStoryName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class Transform;

struct RefBookDayRelatedPage {
    std::vector<Ref<GameObject>> Pages;
    Ref<GameObject> RelatedPageBtn;
    std::vector<Ref<GameObject>> NotifeIconList;
    int DayNumberActivation = 0;
    bool IsActiveOnlyAtOneDay = false;
    bool HasNotifeIcon = false;  // state: new today

    bool InUse(int dayNumber) const;
    // New on that day: its first day, with icons to show.
    bool IsNewOn(int dayNumber) const { return dayNumber == DayNumberActivation && !NotifeIconList.empty(); }
    void Init(int dayNumber, Transform* destroyedPageRootTransform);
    // Puts the pages back into the book (at its end; the book restores its order).
    void ResetPagesParent(Transform* pageRootTransform);
};

struct RefBookDayRelatedPageList {
    std::vector<RefBookDayRelatedPage> List;
};

struct StoryRefBookDayRelatedPages {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    std::vector<RefBookDayRelatedPageList> List;
};

}  // namespace vk
