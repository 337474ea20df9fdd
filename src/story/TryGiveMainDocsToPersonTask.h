#pragma once
// The player is to hand the listed papers to one person before he leaves (meant to be finished within his
// visit: the papers still owed are not saved).

#include <vector>

#include "engine/reflect/Reflectable.h"
#include "papers/DocumentType.h"
#include "story/HandOverTask.h"

namespace vk {

class TryGiveMainDocsToPersonTask : public HandOverTask {
    VK_REFLECTABLE;

public:
    void ActivateTask(GameObject* taskActivator) override;
    // The entrant-received-item event.
    void DoTask(GameObject* sender, EntrantItemContainer data);
    void OnEntrantExited(GameObject* sender, EntrantExitedEventData data);

    int RemainingDocs() const { return _remainingDocs; }

    std::vector<DocumentType> _documentTypes;
    std::string _personTag;
    std::string _successDescription;
    std::string _failureDescription;

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;

private:
    int _remainingDocs = 0;
};

}  // namespace vk
