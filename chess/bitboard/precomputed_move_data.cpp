/*
 * Computes the lookup tables for moves, rays, distances and pawn files at compile time. Tabulate
 * calls a function for each index and TabulatePairs does so for each pair of squares, while small
 * helpers such as Ray and Steps work out single entries. A table that reads another must come
 * after it, as numSquaresToEdge does after dirRayMask.
 */
#include "chess/bitboard/precomputed_move_data.h"

#include <algorithm>
#include <span>

namespace Chess::Core {

namespace {

using namespace BitBoardUtility;
using PrecomputedMoveData::dirOffsets2D;

constexpr std::array<Coord, 8> kKnightJumps{
    {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}};

template <int kSize = kSquareCount, class Function>
constexpr auto Tabulate(Function valueAt) {
    // The element type is what `valueAt` returns, so tables of bytes need the lambda to state its
    // return type.
    std::array<decltype(valueAt(0)), kSize> table{};
    for (int index = 0; index < kSize; ++index) table[index] = valueAt(index);
    return table;
}

template <class Function>
constexpr auto TabulatePairs(Function valueAt) {
    return Tabulate([&](int a) { return Tabulate([&](int b) { return valueAt(Coord(a), Coord(b)); }); });
}

constexpr int Abs(int value) {
    return value < 0 ? -value : value;
}
// One step on each axis at most. For squares on no common line it still gives a direction, but one
// that misses the target: a1 to c2 gives the diagonal.
constexpr Coord Towards(Coord from, Coord to) {
    return {std::clamp(to.fileIndex - from.fileIndex, -1, 1),
            std::clamp(to.rankIndex - from.rankIndex, -1, 1)};
}

constexpr Bitboard Steps(int square, std::span<const Coord> steps) {
    Bitboard targets = 0;
    for (const Coord step : steps) {
        const Coord target = Coord(square) + step;
        // Checked as file and rank, since an index alone would wrap round the edge: a jump to the
        // right from h1 would land on the a-file.
        if (target.IsValidSquare()) SetSquare(targets, target.SquareIndex());
    }
    return targets;
}

// Includes the start, so a rook's ray from a1 along the rank has 8 squares.
constexpr Bitboard Ray(Coord from, Coord direction) {
    Bitboard ray = Bit(from.SquareIndex());
    // Without this return the loop would never leave the board.
    if (direction == Coord(0, 0)) return ray;
    for (; from.IsValidSquare(); from = from + direction) SetSquare(ray, from.SquareIndex());
    return ray;
}

// Shifting the h-file right or the a-file left wraps to the opposite edge, and the masks remove
// that.
constexpr Bitboard Neighbours(int file) {
    return (FileA << file << 1 & notAFile) | (FileA << file >> 1 & notHFile);
}

// From e4 going up: d5 to d8, e5 to e8 and f5 to f8, 12 squares in all.
constexpr Bitboard FilesAhead(int square, int ranksPerStep) {
    const Bitboard ahead = Ray(Coord(square), {0, ranksPerStep}) & ~Bit(square);
    return ahead | (ahead << 1 & notAFile) | (ahead >> 1 & notHFile);
}

}  // namespace

namespace BitBoardUtility {

constexpr BySquare<Bitboard> KnightAttacks = Tabulate([](int square) { return Steps(square, kKnightJumps); });
constexpr BySquare<Bitboard> KingMoves = Tabulate([](int square) { return Steps(square, dirOffsets2D); });
constexpr BySquare<Bitboard> WhitePawnAttacks =
    Tabulate([](int square) { return PawnAttacks(Bit(square), true); });
constexpr BySquare<Bitboard> BlackPawnAttacks =
    Tabulate([](int square) { return PawnAttacks(Bit(square), false); });

}  // namespace BitBoardUtility

namespace PrecomputedMoveData {

constexpr std::array<BySquare<Bitboard>, 8> dirRayMask = Tabulate<8>([](int direction) {
    return Tabulate([direction](int square) { return Ray(Coord(square), dirOffsets2D[direction]); });
});

constexpr BySquare<std::array<std::uint8_t, 8>> numSquaresToEdge = Tabulate([](int square) {
    // The ray counts its own start, hence the 1 taken off.
    return Tabulate<8>(
        [square](int direction) -> std::uint8_t { return std::popcount(dirRayMask[direction][square]) - 1; });
});

// The whole line through both squares, from edge to edge. It means something only for squares that
// share a line; for others it runs through `a` and misses `b`.
constexpr BySquare<BySquare<Bitboard>> alignMask =
    TabulatePairs([](Coord a, Coord b) { return Ray(a, Towards(a, b)) | Ray(a, Towards(b, a)); });

// For a1 and d1 the two rays share a1 to d1, and without the ends b1 and c1 remain. Squares on no
// common line give parallel rays that never meet, so their mask is empty.
constexpr BySquare<BySquare<Bitboard>> betweenMask = TabulatePairs([](Coord a, Coord b) {
    return Ray(a, Towards(a, b)) & Ray(b, Towards(b, a)) & ~(Bit(a.SquareIndex()) | Bit(b.SquareIndex()));
});

constexpr BySquare<BySquare<std::uint8_t>> OrthogonalDistance = TabulatePairs(
    [](Coord a, Coord b) -> std::uint8_t { return Abs((a - b).fileIndex) + Abs((a - b).rankIndex); });

// The larger difference counts, as a diagonal step covers both: a1 to c2 takes 2 moves.
constexpr BySquare<BySquare<std::uint8_t>> kingDistance = TabulatePairs([](Coord a, Coord b) -> std::uint8_t {
    return std::max(Abs((a - b).fileIndex), Abs((a - b).rankIndex));
});

constexpr BySquare<std::uint8_t> CentreManhattanDistance = Tabulate([](int square) -> std::uint8_t {
    const auto [file, rank] = Coord(square);
    // Each axis is 0 on its two middle lines, so d4 gives 0 and a1 gives 3 + 3 = 6.
    return std::max(3 - file, file - 4) + std::max(3 - rank, rank - 4);
});

}  // namespace PrecomputedMoveData

namespace Bits {

constexpr std::array<Bitboard, 8> FileMask = Tabulate<8>([](int file) { return FileA << file; });
constexpr std::array<Bitboard, 8> AdjacentFileMasks = Tabulate<8>(Neighbours);
// A pawn is passed if no enemy pawn stands on its mask.
constexpr BySquare<Bitboard> WhitePassedPawnMask = Tabulate([](int square) { return FilesAhead(square, 1); });
constexpr BySquare<Bitboard> BlackPassedPawnMask =
    Tabulate([](int square) { return FilesAhead(square, -1); });

}  // namespace Bits

}  // namespace Chess::Core
