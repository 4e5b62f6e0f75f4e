#pragma once

#include "chess/game/board/visual_chess_piece.h"

namespace ChessEngine::Game {

/// Turns a piece to face the way its colour plays.
class RotateChessPieceByColor : public Component {
public:
    float whiteRotation = 0;
    Vec3 whiteAxis = engine::kUp;
    float blackRotation = 180;
    Vec3 blackAxis = engine::kUp;
    Ref<VisualChessPiece> VisualPiece;

    /// Turns from the pose that the piece was made with, so it may be repeated.
    void InitRotation();

private:
    void OnCreate() override { baseRotation_ = GetObject().LocalRotation(); }
    void OnEnable() override;
    void OnStart() override { InitRotation(); }
    void OnDisable() override;

    engine::Quat baseRotation_;
};

}  // namespace ChessEngine::Game
