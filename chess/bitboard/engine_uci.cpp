/*
 * Reads text commands, carries them out on the bot and reports its answers. ReceiveCommand picks a
 * handler by the first word, and the handlers cut their arguments out of the message by label.
 * Commands that touch the board or the search block until a running search has answered. That
 * answer comes back through OnMoveChosen, possibly on the search thread, and ends up in the shared
 * texts.
 */
#include "chess/bitboard/engine_uci.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "chess/bitboard/fen_utility.h"
#include "engine/core/log.h"
#include "engine/core/lower_case.h"
#include "engine/core/parse_number.h"
#include "engine/device/resources.h"

namespace ViravoZezuzadevBot {

namespace {

using namespace chess::text;

constexpr std::string_view positionLabels[] = {"position", "fen", "moves"};
constexpr std::string_view goLabels[] = {"go", "movetime", "wtime", "btime", "winc", "binc", "movestogo"};

std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

std::filesystem::path LocalApplicationData() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share";
}

void LogToFile(std::string_view text) {
    if (!EngineUCI::logToFile) return;
    static std::mutex mutex;
    // The driving thread and the search thread both log, and the lock keeps their lines whole. The
    // file is opened and closed for each line; if that fails, the line is lost silently.
    const std::lock_guard lock(mutex);
    const std::filesystem::path folder = LocalApplicationData() / "Chess-Viravo-Zezuzadev";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream(folder / "UCI_Log.txt", std::ios::app) << text << '\n';
}

void Respond(std::string_view response) {
    engine::Log::Info("{}", response);
    LogToFile(fmt::format("Response sent: {}", response));
}

}  // namespace

EngineUCI::EngineUCI() : EngineUCI(engine::Resources::ReadText("Book").value_or("")) {}

EngineUCI::EngineUCI(std::string_view bookText, EngineTexts& sharedTexts)
    : texts(sharedTexts), player(bookText) {
    // The callback holds `this`, so the object must stay where it is. `player` is the last member
    // and thus destroyed first, which ends the search thread while the rest still exists.
    player.OnMoveChosen = [this](const std::string& move) { OnMoveChosen(move); };
}

void EngineUCI::ReceiveCommand(std::string_view message) {
    LogToFile(fmt::format("Command received: {}", message));
    message = Trim(message);
    // Only the command word is lowered. The message keeps its case, which in a FEN tells white
    // pieces from black.
    const std::string word = engine::LowerCase(FirstWord(message));

    if (word == "uci") {
        Respond("uciok");
    } else if (word == "isready") {
        // Answered without touching the player, so a running search goes on.
        Respond("readyok");
    } else if (word == "ucinewgame") {
        player.NotifyNewGame();
    } else if (word == "position") {
        ProcessPositionCommand(message);
    } else if (word == "go") {
        ProcessGoCommand(message);
    } else if (word == "stop") {
        player.StopThinking();
    } else if (word == "quit") {
        player.Quit();
    } else if (word == "d") {
        fmt::print("{}\n", player.GetBoardDiagram());
    } else {
        LogToFile("Unrecognized command: " + word);
    }
}

void EngineUCI::ProcessPositionCommand(std::string_view message) {
    const std::string lowered = engine::LowerCase(message);
    if (Contains(lowered, "startpos")) {
        player.SetPosition(Chess::Core::FenUtility::StartPositionFEN);
    } else if (Contains(lowered, "fen")) {
        try {
            player.SetPosition(TryGetLabelledValue(message, "fen", positionLabels));
        } catch (const std::invalid_argument& error) {
            // The player keeps its old position, and the moves that follow in the message are not
            // played on it.
            return engine::Log::Warning("{}", error.what());
        }
    } else {
        engine::Log::Warning("Invalid position command (expected 'startpos' or 'fen')");
    }

    auto moves = Split(TryGetLabelledValue(message, "moves", positionLabels), ' ');
    // Repeated blanks would otherwise count as moves with an empty name.
    std::erase(moves, "");
    if (moves.empty()) return;
    // Moves before an illegal one stay made.
    for (const std::string_view move : moves) {
        if (!player.MakeMove(move))
            return engine::Log::Warning("Illegal move '{}'; it and those after it are ignored", move);
    }
    LogToFile(fmt::format("Make moves after setting position: {}", moves.size()));
}

// Uses `movetime` as it stands, or else derives a time from the clocks. A clock value that is not
// given counts as 0, so a bare "go" thinks for 0 ms: a book move is still found, but a search is
// told to report at once.
void EngineUCI::ProcessGoCommand(std::string_view message) {
    // An earlier search's answer must not pass for this one's.
    player.StopThinking();
    texts.currentBestMove.Set("");

    const auto valueOf = [message](std::string_view label) {
        return TryGetLabelledValueInt(message, label, goLabels);
    };
    if (Contains(message, "movetime")) return player.ThinkTimed(valueOf("movetime"));

    const int thinkTimeMs =
        player.ChooseThinkTime(valueOf("wtime"), valueOf("btime"), valueOf("winc"), valueOf("binc"));
    LogToFile(fmt::format("Thinking for: {} ms.", thinkTimeMs));
    player.ThinkTimed(thinkTimeMs);
}

void EngineUCI::OnMoveChosen(const std::string& move) {
    LogToFile(fmt::format("OnMoveChosen: book move = {}", player.LatestMoveIsBookMove() ? "True" : "False"));
    Respond("bestmove " + move);
    texts.currentBestMove.Set(move);
}

// In "go wtime 60000 btime 50000" the label "wtime" ends at 8 and "btime" begins at 15, so the
// text between them is trimmed to "60000". Labels are matched as plain substrings, at their first
// occurrence and with their case. The result is a view into `text` or `defaultValue` and must not
// outlive it.
std::string_view EngineUCI::TryGetLabelledValue(std::string_view text, std::string_view label,
                                                std::span<const std::string_view> allLabels,
                                                std::string_view defaultValue) {
    if (!Contains(text, label)) return defaultValue;
    const std::size_t start = text.find(label) + label.size();
    std::size_t end = text.size();
    for (const std::string_view other : allLabels) {
        const std::size_t at = text.find(other);
        // An absent label gives npos, which fails the second test; one before the value fails the
        // first.
        if (at > start && at < end) end = at;
    }
    return Trim(text.substr(start, end - start));
}

int EngineUCI::TryGetLabelledValueInt(std::string_view text, std::string_view label,
                                      std::span<const std::string_view> allLabels, int defaultValue) {
    // Cutting to the first word keeps stray text after the number from spoiling it.
    return engine::ParseNumber<int>(FirstWord(TryGetLabelledValue(text, label, allLabels)))
        .value_or(defaultValue);
}

}  // namespace ViravoZezuzadevBot
