#pragma once
// The once-per-install question whether the player loves the game, asked by the booth early on the first
// day; the shell's review manager implements it. With none in the run nothing is asked.

namespace vk {

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual void LaunchReviewPopup() = 0;
};

}  // namespace vk
