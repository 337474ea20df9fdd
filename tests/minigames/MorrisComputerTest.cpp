// The computer's choices on written-out boards: it completes its own mill before it blocks one, blocks the
// first threat in board order, keeps its pieces together, steps by its fixed orders, and takes the player's
// most dangerous piece after a mill of its own.

#include <gtest/gtest.h>

#include "minigames/MorrisComputer.h"
#include "minigames/MorrisTestBoards.h"

namespace vk::test {
namespace {

using P = MorrisPoint;

MorrisPlacement Place(const MorrisBoard& b, bool hasPiece = true) {
    auto choice = MorrisComputer::ChoosePlacement(b, hasPiece);
    EXPECT_TRUE(choice.has_value());
    return choice.value_or(MorrisPlacement{});
}

MorrisMove Move(const MorrisBoard& b) {
    auto move = MorrisComputer::ChooseMove(b);
    EXPECT_TRUE(move.has_value());
    return move.value_or(MorrisMove{});
}

TEST(MorrisComputerTest, PlacesByMillThenBlockThenNextToItsOwnPiecesThenAnywhere) {
    struct Case {
        const char* what;
        MorrisBoard board;
        bool hasPiece;
        P at;
        bool mill;
    };
    const std::vector<Case> cases = {
        {"its first piece, empty board", Board("........"), false, {0, 0}, false},
        {"its first piece, outer 0 taken", Board("W......."), false, {0, 1}, false},
        {"completing on the inner ring beats blocking on the outer",
         Board("WW......", "........", "....BB.."),
         true,
         {2, 6},
         true},
        {"completing the cross line", Board(".B......", "........", ".B......"), true, {1, 1}, true},
        {"blocking the first threat: a cross line",
         Board("...W....", "...W....", "B......."),
         true,
         {2, 3},
         false},
        {"blocking a side line", Board("....WW..", "B......."), true, {0, 6}, false},
        {"next to its own piece", Board("W.......", "..B....."), true, {1, 1}, false},
        {"a corner piece joins only its own ring", Board("W.......", "B......."), true, {1, 1}, false},
    };
    for (const Case& c : cases) {
        MorrisPlacement got = Place(c.board, c.hasPiece);
        EXPECT_EQ(got.at, c.at) << c.what;
        EXPECT_EQ(got.completesMill, c.mill) << c.what;
    }
    EXPECT_FALSE(MorrisComputer::ChoosePlacement(Board("WWWWWWWW", "BBBBBBBB", "WBWBWBWB"), true));
}

TEST(MorrisComputerTest, MovesByItsFixedRulesAndStepOrders) {
    struct Case {
        const char* what;
        MorrisBoard board;
        MorrisMove move;
    };
    const std::vector<Case> cases = {
        // Point 7 can close (4,5,6) at 6 and (0,1,2) at 0: the mill rule tries 6 first.
        {"rule A from point 7 goes to 6", Board(".BB.BB.B", "WWW....."), {{0, 7}, {0, 6}, true}},
        // A middle piece at 3 closes on the outer ring (2,3,4) or the inner: the outer comes first.
        {"rule A crosses to the outer ring first",
         Board("..B.B...", "W..B....", "..B.B..."),
         {{1, 3}, {0, 3}, true}},
        {"rule B blocks along the ring", Board("...B.WW.", "W......."), {{0, 3}, {0, 4}, false}},
        {"rule D from point 7 tries 0 first", Board(".......B"), {{0, 7}, {0, 0}, false}},
        {"rule D from the middle ring tries the inner ring first",
         Board("........", "..WBW..."),
         {{1, 3}, {2, 3}, false}},
        // A corner never blocks (the only line it could block runs through itself): it just steps.
        {"a corner does not block", Board("B.WW....", "........", "........"), {{0, 0}, {0, 1}, false}},
        // Opening its own mill beats stepping an earlier free piece.
        {"rule C opens a standing mill", Board("B.......", "........", "BBB....."), {{2, 0}, {2, 7}, false}},
    };
    for (const Case& c : cases) {
        MorrisMove got = Move(c.board);
        EXPECT_EQ(got.from, c.move.from) << c.what;
        EXPECT_EQ(got.to, c.move.to) << c.what;
        EXPECT_EQ(got.completesMill, c.move.completesMill) << c.what;
    }
    // Every computer piece hemmed in: no move at all.
    EXPECT_FALSE(MorrisComputer::ChooseMove(Board("BWBW...W", ".W......")));
}

TEST(MorrisComputerTest, RemovesAThreatFirstThenOneOfAPairThenAnyPieceOutsideAMill) {
    struct Case {
        const char* what;
        MorrisBoard board;
        P removed;
    };
    const std::vector<Case> cases = {
        // Outer 0 and 1 lie on an open line, but inner 1 can step to 2 and close (2, 3, 4).
        {"a threat beats an earlier pair", Board("WW......", "........", ".W.WW..."), {2, 1}},
        {"the pair's first piece", Board("WW......"), {0, 1}},
        // At the empty outer 0 the pair is outer 1 and 2; outer 1 stands in the full cross line.
        {"the pair's second piece when the first is in a mill",
         Board(".WW.....", ".W......", ".W......"),
         {0, 2}},
        {"any piece outside a mill", Board("WWW.....", "........", ".....W.."), {2, 5}},
    };
    for (const Case& c : cases) {
        auto got = MorrisComputer::ChooseRemoval(c.board);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_EQ(*got, c.removed) << c.what;
    }
    EXPECT_FALSE(MorrisComputer::ChooseRemoval(Board("WWW.....", "........", "...B....")));
}

}  // namespace
}  // namespace vk::test
