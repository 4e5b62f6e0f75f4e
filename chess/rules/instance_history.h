#pragma once

#include <vector>

#include "chess/rules/serialization.h"

namespace ChessEngine::Undo {

/// One move with the game before and after it.
struct HistoryEntry {
    Serialization::SerializedChessInstance preMoveState;
    Serialization::SerializedChessInstance postMoveState;
    TileIndex fromTileIndex;
    TileIndex toTileIndex;
};

/// Records the moves of a game so that they can be taken back and played again. Main thread only.
class InstanceHistory : public engine::Tracked {
public:
    engine::Event<Instance*> InstanceSet;
    engine::Event<Instance*> InstanceUnset;
    engine::Event<Instance*, const HistoryEntry&> PreMoveUndone;
    engine::Event<Instance*, const HistoryEntry&> MoveUndone;
    engine::Event<Instance*, const HistoryEntry&> PreMoveRedone;
    engine::Event<Instance*, const HistoryEntry&> MoveRedone;
    /// The stack of played moves became empty, or stopped being so.
    engine::Event<Instance*> MoveHistoryEmptied;
    engine::Event<Instance*> MoveHistoryValid;
    /// The same for the stack of undone moves.
    engine::Event<Instance*> UndoHistoryEmptied;
    engine::Event<Instance*> UndoHistoryValid;

    bool TrackHistory = true;
    bool TrackUndoneMoves = true;

    explicit InstanceHistory(Instance* game) { SetInstance(game); }
    ~InstanceHistory() { Detach(); }

    /// Null once the game has been destroyed.
    Instance* GetInstance() const { return m_Instance; }
    void SetInstance(Instance* game);

    int MoveHistoryCount() const { return static_cast<int>(m_MoveHistory.size()); }
    int UndoneMovesCount() const { return static_cast<int>(m_UndoneMoves.size()); }
    void ClearHistory();
    void ClearUndoneMoves();

    /// These two throw std::logic_error without a game, or when their stack is empty.
    HistoryEntry UndoMove();
    HistoryEntry RedoMove();
    void PushMoveHistory(const MoveInfo& move);

private:
    void Detach();
    void OnPreChessPieceMoved(const MoveInfo& move);
    void OnMoveCompleted(const MoveInfo& move);
    void OnGameOver(ChessColor team, GameOverReason reason);
    void OnPostGameReset();
    HistoryEntry Pop(std::vector<HistoryEntry>& stack);
    void PushPlayed(HistoryEntry entry);

    Instance* m_Instance = nullptr;
    bool m_SkipNextMove = false;
    /// A move has begun and has not been recorded yet.
    bool m_MoveInProgress = false;
    Serialization::SerializedChessInstance m_PreMoveState;
    std::vector<HistoryEntry> m_MoveHistory;
    std::vector<HistoryEntry> m_UndoneMoves;
};

}  // namespace ChessEngine::Undo
