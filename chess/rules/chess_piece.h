#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "chess/rules/chess_table_tile.h"
#include "chess/rules/delegates.h"

namespace ChessEngine {

class Instance;

using TileList = std::vector<ChessTableTile*>;
using AttackList = std::vector<AttackInfo>;
/// Points at a table for as long as it lives, and at nothing afterwards.
using TableLink = std::shared_ptr<ChessTable*>;

/// How the board would differ after a move that is being considered. Any square may be null.
struct SpoofedTiles {
    /// Holds a piece that the attacker may take, whatever really stands there.
    const ChessTableTile* occupied = nullptr;
    const ChessTableTile* unoccupied = nullptr;
    /// The square of a pawn taken en passant, which is emptied as well.
    const ChessTableTile* passed = nullptr;

    bool IsVacated(const ChessTableTile* tile) const { return tile == unoccupied || tile == passed; }
};

/// A piece: it lists its moves, filters them for the safety of its king, and carries one out.
class ChessPiece : public std::enable_shared_from_this<ChessPiece> {
public:
    static constexpr int RightX = 1;

    engine::Event<const MoveInfo&> Moved;
    engine::Event<const MoveInfo&> Captured;
    /// May edit a freshly generated list.
    Delegates::ActionRef<TileList> MovesOverrideCallback;
    Delegates::ActionRef<AttackList> AttacksOverrideCallback;
    /// May veto or allow one entry after the test of the king's safety.
    engine::Event<ChessTableTile*, bool&> IsMoveValidCallback;
    engine::Event<const AttackInfo&, bool&> IsAttackValidCallback;

    const ChessColor Color;
    bool IsCaptured = false;
    /// Castling and the pawn's double step need this to be 0.
    int MoveCount = 0;

    ChessPiece(ChessTable& table, ChessColor color, TileIndex tileIndex);
    virtual ~ChessPiece() = default;

    /// The table it was created on, even after its removal; null once that table is gone.
    ChessTable* GetTable() const { return *table_; }
    Instance* GetInstance() const;
    ChessTableTile* GetTile() const;
    TileIndex GetTileIndex() const { return m_TileIndex; }
    /// Counts as a move, and castles or promotes, but raises no move events.
    void SetTileIndex(TileIndex tileIndex);
    int ForwardY() const { return Color == ChessColor::White ? 1 : -1; }

    /// Carries out a move without checking it or ending the turn. `target` stands on `to`, or is null.
    MoveInfo Move(TileIndex to, PiecePtr target);
    void Capture(const MoveInfo& move);

    /// Quiet moves and captures without regard to the own king.
    TileList GetMoves() const;
    AttackList GetAttacks(const SpoofedTiles& spoofed = {}) const;
    /// The legal quiet moves and the legal captures.
    TileList GetValidMoves() const;
    AttackList GetValidAttacks() const;
    /// Whether a legal move or capture ends on `tile`. A king is never taken.
    bool CanMoveTo(const ChessTableTile* tile) const;

    /// The piece's letter, in upper case for White.
    std::string GetFENIdentifier() const;
    virtual ChessPieceType GetChessPieceType() const = 0;

protected:
    /// How far a piece goes in each of its directions.
    enum class Reach { OneStep, Ray };

    /// These two run only while the table lives.
    virtual TileList GenerateMovesList() const = 0;
    virtual AttackList GenerateAttacksList(const SpoofedTiles& spoofed) const = 0;
    virtual void OnPreMoved(MoveInfo& /*move*/) {}
    virtual void OnPostMoved(const MoveInfo& /*move*/) {}
    virtual void OnTileIndexChanged(bool /*wasEmpty*/, TileIndex /*oldIndex*/) {}

    TileList MovesAlong(std::span<const TileIndex> directions, Reach reach) const;
    AttackList AttacksAlong(std::span<const TileIndex> directions, Reach reach,
                            const SpoofedTiles& spoofed) const;
    bool CanTakeOn(const ChessTableTile* tile, const SpoofedTiles& spoofed) const;

private:
    bool LeavesKingSafe(const ChessTableTile* destination, const ChessTableTile* takenOn) const;

    TableLink table_;
    TileIndex m_TileIndex;
};

}  // namespace ChessEngine
