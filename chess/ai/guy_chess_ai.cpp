/*
 * Scores a job's root moves and then extends the lines behind them level by level, until the depth
 * is reached, a mate turns up or a stop is requested. Run drives this: ScoreRootMoves starts one
 * line per root, and Deepen replaces a root's lines with their continuations while updating its
 * score.
 */
#include "chess/ai/guy_chess_ai.h"

#include <utility>

namespace ChessEngine::AI::Guy {

namespace {

using Utility::kCheckmateValue;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// One worker's search.
class Search {
public:
    // Scorer and job are held by reference and must outlive the search.
    Search(MoveScorer& scorer, const ScoringJob& job)
        : scorer_(scorer), job_(job), scores_(job.moves.size()), lines_(job.moves.size()) {}

    std::vector<ScoredValidMove> Run() {
        bool goOn = ScoreRootMoves();
        // Called however the first pass ended, even with no moves, a mate or a stop.
        job_.onFirstScores();
        for (int level = 0; goOn && level < job_.depth; ++level) {
            // Every root gets a level before any gets the next, so a search cut short leaves the
            // roots at most one level apart.
            for (std::size_t root = 0; goOn && root < lines_.size(); ++root) goOn = Deepen(root);
        }

        std::vector<ScoredValidMove> results;
        for (std::size_t root = 0; root < scores_.size(); ++root) {
            // A root that never received a score is left out, so there can be fewer results than
            // moves, or none.
            if (scores_[root]) results.push_back({*scores_[root], job_.moves[root]});
        }
        return results;
    }

private:
    // These two are false once there is a mate or the time is up.

    bool ScoreRootMoves() {
        float best = -kInfinity;
        for (std::size_t root = 0; root < job_.moves.size(); ++root) {
            auto result = scorer_.CalculateMoveScore(job_.preMoveState, job_.moves[root]);
            // Tested between scoring and using the result, so a score that comes in after the stop
            // is discarded.
            if (job_.stop.stop_requested()) return false;
            if (result.score >= kCheckmateValue) {
                // Infinity ranks the mating move above any finite score, and returning false skips
                // the deepening, which could find nothing better.
                scores_[root] = kInfinity;
                return false;
            }
            if (result.score > best) scores_[root] = best = result.score;
            lines_[root].push_back({result.score, std::move(result.postMoveState)});
        }
        return !job_.moves.empty();
    }

    bool Deepen(std::size_t root) {
        // The exchange takes the finished level and leaves the list empty to collect the next one.
        // A line without further moves simply drops out.
        for (const SubmoveEntry& line : std::exchange(lines_[root], {})) {
            float best = -kInfinity;
            for (const MoveData& move : scorer_.MovesIn(line.postMoveState)) {
                auto result = scorer_.CalculateMoveScore(line.postMoveState, move);
                if (job_.stop.stop_requested()) return false;
                if (result.score > best) scores_[root] = best = result.score;
                if (result.score >= kCheckmateValue) return false;
                lines_[root].push_back(
                    {result.score + line.cumulativeScore, std::move(result.postMoveState)});
            }
        }
        // A root with no lines left never reaches the test in the loop, so a stop is noticed here.
        return !job_.stop.stop_requested();
    }

    MoveScorer& scorer_;
    const ScoringJob& job_;
    /// By root move.
    std::vector<std::optional<float>> scores_;
    // Holds whole positions, and grows fast: with 30 moves in each, a root has 1 line at first, 30
    // after one level and 900 after two.
    std::vector<std::vector<SubmoveEntry>> lines_;
};

std::vector<ScoredValidMove> Thread_ScoreMoves(MoveScorer& scorer, const ScoringJob& job) {
    return Search(scorer, job).Run();
}

}  // namespace

GuyChessAI::GuyChessAI(ChessColor team)
    : ThreadedChessAI(team, "Guy", Utility::GuyMoveEvaluation, Thread_ScoreMoves) {}

}  // namespace ChessEngine::AI::Guy
