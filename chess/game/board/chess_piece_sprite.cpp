/*
 * Chooses a piece's flat picture by colour and lays it flat in world space, again at each
 * UpdatePieceRotation event while the component is enabled.
 */
#include "chess/game/board/chess_piece_sprite.h"

#include "chess/app/session/reduzur_events.h"

namespace ChessEngine::Game {

using ReDuzur::ReDuzurEvents;

void ChessPieceSprite::UpdateSprite(bool isWhite) {
    constexpr float kScale = 0.6f;
    isWhite_ = isWhite;
    spriteRenderer->sprite = isWhite ? whiteSprite : blackSprite;
    // Black's picture is tilted by -90 instead of 90, which turns its top the other way; the
    // negative y scale turns it back.
    spriteRenderer->GetObject().SetLocalScale({kScale, isWhite ? kScale : -kScale, kScale});
    UpdateSpriteRotation();
}

void ChessPieceSprite::UpdateSpriteRotation() {
    spriteRenderer->GetObject().SetWorldEuler({isWhite_ ? 90 : -90, 0, 0});
}

void ChessPieceSprite::OnEnable() {
    ReDuzurEvents::UpdatePieceRotation.Listen(*this, &ChessPieceSprite::UpdateSpriteRotation);
}

void ChessPieceSprite::OnDisable() {
    ReDuzurEvents::UpdatePieceRotation.Remove(*this);
}

}  // namespace ChessEngine::Game
