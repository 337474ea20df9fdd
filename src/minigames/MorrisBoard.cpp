/*
 * Answers questions about lines, neighbours and mobility from the cells by index arithmetic. The
 * mill tests share two helpers, one for side lines and one for the cross line, and the whole-board
 * queries walk AllPoints.
 */
#include "minigames/MorrisBoard.h"

namespace vk {

bool MorrisBoard::SideLineHolds(MorrisPoint p, std::uint8_t side) const {
    const int r = p.ring, j = p.point;
    // At wraps the index, so corner 0 reads 1 and 2 one way, 7 and 6 the other.
    if (IsCorner(j)) {
        return (At(r, j + 1) == side && At(r, j + 2) == side) ||
               (At(r, j - 1) == side && At(r, j - 2) == side);
    }
    return At(r, j - 1) == side && At(r, j + 1) == side;
}

bool MorrisBoard::CrossOthersHold(MorrisPoint p, std::uint8_t side) const {
    if (IsCorner(p.point)) return false;
    for (int r = 0; r < RingCount; ++r)
        if (r != p.ring && At(r, p.point) != side) return false;
    return true;
}

bool MorrisBoard::IsTriple(MorrisPoint p, std::uint8_t side) const {
    if (SideLineHolds(p, side)) return true;
    // SideLineHolds ignores the point's own cell, so it is asked for here, for the cross line
    // alone.
    return !IsCorner(p.point) && At(p) == side && CrossOthersHold(p, side);
}

bool MorrisBoard::WouldComplete(MorrisPoint p, std::uint8_t side) const {
    return SideLineHolds(p, side) || CrossOthersHold(p, side);
}

std::vector<MorrisPoint> MorrisBoard::CrossNeighbours(MorrisPoint p) {
    std::vector<MorrisPoint> out;
    if (IsCorner(p.point)) return out;
    if (p.ring > 0) out.push_back({p.ring - 1, p.point});
    if (p.ring < RingCount - 1) out.push_back({p.ring + 1, p.point});
    return out;
}

std::vector<MorrisPoint> MorrisBoard::Neighbours(MorrisPoint p) {
    std::vector<MorrisPoint> out{{p.ring, Wrap(p.point - 1)}, {p.ring, Wrap(p.point + 1)}};
    for (MorrisPoint c : CrossNeighbours(p)) out.push_back(c);
    return out;
}

// A side without pieces gets false, the same answer as one that is fully blocked.
bool MorrisBoard::CanMove(std::uint8_t side) const {
    for (MorrisPoint p : AllPoints()) {
        if (At(p) != side) continue;
        for (MorrisPoint n : Neighbours(p))
            if (IsEmpty(n)) return true;
    }
    return false;
}

int MorrisBoard::Count(std::uint8_t side) const {
    int n = 0;
    for (MorrisPoint p : AllPoints()) n += At(p) == side ? 1 : 0;
    return n;
}

const std::array<MorrisPoint, MorrisBoard::RingCount * MorrisBoard::PointCount>& MorrisBoard::AllPoints() {
    // Built once, on the first call. Ring 1, point 3 lies at index 8 + 3 = 11; searches that take
    // the first match depend on this order.
    static const auto points = [] {
        std::array<MorrisPoint, RingCount * PointCount> a{};
        for (int r = 0; r < RingCount; ++r)
            for (int p = 0; p < PointCount; ++p) a[r * PointCount + p] = {r, p};
        return a;
    }();
    return points;
}

}  // namespace vk
