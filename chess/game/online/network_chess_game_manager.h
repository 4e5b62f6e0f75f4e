#pragma once

#include <array>

#include "chess/game/managers/chess_game_manager.h"

namespace ChessEngine::Game {

class NetworkChessGamePlayer;

/// The manager of a game against another person. Each client runs the whole rules and plays its own colour.
/// The handshake that starts the game may come while this manager is still switched off.
class NetworkChessGameManager : public ChessGameManager {
public:
    /// What a clock starts from, in both modes.
    static constexpr float kClockSeconds = 300;

    /// The local player's colour.
    ChessColor team = ChessColor::White;
    Event<> NetworkGameStarted;
    Event<ChessColor, GameOverReason> NetworkGameStopped;
    Event<> NetworkOpponentFound;
    bool GameStarted = false;

    /// From the start call until ForgetMatch, so also after the game's end.
    bool HasMatchBegun() const { return hasMatchBegun_; }
    bool IsOpponentsTurn() const override;

    void Internal_OnOpponentFound();
    /// Only the first call of a match counts.
    void Internal_OnNetworkGameStarted();
    /// The room is gone, or the opponent went before the game opened: stops the clock and the board.
    void ForgetMatch();
    void Ready();
    void BroadcastToAllPlayers(const std::string& message, const std::string& parameter = {});

    /// Plays the opponent's move if the game is running and the move is his to make. Else nothing changes.
    void PlayRemoteMove(TileIndex from, TileIndex to, ChessPieceType promoted);
    /// Shows a player's time by the rules of the game's mode.
    void ShowClock(ChessColor color, float seconds);

    void OnGameOver(ChessColor turn, GameOverReason reason) override;
    void OnNetworkGameStopped(ChessColor turn, GameOverReason reason);
    void GameOverByDisconnect() { OnGameOver(team, GameOverReason::Forfeit); }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool CanSelectPiece(const VisualChessPiece& piece, const VisualChessTableTile& tile) const override;
    void OnTurnStarted(ChessColor turn) override;
    void OnTurnEnded(ChessColor lastTurn, const MoveInfo& move) override;
    void ShowClocks() const;

    bool hasMatchBegun_ = false;
    float whiteSeconds_ = kClockSeconds;
    float blackSeconds_ = kClockSeconds;
};

}  // namespace ChessEngine::Game
