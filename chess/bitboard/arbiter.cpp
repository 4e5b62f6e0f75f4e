/*
 * Decides whether a position ends the game and sorts results into draws and wins. GetGameState
 * tries mate and stalemate first, then the fifty-move rule, repetition and material, and the first
 * match wins. It never returns timeouts, illegal moves or an arbiter's draw, though the sorting
 * functions know them.
 */
#include "chess/bitboard/arbiter.h"

#include <algorithm>

#include "chess/bitboard/move_generator.h"

namespace Chess::Core {

using enum GameResult;

std::string_view ToString(GameResult result) {
    // Listed in the order of GameResult, since the value is the index; at() throws for a value
    // outside the list.
    constexpr std::array kNames{"NotStarted",      "InProgress",   "WhiteIsMated",  "BlackIsMated",
                                "Stalemate",       "Repetition",   "FiftyMoveRule", "InsufficientMaterial",
                                "DrawByArbiter",   "WhiteTimeout", "BlackTimeout",  "WhiteIllegalMove",
                                "BlackIllegalMove"};
    return kNames.at(static_cast<std::size_t>(result));
}

GameResult Arbiter::GetGameState(const Board& board) {
    constexpr int kFiftyMovesInPlies = 100;
    constexpr int kOccurrencesToDraw = 3;

    MoveGenerator generator;
    // Comes before the draw rules, so a mate given on the hundredth quiet ply counts as mate.
    if (generator.CountMoves(board) == 0) {
        if (!generator.InCheck()) return Stalemate;
        return board.IsWhiteToMove ? WhiteIsMated : BlackIsMated;
    }
    if (board.FiftyMoveCounter() >= kFiftyMovesInPlies) return FiftyMoveRule;
    // The history already holds the current position, so 3 means it stood on the board twice
    // before.
    if (std::ranges::count(board.RepetitionPositionHistory, board.ZobristKey()) >= kOccurrencesToDraw)
        return Repetition;
    return InsufficentMaterial(board) ? InsufficientMaterial : InProgress;
}

bool Arbiter::InsufficentMaterial(const Board& board) {
    for (const int side : {Board::WhiteIndex, Board::BlackIndex}) {
        if (board.Pawns(side).Count() + board.Rooks(side).Count() + board.Queens(side).Count() > 0)
            return false;
    }
    // With no rooks or queens left, this counts the knights and bishops of both sides together.
    const int minors = board.TotalPieceCountWithoutPawnsAndKings;
    if (minors < 2) return true;

    const PieceList& white = board.Bishops(Board::WhiteIndex);
    const PieceList& black = board.Bishops(Board::BlackIndex);
    // One bishop each on squares of the same colour is a draw; two knights, or bishops on
    // different colours, play on.
    return minors == 2 && white.Count() == 1 && black.Count() == 1 &&
           BoardHelper::LightSquare(white[0]) == BoardHelper::LightSquare(black[0]);
}

bool Arbiter::IsDrawResult(GameResult result) {
    return result >= Stalemate && result <= DrawByArbiter;
}
bool Arbiter::IsWinResult(GameResult result) {
    return IsWhiteWinsResult(result) || IsBlackWinsResult(result);
}

bool Arbiter::IsWhiteWinsResult(GameResult result) {
    return result == BlackIsMated || result == BlackTimeout || result == BlackIllegalMove;
}

bool Arbiter::IsBlackWinsResult(GameResult result) {
    return result == WhiteIsMated || result == WhiteTimeout || result == WhiteIllegalMove;
}

}  // namespace Chess::Core
