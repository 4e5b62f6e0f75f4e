#pragma once

#include "chess/game/names.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "framework/ui/screen_base.h"

namespace ChessEngine::Game {

class ChessGameManager;

enum class PawnPromotionType { Queen, Bishop, Knight, Rook, None };

ChessPieceType PieceTypeOf(PawnPromotionType choice);

/// The pictures of the four choices, in both colours.
struct PawnPromotionPictures {
    engine::Sprite rookWhite, knightWhite, queenWhite, bishopWhite;
    engine::Sprite rookBlack, knightBlack, queenBlack, bishopBlack;
};

/// Asks what a pawn on the last rank is to become.
class PawnPromotionUI : public VTools::UI::ScreenBase {
public:
    /// Found in the scene when empty.
    Ref<ChessGameManager> chessGameManager;
    Ref<Object> Bg;
    Ref<engine::Toggle> defaultToggle;
    bool HasSelected = false;
    PawnPromotionType PawnType = PawnPromotionType::Queen;
    Ref<engine::Image> rook, queen, knight, bishop;
    PawnPromotionPictures pawnPromotionSo;

    void Activate() override;
    /// Gives the back key back to the game screen under it.
    void Deactivate() override;
    /// The turn cannot end without a choice, so the chooser stays up.
    void OnBackKeyPressed() override {}
    void SelectPawn(PawnPromotionType type);
    /// Confirms the choice.
    void Use();
};

}  // namespace ChessEngine::Game
