#pragma once

#include "chess/ai/chess_ai.h"
#include "chess/game/managers/ai_config.h"
#include "chess/game/managers/chess_game_manager.h"

namespace ChessEngine::Game {

/// The manager of a game in which the computer plays one colour, or both.
class ChessAIGameManager : public ChessGameManager {
public:
    bool aiUseAllThinkTime = false;
    bool enableWhiteAI = false;
    /// A class name of AI::ChessAIFactory. One that names no class leaves the colour to the human.
    std::string whiteChessAI;
    float whiteAIThinkTime = 3;
    int whiteAIThinkDepth = 3;
    bool enableBlackAI = true;
    std::string blackChessAI;
    float blackAIThinkTime = 3;
    int blackAIThinkDepth = 3;
    std::unique_ptr<AI::ChessAI> WhiteAIInstance;
    std::unique_ptr<AI::ChessAI> BlackAIInstance;

    bool IsWhiteAIEnabled() const { return enableWhiteAI && WhiteAIInstance; }
    bool IsBlackAIEnabled() const { return enableBlackAI && BlackAIInstance; }
    bool IsPlayedByComputer(ChessColor color) const override;
    bool IsOpponentsTurn() const override;

    void SetAiType(const std::string& className, const AIConfig& config);
    void InitializeWhiteAI();
    void InitializeBlackAI();
    void InitializeAI(AI::ChessAI& ai);
    void DestroyWhiteAI() { WhiteAIInstance.reset(); }
    void DestroyBlackAI() { BlackAIInstance.reset(); }
    /// Plays the move if it is legal. If not, and the computer is to move, it plays one that is.
    void OnBestMoveSubmitted(TileIndex from, TileIndex to);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGameStart() override;
    bool CanSelectPiece(const VisualChessPiece& piece, const VisualChessTableTile& tile) const override;
    void OnGameInitialized() override;
    void OnTurnStarted(ChessColor turn) override;
    void OnTurnEnded(ChessColor lastTurn, const MoveInfo& move) override;
    void OnPreGameReset() override;

    void CreatePlayers();
    void RequestMove(ChessColor color);
    /// Why the move cannot be played; empty if it can.
    std::string FindFault(TileIndex from, TileIndex to) const;

    Job pendingRequest_;
};

}  // namespace ChessEngine::Game
