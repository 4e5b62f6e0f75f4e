#pragma once

#include <span>
#include <thread>

#include "chess/ai/move_scorer.h"

namespace ChessEngine::AI {

/// A candidate with its score.
struct ScoredValidMove {
    float score = 0;
    MoveData moveData;
};

/// A position that a line of the player's own moves leads to.
struct SubmoveEntry {
    float cumulativeScore = 0;
    Snapshot postMoveState;
};

/// One worker's share of a request.
struct ScoringJob {
    Snapshot preMoveState;
    std::vector<MoveData> moves;
    /// How many further moves of the player's own to look at.
    int depth = 0;
    std::stop_token stop;
    /// To be called once every move has its first score.
    std::function<void()> onFirstScores;
};

/// A player whose workers score its moves until the time is up. The best of their results is submitted.
class ThreadedChessAI : public ChessAI {
public:
    int MaxThreads = 4;

    ~ThreadedChessAI() override { StopThinking(); }

    bool IsThinking() const { return !m_Threads.empty(); }
    /// Waits for the workers, which takes one move trial at most.
    void StopThinking();

protected:
    /// Runs on a worker thread, and gives its findings in the order of the job's moves.
    using Worker = std::vector<ScoredValidMove> (*)(MoveScorer& scorer, const ScoringJob& job);

    ThreadedChessAI(ChessColor team, std::string_view name, MoveEvaluation& values, Worker worker)
        : ChessAI(team), name_(name), values_(values), worker_(worker) {}

private:
    void OnBestMoveRequestUpdate() override;
    void OnBestMoveRequested(int maxDepth, float maxSeconds) override;
    void OnBestMoveDemanded() override;
    void OnRequestCancelled() override;

    void StartWorker(ScoringJob job, std::vector<ScoredValidMove>& results);

    const std::string_view name_;
    MoveEvaluation& values_;
    const Worker worker_;

    std::stop_source m_CancellationToken;
    /// By worker. Each writes only its own, and they are read only once all have ended.
    std::vector<std::vector<ScoredValidMove>> m_ScoredMoveLookup;
    std::vector<std::jthread> m_Threads;
};

}  // namespace ChessEngine::AI
