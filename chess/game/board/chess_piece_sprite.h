#pragma once

#include "chess/game/names.h"
#include "engine/render/sprite_renderer.h"

namespace ChessEngine::Game {

/// The flat picture that stands for a piece in the top-down view.
class ChessPieceSprite : public Component {
public:
    engine::Sprite whiteSprite;
    engine::Sprite blackSprite;
    Ref<engine::SpriteRenderer> spriteRenderer;

    void UpdateSprite(bool isWhite);
    /// Lays it flat and upright for the camera, whichever way the board and the piece are turned.
    void UpdateSpriteRotation();

private:
    void OnEnable() override;
    void OnStart() override { UpdateSpriteRotation(); }
    void OnDisable() override;

    bool isWhite_ = true;
};

}  // namespace ChessEngine::Game
