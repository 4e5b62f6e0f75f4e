#pragma once

#include <string>
#include <string_view>

#include "chess/rules/chess_types.h"

namespace ChessEngine::Utility::FENUtility {

/// The six fields of a FEN.
struct Fields {
    std::string epd;
    char turn = 'w';
    std::string castle;
    std::string enPassant;
    int halfMoves = 0;
    int fullMoves = 1;
};

/// Checks the form of the text, not whether the position could arise.
bool IsFENStringValid(std::string_view fen);
/// Throws std::invalid_argument unless IsFENStringValid.
Fields ParseFEN(std::string_view fen);

ChessPieceType GetEPDPieceType(char letter);
ChessColor GetEPDPieceColor(char letter);
char GetEPDLetter(ChessPieceType type, ChessColor color);

}  // namespace ChessEngine::Utility::FENUtility
