#pragma once

#include "chess/ai/chess_ai.h"

namespace ChessEngineAndAI::CustomExpertAI {

/// The medium player: when its time is up it scores every move one ply deep, on the main thread.
/// Asked without a delay, it moves at random.
class MediumChessAI : public ChessEngine::AI::ChessAI {
public:
    using ChessAI::ChessAI;

    /// Set by the first demand, and from then on keeps the player from answering at random.
    bool IsThinking() const { return m_IsThinking; }
    void StopThinking() { m_IsThinking = false; }

private:
    void OnBestMoveRequestUpdate() override;
    void OnBestMoveDemanded() override;

    bool m_IsThinking = false;
};

}  // namespace ChessEngineAndAI::CustomExpertAI
