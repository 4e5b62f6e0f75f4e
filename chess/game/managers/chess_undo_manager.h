#pragma once

#include "chess/game/managers/chess_game_manager.h"
#include "chess/rules/instance_history.h"

namespace ChessEngine::Game {

/// Keeps the history of the games of the manager on its object, so that moves can be taken back.
class ChessUndoManager : public Component {
public:
    using HistoryEntry = ChessEngine::Undo::HistoryEntry;

    Event<const HistoryEntry&> MoveUndone;
    Event<const HistoryEntry&> MoveRedone;
    Event<> MoveHistoryEmptied;
    Event<> MoveHistoryValid;
    Event<> UndoHistoryEmptied;
    Event<> UndoHistoryValid;
    Ref<ChessGameManager> GameManager;
    std::unique_ptr<ChessEngine::Undo::InstanceHistory> HistoryManager;

    /// These two do nothing when there is no such move.
    void Undo();
    void Redo();

private:
    void OnCreate() override { GameManager = GetObject().Get<ChessGameManager>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnGameInitialized();
    bool HasGame() const { return HistoryManager && HistoryManager->GetInstance(); }
};

}  // namespace ChessEngine::Game
