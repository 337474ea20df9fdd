#pragma once
// The player is to hand one item to one person before he leaves.

#include "engine/reflect/Reflectable.h"
#include "story/GiveItemToPersonTask.h"

namespace vk {

class TryGiveItemToPersonTask : public HandOverTask {
    VK_REFLECTABLE;

public:
    void ActivateTask(GameObject* taskActivator) override;
    // The entrant-received-item event.
    void DoTask(GameObject* sender, EntrantItemContainer data);
    void OnEntrantExited(GameObject* sender, EntrantExitedEventData data);

    GiveItemToPersonTaskData _givingItem;

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;
};

}  // namespace vk
