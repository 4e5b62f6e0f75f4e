/*
 * Scores a position from material, piece placement, pawn structure, king safety and the drive to
 * mate a weakened enemy. Evaluate stores the board pointer that the helpers read, gathers both
 * sides' material, and fills one record of partial scores for each side. The difference of their
 * sums is the result, seen from the side to move. Much is scaled by `endgameT`, which runs from 0
 * for a side with its full set of pieces to 1 for one with only king and pawns.
 */
#include "chess/bitboard/evaluation.h"

#include <algorithm>

#include "chess/bitboard/precomputed_move_data.h"

namespace Chess::Core {

namespace {

using namespace BoardHelper;
using BitBoardUtility::ContainsSquare;

/// By the squares that the pawn still has to go.
constexpr std::array passedPawnBonuses{0, 120, 80, 50, 30, 15, 15};
// The penalty for all isolated pawns together, not for each: three cost 50 in total. The index
// goes up to a full set of eight.
constexpr std::array isolatedPawnPenaltyByCount{0, -10, -25, -50, -75, -75, -75, -75, -75};
/// For a missing pawn on each of the three files, then for one that has advanced a square.
constexpr std::array kingPawnShieldScores{4, 7, 4, 3, 6, 3};
constexpr int kShieldFiles = 3;

constexpr int kMinorPhaseWeight = 10, kRookPhaseWeight = 20, kQueenPhaseWeight = 45;
// One side's pieces at the start: 40 + 40 + 45 = 125. It is a float so that dividing by it keeps
// the fraction.
constexpr float kFullPhaseWeight = 4 * kMinorPhaseWeight + 2 * kRookPhaseWeight + kQueenPhaseWeight;
constexpr float endgameMaterialStart = 1620;

constexpr int kMopUpLead = 2 * Evaluation::PawnValue;
constexpr int kLongestDistance = 14, kKingProximityBonus = 4, kCorneredKingBonus = 10;

constexpr float kUncastledPenalty = 50, kDevelopmentOffset = 10, kFullDevelopment = 130;
constexpr int kHalfOpenKingFilePenalty = 25, kOpenKingFilePenalty = 40;
constexpr int kHalfOpenNeighbourPenalty = 15, kOpenNeighbourPenalty = 25;
constexpr float kDangerWithoutQueen = 0.6f;

/// The three squares in front of a king and the three in front of those, as far as they are on the board.
struct PawnShield {
    std::array<int, 2 * kShieldFiles> squares{};
    int count = 0;
};

// Lists the nearer three squares before the farther three; ShieldPenalty relies on that order to
// find the square ahead at i + kShieldFiles. For a white king on g1 these are f2, g2, h2 and then
// f3, g3, h3.
constexpr BySquare<PawnShield> MakeShields(int forward) {
    BySquare<PawnShield> shields{};
    for (int square = 0; square < kSquareCount; ++square) {
        // Keeps three files on the board: a king on the a-file gets the files a to c.
        const int centre = std::clamp(FileIndex(square), 1, 6);
        PawnShield& shield = shields[square];
        for (const int ranks : {forward, 2 * forward}) {
            for (int file = centre - 1; file <= centre + 1; ++file) {
                const Coord at(file, RankIndex(square) + ranks);
                if (at.IsValidSquare()) shield.squares[shield.count++] = at.SquareIndex();
            }
        }
    }
    return shields;
}

constexpr BySquare<PawnShield> PawnShieldSquaresWhite = MakeShields(1);
constexpr BySquare<PawnShield> PawnShieldSquaresBlack = MakeShields(-1);

constexpr int IndexOf(bool isWhite) {
    return isWhite ? Board::WhiteIndex : Board::BlackIndex;
}

// Each part is cut to an integer by itself, so 15 and 15 at 0.5 give 7 + 7 = 14.
int Blend(int opening, int endgame, float endgameT) {
    return static_cast<int>(opening * (1 - endgameT)) + static_cast<int>(endgame * endgameT);
}

}  // namespace

// The order matters: the helpers read `board`, and each side's king safety uses the other's
// piece-square score, so both of those come first. A positive result favours the side to move.
[[gnu::flatten]] int Evaluation::Evaluate(const Board& position) {
    board = &position;
    const MaterialInfo white = GetMaterialInfo(Board::WhiteIndex);
    const MaterialInfo black = GetMaterialInfo(Board::BlackIndex);

    whiteEval.materialScore = white.materialScore;
    blackEval.materialScore = black.materialScore;
    // A side's endgame begins when the enemy's pieces are gone.
    whiteEval.pieceSquareScore = EvaluatePieceSquareTables(true, black.endgameT);
    blackEval.pieceSquareScore = EvaluatePieceSquareTables(false, white.endgameT);
    whiteEval.mopUpScore = MopUpEval(true, white, black);
    blackEval.mopUpScore = MopUpEval(false, black, white);
    whiteEval.pawnScore = EvaluatePawns(Board::WhiteIndex);
    blackEval.pawnScore = EvaluatePawns(Board::BlackIndex);
    whiteEval.pawnShieldScore = KingPawnShield(Board::WhiteIndex, black, blackEval.pieceSquareScore);
    blackEval.pawnShieldScore = KingPawnShield(Board::BlackIndex, white, whiteEval.pieceSquareScore);

    const int score = whiteEval.Sum() - blackEval.Sum();
    return position.IsWhiteToMove ? score : -score;
}

int Evaluation::CountMaterial(int colourIndex) const {
    return PawnValue * board->Pawns(colourIndex).Count() + KnightValue * board->Knights(colourIndex).Count() +
           BishopValue * board->Bishops(colourIndex).Count() + RookValue * board->Rooks(colourIndex).Count() +
           QueenValue * board->Queens(colourIndex).Count();
}

// Pawns do not count towards the phase. A rook and a bishop weigh 30 of 125, which makes
// `endgameT` 0.76; extra queens cannot push it below 0.
Evaluation::MaterialInfo Evaluation::GetMaterialInfo(int colourIndex) const {
    const int bishops = board->Bishops(colourIndex).Count();
    const int minors = bishops + board->Knights(colourIndex).Count();
    const int rooks = board->Rooks(colourIndex).Count();
    const int queens = board->Queens(colourIndex).Count();
    const int phaseWeight =
        kMinorPhaseWeight * minors + kRookPhaseWeight * rooks + kQueenPhaseWeight * queens;
    return {.materialScore = CountMaterial(colourIndex),
            .numPawns = board->Pawns(colourIndex).Count(),
            .numMajors = rooks + queens,
            .numMinors = minors,
            .numBishops = bishops,
            .numQueens = queens,
            .numRooks = rooks,
            .pawns = PawnsOf(colourIndex),
            .enemyPawns = PawnsOf(1 - colourIndex),
            .endgameT = 1 - std::min(1.0f, phaseWeight / kFullPhaseWeight)};
}

float Evaluation::EndgamePhaseWeight(int materialCountWithoutPawns) {
    return 1 - std::min(1.0f, materialCountWithoutPawns / endgameMaterialStart);
}

int Evaluation::EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieces,
                                         bool isWhite) {
    int sum = 0;
    for (const int square : pieces) sum += PieceSquareTable::Read(table, square, isWhite);
    return sum;
}

