#pragma once
// The racing game on the booth's handheld console, as the bomb carrier's exit turns it into a bomb warning.
// The mini-games' RacingGameManger implements it.

namespace vk {

class IRacingGameManger {
public:
    virtual ~IRacingGameManger() = default;
    // From now on the console shows only the blinking warning, with the alarm.
    virtual void ShowMessageAboutBomb() = 0;
};

}  // namespace vk
