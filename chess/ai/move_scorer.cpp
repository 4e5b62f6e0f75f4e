/*
 * Scores one candidate at a time by replaying it on a private scratch game. CalculateMoveScore
 * sums the captures open to the player before the move, plays it, subtracts the captures the
 * opponent then has, and finally tries each reply for one that ends the game. The helpers read
 * whatever position the scratch game holds, so their order matters. The depth of the first threat
 * to a moved piece is kept for the scorer's whole life and affects later calls.
 */
#include "chess/ai/move_scorer.h"

#include <algorithm>

namespace ChessEngine::AI {

MoveScorer::MoveScorer(const ChessAI& player, MoveEvaluation& values, std::stop_token stop)
    : player_(player), values_(values), stop_(std::move(stop)) {}

std::vector<MoveData> MoveScorer::MovesIn(const Snapshot& position) {
    scratch_.SetState(position);
    return ChessAI::GetValidMoves(player_.Team, scratch_);
}

MoveScorer::Result MoveScorer::CalculateMoveScore(const Snapshot& before, const MoveData& move,
                                                  int moveDepth) {
    scratch_.SetState(before);
    // Must run before Play: it counts what the player could take in the position as it stood, not
    // after the move.
    const float gains = Gains(moveDepth);
    const PiecePtr mover = scratch_.Table.PieceOn(move.fromTileIndex);
    Play(scratch_, move);

    Result result{.reason = scratch_.IsGameOver({}), .postMoveState = Snapshot(scratch_)};
    if (result.reason != GameOverReason::NotOver) {
        const bool mates = result.reason == GameOverReason::Won;
        const MoveType type = mates ? MoveType::GameEnd_Checkmate : MoveType::GameEnd_Self_NonCheckmate;
        result.score = values_.GetMoveValue(player_, type, true, moveDepth);
        return result;
    }

    const std::vector<PiecePtr> opponents = ChessAI::GetPieces(Opposite(player_.Team), scratch_);
    std::vector<MoveData> replies = ChessAI::GetValidAttackEntries(opponents);
    // Has to come before FirstEndingAmong, which resets the scratch game that VictimOf looks at.
    result.score = gains + Losses(replies, mover.get(), moveDepth);

    std::ranges::copy(ChessAI::GetValidMoveEntries(opponents), std::back_inserter(replies));
    const GameOverReason ending = FirstEndingAmong(replies, result.postMoveState);
    if (ending != GameOverReason::NotOver) {
        const bool mated = ending == GameOverReason::Won;
        const MoveType type = mated ? MoveType::GameEnd_Checkmate : MoveType::GameEnd_Opponent_NonCheckmate;
        // An ending replaces the material score rather than adding to it: being mated gives -699
        // at depth 0 and -349.5 at depth 1 with the default values.
        result.score = values_.GetMoveValue(player_, type, false, moveDepth);
    }
    return result;
}

const ChessPiece* MoveScorer::VictimOf(const MoveData& capture) const {
    return scratch_.Table.OccupantOf(values_.countsEnPassant ? capture.captureTileIndex
                                                             : capture.toTileIndex);
}

float MoveScorer::Gains(int moveDepth) {
    // With a first threat at depth 0, captures at depth 0 keep their full weight, while those at
    // depth 1 get the post-threat weight, 0 by default.
    const bool moverMayBeGone = moverThreatDepth_ && moverThreatDepth_ != moveDepth;
    const float weight = moverMayBeGone ? values_.MOVE_FRIENDLY_CAPTURE_VALUE_POST_THREATENED : 1;
    float sum = 0;
    for (const MoveData& capture :
         ChessAI::GetValidAttackEntries(ChessAI::GetPieces(player_.Team, scratch_))) {
        const ChessPiece* victim = VictimOf(capture);
        if (victim)
            sum += values_.GetPieceValue(player_, victim->GetChessPieceType(), false, moveDepth) * weight;
    }
    return sum;
}

// Sums over captures, not pieces, so a piece that two captures can hit counts twice. The values
// are already negative, which is why the caller adds the result.
float MoveScorer::Losses(const std::vector<MoveData>& captures, const ChessPiece* mover, int moveDepth) {
    float sum = 0;
    for (const MoveData& capture : captures) {
        const ChessPiece* victim = VictimOf(capture);
        if (!victim) continue;
        float value = values_.GetPieceValue(player_, victim->GetChessPieceType(), true, moveDepth);
        if (victim == mover) {
            if (!moverThreatDepth_) moverThreatDepth_ = moveDepth;
            value *= moveDepth == 0 ? values_.MOVE_UNFRIENDLY_CAPTURE_THIS_TURN
                                    : values_.MOVE_UNFRIENDLY_CAPTURE_FUTURE_TURNS;
        }
        sum += value;
    }
    return sum;
}

GameOverReason MoveScorer::FirstEndingAmong(const std::vector<MoveData>& replies, const Snapshot& position) {
    ChessTable& table = scratch_.Table;
    for (const MoveData& reply : replies) {
        // A stop reads as no ending found, so the caller has to check for it before using the
        // score.
        if (stop_.stop_requested()) break;
        scratch_.SetState(position);
        // Moves the piece directly instead of through Play, and hands the resulting MoveInfo to
        // IsGameOver.
        const MoveInfo made =
            table.PieceOn(reply.fromTileIndex)->Move(reply.toTileIndex, table.PieceOn(reply.toTileIndex));
        const GameOverReason reason = scratch_.IsGameOver(made);
        if (reason != GameOverReason::NotOver) return reason;
    }
    return GameOverReason::NotOver;
}

}  // namespace ChessEngine::AI
