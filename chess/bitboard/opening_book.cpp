/*
 * Reads a book of positions from text and draws weighted random moves from it. The constructor
 * cuts the text at each marker and hands every piece to ParseEntry, which fills the map. Lookups
 * then use a FEN without its move counters as the key, so a position is found at whatever move
 * number it arises.
 */
#include "chess/bitboard/opening_book.h"

#include <algorithm>
#include <cmath>

#include "chess/bitboard/fen_utility.h"
#include "engine/core/log.h"
#include "engine/core/parse_number.h"

namespace Chess::Core {

using namespace chess::text;

OpeningBook::OpeningBook(std::string_view file, engine::RandomSource random) : rng(random) {
    constexpr std::string_view kMarker = "pos";
    for (auto at = file.find(kMarker); at != file.npos;) {
        file.remove_prefix(at + kMarker.size());
        at = file.find(kMarker);
        // `at` is now relative to the shortened text. After the last marker it is npos, which
        // takes all that remains.
        const std::string_view entry = Trim(file.substr(0, at));
        if (!ParseEntry(entry)) {
            engine::Log::Error("The opening book is malformed at '{}'; playing without it",
                               Split(entry, '\n')[0]);
            movesByPosition.clear();
            return;
        }
    }
}

bool OpeningBook::ParseEntry(std::string_view entry) {
    const auto lines = Split(entry, '\n');
    std::vector<BookMove> moves;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto words = Split(Trim(lines[line]), ' ');
        // A missing or unreadable count becomes -1 and is refused like a negative one; 0 is
        // accepted.
        const int count = words.size() < 2 ? -1 : engine::ParseNumber<int>(words[1]).value_or(-1);
        if (count < 0) return false;
        moves.push_back({std::string(words[0]), count});
    }
    // A position listed twice fails here, and so rejects the book.
    return movesByPosition.emplace(Trim(lines[0]), std::move(moves)).second;
}

bool OpeningBook::HasBookMove(std::string_view positionFen) const {
    return movesByPosition.contains(RemoveMoveCountersFromFEN(positionFen));
}

std::optional<std::string> OpeningBook::TryGetBookMove(const Board& board, double weightPow) {
    const auto found = movesByPosition.find(KeyOf(board));
    if (found == movesByPosition.end()) return std::nullopt;

    // A power of 0 gives each move the weight 1, and a power of 1 gives its count. At 0.5, a count
    // of 10 weighs 4, as 3.16 is rounded up.
    const auto weightOf = [power = std::clamp(weightPow, 0.0, 1.0)](const BookMove& move) {
        return std::ceil(std::pow(move.numTimesPlayed, power));
    };
    double total = 0;
    for (const BookMove& move : found->second) total += weightOf(move);

    // With weights 4 and 2, a random value of 0.75 gives 4.5. The first move brings it to 0.5 and
    // the second to -1.5, so the second is chosen.
    double draw = rng.Value() * total;
    for (const BookMove& move : found->second) {
        draw -= weightOf(move);
        if (draw < 0) return move.moveString;
    }
    // Reached, for one, when the position has no moves or all weights are 0.
    return std::nullopt;
}

// Drops the last two fields, whatever they are: "w KQkq - 0 1" ends as "w KQkq -". The FEN must
// therefore still have both counters.
std::string OpeningBook::RemoveMoveCountersFromFEN(std::string_view fen) {
    fen = fen.substr(0, fen.rfind(' '));
    return std::string(fen.substr(0, fen.rfind(' ')));
}

std::string OpeningBook::KeyOf(const Board& board) {
    return RemoveMoveCountersFromFEN(FenUtility::CurrentFen(board, false));
}

}  // namespace Chess::Core
