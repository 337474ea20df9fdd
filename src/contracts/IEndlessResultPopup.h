#pragma once
// The endless run's result popups as the day manager opens them. Nothing implements it yet: without one the
// day manager opens no popup.

#include <string>

#include "core/FisrtsceneSceneData.h"

namespace vk {

class IEndlessResultPopup {
public:
    virtual ~IEndlessResultPopup() = default;

    // A first-mistake run ended: the number of right verdicts before it and the warning.
    virtual void ShowFirstMistakeResultPopup(int correctCount, const std::string& mistake,
                                             SubEndlessType subEndlessType) = 0;
    // A timed run ended.
    virtual void ShowTimedResultPopup(int correctNumber, int incorrectNumber,
                                      SubEndlessType subEndlessType) = 0;
};

}  // namespace vk
