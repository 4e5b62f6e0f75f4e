/*
 * Generates legal moves directly, without making them on the board. A Pass first maps the squares
 * the opponent attacks, then finds checkers and pinned pieces, and the piece generators turn those
 * results into masks over their targets. The Pass hands its moves to a sink, which either writes
 * them to a buffer or counts them, so listing and counting share the same rules. The attack maps
 * and the check flag are left in the MoveGenerator, where the next generation overwrites them.
 */
#include "chess/bitboard/move_generator.h"

#include "chess/bitboard/magic.h"
#include "chess/bitboard/precomputed_move_data.h"

namespace Chess::Core {

namespace {

using namespace BitBoardUtility;
using Magic::GetBishopAttacks;
using Magic::GetRookAttacks;
using PrecomputedMoveData::alignMask;
using PrecomputedMoveData::betweenMask;

/// Writes moves into a buffer.
struct MoveWriter {
    // Where the next move goes, and so the end of those written. There is no bounds check: the
    // buffer must have room for them all.
    Move* next;

    void Add(Move move) { *next++ = move; }
    void AddFrom(int start, Bitboard targets) {
        while (targets) Add({start, PopLSB(targets)});
    }
    void AddPawnMoves(Bitboard targets, int offset, int flag) {
        while (targets) {
            const int target = PopLSB(targets);
            // The whole set was shifted by one offset, so subtracting it gives back each pawn's
            // start.
            Add({target - offset, target, flag});
        }
    }
};

/// Only counts them.
struct MoveCounter {
    int count = 0;

    // The methods match those of MoveWriter, so that Pass can use either as its sink.
    void Add(Move /*move*/) { ++count; }
    void AddFrom(int /*start*/, Bitboard targets) { count += std::popcount(targets); }
    void AddPawnMoves(Bitboard targets, int /*offset*/, int /*flag*/) { count += std::popcount(targets); }
};

}  // namespace

/// One generation. The side to move is a template argument so that pawn directions are constants.
template <bool kWhite, class Sink>
class MoveGenerator::Pass {
public:
    [[gnu::flatten]] static Sink Run(MoveGenerator& generator, const Board& board, bool capturesOnly,
                                     Sink sink) {
        Pass pass(generator, board, capturesOnly, sink);
        // The order matters: king moves need the attack map, castling also needs the check flag,
        // and the other pieces need the pins and the check mask.
        pass.FindOpponentAttacks();
        pass.FindChecksAndPins();
        pass.GenerateKingMoves();
        // No single move of another piece can answer two checkers, so only the king may move.
        if (!pass.inDoubleCheck) {
            pass.GenerateSlidingMoves(board.OrthogonalSliders(kFriend), true);
            pass.GenerateSlidingMoves(board.DiagonalSliders(kFriend), false);
            pass.GenerateKnightMoves();
            pass.GeneratePawnMoves();
            pass.GenerateEnPassant();
        }
        return pass.sink;
    }

private:
    static constexpr int kFriend = kWhite ? Piece::White : Piece::Black;
    static constexpr int kEnemy = kWhite ? Piece::Black : Piece::White;
    static constexpr int kFriendIndex = kWhite ? Board::WhiteIndex : Board::BlackIndex;
    static constexpr int kEnemyIndex = 1 - kFriendIndex;
    static constexpr int kForward = kWhite ? 1 : -1;
    static constexpr int kPush = 8 * kForward;

    Pass(MoveGenerator& owner, const Board& position, bool capturesOnly, Sink output)
        : generator(owner), board(position), sink(output), generateQuietMoves(!capturesOnly) {}

    Bitboard Enemy(int type) const { return board.PieceBitboards[type | kEnemy]; }
    Bitboard Friendly(int type) const { return board.PieceBitboards[type | kFriend]; }

    void FindOpponentAttacks() {
        // Rays pass through the king, so that it cannot step back along one.
        const Bitboard blockers = allPieces ^ Bit(king);
        generator.opponentPawnAttackMap = PawnAttacks(Enemy(Piece::Pawn), !kWhite);
        // The sets include squares held by the opponent's own pieces, so a defended piece counts
        // as attacked and the king cannot take it.
        Bitboard attacks = generator.opponentPawnAttackMap | KingMoves[board.KingSquare[kEnemyIndex]];
        for (Bitboard set = board.OrthogonalSliders(kEnemy); set;)
            attacks |= GetRookAttacks(PopLSB(set), blockers);
        for (Bitboard set = board.DiagonalSliders(kEnemy); set;)
            attacks |= GetBishopAttacks(PopLSB(set), blockers);
        for (Bitboard set = Enemy(Piece::Knight); set;) attacks |= KnightAttacks[PopLSB(set)];
        generator.opponentAttackMap = attacks;
    }

