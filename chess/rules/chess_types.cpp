/*
 * Turns enumerators into text by using their numeric value as an index into a list of names.
 */
#include "chess/rules/chess_types.h"

#include <initializer_list>

namespace ChessEngine {

namespace {

template <class Enum>
std::string_view NameOf(Enum value, std::initializer_list<std::string_view> names) {
    // Each list must follow its enumerators' order. A negative value casts to a huge index and so
    // gives "?" too.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names.begin()[index] : "?";
}

}  // namespace

std::string_view ToString(ChessColor color) {
    return NameOf(color, {"White", "Black"});
}

std::string_view ToString(ChessPieceType type) {
    return NameOf(type, {"None", "Pawn", "Rook", "Knight", "Bishop", "Queen", "King"});
}

std::string_view ToString(GameOverReason reason) {
    return NameOf(reason, {"NotOver", "Won", "Draw", "TimeExpired", "Forfeit", "Unknown"});
}

}  // namespace ChessEngine
