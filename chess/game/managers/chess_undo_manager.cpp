/*
 * Builds a new move history whenever the game manager announces a game, and passes that history's
 * events on as its own, so listeners can stay subscribed here while histories are replaced. Undo
 * and Redo first ask whether there is a move to take. An undone move goes through the manager's
 * Resume before anyone else hears of it.
 */
#include "chess/game/managers/chess_undo_manager.h"

namespace ChessEngine::Game {

void ChessUndoManager::Undo() {
    if (HasGame() && HistoryManager->MoveHistoryCount() > 0) HistoryManager->UndoMove();
}

void ChessUndoManager::Redo() {
    if (HasGame() && HistoryManager->UndoneMovesCount() > 0) HistoryManager->RedoMove();
}

void ChessUndoManager::OnEnable() {
    GameManager->GameInitialized.Listen(*this, &ChessUndoManager::OnGameInitialized);
}

void ChessUndoManager::OnDisable() {
    if (GameManager) GameManager->GameInitialized.Remove(*this);
}

void ChessUndoManager::OnGameInitialized() {
    HistoryManager = std::make_unique<ChessEngine::Undo::InstanceHistory>(GameManager->ChessInstance());
    auto& history = *HistoryManager;
    history.MoveUndone.Listen(*this, [this](Instance*, const HistoryEntry& entry) {
        // Resume comes first, so listeners find a board that takes moves again, even if the undone
        // move had ended the game.
        GameManager->Resume();
        MoveUndone.Raise(entry);
    });
    history.MoveRedone.Listen(*this,
                              [this](Instance*, const HistoryEntry& entry) { MoveRedone.Raise(entry); });
    history.MoveHistoryEmptied.Listen(*this, [this](Instance*) { MoveHistoryEmptied.Raise(); });
    history.MoveHistoryValid.Listen(*this, [this](Instance*) { MoveHistoryValid.Raise(); });
    history.UndoHistoryEmptied.Listen(*this, [this](Instance*) { UndoHistoryEmptied.Raise(); });
    history.UndoHistoryValid.Listen(*this, [this](Instance*) { UndoHistoryValid.Raise(); });
}

}  // namespace ChessEngine::Game
