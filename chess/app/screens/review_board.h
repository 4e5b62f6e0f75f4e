#pragma once

#include "chess/app/session/captured_piece_manager.h"
#include "engine/ui/image.h"

namespace ReDuzur {

/// The two trays of captured pieces beside the top-down view.
class ReviewBoard : public Component {
public:
    using Types = std::vector<ChessPieceType>;
    using Pictures = std::vector<PieceVisualRef>;

    Ref<engine::Box> blackReviewBoard;
    Ref<engine::Box> whiteReviewBoard;
    /// Sixteen slots each.
    Refs<engine::Image> whitePieces;
    Refs<engine::Image> blackPieces;

    void ResetReviewBoard();
    void UpdateReviewBoard(const Types& whiteTypes, const Types& blackTypes, const Pictures& whitePictures,
                           const Pictures& blackPictures);
    void OnPieceCaptured(ChessPieceType /*type*/, ChessColor /*color*/) { Redraw(); }
    static engine::Sprite GetPieceSprite(ChessPieceType type, const Pictures& pictures);
    /// Puts the tray of the local player's colour on his side.
    void UpdateReviewBoardPosition(ChessColor localColor);
    void UpdateReviewBoardPosition(float whiteX, float whiteY, float blackX, float blackY);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Redraw();
    static void Fill(const Refs<engine::Image>& slots, const Types& types, const Pictures& pictures);
};

}  // namespace ReDuzur
