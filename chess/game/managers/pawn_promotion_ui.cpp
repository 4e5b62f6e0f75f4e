/*
 * Shows the four promotion choices in the colour of the side to move, and keeps the answer in
 * PawnType and HasSelected. Activate resets them to an unconfirmed queen, SelectPawn may change
 * the type repeatedly, and Use confirms it. Activate needs a manager whose game exists, because it
 * reads the turn from it.
 */
#include "chess/game/managers/pawn_promotion_ui.h"

#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/game/managers/chess_game_manager.h"
#include "engine/core/scene.h"

namespace ChessEngine::Game {

ChessPieceType PieceTypeOf(PawnPromotionType choice) {
    switch (choice) {
        case PawnPromotionType::Queen: return ChessPieceType::Queen;
        case PawnPromotionType::Bishop: return ChessPieceType::Bishop;
        case PawnPromotionType::Knight: return ChessPieceType::Knight;
        case PawnPromotionType::Rook: return ChessPieceType::Rook;
        default: return ChessPieceType::None;
    }
}

void PawnPromotionUI::Activate() {
    ScreenBase::Activate();
    Bg->SetActive(true);
    HasSelected = false;
    if (!chessGameManager) chessGameManager = engine::Scene::Find<ChessGameManager>();
    // The toggle is set quietly, so the call after it is what brings PawnType into line.
    defaultToggle->SetOnQuietly(true);
    SelectPawn(PawnPromotionType::Queen);

    const bool isBlack = chessGameManager->ChessInstance()->turn == ChessColor::Black;
    const PawnPromotionPictures& pictures = pawnPromotionSo;
    rook->sprite = isBlack ? pictures.rookBlack : pictures.rookWhite;
    queen->sprite = isBlack ? pictures.queenBlack : pictures.queenWhite;
    knight->sprite = isBlack ? pictures.knightBlack : pictures.knightWhite;
    bishop->sprite = isBlack ? pictures.bishopBlack : pictures.bishopWhite;
}

void PawnPromotionUI::Deactivate() {
    ScreenBase::Deactivate();
    ReDuzur::ReturnBackKeyTo<ReDuzur::GameViewUI>();
}

void PawnPromotionUI::SelectPawn(PawnPromotionType type) {
    Log::Info("Pawn for Promotion Pawn: {}", ToString(PieceTypeOf(type)));
    PawnType = type;
}

void PawnPromotionUI::Use() {
    // The screen closes before HasSelected is set, so whoever waits for the flag finds the chooser
    // already gone.
    Deactivate();
    HasSelected = true;
}

}  // namespace ChessEngine::Game
