#pragma once
// A task about handing things to entrants: items laid on the counter when it is activated, and a reward
// that comes either with the later check or at the moment of the result.

#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "engine/reflect/Reflectable.h"
#include "story/OutcomeTask.h"

namespace vk {

class HandOverTask : public OutcomeTask {
    VK_REFLECTABLE;

public:
    // The hand-over check: the outcome of Status, its conversation always, its reward only when the reward
    // comes with the check.
    void CheckTask(TaskCompletedAction completedAction) override;

    std::vector<std::string> _otherItems;
    bool _receiveRewardInChecking = true;
    std::string _successDescriptionKey;
    std::string _failureDescriptionKey;

protected:
    // Lays one item on the counter; an item the desk cannot make is logged.
    void LayOnCounter(const std::string& itemName) const;
    void LayOtherItems() const;
    // The reward at the moment of the result (only when it does not come with the check): money only.
    void GiveCompletionReward(bool success) const;
    // The summary sentence from the description keys, in the task's story scope.
    std::string KeyedDescription() const;
};

}  // namespace vk
