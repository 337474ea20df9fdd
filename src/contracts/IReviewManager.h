#pragma once
// The once-per-install question whether the player loves the game, asked by the booth early on the first
// day; the shell's review manager implements it. With none in the run nothing is asked.

#include "engine/object/SceneQuery.h"

namespace vk {

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    static IReviewManager* Find() { return FindFirstObjectByType<IReviewManager>(); }
    virtual void LaunchReviewPopup() = 0;
};

}  // namespace vk