    void FindChecksAndPins() {
        Bitboard checkers = KnightAttacks[king] & Enemy(Piece::Knight);
        // Pawn attacks are symmetric: a friendly pawn on the king's square would attack just those
        // squares from which an enemy pawn gives check.
        checkers |= PawnAttacks(Bit(king), kWhite) & Enemy(Piece::Pawn);
        Bitboard checkRays = 0;

        // The sliders that would hit the king if none of its own pieces stood in the way.
        Bitboard aiming = GetRookAttacks(king, enemyPieces) & board.OrthogonalSliders(kEnemy);
        aiming |= GetBishopAttacks(king, enemyPieces) & board.DiagonalSliders(kEnemy);
        while (aiming) {
            const int slider = PopLSB(aiming);
            // With no friendly piece between, the slider gives check; with one, that piece is
            // pinned; with two or more, neither holds, since moving one still leaves a shield.
            const Bitboard shields = betweenMask[king][slider] & friendlyPieces;
            if (shields == 0) {
                SetSquare(checkers, slider);
                checkRays |= betweenMask[king][slider];
            } else if (std::has_single_bit(shields)) {
                pinned |= shields;
            }
        }
        generator.inCheck = checkers != 0;
        inDoubleCheck = std::popcount(checkers) > 1;
        // Without a check every square is allowed. With a slider checking, a move must take it or
        // land between it and the king; with a knight or pawn, only the capture helps. The mask is
        // not used in double check.
        checkRayBitmask = checkers ? checkers | checkRays : kAllSquares;
    }

    void GenerateKingMoves() {
        sink.AddFrom(king, KingMoves[king] & moveTypeMask & ~generator.opponentAttackMap);
        // Castling is never a capture and is not allowed out of check. This return also means the
        // king's own square needs no test below.
        if (generator.inCheck || !generateQuietMoves) return;

        constexpr Bitboard kKingsidePath = kWhite ? Bits::WhiteKingsideMask : Bits::BlackKingsideMask;
        constexpr Bitboard kQueensidePath = kWhite ? Bits::WhiteQueensideMask2 : Bits::BlackQueensideMask2;
        constexpr Bitboard kQueensideGap = kWhite ? Bits::WhiteQueensideMask : Bits::BlackQueensideMask;
        const GameState& state = board.CurrentGameState;
        // Squares on the king's path must be both empty and unattacked. The queenside gap is
        // tested for pieces alone, because the rook may cross an attacked square.
        const Bitboard barred = generator.opponentAttackMap | allPieces;
        if (state.HasKingsideCastleRight(kWhite) && !(barred & kKingsidePath)) {
            sink.Add({king, king + 2, Move::CastleFlag});
        }
        if (state.HasQueensideCastleRight(kWhite) && !(barred & kQueensidePath) &&
            !(allPieces & kQueensideGap)) {
            sink.Add({king, king - 2, Move::CastleFlag});
        }
    }

    void GenerateSlidingMoves(Bitboard sliders, bool ortho) {
        while (sliders) {
            const int start = PopLSB(sliders);
            Bitboard targets =
                Magic::GetSliderAttacks(start, allPieces, ortho) & moveTypeMask & checkRayBitmask;
            // A pinned slider may still move along the line through its king, up to and including
            // the capture of the pinning piece. The check mask stays in force, so both conditions
            // must hold.
            if (ContainsSquare(pinned, start)) targets &= alignMask[start][king];
            sink.AddFrom(start, targets);
        }
    }

    void GenerateKnightMoves() {
        // A knight's jump always leaves the line it is pinned on, so pinned knights have no moves.
        for (Bitboard knights = Friendly(Piece::Knight) & ~pinned; knights;) {
            const int start = PopLSB(knights);
            sink.AddFrom(start, KnightAttacks[start] & moveTypeMask & checkRayBitmask);
        }
    }

    /// Where `pawns` land after that offset, leaving out steps off a pin line.
    Bitboard Advance(Bitboard pawns, int offset) const {
        // Unpinned pawns move together as one set. Pinned ones go singly, as each has its own
        // line: a pawn pinned along its file may push but not capture.
        Bitboard targets = Shift(pawns & ~pinned, offset);
        for (Bitboard held = pawns & pinned; held;) {
            const int start = PopLSB(held);
            targets |= Shift(Bit(start), offset) & alignMask[start][king];
        }
        return targets;
    }

