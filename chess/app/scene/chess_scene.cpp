/*
 * Builds the whole scene from code: sound, session services, two boards on a shared stand, then
 * the canvas with its screens. References flow between the steps: the lighting goes to the
 * gameplay controller, the stand to the camera handler, and that handler to the game screen and
 * the popup. Each part must therefore exist before the step that receives it.
 */
#include "chess/app/scene/chess_scene.h"

#include "chess/app/net/relay_gameplay_manager.h"
#include "chess/app/net/relay_manager.h"
#include "chess/app/scene/parts.h"
#include "chess/app/session/captured_piece_manager.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/gameplay_controller.h"
#include "chess/app/session/sounds.h"
#include "chess/game/board/board_position_handler.h"
#include "chess/game/clocks/network_turn_indicator_ui.h"
#include "chess/game/clocks/turn_time_limit.h"
#include "chess/game/managers/chess_ai_game_manager.h"
#include "chess/game/managers/game_over_event_handler.h"
#include "chess/game/set/chess_set.h"

namespace ReDuzur {
namespace {

using namespace ChessEngine::Game;

/// Switched off, and without a game, until one is played on it.
template <class Manager>
Ref<Object> AddBoard(Ref<Object> stand, std::string name) {
    // Shifted by minus the centre, the middle of the board falls on the stand's own origin.
    const Ref<Object> board = stand->AddChild(std::move(name), -kBoardCenter);
    const Ref<Manager> manager = board->Add<Manager>();
    manager->autoStartGame = false;
    DressBoard(*manager);
    board->Add<GameOverEventHandler>();
    board->SetActive(false);
    return board;
}

/// Returns the stand, which holds the middle of the board in every view.
Ref<Object> AddBoards() {
    const Ref<Object> stand = Object::Create("Boards");
    const Ref<BoardPositionHandler> placement = stand->Add<BoardPositionHandler>();
    placement->thirdPersonMode = kBoardStand;
    placement->whiteBoardPosition = -kBoardCenter;
    // Half a turn about the vertical axis flips a point's x and z, so the offset changes sign too:
    // plus the centre and the turned centre, which is minus it, cancel out and the middle stays
    // put.
    placement->blackBoardPosition = kBoardCenter;
    placement->blackBoardRotation = engine::Euler({0, 180, 0});
    placement->chessAiManager = AddBoard<ChessAIGameManager>(stand, "ComputerBoard");
    placement->chessAiManager->Add<TurnTimeLimit>();
    placement->chessNetworkManager = AddBoard<NetworkChessGameManager>(stand, "NetworkBoard");
    // AddBoard returns the board object, so its manager has to be fetched from it.
    stand->Add<NetworkTurnIndicatorUI>()->GameManager =
        placement->chessNetworkManager->Get<NetworkChessGameManager>();
    return stand;
}

void AddSession(Ref<Object> environment) {
    const Ref<Object> session = Object::Create("Session");
    session->Add<GameData>();
    session->Add<Networking::RelayManager>();
    session->Add<Networking::RelayGameplayManager>();

    const Ref<GameplayController> gameplay = session->Add<GameplayController>();
    gameplay->environment = environment;
    // The levels differ in search depth, 1, 2 or 4, and share one thinking time.
    gameplay->easyAIConfig = {.aiThinkTime = 1, .aiDepthThink = 1};
    gameplay->mediumAIConfig = {.aiThinkTime = 1, .aiDepthThink = 2};
    gameplay->hardAIConfig = {.aiThinkTime = 1, .aiDepthThink = 4};

    CapturedPiecesData& captured = session->Add<CapturedPieceManager>()->data;
    // Both lists are filled in step, so equal indices hold the same piece type.
    for (const ChessPieceType type : kPieceTypes) {
        captured.whitePieceRefs.push_back({type, PiecePicture(type, ChessColor::White)});
        captured.blackPiecesRefs.push_back({type, PiecePicture(type, ChessColor::Black)});
    }
}

}  // namespace

void BuildChessScene() {
    AddAudio();
    AddSession(AddLighting());
    const Ref<CameraHandler> cameras = AddBoardCamera();
    cameras->board = AddBoards();

    const Ref<Object> canvas = AddScreenCanvas();
    AddMenuScreens(canvas);
    AddGameScreen(canvas, cameras);
    AddPauseScreen(canvas);
    AddPromotionChooser(canvas);
    AddToast(canvas);
    AddPopup(canvas, cameras);
}

}  // namespace ReDuzur
