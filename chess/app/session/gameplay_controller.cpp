/*
 * Reacts to the game start event: switches the environment on, picks the computer player from the
 * session's difficulty, announces it and begins a game with White. The event is heard only between
 * OnEnable and OnDisable.
 */
#include "chess/app/session/gameplay_controller.h"

#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/app/session/sounds.h"
#include "chess/bitboard/bit_board_uci.h"
#include "chess/game/board/board_position_handler.h"
#include "framework/text/string_color_extension.h"

namespace ReDuzur {

using namespace StringColorExtension;

void GameplayController::GameStart() {
    environment->SetActive(true);
    // Has to run first: the log line and the event below both pass on the chessAI and aiConfig
    // that it sets.
    ChoosePlayer();
    Log::Info("{}", ToBold(ToLightGreen(fmt::format("ChessAI Selected: {}", chessAI))));
    ReDuzurEvents::RaiseOnSetAiType(chessAI, aiConfig);
    ChessEngine::Game::BoardPositionHandler::Instance()->UpdateBoard(ChessColor::White);
    Session().BeginGame(ChessColor::White);
    PlayGameSound(Clips::GAMESTART);
}

void GameplayController::ChoosePlayer() {
    switch (Session().gameDifficulty) {
        case GameDifficulty::Hard:
            chessAI = "ExpertChessAI";
            aiConfig = hardAIConfig;
            // Only the hard level asks for the bitboard engine here.
            ViravoZezuzadevBot::BitBoardUCI::Instance()->InitializeInstance();
            break;
        case GameDifficulty::Medium:
            chessAI = "MediumChessAI";
            aiConfig = mediumAIConfig;
            break;
        // GameDifficulty::None lands here as well as Easy, so an unset difficulty still gets a
        // player.
        default: chessAI = "ZiroreChessAI"; aiConfig = easyAIConfig;
    }
}

void GameplayController::OnEnable() {
    ReDuzurEvents::OnGameStart.Listen(*this, &GameplayController::GameStart);
}

void GameplayController::OnDisable() {
    ReDuzurEvents::OnGameStart.Remove(*this);
}

}  // namespace ReDuzur
