/*
 * Places a square's object from its file and rank and sets its pictures, with the mark on a
 * renderer of its own. Initialize must come first, since the other steps read the Tile it stores.
 * Select hands a tap to the game manager while that accepts moves.
 */
#include "chess/game/board/visual_chess_table_tile.h"

#include "chess/app/screens/toast_message.h"
#include "chess/game/managers/chess_game_manager.h"

namespace ChessEngine::Game {
namespace {

float PlaceAlongRow(AxisAlignment alignment, float side, int index) {
    const float start = alignment == AxisAlignment::Center ? side / 2 - 2 * side : -4 * side;
    return start + side * static_cast<float>(index);
}

// Gives the height of the tile's reference point: for a height of 0.25, Center gives 0.125, Upper
// 0.25 and Lower 0.
float PlaceInHeight(AxisAlignment alignment, float height) {
    if (alignment == AxisAlignment::Center) return height / 2;
    return alignment == AxisAlignment::Upper ? height : 0;
}

}  // namespace

void VisualChessTableTile::Initialize(Ref<Game::VisualChessTable> table, ChessTableTile& tile) {
    VisualChessTable = table;
    // Only the address is kept, so the rules tile must outlive its use here; GetLocalPosition
    // below already reads it.
    Tile = &tile;
    GetObject().SetName(tile.TileIndex.GetTileID());
    GetObject().SetLocalPosition(GetLocalPosition());
}

Vec3 VisualChessTableTile::GetLocalPosition() const {
    return offset + Vec3{PlaceAlongRow(alignX, tileWidth, Tile->TileIndex.x),
                         PlaceInHeight(alignY, tileHeight),
                         PlaceAlongRow(alignZ, tileLength, Tile->TileIndex.y)};
}

void VisualChessTableTile::SetMaterial(const TileMaterial& material) {
    Renderer->sprite = material;
    Renderer->SetAlpha(material ? 1 : 0);
}

void VisualChessTableTile::ResetMaterial() {
    SetMaterial(Tile->Color == ChessColor::Black ? m_BlackTeamMaterial : m_WhiteTeamMaterial);
}

void VisualChessTableTile::SetMark(const TileMaterial& mark) {
    // The mark's renderer is optional, and without one marks are ignored.
    if (!MarkRenderer) return;
    MarkRenderer->sprite = mark;
    MarkRenderer->SetAlpha(mark ? 1 : 0);
}

Ref<VisualChessPiece> VisualChessTableTile::GetVisualPiece() const {
    // Looked up at each call rather than stored, so it stays right as pieces move.
    return VisualChessTable->GetVisualPieceByTileIndex(Tile->TileIndex);
}

void VisualChessTableTile::Select() {
    if (!GameManager || !GameManager->AcceptsMoves()) return;
    if (GameManager->IsOpponentsTurn()) {
        ReDuzur::ToastMessage::Instance()->ShowToastMessage("Wait for Opponents Turn to Complete");
    }
    GameManager->SelectTile(this);
}

}  // namespace ChessEngine::Game
