#pragma once
// The nine men's morris board as cells: three square rings (0 outer, 1 middle, 2 inner) of eight points
// each, numbered 0..7 round the square; even points are corners, odd points the middles of the sides. A
// side middle is also joined to the same point of the neighbouring ring. The lines are the four sides of each
// ring and the four cross lines through the side middles. The board game and its computer opponent read
// and write the cells through this class; it knows nothing of scene objects.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vk {

struct MorrisPoint {
    int ring = 0;   // 0 outer, 1 middle, 2 inner
    int point = 0;  // 0..7
    bool operator==(const MorrisPoint&) const = default;
};

class MorrisBoard {
public:
    static constexpr int RingCount = 3;
    static constexpr int PointCount = 8;
    static constexpr std::uint8_t Empty = 0;
    static constexpr std::uint8_t Player = 1;
    static constexpr std::uint8_t Computer = 2;

    static bool IsCorner(int point) { return point % 2 == 0; }
    static int Wrap(int point) { return ((point % PointCount) + PointCount) % PointCount; }

    std::uint8_t At(int ring, int point) const { return _cells[ring][Wrap(point)]; }
    std::uint8_t At(MorrisPoint p) const { return At(p.ring, p.point); }
    void Set(int ring, int point, std::uint8_t side) { _cells[ring][Wrap(point)] = side; }
    void Set(MorrisPoint p, std::uint8_t side) { Set(p.ring, p.point, side); }
    bool IsEmpty(MorrisPoint p) const { return At(p) == Empty; }
    void Clear() { _cells = {}; }
    const std::array<std::uint8_t, PointCount>& Ring(int ring) const { return _cells[ring]; }

    // The board's mill test at a point: a side line through it whose two other cells hold `side`, or, at a
    // side middle, the whole cross line (the point's own cell included). On a point that holds a piece of
    // `side` this says whether the piece stands in a mill; on an empty point it answers only for the sides.
    bool IsTriple(MorrisPoint p, std::uint8_t side) const;
    // Whether a piece of `side` put on the point would complete a mill: a side line or the cross line
    // whose two other cells hold `side`.
    bool WouldComplete(MorrisPoint p, std::uint8_t side) const;
    // The two other cells of the side lines through the point (one line for a side middle, two for a corner).
    bool SideLineHolds(MorrisPoint p, std::uint8_t side) const;
    // The cross line at a side middle without the point itself: the same point on the two other rings.
    bool CrossOthersHold(MorrisPoint p, std::uint8_t side) const;

    // The points joined to this one: p - 1 and p + 1 on its ring, then at a side middle the same point on
    // the ring or rings beside it (outer: middle; middle: outer and inner; inner: middle).
    static std::vector<MorrisPoint> Neighbours(MorrisPoint p);
    // The cross neighbours alone, outer ring first.
    static std::vector<MorrisPoint> CrossNeighbours(MorrisPoint p);

    // Whether any piece of `side` has an empty neighbour.
    bool CanMove(std::uint8_t side) const;
    int Count(std::uint8_t side) const;

    // Every point in board order: rings outer to inner, points 0..7 within a ring.
    static const std::array<MorrisPoint, RingCount * PointCount>& AllPoints();

private:
    std::array<std::array<std::uint8_t, PointCount>, RingCount> _cells{};
};

}  // namespace vk
