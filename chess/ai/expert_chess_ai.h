#pragma once

#include "chess/ai/chess_ai.h"

namespace ViravoZezuzadevBot {
class BitBoardUCI;
}

namespace ChessEngine::AI::Expert {

/// The hard player: when its time is up it hands the session's FEN to the bitboard engine, and submits
/// the answer from a later Update. Asked without a delay, or given an unusable answer, it moves at random.
class ExpertChessAI : public ChessAI {
public:
    using ChessAI::ChessAI;
    ~ExpertChessAI() override { DropAnswer(); }

private:
    void OnUpdate() override { SubmitAnswerIfIn(); }
    void OnBestMoveRequestUpdate() override { SubmitFallback(); }
    void OnBestMoveRequested(int /*maxDepth*/, float /*maxSeconds*/) override { DropAnswer(); }
    void OnBestMoveDemanded() override;
    void OnRequestCancelled() override { DropAnswer(); }

    void SubmitAnswerIfIn();
    void SubmitFallback();
    void DropAnswer();

    bool awaitingAnswer_ = false;
    engine::Ref<ViravoZezuzadevBot::BitBoardUCI> uci_;
};

}  // namespace ChessEngine::AI::Expert
