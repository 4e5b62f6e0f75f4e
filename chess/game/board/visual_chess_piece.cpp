/*
 * Ties one rules piece to its object on the board. Initialize stores the piece, colours the model
 * and the flat picture, places the object on its square and then listens to the piece's events.
 * From then on a move or a castling animates the object to the square that the piece reports, and
 * moves and captures are passed on to this view's own listeners.
 */
#include "chess/game/board/visual_chess_piece.h"

#include "chess/app/session/reduzur_events.h"
#include "chess/app/session/sounds.h"
#include "chess/game/board/visual_chess_table_tile.h"
#include "chess/rules/pieces.h"
#include "engine/animation/tween.h"

namespace ChessEngine::Game {
namespace {

// The time of one leg: a knight's hop has two, so it takes 0.3 seconds.
constexpr float kSlideSeconds = 0.15f;
constexpr float kHopHeight = 1;

}  // namespace

void VisualChessPiece::Initialize(Ref<VisualChessTable> table, PiecePtr piece) {
    VisualTable = table;
    Piece = std::move(piece);
    if (!Piece) {
        return Log::Warning(
            "Attempted to 'VisualChessPiece.SubscribeToPieceEvents()' while 'Piece' referenced is null.");
    }
    Renderer = m_RendererOverride ? m_RendererOverride
                                  : GetObject().GetInChildren<engine::MeshRenderer>(engine::Among::All);
    if (Renderer) ShowColor();
    UpdatePosition();
    SubscribeToPieceEvents();
}

void VisualChessPiece::ShowColor() {
    const bool isWhite = Piece->Color == ChessColor::White;
    if (!chessPieceSprite) chessPieceSprite = GetObject().Get<ChessPieceSprite>();
    if (chessPieceSprite) chessPieceSprite->UpdateSprite(isWhite);
    // A king's first slot is its cross, which is the same for both colours.
    const bool hasCross = IsPiece<King>() && Renderer->materials.size() > 1;
    Renderer->materials.at(hasCross ? 1 : 0) = isWhite ? m_WhiteMaterial : m_BlackMaterial;
}

void VisualChessPiece::UpdatePosition() {
    namespace tween = engine::tween;
    // The target comes from the square's object, so the table must have made its tiles before it
    // makes its pieces.
    const Ref<VisualChessTableTile> square = VisualTable->GetVisualTile(Piece->GetTileIndex());
    if (!square) return;
    const Ref<Object> body = GetObject();
    const Vec3 target = square->GetObject().LocalPosition() + offset;
    // The first call puts the piece straight on its square; later calls find the flag set and
    // animate.
    if (!std::exchange(hasInitialize, true)) return body->SetLocalPosition(target);

    // A slide still running from an earlier move would go on writing the same position as the new
    // one.
    tween::StopAll(*body);
    if (!IsPiece<Knight>()) {
        tween::LocalPosition(body, target, kSlideSeconds).With(engine::Ease::OutQuad);
        return;
    }
    // Captures by value, since it runs when the rise ends, after this method has returned.
    const auto land = [body, target] {
        tween::LocalPosition(body, target, kSlideSeconds).With(engine::Ease::OutSine);
    };
    tween::LocalPosition(body, target + kHopHeight * engine::kUp, kSlideSeconds)
        .With(engine::Ease::InSine)
        .Then(land);
}

void VisualChessPiece::SubscribeToPieceEvents() {
    Piece->Moved.Listen(*this, [this](const MoveInfo& move) {
        // The new slide is under way before listeners of this view's Moved hear of the move.
        UpdatePosition();
        Moved.Raise(move);
    });
    Piece->Captured.Listen(*this, [this](const MoveInfo& move) {
        Captured.Raise(move);
        ReDuzur::ReDuzurEvents::RaiseOnCapturedPieceEvent(Piece->GetChessPieceType(), Piece->Color);
    });
    if (const auto rook = GetPiece<Rook>()) {
        rook->Castled.Listen(*this, [this](const PiecePtr&, TileIndex, TileIndex) {
            UpdatePosition();
            ReDuzur::PlayGameSound(ReDuzur::Clips::CASTLING);
        });
    }
}

}  // namespace ChessEngine::Game
