#pragma once
// The entrant's board-game interaction, as the skip-game button ends it. The booth's nine men's morris
// interaction implements it.

namespace vk {

class IPlayingBoardGameInteraction {
public:
    virtual ~IPlayingBoardGameInteraction() = default;
    virtual void FinishInteraction() = 0;
};

}  // namespace vk
