#pragma once

#include "chess/bitboard/board.h"
#include "chess/bitboard/piece_square_table.h"

namespace Chess::Core {

/// The static score of a position, in centipawns.
class Evaluation {
public:
    static constexpr int PawnValue = 100, KnightValue = 300, BishopValue = 320, RookValue = 500,
                         QueenValue = 900;

    /// One side's score, term by term.
    struct EvaluationData {
        int materialScore = 0;
        int mopUpScore = 0;
        int pieceSquareScore = 0;
        int pawnScore = 0;
        int pawnShieldScore = 0;

        int Sum() const {
            return materialScore + mopUpScore + pieceSquareScore + pawnScore + pawnShieldScore;
        }
    };

    /// What one side has left.
    struct MaterialInfo {
        int materialScore;
        int numPawns, numMajors, numMinors, numBishops, numQueens, numRooks;
        Bitboard pawns;
        Bitboard enemyPawns;
        /// From 0 with all its pieces to 1 with only king and pawns.
        float endgameT;
    };

    /// The terms of the last evaluation.
    EvaluationData whiteEval;
    EvaluationData blackEval;

    /// From the point of view of the side to move.
    int Evaluate(const Board& position);

    // These refer to the board that was evaluated last.
    MaterialInfo GetMaterialInfo(int colourIndex) const;
    int CountMaterial(int colourIndex) const;
    int EvaluatePieceSquareTables(bool isWhite, float endgameT) const;
    int MopUpEval(bool isWhite, const MaterialInfo& myMaterial, const MaterialInfo& enemyMaterial) const;
    int EvaluatePawns(int colourIndex) const;
    int KingPawnShield(int colourIndex, const MaterialInfo& enemyMaterial, int enemyPieceSquareScore) const;

    static int EvaluatePieceSquareTable(const PieceSquareTable::Table& table, const PieceList& pieces,
                                        bool isWhite);
    static float EndgamePhaseWeight(int materialCountWithoutPawns);

private:
    Bitboard PawnsOf(int colourIndex) const {
        return board->PieceBitboards[Piece::Pawn | colourIndex * Piece::Black];
    }
    int ShieldPenalty(int colourIndex) const;
    int OpenFilePenalty(int colourIndex) const;

    const Board* board = nullptr;
};

}  // namespace Chess::Core
