#pragma once

#include <optional>
#include <unordered_map>

#include "chess/bitboard/board.h"
#include "engine/core/random.h"

namespace Chess::Core {

/// Known opening positions with the moves played from them, and how often.
class OpeningBook {
public:
    /// `file` has, for each position, a line "pos KEY" and then lines "MOVE COUNT". Malformed text
    /// is logged and gives an empty book.
    explicit OpeningBook(std::string_view file, engine::RandomSource random = engine::Random().Fork());

    bool HasBookMove(std::string_view positionFen) const;
    /// A move in UCI notation, drawn with its play count to the power of `weightPow` (0..1) as its weight.
    std::optional<std::string> TryGetBookMove(const Board& board, double weightPow = 0.5);

    static std::string RemoveMoveCountersFromFEN(std::string_view fen);
    /// The key under which the book lists the board's position.
    static std::string KeyOf(const Board& board);

private:
    struct BookMove {
        std::string moveString;
        int numTimesPlayed;
    };

    bool ParseEntry(std::string_view entry);

    std::unordered_map<std::string, std::vector<BookMove>> movesByPosition;
    engine::RandomSource rng;
};

}  // namespace Chess::Core
