// The morris board's lines and joins: which points close a mill for a side, which points are joined, and
// when a side can still move.

#include <gtest/gtest.h>

#include <vector>

#include "minigames/MorrisBoard.h"
#include "minigames/MorrisTestBoards.h"

namespace vk::test {
namespace {

constexpr auto W = MorrisBoard::Player;
constexpr auto B = MorrisBoard::Computer;

TEST(MorrisBoardTest, MillsAreTheRingSidesAndTheCrossLinesThroughTheSideMiddles) {
    struct Case {
        const char* what;
        MorrisBoard board;
        MorrisPoint at;
        bool triple;    // the board's mill test
        bool complete;  // a piece put there closes a line
    };
    const std::vector<Case> cases = {
        {"corner, line upwards", Board("WWW....."), {0, 0}, true, true},
        {"corner, line wrapping past 7", Board("W.....WW"), {0, 0}, true, true},
        {"corner 6 closes (6,7,0)", Board("W......W"), {0, 6}, true, true},
        {"side middle of its own side", Board("W.W....."), {0, 1}, true, true},
        {"point 7 between 6 and 0", Board("W.....W."), {0, 7}, true, true},
        {"a corner and the middle beyond do not line up", Board(".WW....."), {0, 3}, false, false},
        {"cross line with its own piece", Board(".W......", ".W......", ".W......"), {1, 1}, true, true},
        {"cross line probed on the empty middle",
         Board(".W......", "........", ".W......"),
         {1, 1},
         false,
         true},
        {"corners are on no cross line", Board("W.......", "W.......", "W......."), {1, 0}, false, false},
        {"the other side's pieces do not count", Board("BB......"), {0, 2}, false, false},
        {"a mill needs one ring", Board("W.......", ".W......", "..W....."), {2, 2}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.board.IsTriple(c.at, W), c.triple) << c.what;
        EXPECT_EQ(c.board.WouldComplete(c.at, W), c.complete) << c.what;
    }
}

TEST(MorrisBoardTest, SideMiddlesJoinTheNeighbouringRingsAndCornersOnlyTheirOwn) {
    using P = MorrisPoint;
    EXPECT_EQ(MorrisBoard::Neighbours({0, 0}), (std::vector<P>{{0, 7}, {0, 1}}));
    EXPECT_EQ(MorrisBoard::Neighbours({0, 7}), (std::vector<P>{{0, 6}, {0, 0}, {1, 7}}));
    EXPECT_EQ(MorrisBoard::Neighbours({1, 3}), (std::vector<P>{{1, 2}, {1, 4}, {0, 3}, {2, 3}}));
    EXPECT_EQ(MorrisBoard::Neighbours({2, 5}), (std::vector<P>{{2, 4}, {2, 6}, {1, 5}}));
}

TEST(MorrisBoardTest, ASideWhosePiecesAreAllHemmedInCannotMove) {
    // White's corner piece on the outer ring is closed in by black on both sides.
    MorrisBoard hemmed = Board("WB.....B");
    EXPECT_FALSE(hemmed.CanMove(W));
    EXPECT_TRUE(hemmed.CanMove(B));
    hemmed.Set(0, 1, MorrisBoard::Empty);
    EXPECT_TRUE(hemmed.CanMove(W));
    EXPECT_EQ(hemmed.Count(B), 1);
}

}  // namespace
}  // namespace vk::test
