#pragma once

#include <optional>
#include <vector>

#include "chess/bitboard/bit_board_utility.h"
#include "chess/bitboard/game_state.h"
#include "chess/bitboard/move.h"
#include "chess/bitboard/piece_list.h"
#include "chess/bitboard/position_info.h"

namespace Chess::Core {

/// One position, held three ways that always agree: by square, as bitboards and as piece lists.
/// Read its fields freely; change them only by loading a position or making a move.
class Board {
public:
    static constexpr int WhiteIndex = 0;
    static constexpr int BlackIndex = 1;

    BySquare<int> Square{};
    std::array<int, 2> KingSquare{};
    std::array<Bitboard, Piece::MaxPieceIndex + 1> PieceBitboards{};
    std::array<Bitboard, 2> ColourBitboards{};
    Bitboard AllPiecesBitboard = 0;
    int TotalPieceCountWithoutPawnsAndKings = 0;
    bool IsWhiteToMove = true;
    int PlyCount = 0;
    GameState CurrentGameState;
    /// The keys of the game's positions since the last pawn move or capture, oldest first.
    std::vector<std::uint64_t> RepetitionPositionHistory;
    /// The moves made outside the search.
    std::vector<Move> AllGameMoves;

    static Board CreateBoard(std::string_view fen);
    /// Plays the game of `source` again from its start.
    static Board CreateBoard(const Board& source);

    /// Throws std::invalid_argument for an unusable FEN, and then keeps the position.
    void LoadPosition(std::string_view fen) { LoadPosition(PositionInfo(fen)); }
    void LoadPosition(PositionInfo position);
    void LoadStartPosition();

    /// `move` must be legal. A move `inSearch` stays out of the game's history.
    void MakeMove(Move move, bool inSearch = false);
    void UnmakeMove(Move move, bool inSearch = false);
    void MakeNullMove();
    void UnmakeNullMove();

    bool IsInCheck() const;
    bool CalculateInCheckState() const;

    int MoveColour() const { return IsWhiteToMove ? Piece::White : Piece::Black; }
    int OpponentColour() const { return IsWhiteToMove ? Piece::Black : Piece::White; }
    int MoveColourIndex() const { return IsWhiteToMove ? WhiteIndex : BlackIndex; }
    int OpponentColourIndex() const { return IsWhiteToMove ? BlackIndex : WhiteIndex; }
    int FiftyMoveCounter() const { return CurrentGameState.fiftyMoveCounter; }
    std::uint64_t ZobristKey() const { return CurrentGameState.zobristKey; }

    Bitboard OrthogonalSliders(int colour) const {
        return PieceBitboards[Piece::Rook | colour] | PieceBitboards[Piece::Queen | colour];
    }
    Bitboard DiagonalSliders(int colour) const {
        return PieceBitboards[Piece::Bishop | colour] | PieceBitboards[Piece::Queen | colour];
    }
    Bitboard FriendlyOrthogonalSliders() const { return OrthogonalSliders(MoveColour()); }
    Bitboard FriendlyDiagonalSliders() const { return DiagonalSliders(MoveColour()); }
    Bitboard EnemyOrthogonalSliders() const { return OrthogonalSliders(OpponentColour()); }
    Bitboard EnemyDiagonalSliders() const { return DiagonalSliders(OpponentColour()); }

    const PieceList& ListOf(int type, int colourIndex) const {
        return allPieceLists[type | colourIndex * Piece::Black];
    }
    const PieceList& Pawns(int colourIndex) const { return ListOf(Piece::Pawn, colourIndex); }
    const PieceList& Knights(int colourIndex) const { return ListOf(Piece::Knight, colourIndex); }
    const PieceList& Bishops(int colourIndex) const { return ListOf(Piece::Bishop, colourIndex); }
    const PieceList& Rooks(int colourIndex) const { return ListOf(Piece::Rook, colourIndex); }
    const PieceList& Queens(int colourIndex) const { return ListOf(Piece::Queen, colourIndex); }

    /// The square behind a pawn that has just moved two; only if there is one.
    int EnPassantSquare() const {
        return BoardHelper::IndexFromCoord(CurrentGameState.enPassantFile - 1, IsWhiteToMove ? 5 : 2);
    }
    /// Whether the side to move's pawn on `start` can take en passant without a slider then hitting its king.
    bool EnPassantKeepsKingCovered(int start) const;

    std::string CurrentFEN() const;
    const std::string& GameStartFEN() const { return StartPositionInfo.fen; }
    std::string ToString() const { return BoardHelper::CreateDiagram(*this, IsWhiteToMove); }

private:
    void AddPiece(int piece, int square);
    void RemovePiece(int piece, int square);
    void MovePiece(int piece, int from, int to);
    void BeginPly(const GameState& state);
    void TakeBackPly();

    std::array<PieceList, Piece::MaxPieceIndex + 1> allPieceLists;
    /// The states of the earlier plies.
    std::vector<GameState> gameStateHistory;
    PositionInfo StartPositionInfo;
    mutable std::optional<bool> cachedInCheckValue;
};

}  // namespace Chess::Core
