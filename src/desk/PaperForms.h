#pragma once
// A desk paper that lies in two forms (the large one on the desk, the small one on the counter) announces
// both at once on the items-changed channel when it comes to the desk or leaves it.

#include "core/GameEventChannels.h"
#include "engine/object/Ref.h"

namespace vk {

inline void RaisePaperFormsChanged(ItemsChangedGameEvent* channel, GameObject* sender,
                                   const Ref<GameObject>& deskForm, const Ref<GameObject>& counterForm,
                                   ItemChangeType change) {
    if (!channel) return;
    ItemChangedData desk;
    desk.ItemObj = deskForm;
    desk.ItemChangeType = change;
    desk.IsLeft = false;
    ItemChangedData counter;
    counter.ItemObj = counterForm;
    counter.ItemChangeType = change;
    counter.IsLeft = true;
    channel->Raise(sender, {desk, counter});
}

}  // namespace vk
