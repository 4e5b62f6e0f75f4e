#pragma once

#include "chess/game/board/visual_chess_piece.h"
#include "chess/game/board/visual_chess_table_tile.h"
#include "chess/rules/instance.h"

namespace ChessEngine::Game {

/// The piece that the player has picked up, and where it may go.
struct Selection {
    Ref<VisualChessPiece> visualPiece;
    Ref<VisualChessTableTile> visualTile;
    TileList validMoves;
    AttackList validAttacks;
};

/// Makes one game playable on a board view: turns taps into selections and moves, runs the choice of a
/// promotion, and passes the game's events on to clocks and screens, which outlive any one game.
class ChessGameManager : public Component {
public:
    bool autoStartGame = true;
    Ref<VisualChessTable> visualTable;
    TileMaterial m_SelectedHighlightMaterial;
    TileMaterial m_MoveHighlightMaterial;
    TileMaterial m_AttackHighlightMaterial;
    /// A promotion waits for its choice, and the turn with it.
    bool isPawnPromotion = false;
    /// The last move made by a tap.
    MoveInfo moveInfo;
    /// Turns ended since the last new game or reset.
    int TurnCount = 0;

    Event<> GameInitialized;
    Event<ChessColor, const MoveInfo&> TurnEnded;
    Event<ChessColor> TurnStarted;
    Event<> PreGameReset;
    Event<> PostGameReset;
    /// Whoever raises it, the board takes no more moves until the next reset.
    Event<ChessColor, GameOverReason> GameOver;
    Event<> SelectionChanged;
    /// The view is empty for a pawn that has just become a queen.
    Event<Ref<VisualChessPiece>, const MoveInfo&> ChessPieceMoved;

    /// Null before the first game.
    Instance* ChessInstance() const { return instance_.get(); }

    void NewGame();
    /// A text that the rules reject is logged, and the present game goes on.
    void LoadGameFromFEN(std::string_view pFEN);
    /// Sets the pieces up again without starting a turn; with no game yet, NewGame.
    void ResetGame();
    void ResetInstance();
    void StartTurn() { instance_->StartTurn(); }

    /// The position has been put back to an earlier one: drops the move in hand and takes moves again.
    void Resume();
    /// False without a game, after its end, and while a promotion is being chosen.
    bool AcceptsMoves() const { return instance_ && !isOver_ && !isPawnPromotion; }
    /// Whether a tap would come while the other side is to move.
    virtual bool IsOpponentsTurn() const { return false; }
    virtual bool IsPlayedByComputer(ChessColor /*color*/) const { return false; }

    void SelectTile(Ref<VisualChessTableTile> tile);
    void SelectPiece(Ref<VisualChessPiece> piece, Ref<VisualChessTableTile> tile) {
        SetSelected({piece, tile});
    }
    void Deselect() { SetSelected({}); }
    const Selection& Selected() const { return m_Selected; }
    void SetSelected(Selection selection);

    /// Carries out a move that has been checked already, and ends the turn.
    void PlayMove(const PiecePtr& piece, TileIndex to);
    /// Replaces the other player's pawn on `from` by the piece it is about to become.
    virtual void OnCreatingChessPiece(ChessPieceType promoted, TileIndex from, TileIndex to,
                                      bool& isPromoted);
    virtual void OnGameOver(ChessColor turn, GameOverReason reason) { GameOver.Raise(turn, reason); }
    static void PlayMoveCaptureSound(const MoveInfo& move);

protected:
    void OnAttach() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The app has opened a game on this device.
    virtual void OnGameStart() { ResetGame(); }
    virtual bool CanSelectPiece(const VisualChessPiece&, const VisualChessTableTile&) const { return true; }
    virtual void OnGameInitialized() { GameInitialized.Raise(); }
    virtual void OnTurnStarted(ChessColor turn) { TurnStarted.Raise(turn); }
    virtual void OnTurnEnded(ChessColor lastTurn, const MoveInfo& move);
    virtual void OnPreGameReset();
    virtual void OnPostGameReset() { PostGameReset.Raise(); }
    virtual void OnChessPieceMoved(const MoveInfo& move);
    virtual void IsGameOverEventCallback(bool& /*isOver*/) {}
    virtual void OnSelectionChanged();

private:
    void Adopt(std::unique_ptr<Instance> game);
    void Subscribe();
    void Unsubscribe();
    void MoveSelectedPiece(const ChessTableTile& target);
    void Highlight(const ChessTableTile& tile, const TileMaterial& material);
    void OnPawnPromotion(const std::shared_ptr<Pawn>& pawn, TileIndex oldTileIndex, bool wasTileEmpty,
                         bool& takenOver);
    Routine AwaitPromotionChoice(PiecePtr pawn);
    /// Drops the selection and a promotion that is being chosen.
    void AbandonMove();

    std::unique_ptr<Instance> instance_;
    Refs<VisualChessTableTile> m_HighlightedTiles;
    Selection m_Selected;
    Job promotionChoice_;
    bool isOver_ = false;
};

}  // namespace ChessEngine::Game
