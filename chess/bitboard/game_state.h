#pragma once

#include <cstdint>

namespace Chess::Core {

/// What a move changes beyond recall, kept for each ply.
struct GameState {
    static constexpr int kWhiteKingside = 1, kWhiteQueenside = 2, kBlackKingside = 4, kBlackQueenside = 8;
    static constexpr int kAllRights = 15;
    static constexpr int ClearWhiteKingsideMask = kAllRights - kWhiteKingside;
    static constexpr int ClearWhiteQueensideMask = kAllRights - kWhiteQueenside;
    static constexpr int ClearBlackKingsideMask = kAllRights - kBlackKingside;
    static constexpr int ClearBlackQueensideMask = kAllRights - kBlackQueenside;

    int capturedPieceType = 0;
    /// 1 to 8 for a pawn that has just moved two squares on files a to h, else 0.
    int enPassantFile = 0;
    int castlingRights = 0;
    /// Plies since the last pawn move or capture.
    int fiftyMoveCounter = 0;
    std::uint64_t zobristKey = 0;

    bool operator==(const GameState&) const = default;
    bool HasKingsideCastleRight(bool white) const {
        return castlingRights & (white ? kWhiteKingside : kBlackKingside);
    }
    bool HasQueensideCastleRight(bool white) const {
        return castlingRights & (white ? kWhiteQueenside : kBlackQueenside);
    }
};

}  // namespace Chess::Core
