#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "chess/ai/time_manager.h"
#include "chess/rules/instance.h"

namespace ChessEngine::AI {

/// A computer player. The game layer attaches it to a game, requests a move, calls Update every frame
/// and plays what comes through BestMoveSubmitted. Main thread only.
class ChessAI : public engine::Tracked {
public:
    const ChessColor Team;

    /// The depth and the seconds allowed.
    engine::Event<int, float> BestMoveRequested;
    /// From and to. A listener may destroy the player.
    engine::Event<TileIndex, TileIndex> BestMoveSubmitted;
    engine::Event<Instance*> SubscribedToChessInstance;
    engine::Event<Instance*> UnsubscribedFromChessInstance;

    explicit ChessAI(ChessColor team) : Team(team) {}
    ~ChessAI() override { Detach(); }

    /// Null until set, and again once the game has been destroyed.
    Instance* ChessInstance() const { return m_ChessInstance; }
    void SetInstance(Instance* game);

    void RequestBestMove(int maxDepth, float maxSeconds);
    /// Bars early answers: whatever `seconds` is, the move is demanded when the request's time is up.
    void DelayBestMove(float seconds);
    void Update();
    bool CheckIfMoveTimeExpired();
    void DemandBestMove();

    bool IsBestMovePending() const { return m_IsBestMovePending; }
    bool IsBestMoveDelayed() const { return m_DelayBestMoveToTime.has_value(); }
    float BestMoveRequestTime() const { return m_RequestTime; }
    int BestMoveSearchDepth() const { return m_SearchDepth; }
    float BestMoveSearchTime() const { return m_SearchSeconds; }

    // All lists are in table order.
    static std::vector<PiecePtr> GetPieces(ChessColor team, const Instance& game);
    static std::vector<MoveData> GetValidAttackEntries(const std::vector<PiecePtr>& pieces);
    static std::vector<MoveData> GetValidMoveEntries(const std::vector<PiecePtr>& pieces);
    /// The quiet moves, then the captures.
    static std::vector<MoveData> GetValidMoves(ChessColor team, const Instance& game);
    /// Whether one of the captures takes the piece on `tile`.
    static bool IsTileThreatened(const std::vector<MoveData>& moves, TileIndex tile);
    /// Whether one of the captures lands on `tile`.
    static bool IsTileAttackable(const std::vector<MoveData>& moves, TileIndex tile);

protected:
    virtual void OnUpdate() {}
    /// Every frame while a request without delay is open: the chance to answer early.
    virtual void OnBestMoveRequestUpdate() {}
    virtual void OnBestMoveRequested(int /*maxDepth*/, float /*maxSeconds*/) {}
    /// The time is up, and the request already closed.
    virtual void OnBestMoveDemanded() = 0;
    virtual void OnBestMoveSubmitted(TileIndex /*from*/, TileIndex /*to*/) {}
    /// The game has moved on, and wants no answer to any earlier request.
    virtual void OnRequestCancelled() {}

    virtual void OnChessPieceMoved(const MoveInfo& /*move*/) {}
    virtual void OnPreChessPieceMoved(const MoveInfo& /*move*/) {}
    virtual void OnTurnEnded(ChessColor /*lastTurn*/, const MoveInfo& /*move*/) {}
    virtual void OnTurnStarted(ChessColor /*turn*/) {}
    virtual void OnGameOver(ChessColor /*turn*/, GameOverReason /*reason*/) {}
    virtual void OnPreGameReset() {}
    virtual void OnPostGameReset() {}
    virtual void OnInstancePreDestructed() {}

    /// The player may be gone when this returns.
    void SubmitBestMove(TileIndex from, TileIndex to);
    void SubmitBestMove(MoveData move) { SubmitBestMove(move.fromTileIndex, move.toTileIndex); }
    /// Submits any capture, else any quiet move, else nothing.
    void SubmitRandomMove(const Instance& game);
    /// The game, or std::logic_error "No valid state for <playerName> Chess AI".
    Instance& RequireGame(std::string_view playerName) const;

private:
    void Attach();
    void Detach();
    void CancelRequest();

    Instance* m_ChessInstance = nullptr;
    TimeSystem::TimeManager m_TimeManager;
    std::optional<float> m_DelayBestMoveToTime;
    bool m_IsBestMovePending = false;
    float m_RequestTime = 0;
    int m_SearchDepth = 0;
    float m_SearchSeconds = 0;
};

}  // namespace ChessEngine::AI
