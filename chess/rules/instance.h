#pragma once

#include <optional>

#include "chess/rules/chess_table.h"

namespace ChessEngine {

namespace Serialization {
struct SerializedChessInstance;
}

/// One game: its table, whose turn it is, and the events of play. It keeps no clock and does not
/// remember that it is over; the game layer decides when moves are accepted.
class Instance {
public:
    /// Scratch games raise these on worker threads.
    static inline Delegates::SharedEvent<Instance&> Initialized;
    static inline Delegates::SharedEvent<Instance&> Deinitialized;

    /// After the game's end, still the side that made the last move.
    ChessColor turn = ChessColor::White;
    ChessTable Table{this};
    int FullMoveCounter = 0;
    int HalfMovesClock = 0;
    std::optional<MoveInfo> LastMove;
    std::shared_ptr<Pawn> EnPassantEligible;

    engine::Event<> PreDestructed;
    engine::Event<ChessColor, const MoveInfo&> TurnEnded;
    engine::Event<ChessColor> TurnStarted;
    /// Takes the place of TurnEnded and TurnStarted for the move that ends the game.
    engine::Event<ChessColor, GameOverReason> GameOver;
    engine::Event<> PreGameReset;
    engine::Event<> PostGameReset;
    engine::Event<const MoveInfo&> ChessPieceMoved;
    engine::Event<const MoveInfo&> PreChessPieceMoved;
    /// The king, the rook, and the rook's squares before and after.
    engine::Event<const PiecePtr&, const PiecePtr&, TileIndex, TileIndex> Castled;
    engine::Event<const Serialization::SerializedChessInstance&> LoadedSerializedInstance;
    /// Set the flag to end a game that the rules would let go on.
    Delegates::ActionRef<bool> IsGameOverCallback;
    /// The pawn, its square before the move, whether its new square was empty, and a flag to set in
    /// order to replace the pawn yourself instead of getting a queen.
    engine::Event<const std::shared_ptr<Pawn>&, TileIndex, bool, bool&> QueeningPawnCallback;

    /// An empty table; call ResetGame next.
    Instance();
    /// Throws as SetStateToFEN does.
    explicit Instance(std::string_view fen);
    explicit Instance(const Serialization::SerializedChessInstance& record);
    /// Copies the position, but no listeners.
    Instance(const Instance& other);
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    /// Sets up the start position. It starts no turn.
    void ResetGame();
    void StartTurn() { OnTurnStarted(turn); }
    void EndTurn(MoveInfo move);
    /// Raises GameOver with these values and changes nothing.
    void EndGame(ChessColor endOnTurn, GameOverReason reason) { OnGameOver(endOnTurn, reason); }
    void QueenPawn(const std::shared_ptr<Pawn>& pawn, TileIndex oldTileIndex, bool wasTileEmpty);

    /// Judges the position for the side that moves after `turn`: mate is `Won`; stalemate and fewer
    /// than three pieces are a `Draw`.
    virtual GameOverReason IsGameOver(const MoveInfo& move);
    bool IsInCheck(ChessColor color) const;

    std::string GenerateFENString() const;
    /// Throws std::invalid_argument for text that is no FEN, and then changes nothing. It starts no turn.
    void SetStateToFEN(std::string_view fen);
    void SetState(const Serialization::SerializedChessInstance& record);

protected:
    virtual void OnGameOver(ChessColor team, GameOverReason reason) { GameOver.Raise(team, reason); }
    virtual void OnTurnStarted(ChessColor startedTurn) { TurnStarted.Raise(startedTurn); }
    virtual void OnTurnEnded(ChessColor lastTurn, const MoveInfo& move);

private:
    friend struct Serialization::SerializedChessInstance;

    /// EnPassantEligible has survived the end of a turn.
    bool m_EnPassantSet = false;
};

}  // namespace ChessEngine
