#pragma once
// The player is to work badly on one day: at that day's end, a share of correct verdicts at or below the
// threshold is a success (a day without verdicts is a failure).

#include "engine/reflect/Reflectable.h"
#include "story/OutcomeTask.h"

namespace vk {

class DontWorkCorrectlyTask : public OutcomeTask {
    VK_REFLECTABLE;

public:
    // The all-entrants-finished event with the 0-based day index.
    void DoTask(GameObject* sender, int day);

    int _dontWorkDay = 0;
    float _correctVerificationPercentTh = 0.2f;

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;
};

}  // namespace vk
