#pragma once
// A board game brought into the booth, as the skip-game button ends it: every piece back to its start.
// The side games implement it.

namespace vk {

class IBoardGame {
public:
    virtual ~IBoardGame() = default;
    virtual void ResetGame() = 0;
};

}  // namespace vk