// Only pawns and the king have a second table for the endgame; the other pieces score the same in
// all phases. `endgameT` is the enemy's here.
int Evaluation::EvaluatePieceSquareTables(bool isWhite, float endgameT) const {
    using namespace PieceSquareTable;
    const int side = IndexOf(isWhite);
    const int king = board->KingSquare[side];
    const auto sum = [&](const Table& table, int type) {
        return EvaluatePieceSquareTable(table, board->ListOf(type, side), isWhite);
    };
    return sum(Rooks, Piece::Rook) + sum(Knights, Piece::Knight) + sum(Bishops, Piece::Bishop) +
           sum(Queens, Piece::Queen) + Blend(sum(Pawns, Piece::Pawn), sum(PawnsEnd, Piece::Pawn), endgameT) +
           Blend(Read(KingStart, king, isWhite), Read(KingEnd, king, isWhite), endgameT);
}

// Rewards the side that is ahead for bringing its king close and driving the enemy king from the
// centre. At a king distance of 2 and a centre distance of 6 the score is 12 * 4 + 6 * 10 = 108,
// in full against a bare king and less the more pieces the enemy has. A lead of exactly two pawns
// is not enough.
int Evaluation::MopUpEval(bool isWhite, const MaterialInfo& myMaterial,
                          const MaterialInfo& enemyMaterial) const {
    using namespace PrecomputedMoveData;
    if (myMaterial.materialScore <= enemyMaterial.materialScore + kMopUpLead) return 0;
    const int myKing = board->KingSquare[IndexOf(isWhite)];
    const int enemyKing = board->KingSquare[IndexOf(!isWhite)];
    const int score = (kLongestDistance - OrthogonalDistance[myKing][enemyKing]) * kKingProximityBonus +
                      CentreManhattanDistance[enemyKing] * kCorneredKingBonus;
    return static_cast<int>(score * enemyMaterial.endgameT);
}

