#pragma once
// A task about what becomes of one tagged entrant when he leaves (arrested, approved or denied), with the
// person's name for the summary sentence: plain or a text key, quoted and coloured for the replay popup.

#include <string>
#include <string_view>

#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "engine/reflect/Reflectable.h"
#include "story/OutcomeTask.h"

namespace vk {

class PersonVerdictTask : public OutcomeTask {
    VK_REFLECTABLE;

public:
    std::string _personTag;
    bool _withoutDescription = false;
    bool _isNameWithKey = false;
    std::string _personDisplayName;
    std::string _personDisplayNameKey;

protected:
    // The leaving entrant (the event's sender) is the one the task is about.
    bool IsAboutLeavingEntrant(const GameObject* sender) const;
    std::string PersonName(bool isReplayPopup, std::string_view replayColour) const;
};

}  // namespace vk
