#pragma once

#include <nlohmann/json_fwd.hpp>

#include "chess/rules/serialization.h"

// Squares and snapshots as named values for a generic serializer; the keys are the fields' names.

namespace ChessEngine {

void to_json(nlohmann::json& values, const TileIndex& index);
void from_json(const nlohmann::json& values, TileIndex& index);

namespace Serialization {

void to_json(nlohmann::json& values, const SerializedChessPiece& piece);
void to_json(nlohmann::json& values, const SerializedChessTable& table);
void to_json(nlohmann::json& values, const SerializedChessInstance& game);

}  // namespace Serialization

}  // namespace ChessEngine
