/*
 * Shows the captured pieces as rows of small pictures, one tray for each colour. The board holds
 * no list of its own: when enabled and after each capture, Redraw reads CapturedPieceManager's
 * lists and Fill copies them into the image slots.
 */
#include "chess/app/screens/review_board.h"

#include <algorithm>

#include "chess/app/screens/anchor_utils.h"

namespace ReDuzur {

void ReviewBoard::ResetReviewBoard() {
    for (const auto& slot : whitePieces) slot->GetObject().SetActive(false);
    for (const auto& slot : blackPieces) slot->GetObject().SetActive(false);
}

void ReviewBoard::UpdateReviewBoard(const Types& whiteTypes, const Types& blackTypes,
                                    const Pictures& whitePictures, const Pictures& blackPictures) {
    Fill(whitePieces, whiteTypes, whitePictures);
    Fill(blackPieces, blackTypes, blackPictures);
}

engine::Sprite ReviewBoard::GetPieceSprite(ChessPieceType type, const Pictures& pictures) {
    // Takes the first picture of that type. If there is none, the slot gets an empty sprite but is
    // still switched on by Fill.
    const auto found = std::ranges::find(pictures, type, &PieceVisualRef::type);
    return found == pictures.end() ? engine::Sprite() : found->chessPieceImage;
}

// The trays go to opposite corners. A local White has the white tray at the bottom right, and for
// Black the two are swapped.
void ReviewBoard::UpdateReviewBoardPosition(ChessColor localColor) {
    const bool isWhite = localColor == ChessColor::White;
    AnchorUtils::SetRectToCorner(*whiteReviewBoard, isWhite ? Corner::BottomRight : Corner::TopLeft);
    AnchorUtils::SetRectToCorner(*blackReviewBoard, isWhite ? Corner::TopLeft : Corner::BottomRight);
}

void ReviewBoard::UpdateReviewBoardPosition(float whiteX, float whiteY, float blackX, float blackY) {
    whiteReviewBoard->GetObject().SetLocalPosition({whiteX, whiteY, 0});
    blackReviewBoard->GetObject().SetLocalPosition({blackX, blackY, 0});
}

void ReviewBoard::OnEnable() {
    // Fill only switches slots on, so pictures from an earlier and longer list must be hidden here
    // first.
    ResetReviewBoard();
    ReDuzurEvents::OnCapturedPieceEvent.Listen(*this, &ReviewBoard::OnPieceCaptured);
    Redraw();
}

void ReviewBoard::OnDisable() {
    ReDuzurEvents::OnCapturedPieceEvent.Remove(*this);
}

void ReviewBoard::Redraw() {
    // A capture appears here only once the manager's own listener has added it to its list, as the
    // event's arguments are not used.
    const CapturedPiecesData& data = CapturedPieceManager::Instance()->data;
    UpdateReviewBoard(data.whiteCapturedPieces, data.blackCapturedPieces, data.whitePieceRefs,
                      data.blackPiecesRefs);
}

void ReviewBoard::Fill(const Refs<engine::Image>& slots, const Types& types, const Pictures& pictures) {
    // The shorter length sets the limit: with 16 slots and 3 captures, slots 0 to 2 are filled and
    // the rest stay as they are. Captures beyond the last slot are not drawn.
    for (std::size_t i = 0; i < std::min(slots.size(), types.size()); ++i) {
        slots[i]->sprite = GetPieceSprite(types[i], pictures);
        slots[i]->GetObject().SetActive(true);
    }
}

}  // namespace ReDuzur
