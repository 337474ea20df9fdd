#include "minigames/MorrisComputer.h"

#include <vector>

namespace vk {

namespace {

using Side = std::uint8_t;
constexpr Side P = MorrisBoard::Player;
constexpr Side C = MorrisBoard::Computer;

MorrisPoint On(MorrisPoint p, int point) {
    return {p.ring, MorrisBoard::Wrap(point)};
}

bool Both(const MorrisBoard& b, MorrisPoint x, MorrisPoint y, Side side) {
    return b.At(x) == side && b.At(y) == side;
}

// A step to a neighbour, and whether it closes a line there that does not run through the origin.
struct Step {
    MorrisPoint to;
    bool completes;
};

// The side middle's steps along its ring that close a line of `side` away from it: to p + 1 (line
// p + 1..p + 3) and to p - 1 (line p - 3..p - 1).
Step StepUp(const MorrisBoard& b, MorrisPoint from, Side side) {
    return {On(from, from.point + 1), Both(b, On(from, from.point + 2), On(from, from.point + 3), side)};
}
Step StepDown(const MorrisBoard& b, MorrisPoint from, Side side) {
    return {On(from, from.point - 1), Both(b, On(from, from.point - 3), On(from, from.point - 2), side)};
}
// A step across the rings to the same side middle, and that ring's side line through it.
Step StepAcross(const MorrisBoard& b, MorrisPoint to, Side side) {
    return {to, b.SideLineHolds(to, side)};
}

// The neighbours a piece tries when it only has to move somewhere: along the ring up, then down, then
// across (from the middle ring inwards first).
std::vector<MorrisPoint> FreeStepOrder(MorrisPoint p) {
    std::vector<MorrisPoint> out{On(p, p.point + 1), On(p, p.point - 1)};
    std::vector<MorrisPoint> cross = MorrisBoard::CrossNeighbours(p);
    for (auto it = cross.rbegin(); it != cross.rend(); ++it) out.push_back(*it);
    return out;
}

// The steps of rule A (complete a mill on a line away from the origin), in the order they are tried.
std::vector<Step> MillSteps(const MorrisBoard& b, MorrisPoint from) {
    std::vector<Step> out;
    if (MorrisBoard::IsCorner(from.point)) {
        for (MorrisPoint to : {On(from, from.point + 1), On(from, from.point - 1)})
            out.push_back({to, b.CrossOthersHold(to, C)});
        return out;
    }
    if (from.point == 7) {
        out.push_back(StepDown(b, from, C));
        out.push_back(StepUp(b, from, C));
    } else {
        out.push_back(StepUp(b, from, C));
        out.push_back(StepDown(b, from, C));
    }
    for (MorrisPoint to : MorrisBoard::CrossNeighbours(from)) out.push_back(StepAcross(b, to, C));
    return out;
}

// The steps of rule B (block): along the ring only, never from point 7 to point 0.
std::vector<MorrisPoint> BlockSteps(MorrisPoint from) {
    std::vector<MorrisPoint> out;
    if (from.point != 7) out.push_back(On(from, from.point + 1));
    out.push_back(On(from, from.point - 1));
    return out;
}

std::optional<MorrisMove> FirstFreeStep(const MorrisBoard& b, MorrisPoint from) {
    for (MorrisPoint to : FreeStepOrder(from))
        if (b.IsEmpty(to)) return MorrisMove{from, to, false};
    return std::nullopt;
}

// The pairs of cells that close a line with an empty point, in the order the pair pass reads them.
std::vector<std::pair<MorrisPoint, MorrisPoint>> Pairs(MorrisPoint p) {
    std::vector<std::pair<MorrisPoint, MorrisPoint>> out;
    const int j = p.point;
    if (MorrisBoard::IsCorner(j)) {
        if (j <= 5) out.push_back({On(p, j + 1), On(p, j + 2)});
        if (j >= 2) out.push_back({On(p, j - 1), On(p, j - 2)});
        if (j == 0) out.push_back({On(p, 6), On(p, 7)});
        if (j == 6) out.push_back({On(p, 0), On(p, 7)});
        return out;
    }
    out.push_back({On(p, j + 1), On(p, j - 1)});
    if (p.ring == 0) out.push_back({{1, j}, {2, j}});
    if (p.ring == 1) out.push_back({{2, j}, {0, j}});
    if (p.ring == 2) out.push_back({{1, j}, {0, j}});
    return out;
}

}  // namespace

std::optional<MorrisPlacement> MorrisComputer::ChoosePlacement(const MorrisBoard& b, bool hasPieceOnBoard) {
    const auto& all = MorrisBoard::AllPoints();
    for (MorrisPoint p : all)
        if (b.IsEmpty(p) && b.WouldComplete(p, C)) return MorrisPlacement{p, true};
    for (MorrisPoint p : all)
        if (b.IsEmpty(p) && b.WouldComplete(p, P)) return MorrisPlacement{p, false};
    if (hasPieceOnBoard) {
        for (MorrisPoint p : all) {
            if (!b.IsEmpty(p)) continue;
            for (MorrisPoint n : MorrisBoard::Neighbours(p))
                if (b.At(n) == C) return MorrisPlacement{p, false};
        }
    }
    for (MorrisPoint p : all)
        if (b.IsEmpty(p)) return MorrisPlacement{p, false};
    return std::nullopt;
}

std::optional<MorrisMove> MorrisComputer::ChooseMove(const MorrisBoard& b) {
    const auto& all = MorrisBoard::AllPoints();
    for (MorrisPoint from : all) {
        if (b.At(from) != C) continue;
        for (const Step& s : MillSteps(b, from))
            if (s.completes && b.IsEmpty(s.to)) return MorrisMove{from, s.to, true};
    }
    for (MorrisPoint from : all) {
        if (b.At(from) != C) continue;
        for (MorrisPoint to : BlockSteps(from))
            if (b.IsEmpty(to) && b.IsTriple(to, P)) return MorrisMove{from, to, false};
    }
    for (MorrisPoint from : all) {
        if (b.At(from) != C || !b.IsTriple(from, C)) continue;
        if (auto m = FirstFreeStep(b, from)) return m;
    }
    for (MorrisPoint from : all) {
        if (b.At(from) != C) continue;
        if (auto m = FirstFreeStep(b, from)) return m;
    }
    return std::nullopt;
}

bool MorrisComputer::ThreatensMill(const MorrisBoard& b, MorrisPoint p) {
    if (b.At(p) != P) return false;
    std::vector<Step> steps;
    if (MorrisBoard::IsCorner(p.point)) {
        for (MorrisPoint to : {On(p, p.point + 1), On(p, p.point - 1)})
            steps.push_back({to, b.CrossOthersHold(to, P)});
    } else {
        // From point 7 only the step down to 6 is read along the ring.
        if (p.point != 7) steps.push_back(StepUp(b, p, P));
        steps.push_back(StepDown(b, p, P));
        for (MorrisPoint to : MorrisBoard::CrossNeighbours(p)) steps.push_back(StepAcross(b, to, P));
    }
    for (const Step& s : steps)
        if (s.completes && b.IsEmpty(s.to)) return true;
    return false;
}

std::optional<MorrisPoint> MorrisComputer::ChooseRemoval(const MorrisBoard& b) {
    const auto& all = MorrisBoard::AllPoints();
    for (MorrisPoint p : all)
        if (ThreatensMill(b, p)) return p;
    for (MorrisPoint empty : all) {
        if (!b.IsEmpty(empty)) continue;
        for (const auto& [first, second] : Pairs(empty)) {
            if (!Both(b, first, second, P)) continue;
            if (!b.IsTriple(first, P)) return first;
            if (!b.IsTriple(second, P)) return second;
        }
    }
    for (MorrisPoint p : all)
        if (b.At(p) == P && !b.IsTriple(p, P)) return p;
    return std::nullopt;
}

}  // namespace vk
