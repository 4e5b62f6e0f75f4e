#pragma once

#include "chess/bitboard/bit_board_utility.h"

namespace Chess::Core {

/// Lines and distances between squares, worked out by the compiler.
namespace PrecomputedMoveData {

/// Four orthogonal directions, then four diagonal ones.
inline constexpr std::array directionOffsets{8, -8, -1, 1, 7, -7, 9, -9};
inline constexpr std::array<Coord, 8> dirOffsets2D{
    {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, -1}, {1, 1}, {-1, -1}}};

extern const BySquare<std::array<std::uint8_t, 8>> numSquaresToEdge;
/// By direction and square: the square itself and all beyond it.
extern const std::array<BySquare<Bitboard>, 8> dirRayMask;
/// The whole line through two squares that share one.
extern const BySquare<BySquare<Bitboard>> alignMask;
/// The squares strictly between two that share a line.
extern const BySquare<BySquare<Bitboard>> betweenMask;
extern const BySquare<BySquare<std::uint8_t>> OrthogonalDistance;
extern const BySquare<BySquare<std::uint8_t>> kingDistance;
extern const BySquare<std::uint8_t> CentreManhattanDistance;

}  // namespace PrecomputedMoveData

/// Masks for castling and for the pawn structure.
namespace Bits {

inline constexpr Bitboard WhiteKingsideMask = 0x60, BlackKingsideMask = WhiteKingsideMask << 56;
/// What the king crosses on the queen's side.
inline constexpr Bitboard WhiteQueensideMask2 = 0x0C, BlackQueensideMask2 = WhiteQueensideMask2 << 56;
/// What must be empty there.
inline constexpr Bitboard WhiteQueensideMask = 0x0E, BlackQueensideMask = WhiteQueensideMask << 56;

extern const std::array<Bitboard, 8> FileMask;
extern const std::array<Bitboard, 8> AdjacentFileMasks;
/// Where an enemy pawn could stop a pawn on that square.
extern const BySquare<Bitboard> WhitePassedPawnMask;
extern const BySquare<Bitboard> BlackPassedPawnMask;

}  // namespace Bits

}  // namespace Chess::Core
