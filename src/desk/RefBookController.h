#pragma once
// Decides per booth day whether the reference book is there and where it starts: open on the desk on the
// first day and on days with something new, else closed on the counter. The base story and the virus story
// have a book (a story can leave it out on listed days); casual, endless and the sea-border story have none.

#include <vector>

#include "core/BaseSingleton.h"
#include "core/GameEventChannels.h"
#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RefBookController : public BaseSingleton<RefBookController> {
    VK_REFLECTABLE;

public:
    RefBookController() = default;
    RefBookController(const RefBookController&) = default;

    bool IsThisStoryWithoutRefBook = false;
    // Today's index is one of the days without the book (kept as the day is set up).
    bool IsThisDayWithoutRefBook = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Raise(ItemChangeType change);
    void PlaceOpenBook();

    std::vector<int> _dayNumberListWithoutRefBook;
    Ref<IntVariable> _dayNumber;
    Ref<Transform> _invisiblePoint;
    Ref<Transform> _closedRefBookPoint;
    Ref<ItemsChangedGameEvent> _itemsChangedEvent;
    Ref<GameObject> _refBook;
    Ref<GameObject> _smallRefBook;
    bool _hasBookToday = false;
};

}  // namespace vk