    void GeneratePawnMoves() {
        constexpr Bitboard kLastRank = kWhite ? Rank8 : Rank1;
        constexpr Bitboard kDoubleStepRank = kWhite ? Rank4 : Rank5;
        constexpr int kLeft = 7 * kForward;
        constexpr int kRight = 9 * kForward;

        const Bitboard pawns = Friendly(Piece::Pawn);
        // Kept apart from the check mask, because a double step may block a check even where the
        // single step does not.
        const Bitboard steps = Advance(pawns, kPush) & ~allPieces;
        const Bitboard pushes = steps & checkRayBitmask;
        const Bitboard victims = enemyPieces & checkRayBitmask;
        // Pawns on the edge file are removed first, or the shift would carry them round to the
        // other side of the board. For Black an offset of -7 leads towards the h-file, so the two
        // edge files change places.
        const Bitboard left = Advance(pawns & (kWhite ? notAFile : notHFile), kLeft) & victims;
        const Bitboard right = Advance(pawns & (kWhite ? notHFile : notAFile), kRight) & victims;

        if (generateQuietMoves) {
            // Starting from the single steps ensures that the square passed over is empty, and
            // landing on this rank means that the pawn came from its home rank. A pinned pawn that
            // made the first step along its line stays on it with the second.
            const Bitboard doubleSteps = Shift(steps, kPush) & ~allPieces & kDoubleStepRank & checkRayBitmask;
            sink.AddPawnMoves(pushes & ~kLastRank, kPush, Move::NoFlag);
            sink.AddPawnMoves(doubleSteps, 2 * kPush, Move::PawnTwoUpFlag);
        }
        sink.AddPawnMoves(left & ~kLastRank, kLeft, Move::NoFlag);
        sink.AddPawnMoves(right & ~kLastRank, kRight, Move::NoFlag);
        GeneratePromotions(pushes & kLastRank, kPush);
        GeneratePromotions(left & kLastRank, kLeft);
        GeneratePromotions(right & kLastRank, kRight);
    }

    void GeneratePromotions(Bitboard targets, int offset) {
        while (targets) {
            const int target = PopLSB(targets);
            const int start = target - offset;
            sink.Add({start, target, Move::PromoteToQueenFlag});
            // This also holds for promotions by a plain push, which are generated even when only
            // captures are wanted.
            if (!generateQuietMoves || generator.promotionsToGenerate == PromotionMode::QueenOnly) continue;
            sink.Add({start, target, Move::PromoteToKnightFlag});
            if (generator.promotionsToGenerate != PromotionMode::All) continue;
            sink.Add({start, target, Move::PromoteToRookFlag});
            sink.Add({start, target, Move::PromoteToBishopFlag});
        }
    }

    void GenerateEnPassant() {
        if (board.CurrentGameState.enPassantFile == 0) return;
        const int target = board.EnPassantSquare();
        // It answers a check by taking the checking pawn or by stepping into the ray.
        if (!(checkRayBitmask & (Bit(target) | Bit(target - kPush)))) return;
        // The squares an enemy pawn on the target would attack are those from which a friendly
        // pawn can take there.
        for (Bitboard takers = Friendly(Piece::Pawn) & PawnAttacks(Bit(target), !kWhite); takers;) {
            const int start = PopLSB(takers);
            // The capture empties two squares at once, which a pin on a single piece does not
            // cover, so the board is asked about each taker instead of using the pin mask.
            if (board.EnPassantKeepsKingCovered(start)) sink.Add({start, target, Move::EnPassantCaptureFlag});
        }
    }

    MoveGenerator& generator;
    const Board& board;
    Sink sink;
    const bool generateQuietMoves;
    // Members are initialised in the order of their declaration, so those used by a later
    // initialiser, such as the piece sets and the quiet-move flag for moveTypeMask, must stay
    // above it.
    const int king = board.KingSquare[kFriendIndex];
    const Bitboard friendlyPieces = board.ColourBitboards[kFriendIndex];
    const Bitboard enemyPieces = board.ColourBitboards[kEnemyIndex];
    const Bitboard allPieces = board.AllPiecesBitboard;
    const Bitboard moveTypeMask = generateQuietMoves ? ~friendlyPieces : enemyPieces;
    /// Where any move but the king's must land.
    Bitboard checkRayBitmask = 0;
    Bitboard pinned = 0;
    bool inDoubleCheck = false;
};

std::span<Move> MoveGenerator::GenerateMoves(const Board& board, MoveBuffer& buffer, bool capturesOnly) {
    // The colour is tested once here; each version of the pass then has it as a constant.
    const auto run = board.IsWhiteToMove ? Pass<true, MoveWriter>::Run : Pass<false, MoveWriter>::Run;
    // The sink comes back with its pointer just past the last move, which marks the end of the
    // span.
    return {buffer.data(), run(*this, board, capturesOnly, {buffer.data()}).next};
}

std::vector<Move> MoveGenerator::GenerateMoves(const Board& board, bool capturesOnly) {
    MoveBuffer buffer;
    const std::span<Move> moves = GenerateMoves(board, buffer, capturesOnly);
    // The span points into the local buffer, so the moves are copied out before it goes.
    return {moves.begin(), moves.end()};
}

int MoveGenerator::CountMoves(const Board& board) {
    // The count covers quiet moves too and, like the listing, depends on promotionsToGenerate.
    if (board.IsWhiteToMove) return Pass<true, MoveCounter>::Run(*this, board, false, {}).count;
    return Pass<false, MoveCounter>::Run(*this, board, false, {}).count;
}

}  // namespace Chess::Core
