#pragma once

#include <string_view>

namespace ChessEngine {

enum class ChessColor { White, Black };
enum class ChessPieceType { None, Pawn, Rook, Knight, Bishop, Queen, King };

/// Why a game ended. The colour that comes with `Won` is the winner's.
enum class GameOverReason { NotOver, Won, Draw, TimeExpired, Forfeit, Unknown };

constexpr ChessColor Opposite(ChessColor color) {
    return color == ChessColor::White ? ChessColor::Black : ChessColor::White;
}

/// The enumerator's name, or "?" for a value that has none.
std::string_view ToString(ChessColor color);
std::string_view ToString(ChessPieceType type);
std::string_view ToString(GameOverReason reason);

}  // namespace ChessEngine
