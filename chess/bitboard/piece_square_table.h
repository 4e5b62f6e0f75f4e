#pragma once

#include "chess/bitboard/board_helper.h"
#include "chess/bitboard/piece.h"

/// What a piece is worth on each square, in centipawns. A table is written as its owner sees the board:
/// the far rank first.

namespace Chess::Core::PieceSquareTable {

using Table = BySquare<int>;

extern const Table Pawns, PawnsEnd, Knights, Bishops, Rooks, Queens, KingStart, KingEnd;
/// By piece code, already turned for that colour. The kings' are all zero.
extern const std::array<Table, Piece::MaxPieceIndex + 1> Tables;

constexpr int MirrorRank(int square) {
    return square ^ 56;
}
constexpr int Read(const Table& table, int square, bool isWhite) {
    return table[isWhite ? MirrorRank(square) : square];
}
inline int Read(int piece, int square) {
    return Tables[piece][square];
}

constexpr Table GetFlippedTable(const Table& table) {
    Table flipped{};
    for (int square = 0; square < kSquareCount; ++square) flipped[MirrorRank(square)] = table[square];
    return flipped;
}

}  // namespace Chess::Core::PieceSquareTable
