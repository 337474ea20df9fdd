#pragma once
// What the day manager calls of the warning letter when a verdict was judged wrong. The desk's warning
// letter controller implements it; the day manager finds it in the scene.

#include <string>
#include <vector>

#include "core/MainStoryName.h"

namespace vk {

class IWarningMessageController {
public:
    virtual ~IWarningMessageController() = default;
    // messages: the non-empty judgement (only the first is printed); remainingValidWrongVerification: wrong
    // verdicts still allowed today after this one, never negative.
    virtual void DisplayWarning(const std::vector<std::string>& messages, int remainingValidWrongVerification,
                                MainStoryName mainStoryName) = 0;
};

}  // namespace vk
