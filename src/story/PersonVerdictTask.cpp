/*
 * Matches a leaving entrant to the task by tag and builds the person's name for the summary.
 */
#include "story/PersonVerdictTask.h"

#include "core/GraphicsUtility.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(PersonVerdictTask, OutcomeTask, _personTag, _withoutDescription, _isNameWithKey, _personDisplayName,
        _personDisplayNameKey);

bool PersonVerdictTask::IsAboutLeavingEntrant(const GameObject* sender) const {
    const std::string tag = EntrantTagOf(sender);
    // An untagged entrant never matches, even when the task's own tag is empty.
    return !tag.empty() && tag == _personTag;
}

std::string PersonVerdictTask::PersonName(bool isReplayPopup, std::string_view replayColour) const {
    std::string name = _isNameWithKey ? StoryText(_personDisplayNameKey) : _personDisplayName;
    // The quotes are added first, so they take the colour too.
    if (isReplayPopup) name = GraphicsUtility::GetColorfulText("\"" + name + "\"", replayColour);
    return name;
}

}  // namespace vk
