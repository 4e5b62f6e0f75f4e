#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace ViravoZezuzadevBot {

/// A string that any thread may read or replace.
class GuardedText {
public:
    std::string Get() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }

    void Set(std::string text) {
        const std::lock_guard lock(mutex_);
        text_ = std::move(text);
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

/// The two texts of the chess session through which the hard player and the search talk. Empty means none.
struct EngineTexts {
    /// The position to search, written by the game at the start of the computer's turn.
    GuardedText currentBoardFEN;
    /// The answer in UCI notation, written by the search thread.
    GuardedText currentBestMove;

    /// The session's own. It is no part of a scene, so a search that outlives one still has it.
    static EngineTexts& Session() {
        static auto* texts = new EngineTexts;
        return *texts;
    }

    void Clear() {
        currentBoardFEN.Set("");
        currentBestMove.Set("");
    }
};

}  // namespace ViravoZezuzadevBot
