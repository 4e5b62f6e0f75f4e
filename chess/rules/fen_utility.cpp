/*
 * Checks FEN text field by field, splits it into values, and translates between piece letters and
 * types or colours. ParseFEN runs IsFENStringValid first and relies on it for the numbers it then
 * dereferences. The letter functions share one table indexed by ChessPieceType.
 */
#include "chess/rules/fen_utility.h"

#include <algorithm>
#include <stdexcept>

#include "chess/rules/text.h"
#include "chess/rules/tile_index.h"
#include "engine/core/parse_number.h"

namespace ChessEngine::Utility::FENUtility {

namespace {

using namespace chess::text;

/// By ChessPieceType.
constexpr std::string_view kLetters = " prnbqk";

bool IsMadeOf(std::string_view text, std::string_view alphabet, std::size_t longest) {
    return !text.empty() && text.size() <= longest && text.find_first_not_of(alphabet) == text.npos;
}

// Limits characters, not squares, so `p8` passes here and is refused later by SetStateToEPD.
bool IsPlacement(std::string_view field) {
    const auto ranks = Split(field, '/');
    return ranks.size() == kBoardSize && std::ranges::all_of(ranks, [](std::string_view rank) {
               return IsMadeOf(rank, "12345678prnbqkPRNBQK", kBoardSize);
           });
}

bool IsEnPassantSquare(std::string_view field) {
    return field.size() == 2 && Contains("abcdefgh", field[0]) && Contains("36", field[1]);
}

}  // namespace

bool IsFENStringValid(std::string_view fen) {
    const auto fields = Split(fen, ' ');
    if (fields.size() != 6) return false;
    if (!IsPlacement(fields[0]) || !IsMadeOf(fields[1], "wb", 1)) return false;
    if (fields[2] != "-" && !IsMadeOf(fields[2], "KQkq", 4)) return false;
    if (fields[3] != "-" && !IsEnPassantSquare(fields[3])) return false;
    // Text that is no number falls back to a value that fails its test: -1 for the half-move
    // clock, which may be 0, and 0 for the move number, which must be at least 1.
    return engine::ParseNumber<int>(fields[4]).value_or(-1) >= 0 &&
           engine::ParseNumber<int>(fields[5]).value_or(0) > 0;
}

Fields ParseFEN(std::string_view fen) {
    if (!IsFENStringValid(fen)) throw std::invalid_argument("Invalid FEN string: '" + std::string(fen) + "'");
    const auto fields = Split(fen, ' ');
    // Fields holds its own copies, so it can outlive `fen`.
    return {.epd = std::string(fields[0]),
            .turn = fields[1].front(),
            .castle = std::string(fields[2]),
            .enPassant = std::string(fields[3]),
            .halfMoves = *engine::ParseNumber<int>(fields[4]),
            .fullMoves = *engine::ParseNumber<int>(fields[5])};
}

ChessPieceType GetEPDPieceType(char letter) {
    // The blank at index 0 keeps the letters in step with the enum, where None comes first: `n` is
    // found at 3, which is Knight.
    const auto index = kLetters.find(ToLower(letter));
    return index == kLetters.npos ? ChessPieceType::None : static_cast<ChessPieceType>(index);
}

ChessColor GetEPDPieceColor(char letter) {
    return IsUpper(letter) ? ChessColor::White : ChessColor::Black;
}

char GetEPDLetter(ChessPieceType type, ChessColor color) {
    const char letter = kLetters.at(static_cast<std::size_t>(type));
    return color == ChessColor::White ? ToUpper(letter) : letter;
}

}  // namespace ChessEngine::Utility::FENUtility
