/*
 * Spells a square as text, by its algebraic name or its raw coordinates.
 */
#include "chess/rules/tile_index.h"

#include <fmt/core.h>

namespace ChessEngine {

std::string TileIndex::GetTileID() const {
    // The wider type keeps y + 1 from overflowing.
    return fmt::format("{}{}", static_cast<char>('a' + static_cast<std::int64_t>(x)), std::int64_t{y} + 1);
}

std::string TileIndex::ToString() const {
    return fmt::format("({}, {})", x, y);
}

}  // namespace ChessEngine
