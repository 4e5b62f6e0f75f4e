/*
 * Draws a random number for each feature of a position and combines those that apply into its key
 * by exclusive-or.
 */
#include "chess/bitboard/zobrist.h"

#include <random>

#include "chess/bitboard/board.h"

namespace Chess::Core::Zobrist {

namespace {

constexpr std::uint64_t kSeed = 29426028;

// The order of the draws matters: swapping two loops changes the keys even with the same seed.
Keys DrawKeys() {
    std::mt19937_64 random(kSeed);
    Keys keys;
    for (int square = 0; square < kSquareCount; ++square) {
        for (const int piece : Piece::PieceIndices) keys.piecesArray[piece][square] = random();
    }
    for (std::uint64_t& key : keys.castlingRights) key = random();
    for (int file = 1; file <= 8; ++file) keys.enPassantFile[file] = random();
    keys.sideToMove = random();
    return keys;
}

}  // namespace

// Filled during static initialisation, so static objects in other files must not count on it while
// they are being built.
const Keys kKeys = DrawKeys();

std::uint64_t CalculateZobristKey(const Board& board) {
    const GameState& state = board.CurrentGameState;
    std::uint64_t key = kKeys.enPassantFile[state.enPassantFile] ^ kKeys.castlingRights[state.castlingRights];
    for (int square = 0; square < kSquareCount; ++square)
        key ^= kKeys.piecesArray[board.Square[square]][square];
    return board.IsWhiteToMove ? key : key ^ kKeys.sideToMove;
}

}  // namespace Chess::Core::Zobrist
