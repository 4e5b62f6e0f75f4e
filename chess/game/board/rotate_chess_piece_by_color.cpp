/*
 * Turns a piece's object by the angle and axis set for its colour, at start and at each
 * UpdatePieceRotation event while enabled.
 */
#include "chess/game/board/rotate_chess_piece_by_color.h"

#include "chess/app/session/reduzur_events.h"

namespace ChessEngine::Game {

using ReDuzur::ReDuzurEvents;

void RotateChessPieceByColor::InitRotation() {
    if (!VisualPiece) VisualPiece = GetObject().Get<VisualChessPiece>();
    // Piece is read without a null test, so VisualChessPiece::Initialize must have stored one
    // before this runs.
    const engine::Quat turn = VisualPiece->Piece->Color == ChessColor::White
                                  ? engine::AngleAxis(whiteRotation, whiteAxis)
                                  : engine::AngleAxis(blackRotation, blackAxis);
    // With the turn on the right, its axis is taken in the piece's base pose, not in its parent's
    // axes.
    GetObject().SetLocalRotation(baseRotation_ * turn);
}

void RotateChessPieceByColor::OnEnable() {
    ReDuzurEvents::UpdatePieceRotation.Listen(*this, &RotateChessPieceByColor::InitRotation);
}

void RotateChessPieceByColor::OnDisable() {
    ReDuzurEvents::UpdatePieceRotation.Remove(*this);
}

}  // namespace ChessEngine::Game
