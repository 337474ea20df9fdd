#pragma once
// Sends a set of desk items away in one animated sweep: into an interface element (the duty money flying to
// its counter) or down off the desk. The forms stay in the inventory; the caller removes them.

#include <functional>
#include <vector>

#include "desk/ItemGroupData.h"

namespace vk {

class Canvas;
class RectTransform;
class SoundObject;

class AnimateOnDeskItems {
public:
    // Each visible form flies to the world point under the element and shrinks to nothing, 0.1 s after the
    // one before; `soundObject` plays as each lands and `finishAction` runs 0.75 s after the last starts.
    void AnimateOnDeskItemsTouiElemnt(const std::vector<ItemGroupData>& onDeskItems,
                                      RectTransform* _uiElemntRT, Canvas* _uiCanvas, SoundObject* soundObject,
                                      std::function<void()> finishAction);
    // Each visible form drops 15 units, 0.1 s after the one before.
    void HideDwonOnDeskItems(const std::vector<ItemGroupData>& onDeskItems,
                             std::function<void()> finishAction);

    // The form of an item that shows: the desk form when the counter form is parked out of view.
    static GameObject* VisibleForm(const ItemGroupData& item);
};

}  // namespace vk
