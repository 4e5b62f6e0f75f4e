#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "chess/bitboard/opening_book.h"
#include "chess/bitboard/searcher.h"
#include "engine/core/main_thread.h"

namespace ViravoZezuzadevBot {

/// One engine player: a board, an opening book, and a search on a thread of its own. Drive it from
/// one thread. Whatever touches the board first ends a running search and waits for its answer.
class Bot {
public:
    static constexpr int maxBookPly = 16;

    /// Gets the move in UCI notation ("a1a1" if there is none): on the search thread, or for a book
    /// move inside ThinkTimed. It must not call the bot.
    std::function<void(const std::string&)> OnMoveChosen;

    explicit Bot(std::string_view bookText);
    ~Bot() { Quit(); }

    bool IsThinking() const { return thinking; }
    bool LatestMoveIsBookMove() const { return latestMoveIsBookMove; }

    /// Throws std::invalid_argument for an unusable FEN, and then keeps the position.
    void SetPosition(std::string_view fen);
    /// False, changing nothing, unless the move is legal.
    bool MakeMove(std::string_view moveString);
    void NotifyNewGame();
    std::string GetBoardDiagram();

    int ChooseThinkTime(int timeRemainingWhiteMs, int timeRemainingBlackMs, int incrementWhiteMs,
                        int incrementBlackMs);
    void ThinkTimed(int timeMs);
    /// Tells a running search to report, without waiting for it.
    void EndSearch() { searcher.EndSearch(); }
    /// Returns once a running search has reported the best move it has found so far.
    void StopThinking();
    /// Stops, and ends the search thread for good.
    void Quit();

    /// Below the folder "resources" of the current directory.
    static std::filesystem::path GetResourcePath(const std::filesystem::path& localPath);
    /// Throws std::runtime_error if the file cannot be read.
    static std::string ReadResourceFile(const std::filesystem::path& localPath);

private:
    Chess::Core::Move FindBookMove();
    void StartSearch(int timeMs);
    void SearchThread();
    void OnSearchComplete(Chess::Core::Move move);

    Chess::Core::Board board;
    Chess::Core::Searcher searcher;
    Chess::Core::OpeningBook book;
    std::atomic<bool> thinking = false;
    std::atomic<bool> latestMoveIsBookMove = false;

    std::mutex mutex;
    std::condition_variable stateChanged;
    /// Held from the request until the answer has been delivered; the board is the search's meanwhile.
    std::optional<engine::PendingWork> search;
    bool isQuitting = false;
    std::thread cancelSearchTimer;
    std::thread searchThread;
};

}  // namespace ViravoZezuzadevBot
