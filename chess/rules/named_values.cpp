/*
 * Writes squares and game snapshots as JSON and reads squares back. The overloads nest: a game
 * writes its table, the table its pieces and a piece its square, each found by the library through
 * argument-dependent lookup.
 */
#include "chess/rules/named_values.h"

#include <nlohmann/json.hpp>

namespace ChessEngine {

void to_json(nlohmann::json& values, const TileIndex& index) {
    values = {{"x", index.x}, {"y", index.y}};
}

void from_json(const nlohmann::json& values, TileIndex& index) {
    // `at` throws when a key is absent, and `index` then keeps its old value.
    index = {values.at("x").get<int>(), values.at("y").get<int>()};
}

namespace Serialization {
namespace {

// Finds the concrete class behind the base reference, for the `_Type` entries of a table. Whatever
// is neither pawn nor rook gets the base name.
const char* ClassName(const SerializedChessPiece& piece) {
    if (dynamic_cast<const SerializedPawn*>(&piece)) return "SerializedPawn";
    return dynamic_cast<const SerializedRook*>(&piece) ? "SerializedRook" : "SerializedChessPiece";
}

}  // namespace

void to_json(nlohmann::json& values, const SerializedChessPiece& piece) {
    values = {{"Color", piece.Color},
              {"IsCaptured", piece.IsCaptured},
              {"MoveCount", piece.MoveCount},
              {"PieceType", piece.PieceType},
              {"TileIndex", piece.TileIndex}};
    // The assignment above replaces the whole value, so the extra keys of pawns and rooks must
    // come after it.
    if (const auto* pawn = dynamic_cast<const SerializedPawn*>(&piece)) {
        values["IsEnPassanting"] = pawn->IsEnPassanting;
        values["EnPassantingTile"] = pawn->EnPassantingTile;
    }
    if (const auto* rook = dynamic_cast<const SerializedRook*>(&piece))
        values["IsKingSide"] = rook->IsKingSide;
}

void to_json(nlohmann::json& values, const SerializedChessTable& table) {
    values = {{"SerializedPieceCount", table.SerializedPieceCount()}};
    for (int i = 0; i < table.SerializedPieceCount(); ++i) {
        // Piece 0 is stored under `SerializedPieces0`, with its class name under
        // `SerializedPieces0_Type`.
        const std::string key = "SerializedPieces" + std::to_string(i);
        values[key] = *table.SerializedPieces[i];
        values[key + "_Type"] = ClassName(*table.SerializedPieces[i]);
    }
}

void to_json(nlohmann::json& values, const SerializedChessInstance& game) {
    values = {{"Turn", game.Turn},
              {"SerializedTable", game.SerializedTable},
              {"FullMoveCounter", game.FullMoveCounter},
              {"HalfMovesClock", game.HalfMovesClock},
              {"IsEnPassantEligible", game.IsEnPassantEligible},
              {"EnPassantEligibleTile", game.EnPassantEligibleTile},
              {"IsEnPassantSet", game.IsEnPassantSet}};
}

}  // namespace Serialization

}  // namespace ChessEngine
