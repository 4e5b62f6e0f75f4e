#pragma once

#include "chess/game/board/chess_piece_sprite.h"
#include "chess/game/board/visual_chess_table.h"
#include "engine/render/mesh_renderer.h"

namespace ChessEngine::Game {

/// Shows one piece, and slides after it when it moves.
class VisualChessPiece : public Component {
public:
    /// From its square's position.
    Vec3 offset{0};
    /// Empty means the first among the children.
    Ref<engine::MeshRenderer> m_RendererOverride;
    engine::Material m_WhiteMaterial;
    engine::Material m_BlackMaterial;
    Ref<ChessPieceSprite> chessPieceSprite;
    Event<const MoveInfo&> Moved;
    Event<const MoveInfo&> Captured;
    PiecePtr Piece;
    Ref<VisualChessTable> VisualTable;
    Ref<engine::MeshRenderer> Renderer;

    void Initialize(Ref<VisualChessTable> table, PiecePtr piece);
    void UpdatePosition();

    template <class T>
    std::shared_ptr<T> GetPiece() const {
        return std::dynamic_pointer_cast<T>(Piece);
    }

    template <class T>
    bool IsPiece() const {
        const ChessPiece* piece = Piece.get();
        return piece && typeid(*piece) == typeid(T);
    }

private:
    void ShowColor();
    void SubscribeToPieceEvents();

    bool hasInitialize = false;
};

}  // namespace ChessEngine::Game
