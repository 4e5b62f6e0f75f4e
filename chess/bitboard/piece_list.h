#pragma once

#include <array>
#include <cstdint>

#include "chess/bitboard/board_helper.h"

namespace Chess::Core {

inline constexpr int kMostPiecesPerSide = 16;

/// The squares of all pieces of one code, in no stable order.
class PieceList {
public:
    int Count() const { return numPieces; }
    int operator[](int index) const { return occupiedSquares[index]; }
    const std::uint8_t* begin() const { return occupiedSquares.data(); }
    const std::uint8_t* end() const { return begin() + numPieces; }

    void AddPieceAtSquare(int square) { Put(numPieces++, square); }
    void RemovePieceAtSquare(int square) { Put(map[square], occupiedSquares[--numPieces]); }
    void MovePiece(int from, int to) { Put(map[from], to); }

private:
    void Put(int index, int square) {
        occupiedSquares[index] = static_cast<std::uint8_t>(square);
        map[square] = static_cast<std::uint8_t>(index);
    }

    /// Room for a whole side, so that no series of promotions can overfill it.
    std::array<std::uint8_t, kMostPiecesPerSide> occupiedSquares{};
    BySquare<std::uint8_t> map{};
    int numPieces = 0;
};

}  // namespace Chess::Core
