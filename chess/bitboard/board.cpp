/*
 * Keeps one chess position in several matching forms: bitboards, piece lists, a square array, king
 * squares and a count of officers. MakeMove and UnmakeMove change them through AddPiece,
 * RemovePiece and MovePiece, then let BeginPly or TakeBackPly push or pop the state that cannot be
 * worked out backwards. Moves are undone in reverse order, each with the same inSearch flag it was
 * made with, because only game moves enter the move list and the repetition history.
 */
#include "chess/bitboard/board.h"

#include "chess/bitboard/fen_utility.h"
#include "chess/bitboard/magic.h"
#include "chess/bitboard/zobrist.h"

namespace Chess::Core {

namespace {

using namespace BitBoardUtility;
using namespace BoardHelper;
using Zobrist::kKeys;

/// More plies than the deepest search with its extensions and captures, so that it never allocates.
constexpr std::size_t kSearchPlyReserve = 512;

/// The castling rights that survive a move from or to each square.
constexpr BySquare<int> kRightsKept = [] {
    BySquare<int> kept{};
    // Squares that are no king's or rook's home keep all rights. MakeMove ANDs the entries of both
    // start and target, so capturing a rook on h8 ends Black's kingside right just as moving it
    // does.
    kept.fill(GameState::kAllRights);
    kept[h1] = GameState::ClearWhiteKingsideMask;
    kept[a1] = GameState::ClearWhiteQueensideMask;
    kept[h8] = GameState::ClearBlackKingsideMask;
    kept[a8] = GameState::ClearBlackQueensideMask;
    kept[e1] = kept[h1] & kept[a1];
    kept[e8] = kept[h8] & kept[a8];
    return kept;
}();

// The low three bits hold the type, so the shift leaves the colour's index.
constexpr int ColourIndexOf(int piece) {
    return piece >> 3;
}
constexpr bool IsOfficer(int piece) {
    return Piece::PieceType(piece) != Piece::Pawn && Piece::PieceType(piece) != Piece::King;
}

/// The rook's part of a castling move.
constexpr Move RookMoveFor(int kingTarget) {
    // A king landing on g1 (6) brings the rook from 7 to 5; one landing on c1 (2) brings it from 0
    // to 3.
    const bool kingside = kingTarget == g1 || kingTarget == g8;
    return kingside ? Move(kingTarget + 1, kingTarget - 1) : Move(kingTarget - 2, kingTarget + 1);
}

// In an en passant capture the pawn taken stands on the target's file and the start's rank: e5 to
// d6 takes on d5.
constexpr int CaptureSquareOf(Move move) {
    if (move.MoveFlag() != Move::EnPassantCaptureFlag) return move.TargetSquare();
    return IndexFromCoord(FileIndex(move.TargetSquare()), RankIndex(move.StartSquare()));
}

int RightsOf(const PositionInfo& position) {
    return (position.whiteCastleKingside ? GameState::kWhiteKingside : 0) |
           (position.whiteCastleQueenside ? GameState::kWhiteQueenside : 0) |
           (position.blackCastleKingside ? GameState::kBlackKingside : 0) |
           (position.blackCastleQueenside ? GameState::kBlackQueenside : 0);
}

}  // namespace

// The bits are toggled, so the square must be empty beforehand. KingSquare is not touched;
// LoadPosition sets it itself.
inline void Board::AddPiece(int piece, int square) {
    ToggleSquare(PieceBitboards[piece], square);
    ToggleSquare(ColourBitboards[ColourIndexOf(piece)], square);
    allPieceLists[piece].AddPieceAtSquare(square);
    Square[square] = piece;
    TotalPieceCountWithoutPawnsAndKings += IsOfficer(piece);
}

// The given piece must really stand on the square, as toggling an unset bit would add it instead.
inline void Board::RemovePiece(int piece, int square) {
    ToggleSquare(PieceBitboards[piece], square);
    ToggleSquare(ColourBitboards[ColourIndexOf(piece)], square);
    allPieceLists[piece].RemovePieceAtSquare(square);
    Square[square] = Piece::None;
    TotalPieceCountWithoutPawnsAndKings -= IsOfficer(piece);
}

// The target must already be empty; a captured piece is removed first.
inline void Board::MovePiece(int piece, int from, int to) {
    ToggleSquares(PieceBitboards[piece], from, to);
    ToggleSquares(ColourBitboards[ColourIndexOf(piece)], from, to);
    allPieceLists[piece].MovePiece(from, to);
    Square[from] = Piece::None;
    Square[to] = piece;
    if (Piece::PieceType(piece) == Piece::King) KingSquare[ColourIndexOf(piece)] = to;
}

// Called once the pieces stand in their new places, because the set of all pieces is rebuilt from
// the two colours. The old state is saved for TakeBackPly, and the check answer is dropped since
// the other side is now to move.
inline void Board::BeginPly(const GameState& state) {
    gameStateHistory.push_back(CurrentGameState);
    CurrentGameState = state;
    IsWhiteToMove = !IsWhiteToMove;
    ++PlyCount;
    AllPiecesBitboard = ColourBitboards[WhiteIndex] | ColourBitboards[BlackIndex];
    cachedInCheckValue.reset();
}

inline void Board::TakeBackPly() {
    CurrentGameState = gameStateHistory.back();
    gameStateHistory.pop_back();
    IsWhiteToMove = !IsWhiteToMove;
    --PlyCount;
    AllPiecesBitboard = ColourBitboards[WhiteIndex] | ColourBitboards[BlackIndex];
    cachedInCheckValue.reset();
}

Board Board::CreateBoard(std::string_view fen) {
    Board board;
    board.LoadPosition(fen);
    return board;
}

// Replays the game from its start position, which rebuilds the state and repetition histories too.
// Moves made with inSearch are not in AllGameMoves and so are not carried over.
Board Board::CreateBoard(const Board& source) {
    Board board;
    board.LoadPosition(source.StartPositionInfo);
    for (const Move move : source.AllGameMoves) board.MakeMove(move);
    return board;
}

void Board::LoadStartPosition() {
    LoadPosition(FenUtility::StartPositionFEN);
}

// Takes the position by value, so it survives the reset of the whole board even when it came from
// this board's own StartPositionInfo.
void Board::LoadPosition(PositionInfo position) {
    *this = Board();
    for (int square = 0; square < kSquareCount; ++square) {
        const int piece = position.squares[square];
        if (piece != Piece::None) AddPiece(piece, square);
        if (Piece::PieceType(piece) == Piece::King) KingSquare[ColourIndexOf(piece)] = square;
    }
    AllPiecesBitboard = ColourBitboards[WhiteIndex] | ColourBitboards[BlackIndex];
    IsWhiteToMove = position.whiteToMove;
    // Move 1 with White to move gives 0, and move 3 with Black to move gives (3 - 1) * 2 + 1 = 5.
    PlyCount = (position.moveCount - 1) * 2 + (IsWhiteToMove ? 0 : 1);
    CurrentGameState = {Piece::None, position.epFile, RightsOf(position), position.fiftyMovePlyCount};
    // Computed from the board itself, so the pieces, the side to move and the rest of the state
    // have to be in place. From here on MakeMove only updates the key.
    CurrentGameState.zobristKey = Zobrist::CalculateZobristKey(*this);
    RepetitionPositionHistory.push_back(ZobristKey());
    gameStateHistory.reserve(kSearchPlyReserve);
    StartPositionInfo = std::move(position);
}

// Expects a move that fits the position. The new state and key are worked out beside the old ones,
// and IsWhiteToMove flips only in BeginPly, so until then MoveColour() is the mover's.
void Board::MakeMove(Move move, bool inSearch) {
    const int start = move.StartSquare();
    const int target = move.TargetSquare();
    const int moved = Square[start];
    const int captureSquare = CaptureSquareOf(move);
    const int captured = Square[captureSquare];
    // A reference to the state that BeginPly overwrites, so it must not be read after that call.
    const GameState& old = CurrentGameState;

    GameState state;
    state.capturedPieceType = Piece::PieceType(captured);
    // Stored as 1 to 8 with 0 for none: a double step on the e file (index 4) gives 5.
    state.enPassantFile = move.MoveFlag() == Move::PawnTwoUpFlag ? FileIndex(start) + 1 : 0;
    state.castlingRights = old.castlingRights & kRightsKept[start] & kRightsKept[target];
    const bool irreversible = captured != Piece::None || Piece::PieceType(moved) == Piece::Pawn;
    state.fiftyMoveCounter = irreversible ? 0 : old.fiftyMoveCounter + 1;

    std::uint64_t key = old.zobristKey ^ kKeys.sideToMove;
    // XOR takes the old value out and puts the new one in; when both are equal they cancel out.
    key ^= kKeys.enPassantFile[old.enPassantFile] ^ kKeys.enPassantFile[state.enPassantFile];
    key ^= kKeys.castlingRights[old.castlingRights] ^ kKeys.castlingRights[state.castlingRights];

    if (captured != Piece::None) {
        // Goes before the mover's arrival, since removing afterwards would empty the square the
        // mover had just taken.
        RemovePiece(captured, captureSquare);
        key ^= kKeys.piecesArray[captured][captureSquare];
    }
    MovePiece(moved, start, target);
    if (move.IsPromotion()) {
        RemovePiece(moved, target);
        AddPiece(move.PromotionPieceType() | MoveColour(), target);
    } else if (move.MoveFlag() == Move::CastleFlag) {
        const int rook = Piece::Rook | MoveColour();
        const Move rookMove = RookMoveFor(target);
        MovePiece(rook, rookMove.StartSquare(), rookMove.TargetSquare());
        key ^= kKeys.piecesArray[rook][rookMove.StartSquare()] ^
               kKeys.piecesArray[rook][rookMove.TargetSquare()];
    }
    // Square[target] is read after a promotion has swapped the piece, so for e7 to e8 the pawn
    // leaves the key on e7 and the new piece enters on e8.
    state.zobristKey = key ^ kKeys.piecesArray[moved][start] ^ kKeys.piecesArray[Square[target]][target];
    BeginPly(state);

    if (inSearch) return;
    // No earlier position can come back after a capture or pawn move, so the list stays short and
    // restarts with the new position.
    if (irreversible) RepetitionPositionHistory.clear();
    RepetitionPositionHistory.push_back(ZobristKey());
    AllGameMoves.push_back(move);
    // Keeps room for 512 search plies beyond the game so far. With exactly 512 reserved, the first
    // game move already raises it to 1 + 1024.
    if (gameStateHistory.capacity() < gameStateHistory.size() + kSearchPlyReserve) {
        gameStateHistory.reserve(gameStateHistory.size() + 2 * kSearchPlyReserve);
    }
}

void Board::UnmakeMove(Move move, bool inSearch) {
    const int target = move.TargetSquare();
    // The side to move is still the mover's opponent until TakeBackPly, so a captured piece has
    // the colour MoveColour() gives.
    const int mover = OpponentColour();

    if (move.IsPromotion()) {
        // Turns the piece back into a pawn on the target square; the common step below then walks
        // it home.
        RemovePiece(Square[target], target);
        AddPiece(Piece::Pawn | mover, target);
    } else if (move.MoveFlag() == Move::CastleFlag) {
        const Move rookMove = RookMoveFor(target);
        MovePiece(Piece::Rook | mover, rookMove.TargetSquare(), rookMove.StartSquare());
    }
    MovePiece(Square[target], target, move.StartSquare());
    // Runs after the mover has left the target, which would otherwise blank the restored piece,
    // and before TakeBackPly, which drops the record of what was captured.
    if (const int captured = CurrentGameState.capturedPieceType)
        AddPiece(captured | MoveColour(), CaptureSquareOf(move));
    TakeBackPly();

    if (inSearch) return;
    if (!RepetitionPositionHistory.empty()) RepetitionPositionHistory.pop_back();
    AllGameMoves.pop_back();
}

// Passes the turn without moving a piece: the en passant chance lapses and its key goes, while the
// castling rights stay.
void Board::MakeNullMove() {
    const GameState& old = CurrentGameState;
    BeginPly({.castlingRights = old.castlingRights,
              .fiftyMoveCounter = old.fiftyMoveCounter + 1,
              .zobristKey = old.zobristKey ^ kKeys.sideToMove ^ kKeys.enPassantFile[old.enPassantFile]});
    // Set after BeginPly has cleared the cache. In a legal position the side that was not to move
    // cannot be in check, and no piece has moved since.
    cachedInCheckValue = false;
}

void Board::UnmakeNullMove() {
    TakeBackPly();
}

// Worked out at the first question and kept until the next ply begins or is taken back.
bool Board::IsInCheck() const {
    if (!cachedInCheckValue) cachedInCheckValue = CalculateInCheckState();
    return *cachedInCheckValue;
}

// Looks outwards from the king: a piece gives check if the king, moving like that piece, would
// reach it. For pawns this means the attack table of the king's own colour.
bool Board::CalculateInCheckState() const {
    const int king = KingSquare[MoveColourIndex()];
    Bitboard checkers = Magic::GetRookAttacks(king, AllPiecesBitboard) & EnemyOrthogonalSliders();
    checkers |= Magic::GetBishopAttacks(king, AllPiecesBitboard) & EnemyDiagonalSliders();
    checkers |= KnightAttacks[king] & PieceBitboards[Piece::Knight | OpponentColour()];
    checkers |= (IsWhiteToMove ? WhitePawnAttacks : BlackPawnAttacks)[king] &
                PieceBitboards[Piece::Pawn | OpponentColour()];
    return checkers != 0;
}

// En passant empties two squares at once, which can open a line no ordinary pin shows. With a king
// on a5, pawns on d5 and e5 and an enemy rook on h5, taking on d6 bares the whole rank. Only
// sliding pieces are tested.
bool Board::EnPassantKeepsKingCovered(int start) const {
    const Move move(start, EnPassantSquare(), Move::EnPassantCaptureFlag);
    const Bitboard blockers =
        AllPiecesBitboard ^ Bit(start) ^ Bit(move.TargetSquare()) ^ Bit(CaptureSquareOf(move));
    const int king = KingSquare[MoveColourIndex()];
    return !(Magic::GetRookAttacks(king, blockers) & EnemyOrthogonalSliders()) &&
           !(Magic::GetBishopAttacks(king, blockers) & EnemyDiagonalSliders());
}

std::string Board::CurrentFEN() const {
    return FenUtility::CurrentFen(*this);
}

}  // namespace Chess::Core
