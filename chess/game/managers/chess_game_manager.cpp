/*
 * Owns the current chess game and connects it to the visual table, the session and the screens.
 * Tile clicks select a piece and then move it, which ends the turn in the instance; the instance's
 * events come back here and are passed on to other components. A person's promotion splits the
 * move in two: the pawn moves, and the turn ends only after a routine has the choice. moveInfo and
 * isPawnPromotion carry the move across that gap, and AbandonMove breaks it off.
 */
#include "chess/game/managers/chess_game_manager.h"

#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/app/session/sounds.h"
#include "chess/game/managers/pawn_promotion_ui.h"
#include "chess/rules/pieces.h"
#include "framework/text/string_color_extension.h"

namespace ChessEngine::Game {

using namespace ReDuzur;
using namespace StringColorExtension;

void ChessGameManager::OnAttach() {
    // The manager listens to its own event here, and OnDisable leaves that in place, so the end of
    // a game also drops the selection and any pending promotion while the manager is off.
    GameOver.Listen(*this, [this](ChessColor, GameOverReason) {
        isOver_ = true;
        AbandonMove();
    });
}

void ChessGameManager::OnStart() {
    if (autoStartGame) NewGame();
}

void ChessGameManager::OnEnable() {
    if (instance_) {
        // Subscribing comes first so that the handlers hear the events of the reset.
        Subscribe();
        instance_->ResetGame();
    }
    ReDuzurEvents::OnGameReset.Listen(*this, &ChessGameManager::ResetInstance);
    ReDuzurEvents::OnGameStart.Listen(*this, &ChessGameManager::OnGameStart);
}

void ChessGameManager::OnDisable() {
    Unsubscribe();
    ReDuzurEvents::OnGameReset.Remove(*this);
    ReDuzurEvents::OnGameStart.Remove(*this);
}

void ChessGameManager::NewGame() {
    Adopt(std::make_unique<Instance>());
    instance_->ResetGame();
    StartTurn();
}

void ChessGameManager::LoadGameFromFEN(std::string_view pFEN) {
    std::unique_ptr<Instance> game;
    try {
        // Parsed into a local first, so a bad string leaves the current game as it was.
        game = std::make_unique<Instance>(pFEN);
    } catch (const std::exception& error) {
        return Log::Warning("Failed to 'LoadGameFromFen(string)' using FEN string '{}'! [Exception: '{}']",
                            pFEN, error.what());
    }
    Adopt(std::move(game));
    StartTurn();
}

void ChessGameManager::ResetGame() {
    if (!instance_) {
        Log::Info("New Game Instance Created from ResetGame()");
        return NewGame();
    }
    // Also here, because a manager that is switched off does not hear of the reset.
    Resume();
    instance_->ResetGame();
    TurnCount = 0;
}

// A reset from the session does nothing while there is no game, whereas ResetGame would create
// one.
void ChessGameManager::ResetInstance() {
    if (instance_) instance_->ResetGame();
}

// The order is fixed: the pending move is dropped while its own game still exists, the visual
// table is initialized before its tiles are given their manager, and OnGameInitialized comes last
// because overrides use the new instance.
void ChessGameManager::Adopt(std::unique_ptr<Instance> game) {
    Resume();
    instance_ = std::move(game);
    TurnCount = 0;
    visualTable->Initialize(instance_->Table);
    for (const auto& file : visualTable->VisualTiles) {
        for (const Ref<VisualChessTableTile>& tile : file) {
            if (tile) tile->GameManager = this;
        }
    }
    Subscribe();
    OnGameInitialized();
}

void ChessGameManager::Subscribe() {
    // A game may have been made, and subscribed to, while this manager was still switched off.
    Unsubscribe();
    Log::Info("Subscribing to ChessInstance events...");
    Instance& game = *instance_;
    game.TurnEnded.Listen(*this, &ChessGameManager::OnTurnEnded);
    game.TurnStarted.Listen(*this, &ChessGameManager::OnTurnStarted);
    game.GameOver.Listen(*this, &ChessGameManager::OnGameOver);
    game.PreGameReset.Listen(*this, &ChessGameManager::OnPreGameReset);
    game.PostGameReset.Listen(*this, &ChessGameManager::OnPostGameReset);
    game.ChessPieceMoved.Listen(*this, &ChessGameManager::OnChessPieceMoved);
    game.QueeningPawnCallback.Listen(*this, &ChessGameManager::OnPawnPromotion);
    game.IsGameOverCallback.Listen(*this, &ChessGameManager::IsGameOverEventCallback);
}

void ChessGameManager::Unsubscribe() {
    if (!instance_) return;
    Instance& game = *instance_;
    // Each event that Subscribe listens to must also be listed here, or OnDisable would leave it
    // connected.
    const std::initializer_list<engine::EventBase*> events{&game.TurnEnded,
                                                           &game.TurnStarted,
                                                           &game.GameOver,
                                                           &game.PreGameReset,
                                                           &game.PostGameReset,
                                                           &game.ChessPieceMoved,
                                                           &game.QueeningPawnCallback,
                                                           &game.IsGameOverCallback};
    for (engine::EventBase* event : events) event->Remove(*this);
}

void ChessGameManager::OnTurnEnded(ChessColor lastTurn, const MoveInfo& move) {
    // Counted first, so listeners of TurnEnded see 1 after the first turn.
    ++TurnCount;
    TurnEnded.Raise(lastTurn, move);
}

void ChessGameManager::OnPreGameReset() {
    Resume();
    PreGameReset.Raise();
}

void ChessGameManager::Resume() {
    isOver_ = false;
    AbandonMove();
}

void ChessGameManager::OnChessPieceMoved(const MoveInfo& move) {
    ChessPieceMoved.Raise(visualTable->GetVisualPiece(move.piece), move);
}

void ChessGameManager::PlayMoveCaptureSound(const MoveInfo& move) {
    PlayGameSound(move.capturedPiece ? Clips::CAPTURE : Clips::MOVE);
}

void ChessGameManager::SelectTile(Ref<VisualChessTableTile> tile) {
    if (!AcceptsMoves()) return;
    const Ref<VisualChessPiece> view = tile->GetVisualPiece();
    if (view && view == m_Selected.visualPiece) return Deselect();
    // An empty tile or an enemy piece is a target. A piece of the side to move never is, so
    // clicking another of one's own pieces changes the selection instead.
    if (!view || view->Piece->Color != instance_->turn) return MoveSelectedPiece(*tile->Tile);
    if (CanSelectPiece(*view, *tile)) SelectPiece(view, tile);
}

void ChessGameManager::MoveSelectedPiece(const ChessTableTile& target) {
    if (!m_Selected.visualPiece) return;
    const PiecePtr piece = m_Selected.visualPiece->Piece;
    // An illegal target leaves the selection as it is.
    if (!piece->CanMoveTo(&target)) return;
    moveInfo = piece->Move(target.TileIndex, target.GetPiece());
    // Move can call OnPawnPromotion before it returns. AwaitPromotionChoice then deselects and
    // ends the turn, using the moveInfo stored here.
    if (isPawnPromotion) return;
    Deselect();
    instance_->EndTurn(moveInfo);
}

void ChessGameManager::PlayMove(const PiecePtr& piece, TileIndex to) {
    // OnPawnPromotion leaves a computer's pawn to the rules, so its move has no choice to wait
    // for.
    const MoveInfo move = piece->Move(to, instance_->Table.PieceOn(to));
    Deselect();
    instance_->EndTurn(move);
}

void ChessGameManager::SetSelected(Selection selection) {
    if (m_Selected.visualTile) m_Selected.visualTile->ResetMaterial();
    m_Selected = std::move(selection);
    if (m_Selected.visualTile) m_Selected.visualTile->SetMaterial(m_SelectedHighlightMaterial);
    OnSelectionChanged();
}

void ChessGameManager::OnSelectionChanged() {
    // The exchange empties the list before Highlight fills it again below.
    for (const Ref<VisualChessTableTile>& tile : std::exchange(m_HighlightedTiles, {})) {
        if (tile) tile->ResetMaterial();
    }
    if (m_Selected.visualPiece) {
        const ChessPiece& piece = *m_Selected.visualPiece->Piece;
        m_Selected.validMoves = piece.GetValidMoves();
        m_Selected.validAttacks = piece.GetValidAttacks();
        for (const ChessTableTile* tile : m_Selected.validMoves) Highlight(*tile, m_MoveHighlightMaterial);
        // Attacks are painted after moves, so a tile in both lists ends up with the attack
        // material.
        for (const AttackInfo& attack : m_Selected.validAttacks)
            Highlight(*attack.moveToTile, m_AttackHighlightMaterial);
    }
    SelectionChanged.Raise();
}

void ChessGameManager::Highlight(const ChessTableTile& tile, const TileMaterial& material) {
    const Ref<VisualChessTableTile> view = visualTable->GetVisualTile(tile);
    if (!view) return;
    view->SetMaterial(material);
    m_HighlightedTiles.push_back(view);
}

void ChessGameManager::OnPawnPromotion(const std::shared_ptr<Pawn>& pawn, TileIndex oldTileIndex,
                                       bool wasTileEmpty, bool& takenOver) {
    Log::Info("{}",
              ToOrange(fmt::format("Pawn Color :: {} Pawn Tile :: {} \n Pawn Tile Index :: {} \n Is Pawn "
                                   "Promotion :: {} \n Pawn Promoted :: {}",
                                   ToString(pawn->Color), pawn->GetTileIndex().ToString(),
                                   oldTileIndex.ToString(), wasTileEmpty, takenOver)));
    GameData& data = Session();
    // Online with Black as the player's colour, only Black's pawns can open the chooser; offline
    // only White's can.
    const ChessColor chooser = data.IsOnline() ? data.playerColor : ChessColor::White;
    // Any other pawn is left to the rules, which make it a queen.
    if (pawn->Color != chooser || IsPlayedByComputer(pawn->Color)) return;

    // Tells the rules not to make a queen themselves.
    takenOver = true;
    isPawnPromotion = true;
    data.isPawnPromotion = data.IsOnline();
    GetScreen<PawnPromotionUI>()->chessGameManager = this;
    ShowScreen<PawnPromotionUI>();
    promotionChoice_ = Run(AwaitPromotionChoice(pawn));
}

Routine ChessGameManager::AwaitPromotionChoice(PiecePtr pawn) {
    const Ref<PawnPromotionUI> chooser = GetScreen<PawnPromotionUI>();
    while (!chooser->HasSelected) co_await engine::NextFrame();

    GameData& data = Session();
    ChessTable& table = instance_->Table;
    data.promotedPieceType = PieceTypeOf(chooser->PawnType);
    // The new piece takes the pawn's tile and colour, so it is made before the pawn is destroyed.
    // moveInfo must name it, because EndTurn and the listeners are given that move.
    moveInfo.piece = table.CreatePieceByType(data.promotedPieceType, pawn->GetTileIndex(), pawn->Color);
    Log::Info("{}", ToGreen(fmt::format("Selected index {}", static_cast<int>(chooser->PawnType))));
    table.DestroyPiece(pawn);

    data.isPawnPromotion = false;
    // The move was held back from the other player until the choice was known.
    if (data.IsOnline()) OnChessPieceMoved(moveInfo);
    // Cleared only now, so that listeners of the move above can still read the chosen type.
    data.promotedPieceType = ChessPieceType::None;
    Deselect();
    // This must be cleared before EndTurn: if the turn ends the game, AbandonMove would otherwise
    // find it set and stop this very routine.
    isPawnPromotion = false;
    instance_->EndTurn(moveInfo);
}

// The board is not touched, so a pawn that has already moved stays where it is. The callers are
// resetting, replacing or ending the game.
void ChessGameManager::AbandonMove() {
    Deselect();
    if (!std::exchange(isPawnPromotion, false)) return;
    promotionChoice_.Stop();
    Session().isPawnPromotion = false;
    HideScreen<PawnPromotionUI>();
}

void ChessGameManager::OnCreatingChessPiece(ChessPieceType promoted, TileIndex from, TileIndex to,
                                            bool& isPromoted) {
    Log::Info("{}", ToLime(fmt::format("Promotion Type :: {} \n From Tile :: {} \n To Tile :: {}",
                                       ToString(promoted), from.ToString(), to.ToString())));
    const PiecePtr pawn = instance_ ? instance_->Table.PieceOn(from) : nullptr;
    Log::Info("Is Chess Instance Null :: {}", !instance_);
    Log::Info("Is Table Null :: {}", !instance_);
    Log::Info("Is Pawn Null :: {}", !pawn);
    // The type is already chosen here, so no screen is shown. If no piece can be created, the pawn
    // stays and isPromoted keeps the caller's value.
    if (!pawn || !instance_->Table.CreatePieceByType(promoted, from, pawn->Color)) return;
    instance_->Table.DestroyPiece(pawn);
    Session().promotedPieceType = ChessPieceType::None;
    isPromoted = true;
}

}  // namespace ChessEngine::Game
