#pragma once
// Morris boards written as three rows of eight points (outer, middle, inner ring; point 0 first):
// 'W' a player piece, 'B' a computer piece, '.' empty.

#include <string>

#include "minigames/MorrisBoard.h"

namespace vk::test {

inline MorrisBoard Board(const std::string& outer, const std::string& middle = "........",
                         const std::string& inner = "........") {
    MorrisBoard b;
    const std::string* rings[] = {&outer, &middle, &inner};
    for (int r = 0; r < 3; ++r)
        for (int p = 0; p < 8; ++p)
            b.Set(r, p,
                  (*rings[r])[p] == 'W'   ? MorrisBoard::Player
                  : (*rings[r])[p] == 'B' ? MorrisBoard::Computer
                                          : MorrisBoard::Empty);
    return b;
}

}  // namespace vk::test
