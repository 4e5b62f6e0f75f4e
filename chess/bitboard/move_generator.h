#pragma once

#include <span>
#include <vector>

#include "chess/bitboard/board.h"

namespace Chess::Core {

/// Room for the moves of any position that a board accepts.
using MoveBuffer = std::array<Move, 256>;

/// Lists the strictly legal moves of a position without making any: king, castling, sliders, knights, pawns.
class MoveGenerator {
public:
    enum class PromotionMode { All, QueenOnly, QueenAndKnight };

    /// The most that a position from a real game has.
    static constexpr int MaxMoves = 218;

    PromotionMode promotionsToGenerate = PromotionMode::All;

    // What the last generation found out.
    Bitboard opponentAttackMap = 0;
    Bitboard opponentPawnAttackMap = 0;
    bool InCheck() const { return inCheck; }

    /// With `capturesOnly`, promotions are listed too, but to a queen only.
    std::vector<Move> GenerateMoves(const Board& board, bool capturesOnly = false);
    /// Fills `buffer` from its start and returns the part that was used.
    std::span<Move> GenerateMoves(const Board& board, MoveBuffer& buffer, bool capturesOnly = false);
    /// How many moves GenerateMoves would list; quicker, as whole sets of targets are counted at once.
    int CountMoves(const Board& board);

private:
    template <bool kWhite, class Sink>
    class Pass;

    bool inCheck = false;
};

}  // namespace Chess::Core
