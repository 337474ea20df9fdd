#pragma once
// The once-per-install question whether the player loves the game, asked by the booth early on the first
// day, and the support mail of the booth's support icon; the shell's review manager implements them. With
// none in the run nothing is asked and no mail is opened.

namespace vk {

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual void LaunchReviewPopup() = 0;
    // The player's mail to support. A 0-based day index and a 1-based person number (both 0 or more) are
    // named in its body, so the mail says where in the game it was written; -1 leaves them out.
    virtual void OpenEmailSupport(int dayNumber, int personNumber) = 0;
};

}  // namespace vk
