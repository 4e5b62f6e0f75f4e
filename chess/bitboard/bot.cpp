/*
 * Runs the bot on the caller's thread, a search thread that lives until Quit, and a timer thread
 * started anew for each search. They meet in `search`, the pending request, which `mutex` guards
 * and whose changes `stateChanged` announces. ThinkTimed answers from the book at once or
 * publishes a request, which the search thread clears when its search is over. Methods that touch
 * the board call StopThinking first and so wait for that.
 */
#include "chess/bitboard/bot.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "chess/bitboard/fen_utility.h"
#include "chess/bitboard/move_utility.h"
#include "engine/core/log.h"

namespace ViravoZezuzadevBot {

using namespace Chess::Core;

Bot::Bot(std::string_view bookText)
    : board(Board::CreateBoard(FenUtility::StartPositionFEN)), searcher(board), book(bookText) {
    searcher.OnSearchComplete = [this](Move move) { OnSearchComplete(move); };
    // Started last, when the callback is set and the members that the thread waits on exist.
    searchThread = std::thread(&Bot::SearchThread, this);
}

void Bot::SetPosition(std::string_view fen) {
    StopThinking();
    board.LoadPosition(fen);
}

bool Bot::MakeMove(std::string_view moveString) {
    StopThinking();
    const Move move = MoveUtility::GetMoveFromUCIName(moveString, board);
    if (move.IsNull()) return false;
    board.MakeMove(move);
    return true;
}

void Bot::NotifyNewGame() {
    StopThinking();
    searcher.ClearForNewPosition();
}

std::string Bot::GetBoardDiagram() {
    StopThinking();
    return board.ToString();
}

int Bot::ChooseThinkTime(int timeRemainingWhiteMs, int timeRemainingBlackMs, int incrementWhiteMs,
                         int incrementBlackMs) {
    constexpr double kMovesToPlanFor = 40;
    constexpr double kShareOfIncrement = 0.8;
    constexpr double kShortestThinkMs = 50;
    constexpr double kLargestShareOfClock = 0.25;

    StopThinking();
    const double remaining = board.IsWhiteToMove ? timeRemainingWhiteMs : timeRemainingBlackMs;
    const double increment = board.IsWhiteToMove ? incrementWhiteMs : incrementBlackMs;
    double thinkTime = remaining / kMovesToPlanFor;
    // With 60000 ms left and an increment of 1000 this gives 1500 + 800 = 2300 ms.
    if (remaining > 2 * increment) thinkTime += increment * kShareOfIncrement;
    // The minimum may not eat up a short clock: with 100 ms left and no increment it is 25 ms, not
    // 50.
    const double minThinkTime = std::min(kShortestThinkMs, remaining * kLargestShareOfClock);
    return static_cast<int>(std::ceil(std::max(minThinkTime, thinkTime)));
}

void Bot::ThinkTimed(int timeMs) {
    StopThinking();
    // After Quit no thread would take up a request, and the next StopThinking would wait for it
    // without end.
    if (isQuitting) return;
    thinking = true;
    const Move bookMove = FindBookMove();
    // Set before the answer can go out, since the receiver of the move may ask for it.
    latestMoveIsBookMove = !bookMove.IsNull();
    if (bookMove.IsNull()) {
        StartSearch(timeMs);
    } else {
        // No search runs now, so the record can be written from here.
        searcher.searchDiagnostics = {};
        searcher.searchDiagnostics.isBook = true;
        searcher.searchDiagnostics.moveVal = bookMove.Value();
        searcher.searchDiagnostics.move = MoveUtility::GetMoveNameUCI(bookMove);
        OnSearchComplete(bookMove);
    }
}

Move Bot::FindBookMove() {
    if (board.PlyCount > maxBookPly) return Move::NullMove();
    const auto name = book.TryGetBookMove(board);
    return name ? MoveUtility::GetMoveFromUCIName(*name, board) : Move::NullMove();
}

void Bot::StartSearch(int timeMs) {
    searcher.AllowSearch();
    {
        const std::lock_guard lock(mutex);
        search.emplace();
    }
    stateChanged.notify_all();

    // The device's own time: a stepped clock stands still for as long as the search is pending.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeMs);
    // Assigning to a thread that is still joinable would terminate the program, so StopThinking
    // must have joined the last timer. The wait ends early once the request is cleared; otherwise
    // the deadline has passed and the search is told to report.
    cancelSearchTimer = std::thread([this, deadline] {
        std::unique_lock lock(mutex);
        if (!stateChanged.wait_until(lock, deadline, [this] { return !search; })) EndSearch();
    });
}

// A joinable timer marks a search started since the last stop, even one that has finished by
// itself.
void Bot::StopThinking() {
    // Joining the timer here is what keeps it from ever ending a later search.
    if (!cancelSearchTimer.joinable()) return;
    EndSearch();
    cancelSearchTimer.join();
    // The timer may have ended at its deadline with the search still at work, so joining it is not
    // enough.
    std::unique_lock lock(mutex);
    stateChanged.wait(lock, [this] { return !search; });
}

void Bot::Quit() {
    StopThinking();
    {
        // Without the lock, the search thread could miss the change between testing its condition
        // and going to sleep.
        const std::lock_guard lock(mutex);
        isQuitting = true;
    }
    stateChanged.notify_all();
    if (searchThread.joinable()) searchThread.join();
}

void Bot::SearchThread() {
    std::unique_lock lock(mutex);
    while (true) {
        stateChanged.wait(lock, [this] { return search || isQuitting; });
        if (isQuitting) return;
        // The timer and StopThinking need the lock while the search runs.
        lock.unlock();
        engine::Log::Guard([this] { searcher.StartSearch(); });
        lock.lock();
        search.reset();
        stateChanged.notify_all();
    }
}

void Bot::OnSearchComplete(Move move) {
    // Drops before the answer goes out, while a search's request is still held: IsThinking being
    // false does not mean that the board is free.
    thinking = false;
    if (OnMoveChosen) OnMoveChosen(MoveUtility::GetMoveNameUCI(move));
}

std::filesystem::path Bot::GetResourcePath(const std::filesystem::path& localPath) {
    return std::filesystem::current_path() / "resources" / localPath;
}

std::string Bot::ReadResourceFile(const std::filesystem::path& localPath) {
    std::ifstream file(GetResourcePath(localPath), std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + GetResourcePath(localPath).string());
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace ViravoZezuzadevBot
