#pragma once
// The computer's side of nine men's morris. It does not look ahead: each step walks the board in board
// order (rings outer to inner, points 0..7) and takes the first point that meets the first rule that can be
// met. Placing: complete an own mill, block one of the player's, go next to an own piece, anywhere. Moving:
// complete a mill, block, open a mill, any move. Removing a player piece after a mill: one that threatens a
// mill in one step, one of two on an open line, any piece outside a mill. The board game applies the choice.

#include <optional>

#include "minigames/MorrisBoard.h"

namespace vk {

struct MorrisPlacement {
    MorrisPoint at;
    bool completesMill = false;
};

struct MorrisMove {
    MorrisPoint from;
    MorrisPoint to;
    bool completesMill = false;
};

class MorrisComputer {
public:
    // Where the next piece goes; `hasPieceOnBoard` is false before the computer's first piece stands.
    // None only on a full board.
    static std::optional<MorrisPlacement> ChoosePlacement(const MorrisBoard& board, bool hasPieceOnBoard);
    // Which piece steps where; none when every computer piece is blocked.
    static std::optional<MorrisMove> ChooseMove(const MorrisBoard& board);
    // Which player piece to take; none when every player piece stands in a mill.
    static std::optional<MorrisPoint> ChooseRemoval(const MorrisBoard& board);
    // Whether the player's piece on the point could close a mill with one step (the first removal pass).
    static bool ThreatensMill(const MorrisBoard& board, MorrisPoint p);
};

}  // namespace vk
