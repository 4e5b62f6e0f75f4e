/*
 * Packs the type and colour of a piece into one small integer and takes them apart again, also to
 * and from FEN letters. White adds no bit, so a bare type is also the code of the white piece.
 */
#pragma once

#include <array>
#include <string_view>

#include "chess/rules/text.h"

/// Piece codes: a type in the low three bits and a colour in the fourth.

namespace Chess::Core::Piece {

inline constexpr int None = 0, Pawn = 1, Knight = 2, Bishop = 3, Rook = 4, Queen = 5, King = 6;
inline constexpr int White = 0, Black = 8;
// 13 is a black queen: 13 & 7 is 5, and 13 & 8 is 8.
inline constexpr int kTypeMask = 7, kColourMask = 8;

inline constexpr int WhitePawn = 1, WhiteKnight = 2, WhiteBishop = 3, WhiteRook = 4, WhiteQueen = 5,
                     WhiteKing = 6;
inline constexpr int BlackPawn = 9, BlackKnight = 10, BlackBishop = 11, BlackRook = 12, BlackQueen = 13,
                     BlackKing = 14;
// Tables indexed by code need 15 entries, though 7 and 8 stand for no piece.
inline constexpr int MaxPieceIndex = BlackKing;
inline constexpr std::array PieceIndices{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14};

/// By type.
inline constexpr std::string_view kSymbols = " PNBRQK";

constexpr int MakePiece(int type, int colour) {
    return type | colour;
}
// The type of the second argument picks the overload: `true` means White here, while an int is
// merged in as colour bits.
constexpr int MakePiece(int type, bool isWhite) {
    return type | (isWhite ? White : Black);
}
constexpr int PieceColour(int piece) {
    return piece & kColourMask;
}
constexpr int PieceType(int piece) {
    return piece & kTypeMask;
}
constexpr bool IsColour(int piece, int colour) {
    // An empty square has the colour bits of White, so it must be ruled out first.
    return piece != None && PieceColour(piece) == colour;
}
constexpr bool IsWhite(int piece) {
    return IsColour(piece, White);
}
constexpr bool IsOrthogonalSlider(int piece) {
    return PieceType(piece) == Rook || PieceType(piece) == Queen;
}
constexpr bool IsDiagonalSlider(int piece) {
    return PieceType(piece) == Bishop || PieceType(piece) == Queen;
}
constexpr bool IsSlidingPiece(int piece) {
    return IsOrthogonalSlider(piece) || IsDiagonalSlider(piece);
}

// A bare type gives a capital letter, and None a space.
constexpr char GetSymbol(int piece) {
    const char symbol = kSymbols[PieceType(piece)];
    return IsWhite(piece) ? symbol : chess::text::ToLower(symbol);
}

// Ignores case, so the colour must be read separately. A space is found at 0 and gives None, as an
// unknown letter does.
constexpr int GetPieceTypeFromSymbol(char symbol) {
    const auto type = kSymbols.find(chess::text::ToUpper(symbol));
    return type == kSymbols.npos ? None : static_cast<int>(type);
}

}  // namespace Chess::Core::Piece
