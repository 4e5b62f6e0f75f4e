/*
 * Splits the player's moves among worker threads and later submits the best result they left. A
 * request stops any earlier workers, snapshots the game and starts new ones; a demand stops and
 * joins them before reading their results.
 */
#include "chess/ai/threaded_chess_ai.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace ChessEngine::AI {

void ThreadedChessAI::StopThinking() {
    // Clearing the threads joins them, so the stop must be requested first or the join would wait
    // for the full search.
    m_CancellationToken.request_stop();
    m_Threads.clear();
}

void ThreadedChessAI::OnRequestCancelled() {
    StopThinking();
    m_ScoredMoveLookup.clear();
}

void ThreadedChessAI::OnBestMoveRequestUpdate() {
    if (!IsThinking()) OnBestMoveDemanded();
}

void ThreadedChessAI::OnBestMoveRequested(int maxDepth, float /*maxSeconds*/) {
    OnRequestCancelled();
    const Instance& game = RequireGame(name_);
    const std::vector<MoveData> moves = GetValidMoves(Team, game);
    const Snapshot position(game);
    // A stop source that has been triggered stays so, hence a new one for each request.
    m_CancellationToken = {};

    const int workers =
        std::max(1, std::min(static_cast<int>(std::thread::hardware_concurrency()), MaxThreads));
    // The last worker takes the remainder: 30 moves among 4 workers give 7, 7, 7 and 9, and 3
    // moves all go to the last.
    const auto chunk = std::ssize(moves) / workers;
    // Sized before any worker starts, since each holds a reference to its element.
    m_ScoredMoveLookup.resize(workers);
    for (int i = 0; i < workers; ++i) {
        const auto first = moves.begin() + i * chunk;
        const auto last = i == workers - 1 ? moves.end() : first + chunk;
        StartWorker({position, {first, last}, maxDepth, m_CancellationToken.get_token()},
                    m_ScoredMoveLookup[i]);
    }
}

void ThreadedChessAI::StartWorker(ScoringJob job, std::vector<ScoredValidMove>& results) {
    // A stepped clock waits for the first scores only: the deeper levels end when frames use up the time.
    auto firstScores = std::make_unique<engine::PendingWork>();
    m_Threads.emplace_back(
        [this, &results, job = std::move(job), pending = std::move(firstScores)]() mutable {
            job.onFirstScores = [&pending] { pending.reset(); };
            MoveScorer scorer(*this, values_, job.stop);
            engine::Log::Guard([&] { results = worker_(scorer, job); });
        });
}

void ThreadedChessAI::OnBestMoveDemanded() {
    StopThinking();
    std::optional<ScoredValidMove> best;
    for (const auto& results : std::exchange(m_ScoredMoveLookup, {})) {
        for (const ScoredValidMove& result : results) {
            if (!best || result.score > best->score) best = result;
        }
    }
    if (best) return SubmitBestMove(best->moveData);
    SubmitRandomMove(RequireGame(name_));
}

}  // namespace ChessEngine::AI
