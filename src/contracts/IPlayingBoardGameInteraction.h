#pragma once
// The entrant's board-game interaction, as the skip-game button ends it. The booth's nine men's morris
// interaction implements it.

#include "engine/object/SceneQuery.h"

namespace vk {

class IPlayingBoardGameInteraction {
public:
    virtual ~IPlayingBoardGameInteraction() = default;
    virtual void FinishInteraction() = 0;

    static IPlayingBoardGameInteraction* Find() {
        return FindFirstObjectByType<IPlayingBoardGameInteraction>();
    }
};

}  // namespace vk
