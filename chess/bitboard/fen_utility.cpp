/*
 * Writes a board as FEN text and swaps the colours of a position given as FEN text. CurrentFen
 * reads the board and its current state, and runs the move generator only when it must know
 * whether an en passant capture is legal. FlipFen works on the text alone and builds no board, so
 * beyond the count of fields it checks nothing.
 */
#include "chess/bitboard/fen_utility.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "chess/bitboard/move_generator.h"

namespace Chess::Core::FenUtility {

namespace {

using namespace chess::text;

/// In the order of the rights' bits.
constexpr std::string_view kRightLetters = "KQkq";

char InvertCase(char letter) {
    return IsUpper(letter) ? ToLower(letter) : ToUpper(letter);
}

std::string Placement(const Board& board) {
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const int piece = board.Square[BoardHelper::IndexFromCoord(file, rank)];
            // A run of empty squares is written just before the next piece or at the last file. A
            // rank with a lone white pawn on its fifth file gives 4P3.
            empty += piece == Piece::None;
            if (empty > 0 && (piece != Piece::None || file == 7))
                text += std::to_string(std::exchange(empty, 0));
            if (piece != Piece::None) text += Piece::GetSymbol(piece);
        }
        if (rank > 0) text += '/';
    }
    return text;
}

}  // namespace

bool EnPassantCanBeCaptured(const Board& board) {
    MoveBuffer buffer;
    return std::ranges::any_of(MoveGenerator().GenerateMoves(board, buffer, true),
                               [](Move move) { return move.MoveFlag() == Move::EnPassantCaptureFlag; });
}

std::string CurrentFen(const Board& board, bool alwaysIncludeEPSquare) {
    const GameState& state = board.CurrentGameState;
    std::string rights;
    for (std::size_t bit = 0; bit < kRightLetters.size(); ++bit) {
        // Bit 0 pairs with K and bit 3 with q, so rights of 9 give Kq.
        if (state.castlingRights >> bit & 1) rights += kRightLetters[bit];
    }
    const bool enPassant =
        state.enPassantFile != 0 && (alwaysIncludeEPSquare || EnPassantCanBeCaptured(board));
    // Plies 0 and 1 both belong to move 1, ply 2 starts move 2.
    return fmt::format("{} {} {} {} {} {}", Placement(board), board.IsWhiteToMove ? 'w' : 'b',
                       rights.empty() ? "-" : rights,
                       enPassant ? BoardHelper::SquareNameFromIndex(board.EnPassantSquare()) : "-",
                       state.fiftyMoveCounter, board.PlyCount / 2 + 1);
}

std::string FlipFen(std::string_view fen) {
    const auto fields = Split(fen, ' ');
    if (fields.size() != 6)
        throw std::invalid_argument(fmt::format("Invalid FEN '{}': it needs six fields", fen));

    std::string placement;
    // Putting each rank in front reverses their order, while files stay where they are. The slash
    // left at the end is then dropped.
    for (const std::string_view rank : Split(fields[0], '/')) placement.insert(0, std::string(rank) + '/');
    placement.pop_back();
    std::ranges::transform(placement, placement.begin(), InvertCase);

    std::string rights;
    // Going through the letters in fixed order keeps the result in FEN order: Kq becomes Qk, not
    // kQ.
    for (const char letter : kRightLetters) {
        if (Contains(fields[2], InvertCase(letter))) rights += letter;
    }
    std::string enPassant(fields[3].substr(0, 2));
    // A square such as e3 becomes e6; a lone dash is one character long and passes through
    // unchanged.
    if (enPassant.size() == 2) enPassant[1] = enPassant[1] == '6' ? '3' : '6';

    return fmt::format("{} {} {} {} {} {}", placement, fields[1] == "w" ? 'b' : 'w',
                       rights.empty() ? "-" : rights, enPassant, fields[4], fields[5]);
}

}  // namespace Chess::Core::FenUtility
