#pragma once

#include "chess/game/board/visual_chess_table.h"
#include "engine/render/sprite_renderer.h"

namespace ChessEngine::Game {

class ChessGameManager;

enum class AxisAlignment { Center, Upper, Lower };

/// What lies on a square. These are pictures over the board's inlay, so that all 64 are one draw call;
/// an empty one leaves the wood bare.
using TileMaterial = engine::Sprite;

/// One square: where it lies, how it looks, and the way from a tap on it to the game manager.
class VisualChessTableTile : public Component {
public:
    TileMaterial m_WhiteTeamMaterial;
    TileMaterial m_BlackTeamMaterial;
    Vec3 offset{0};
    AxisAlignment alignX = AxisAlignment::Upper;
    AxisAlignment alignY = AxisAlignment::Center;
    AxisAlignment alignZ = AxisAlignment::Lower;
    float tileLength = 1;
    float tileWidth = 1;
    float tileHeight = 0.25f;
    ChessTableTile* Tile = nullptr;
    Ref<Game::VisualChessTable> VisualChessTable;
    Ref<ChessGameManager> GameManager;
    Ref<engine::SpriteRenderer> Renderer;
    /// Under the highlights: what the square means in the game as it stands, such as a king in check.
    Ref<engine::SpriteRenderer> MarkRenderer;

    void Initialize(Ref<Game::VisualChessTable> table, ChessTableTile& tile);
    Vec3 GetLocalPosition() const;
    void SetMaterial(const TileMaterial& material);
    void ResetMaterial();
    /// An empty one takes the mark away.
    void SetMark(const TileMaterial& mark);
    Ref<VisualChessPiece> GetVisualPiece() const;
    /// A tap on this square.
    void Select();
};

}  // namespace ChessEngine::Game
