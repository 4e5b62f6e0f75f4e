/*
 * Packs a move into one 16-bit value and unpacks it by shifts and masks. The start takes the low
 * six bits, the target the next six and the flag the top four, so equality of moves is equality of
 * that number.
 */
#pragma once

#include <cstdint>

#include "chess/bitboard/piece.h"

namespace Chess::Core {

/// A move in 16 bits: start square, target square and a flag. Castling is the king's move.
/// Left uninitialised by default so that move buffers cost nothing; `Move{}` is the null move.
class Move {
public:
    static constexpr int NoFlag = 0;
    static constexpr int EnPassantCaptureFlag = 1;
    static constexpr int CastleFlag = 2;
    static constexpr int PawnTwoUpFlag = 3;
    // The promotion flags must stay the highest values, as IsPromotion tests them with one
    // comparison.
    static constexpr int PromoteToQueenFlag = 4;
    static constexpr int PromoteToKnightFlag = 5;
    static constexpr int PromoteToRookFlag = 6;
    static constexpr int PromoteToBishopFlag = 7;

    Move() = default;
    explicit constexpr Move(std::uint16_t value) : moveValue(value) {}
    // Nothing is range-checked: squares must be 0 to 63, or their bits spill into the next field.
    // Start 12, target 28 and flag 3 give 12 + 1792 + 12288 = 14092.
    constexpr Move(int start, int target, int flag = NoFlag)
        : moveValue(static_cast<std::uint16_t>(start | target << kTargetShift | flag << kFlagShift)) {}

    static constexpr Move NullMove() { return Move(0); }
    static constexpr bool SameMove(Move a, Move b) { return a.moveValue == b.moveValue; }
    bool operator==(const Move&) const = default;

    constexpr std::uint16_t Value() const { return moveValue; }
    constexpr int StartSquare() const { return moveValue & kSquareMask; }
    constexpr int TargetSquare() const { return moveValue >> kTargetShift & kSquareMask; }
    constexpr int MoveFlag() const { return moveValue >> kFlagShift; }
    // No real move is 0, since it would start and end on square 0.
    constexpr bool IsNull() const { return moveValue == 0; }
    constexpr bool IsPromotion() const { return MoveFlag() >= PromoteToQueenFlag; }

    constexpr int PromotionPieceType() const {
        switch (MoveFlag()) {
            case PromoteToQueenFlag: return Piece::Queen;
            case PromoteToKnightFlag: return Piece::Knight;
            case PromoteToRookFlag: return Piece::Rook;
            case PromoteToBishopFlag: return Piece::Bishop;
            default: return Piece::None;
        }
    }

private:
    static constexpr int kSquareMask = 63;
    static constexpr int kTargetShift = 6;
    static constexpr int kFlagShift = 12;

    std::uint16_t moveValue;
};

}  // namespace Chess::Core
