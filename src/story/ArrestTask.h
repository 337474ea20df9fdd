#pragma once
// The player is to have a tagged entrant arrested: judged when he leaves.

#include "engine/reflect/Reflectable.h"
#include "story/PersonVerdictTask.h"

namespace vk {

class ArrestTask : public PersonVerdictTask {
    VK_REFLECTABLE;

public:
    // The entrant-exited event; the sender is the entrant who left.
    void DoTask(GameObject* sender, EntrantExitedEventData data);

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;
};

}  // namespace vk
