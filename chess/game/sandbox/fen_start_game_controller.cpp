/*
 * Hands a typed position to the game manager once the references, the text and its validity as FEN
 * have been checked. When a check fails, a warning is logged and the current game stays untouched.
 */
#include "chess/game/sandbox/fen_start_game_controller.h"

#include "chess/rules/fen_utility.h"
#include "chess/rules/text.h"

namespace ChessEngine::Game {

void FENStartGameController::StartGame() {
    if (!gameManager || !fenInputField || fenInputField->Text().empty()) {
        return Log::Warning(
            "Unable to start game! Check the 'fenTextField' and 'gameManager' settings in the "
            "FENStartGameController component.");
    }
    // A field of nothing but blanks passes the check above and becomes empty only here, so the
    // validity check has to judge it.
    const std::string_view fen = chess::text::Trim(fenInputField->Text());
    if (!Utility::FENUtility::IsFENStringValid(fen))
        return Log::Warning("Unable to start game! FEN string is invalid.");
    gameManager->LoadGameFromFEN(fen);
}

}  // namespace ChessEngine::Game
