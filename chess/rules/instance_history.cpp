/*
 * Keeps two stacks of snapshots, moves played and moves undone, fed by the game's events.
 * PreChessPieceMoved saves the state before a move, and TurnEnded or GameOver completes the entry.
 * UndoMove restores the earlier snapshot and can shift the entry to the other stack; RedoMove
 * plays the move again on the table and shifts it back. m_MoveInProgress ties the two events to a
 * single record.
 */
#include "chess/rules/instance_history.h"

#include <stdexcept>
#include <utility>

namespace ChessEngine::Undo {

using Serialization::SerializedChessInstance;

void InstanceHistory::SetInstance(Instance* game) {
    Detach();
    m_Instance = game;
    if (!game) return;
    game->PreChessPieceMoved.Listen(*this, &InstanceHistory::OnPreChessPieceMoved);
    game->TurnEnded.Listen(*this, [this](ChessColor, const MoveInfo& move) { OnMoveCompleted(move); });
    game->GameOver.Listen(*this, &InstanceHistory::OnGameOver);
    game->PostGameReset.Listen(*this, &InstanceHistory::OnPostGameReset);
    game->PreDestructed.Listen(*this, &InstanceHistory::Detach);
    ClearHistory();
    InstanceSet.Raise(game);
}

void InstanceHistory::Detach() {
    // Cleared first, so InstanceUnset listeners find GetInstance null and a second call does
    // nothing.
    Instance* game = std::exchange(m_Instance, nullptr);
    if (!game) return;
    m_MoveInProgress = false;
    game->PreChessPieceMoved.Remove(*this);
    game->TurnEnded.Remove(*this);
    game->GameOver.Remove(*this);
    game->PostGameReset.Remove(*this);
    game->PreDestructed.Remove(*this);
    InstanceUnset.Raise(game);
}

void InstanceHistory::ClearHistory() {
    m_MoveHistory.clear();
    MoveHistoryEmptied.Raise(m_Instance);
}

void InstanceHistory::ClearUndoneMoves() {
    m_UndoneMoves.clear();
    UndoHistoryEmptied.Raise(m_Instance);
}

void InstanceHistory::OnPreChessPieceMoved(const MoveInfo& /*move*/) {
    m_PreMoveState = SerializedChessInstance(*m_Instance);
    m_MoveInProgress = true;
}

void InstanceHistory::OnMoveCompleted(const MoveInfo& move) {
    // A game ended without a move, say through EndGame, finds the flag down and records nothing.
    if (!std::exchange(m_MoveInProgress, false)) return;
    if (!std::exchange(m_SkipNextMove, false)) PushMoveHistory(move);
}

void InstanceHistory::OnGameOver(ChessColor /*team*/, GameOverReason /*reason*/) {
    // The move that ends a game ends no turn.
    if (m_Instance->LastMove) OnMoveCompleted(*m_Instance->LastMove);
}

void InstanceHistory::OnPostGameReset() {
    m_MoveInProgress = false;
    ClearHistory();
    ClearUndoneMoves();
}

void InstanceHistory::PushMoveHistory(const MoveInfo& move) {
    if (!m_Instance) return;
    // The later snapshot is taken here, after `turn` has passed to the other side, except for a
    // move that ended the game.
    PushPlayed({m_PreMoveState, SerializedChessInstance(*m_Instance), move.fromTileIndex, move.toTileIndex});
    if (m_UndoneMoves.empty()) return;
    // With one undone move left the stack ends up empty whatever was played, so it is cleared and
    // the event raised. With two, replaying the next one leaves one to redo, while a different
    // move drops both.
    if (m_UndoneMoves.size() > 1) {
        const HistoryEntry next = Pop(m_UndoneMoves);
        const bool replayedByHand =
            next.fromTileIndex == move.fromTileIndex && next.toTileIndex == move.toTileIndex;
        if (replayedByHand) return;
    }
    ClearUndoneMoves();
}

HistoryEntry InstanceHistory::UndoMove() {
    const HistoryEntry entry = Pop(m_MoveHistory);
    PreMoveUndone.Raise(m_Instance, entry);
    // A move begun but not yet recorded is dropped along with the position it began from.
    m_MoveInProgress = false;
    m_Instance->SetState(entry.preMoveState);
    m_Instance->StartTurn();
    MoveUndone.Raise(m_Instance, entry);
    if (m_MoveHistory.empty()) MoveHistoryEmptied.Raise(m_Instance);
    if (TrackUndoneMoves) {
        m_UndoneMoves.push_back(entry);
        if (m_UndoneMoves.size() == 1) UndoHistoryValid.Raise(m_Instance);
    }
    return entry;
}

HistoryEntry InstanceHistory::RedoMove() {
    const HistoryEntry entry = Pop(m_UndoneMoves);
    PreMoveRedone.Raise(m_Instance, entry);
    m_Instance->SetState(entry.preMoveState);
    // Keeps OnMoveCompleted from recording the replay as a new move, which would also use up
    // undone entries; the original entry is pushed below instead.
    m_SkipNextMove = true;
    ChessTable& table = m_Instance->Table;
    if (ChessTableTile* to = table.GetTile(entry.toTileIndex))
        to->MovePieceToTile(table.PieceOn(entry.fromTileIndex));
    m_SkipNextMove = false;
    MoveRedone.Raise(m_Instance, entry);
    if (m_UndoneMoves.empty()) UndoHistoryEmptied.Raise(m_Instance);
    PushPlayed(entry);
    return entry;
}

HistoryEntry InstanceHistory::Pop(std::vector<HistoryEntry>& stack) {
    if (!m_Instance || stack.empty()) throw std::logic_error("There is no move to undo or redo");
    HistoryEntry entry = std::move(stack.back());
    stack.pop_back();
    return entry;
}

void InstanceHistory::PushPlayed(HistoryEntry entry) {
    m_MoveHistory.push_back(std::move(entry));
    if (m_MoveHistory.size() == 1) MoveHistoryValid.Raise(m_Instance);
}

}  // namespace ChessEngine::Undo
