#pragma once
// The player is to shoot an entrant, which is right only once the smoke bomb has been thrown: shot before
// it, the story ends; the booth left first, the task has failed.

#include "booth/BoothEventChannels.h"
#include "engine/reflect/Reflectable.h"
#include "story/Task.h"

namespace vk {

class KillingEntrantTask : public Task {
    VK_REFLECTABLE;

public:
    void ActivateTask(GameObject* taskActivator) override;
    void OnSmokeBombThrown();
    // The hit event wired for the targeted entrant.
    void DoTask(GameObject* sender, GameObject* hit);
    // The section-changed event (the object is the section manager's).
    void OnSceneChanged(GameObject* sender, GameObject* sectionManager);

    bool SmokeBombThrown() const { return _smokeBombThrown; }

    Ref<StoryEndedEvent> _storyEndedEvent;

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;

private:
    bool _smokeBombThrown = false;
};

}  // namespace vk
