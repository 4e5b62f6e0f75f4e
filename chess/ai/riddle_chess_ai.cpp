/*
 * Searches lines made up of the player's own moves only: opponent replies affect the scores but
 * are not played. Each worker scores its root moves, then extends every line by one more move per
 * level, adding the scores along the way. The leading root is updated as lines are scored, so a
 * stop at any moment still leaves an answer if at least one root was scored.
 */
#include "chess/ai/riddle_chess_ai.h"

#include <algorithm>
#include <utility>

namespace ChessEngine::AI::Riddle {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The root move with the highest score so far; the first of equals.
struct Leader {
    std::optional<std::size_t> root;
    float score = -kInfinity;

    void Offer(std::size_t candidate, float candidateScore) {
        if (!root || candidateScore > score) *this = {candidate, candidateScore};
    }
};

/// One worker's search.
class Search {
public:
    Search(MoveScorer& scorer, const ScoringJob& job)
        : scorer_(scorer), job_(job), lines_(job.moves.size()) {}

    std::vector<ScoredValidMove> Run() {
        ScoreRootMoves();
        // Called even after a stop or with no moves, so that whoever waits for the first scores is
        // released.
        job_.onFirstScores();
        if (!best_.root) return {};
        for (int level = 0; level < job_.depth && best_.score < kInfinity && !IsStopped(); ++level) {
            Leader levelBest;
            for (std::size_t root = 0; root < lines_.size() && !IsStopped(); ++root)
                Deepen(root, level, levelBest);
        }
        return {{best_.score, job_.moves[*best_.root]}};
    }

private:
    bool IsStopped() const { return job_.stop.stop_requested(); }

    void ScoreRootMoves() {
        for (std::size_t root = 0; root < job_.moves.size(); ++root) {
            auto result = scorer_.CalculateMoveScore(job_.preMoveState, job_.moves[root]);
            if (IsStopped()) return;
            // A mating root leads with infinity, which also keeps Run from starting the deeper
            // levels.
            best_.Offer(root, result.reason == GameOverReason::Won ? kInfinity : result.score);
            lines_[root].push_back({result.score, std::move(result.postMoveState)});
        }
    }

    // Say root 2 leads with 300 but reaches only 120 at this level, where root 0 has reached 200.
    // The lead then passes to root 0 with 200.
    void Deepen(std::size_t root, int level, Leader& levelBest) {
        float rootBest = -kInfinity;
        // The old lines are moved out first, because the loop refills the same vector with their
        // extensions.
        for (const SubmoveEntry& line : std::exchange(lines_[root], {})) {
            for (const MoveData& move : scorer_.MovesIn(line.postMoveState)) {
                auto result = scorer_.CalculateMoveScore(line.postMoveState, move, level);
                // Leaving here drops the incomplete score and also skips the demotion below, which
                // needs the root's full result for this level.
                if (IsStopped()) return;
                const float score = result.score + line.cumulativeScore;
                rootBest = std::max(rootBest, score);
                best_.Offer(root, score);
                levelBest.Offer(root, score);
                lines_[root].push_back({score, std::move(result.postMoveState)});
            }
        }
        // The leader owed its place to an earlier level, and does not hold up at this one.
        if (levelBest.root && best_.root == root && best_.score > rootBest) best_ = levelBest;
    }

    MoveScorer& scorer_;
    const ScoringJob& job_;
    Leader best_;
    /// By root move.
    std::vector<std::vector<SubmoveEntry>> lines_;
};

std::vector<ScoredValidMove> Thread_ScoreMoves(MoveScorer& scorer, const ScoringJob& job) {
    return Search(scorer, job).Run();
}

}  // namespace

RiddleChessAI::RiddleChessAI(ChessColor team)
    : ThreadedChessAI(team, "Riddle", Utility::RiddleMoveEvaluation, Thread_ScoreMoves) {}

}  // namespace ChessEngine::AI::Riddle
