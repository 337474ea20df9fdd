#pragma once
// The day summary as the day selection sees it: the short account of a day already played, for the popup
// that offers to replay it. The economy's SummaryContent implements it; find it with FindSceneService (none:
// no account).

#include <string>

#include "core/SceneService.h"

namespace vk {

class ISummaryContent {
public:
    virtual ~ISummaryContent() = default;

    // The day's special texts whose conditions hold, a line break, and its tasks' results in their replay
    // form. The day's tasks must be loaded first.
    virtual std::string GetContentForReplayPopup(int dayNumber) = 0;
};

}  // namespace vk
