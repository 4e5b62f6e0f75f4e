/*
 * Counts the move sequences of a given length by playing each legal step on one game and restoring
 * a snapshot after it. From the usual start position, depth 1 gives 20 and depth 2 gives 400.
 * Count recurses, LegalSteps lists the steps, and promotion_ carries the chosen piece to the
 * queening listener.
 */
#include "chess/rules/perft.h"

#include "chess/rules/serialization.h"

namespace ChessEngine {

namespace {

constexpr ChessPieceType kPromotions[] = {ChessPieceType::Queen, ChessPieceType::Rook, ChessPieceType::Bishop,
                                          ChessPieceType::Knight};

/// A game that never ends and promotes to whatever it is told.
class CountingGame : public Instance {
public:
    explicit CountingGame(std::string_view fen) : Instance(fen) {
        QueeningPawnCallback.Listen(
            [this](const std::shared_ptr<Pawn>& pawn, TileIndex, bool, bool& handled) {
                // The square and colour are read while the pawn is still on the table. Setting
                // `handled` keeps QueenPawn from adding a queen.
                Table.CreatePieceByType(promotion_, pawn->GetTileIndex(), pawn->Color);
                Table.DestroyPiece(pawn);
                handled = true;
            });
    }

    // EndTurn passes the turn only when the game goes on, and Count relies on that. Mate simply
    // yields no steps.
    GameOverReason IsGameOver(const MoveInfo& /*move*/) override { return GameOverReason::NotOver; }

    std::uint64_t Count(int depth) {
        if (depth <= 0) return 1;
        const std::vector<Step> steps = LegalSteps();
        // The last move need not be played, as each step is one leaf.
        if (depth == 1) return steps.size();

        const Serialization::SerializedChessInstance before(*this);
        std::uint64_t leaves = 0;
        for (const Step& step : steps) {
            promotion_ = step.promotion;
            Table.GetTile(step.to)->MovePieceToTile(Table.PieceOn(step.from));
            leaves += Count(depth - 1);
            SetState(before);
        }
        return leaves;
    }

private:
    struct Step {
        TileIndex from;
        TileIndex to;
        ChessPieceType promotion;
    };

    std::vector<Step> LegalSteps() const {
        std::vector<Step> steps;
        for (const PiecePtr& piece : Table.Pieces()) {
            if (piece->Color != turn) continue;
            TileList targets = piece->GetValidMoves();
            // The landing square is what MovePieceToTile needs; for en passant it is not the
            // captured pawn's square.
            for (const AttackInfo& attack : piece->GetValidAttacks()) targets.push_back(attack.moveToTile);
            for (const ChessTableTile* target : targets) {
                const TileIndex to = target->TileIndex;
                const bool promotes = piece->GetChessPieceType() == ChessPieceType::Pawn &&
                                      (to.y == 0 || to.y == kBoardSize - 1);
                for (const ChessPieceType promotion : kPromotions) {
                    steps.push_back({piece->GetTileIndex(), to, promotion});
                    // Other moves need a single entry, whose promotion goes unused; a promotion
                    // gets four.
                    if (!promotes) break;
                }
            }
        }
        return steps;
    }

    ChessPieceType promotion_ = ChessPieceType::Queen;
};

}  // namespace

std::uint64_t Perft(std::string_view fen, int depth) {
    return CountingGame(fen).Count(depth);
}

}  // namespace ChessEngine
