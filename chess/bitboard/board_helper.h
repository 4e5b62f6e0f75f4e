/*
 * Defines the square numbering that the board code shares, and the conversions between an index
 * and a file and rank. Steps are added on Coord, which may leave the board; such a result has to
 * pass IsValidSquare before it is turned into an index. The constexpr functions of BoardHelper are
 * thin forms of the same arithmetic.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Chess::Core {

class Board;

inline constexpr int kSquareCount = 64;
template <class T>
using BySquare = std::array<T, kSquareCount>;

/// A square as file and rank, or a step between two.
struct Coord {
    int fileIndex = 0;
    int rankIndex = 0;

    constexpr Coord(int file, int rank) : fileIndex(file), rankIndex(rank) {}
    // The low three bits are the file and the rest is the rank: 28 gives file 4 and rank 3, which
    // is e4. Explicit, so that an index does not turn into a Coord unnoticed.
    explicit constexpr Coord(int square) : Coord(square & 7, square >> 3) {}

    // a1 has the sum 0 and is dark; h1 has 7 and is light.
    constexpr bool IsLightSquare() const { return (fileIndex + rankIndex) % 2 != 0; }
    constexpr bool IsValidSquare() const {
        return fileIndex >= 0 && fileIndex < 8 && rankIndex >= 0 && rankIndex < 8;
    }
    // Checks nothing: file 8 on rank 0 gives 8, which is a2.
    constexpr int SquareIndex() const { return rankIndex * 8 + fileIndex; }
    // Tells equal from different only; 1 does not mean greater, so this cannot sort.
    constexpr int CompareTo(Coord other) const { return *this == other ? 0 : 1; }

    constexpr bool operator==(const Coord&) const = default;
    constexpr Coord operator+(Coord b) const { return {fileIndex + b.fileIndex, rankIndex + b.rankIndex}; }
    constexpr Coord operator-(Coord b) const { return {fileIndex - b.fileIndex, rankIndex - b.rankIndex}; }
    constexpr Coord operator*(int factor) const { return {fileIndex * factor, rankIndex * factor}; }
    friend constexpr Coord operator*(int factor, Coord coord) { return coord * factor; }
};

/// Squares are numbered from a1 = 0 along the ranks to h8 = 63.
namespace BoardHelper {

inline constexpr int a1 = 0, b1 = 1, c1 = 2, d1 = 3, e1 = 4, f1 = 5, g1 = 6, h1 = 7;
inline constexpr int a8 = 56, b8 = 57, c8 = 58, d8 = 59, e8 = 60, f8 = 61, g8 = 62, h8 = 63;
inline constexpr std::string_view kFileNames = "abcdefgh";
inline constexpr std::string_view kRankNames = "12345678";
// As index steps these are -1, +1, +8 and -8, and the diagonals below +7, +9, -7 and -9. Plain
// index steps would wrap at the edge, as h1 + 1 is a2.
inline constexpr std::array<Coord, 4> RookDirections{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
inline constexpr std::array<Coord, 4> BishopDirections{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

constexpr int FileIndex(int square) {
    return square & 7;
}
constexpr int RankIndex(int square) {
    return square >> 3;
}
constexpr int IndexFromCoord(Coord coord) {
    return coord.SquareIndex();
}
constexpr int IndexFromCoord(int file, int rank) {
    return Coord(file, rank).SquareIndex();
}
constexpr Coord CoordFromIndex(int square) {
    return Coord(square);
}
constexpr bool LightSquare(int file, int rank) {
    return Coord(file, rank).IsLightSquare();
}
constexpr bool LightSquare(int square) {
    return Coord(square).IsLightSquare();
}
constexpr bool IsValidCoordinate(int x, int y) {
    return Coord(x, y).IsValidSquare();
}

std::string SquareNameFromCoordinate(int file, int rank);
std::string SquareNameFromCoordinate(Coord coord);
std::string SquareNameFromIndex(int square);
/// -1 unless `name` starts with a square's name.
int SquareIndexFromName(std::string_view name);

/// The board as text, with the last game move's target in brackets.
std::string CreateDiagram(const Board& board, bool blackAtTop = true, bool includeFen = true,
                          bool includeZobristKey = true);

}  // namespace BoardHelper

}  // namespace Chess::Core
