#pragma once
// The player is to approve (or deny) a tagged entrant: judged by his verdict when he leaves. The summary
// sentence tells the verdict the player gave.

#include "contracts/PassportVerificationData.h"
#include "engine/reflect/Reflectable.h"
#include "story/PersonVerdictTask.h"

namespace vk {

class DeterminePassportVerificationTask : public PersonVerdictTask {
    VK_REFLECTABLE;

public:
    // The entrant-exited event; the sender is the entrant who left.
    void DoTask(GameObject* sender, EntrantExitedEventData data);

    PassportVerificationType _verificationType = PassportVerificationType::Approved;
    bool _hasSpecialResultDescription = false;
    std::string _successDescriptionKey;
    std::string _failureDescriptionKey;

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;
};

}  // namespace vk