int Evaluation::EvaluatePawns(int colourIndex) const {
    const bool isWhite = colourIndex == Board::WhiteIndex;
    const auto& passedMasks = isWhite ? Bits::WhitePassedPawnMask : Bits::BlackPassedPawnMask;
    int bonus = 0;
    int isolated = 0;
    for (const int square : board->Pawns(colourIndex)) {
        // Ranks count from white's side, so a white pawn on e5 has 7 - 4 = 3 squares to go and
        // earns 50 if passed. A pawn yet to move has 6, the last index of the table.
        const int squaresToGo = isWhite ? 7 - RankIndex(square) : RankIndex(square);
        // Passed means that no enemy pawn stands within the mask for this square.
        if (!(PawnsOf(1 - colourIndex) & passedMasks[square])) bonus += passedPawnBonuses[squaresToGo];
        // Pawns on the same file do not help each other, so two doubled pawns without neighbours
        // count as two.
        if (!(PawnsOf(colourIndex) & Bits::AdjacentFileMasks[FileIndex(square)])) ++isolated;
    }
    return bonus + isolatedPawnPenaltyByCount[isolated];
}

// Returns zero or a negative score. A king still on the d- or e-file pays for the enemy's
// development, any other for gaps in its pawn shield, and heavy enemy pieces can add a charge for
// open files.
int Evaluation::KingPawnShield(int colourIndex, const MaterialInfo& enemyMaterial,
                               int enemyPieceSquareScore) const {
    if (enemyMaterial.endgameT >= 1) return 0;

    int penalty = 0;
    const int kingFile = FileIndex(board->KingSquare[colourIndex]);
    if (kingFile == FileIndex(d1) || kingFile == FileIndex(e1)) {
        // The better the enemy's pieces stand, the more a central king costs: a score of 55 gives
        // 65 / 130 = 0.5 and a penalty of 25. The clamp keeps it between 0 and 50.
        const float development = (enemyPieceSquareScore + kDevelopmentOffset) / kFullDevelopment;
        penalty = static_cast<int>(kUncastledPenalty * std::clamp(development, 0.0f, 1.0f));
    } else {
        penalty = ShieldPenalty(colourIndex);
    }
    // Needs a rook and a second major piece; two queens alone do not count.
    if (enemyMaterial.numRooks > 0 && enemyMaterial.numMajors > 1) penalty += OpenFilePenalty(colourIndex);

    // An enemy lacking just its queen has 80 / 125 = 0.64 left, times 0.6 is 0.384, so a penalty
    // of 49 becomes -18.
    float weight = 1 - enemyMaterial.endgameT;
    if (enemyMaterial.numQueens == 0) weight *= kDangerWithoutQueen;
    return static_cast<int>(-penalty * weight);
}

int Evaluation::ShieldPenalty(int colourIndex) const {
    const auto& shields = colourIndex == Board::WhiteIndex ? PawnShieldSquaresWhite : PawnShieldSquaresBlack;
    const PawnShield& shield = shields[board->KingSquare[colourIndex]];
    const Bitboard pawns = PawnsOf(colourIndex);
    int gaps = 0;
    for (int i = 0; i < shield.count / 2; ++i) {
        if (ContainsSquare(pawns, shield.squares[i])) continue;
        // A pawn one square further on costs less than a missing one. The count is tested first
        // because near the far edge the second row does not exist.
        const bool advanced =
            shield.count > kShieldFiles && ContainsSquare(pawns, shield.squares[i + kShieldFiles]);
        gaps += kingPawnShieldScores[advanced ? i + kShieldFiles : i];
    }
    // Squaring makes gaps add up faster: a missing middle pawn costs 7 * 7 = 49, but a wholly
    // missing shield (4 + 7 + 4) squared = 225.
    return gaps * gaps;
}

int Evaluation::OpenFilePenalty(int colourIndex) const {
    const int kingFile = FileIndex(board->KingSquare[colourIndex]);
    const int firstFile = std::clamp(kingFile, 1, 6);
    int penalty = 0;
    for (const int file : {firstFile, firstFile + 1}) {
        // An enemy pawn on the file stands in the way of its own rooks, so such a file costs
        // nothing.
        if (PawnsOf(1 - colourIndex) & Bits::FileMask[file]) continue;
        // Only the king's own pawns are on the file then. On the king's file that costs 25,
        // against 40 with no pawn at all.
        const bool halfOpen = PawnsOf(colourIndex) & Bits::FileMask[file];
        if (file == kingFile) {
            penalty += halfOpen ? kHalfOpenKingFilePenalty : kOpenKingFilePenalty;
        } else {
            penalty += halfOpen ? kHalfOpenNeighbourPenalty : kOpenNeighbourPenalty;
        }
    }
    return penalty;
}

}  // namespace Chess::Core
