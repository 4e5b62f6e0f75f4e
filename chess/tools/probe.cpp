// A developer's way into the two chess engines.

#include <cstdio>
#include <iostream>

#include <fmt/core.h>

#include "chess/bitboard/engine_uci.h"
#include "chess/bitboard/perft.h"
#include "chess/rules/perft.h"
#include "engine/core/log.h"
#include "engine/core/parse_number.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kDeepestPerft = 20;
constexpr double kLongestWaitSeconds = 24 * 60 * 60;

int Usage() {
    fmt::print(stderr, "usage: chess-probe perft rules|bitboard DEPTH \"FEN\"\n       chess-probe uci\n");
    return kBadInput;
}

int RunPerft(std::string_view engineName, std::string_view depthText, std::string_view fen) {
    // Text that is not a number becomes -1 and fails the same range test as a depth out of bounds.
    const int depth = engine::ParseNumber<int>(depthText).value_or(-1);
    if (depth < 0 || depth > kDeepestPerft) return Usage();
    if (engineName == "rules") {
        fmt::print("{}\n", ChessEngine::Perft(fen, depth));
    } else if (engineName == "bitboard") {
        auto board = Chess::Core::Board::CreateBoard(fen);
        fmt::print("{}\n", Chess::Core::Perft(board, depth));
    } else {
        return Usage();
    }
    return 0;
}

/// The book among the resources that were built beside this program.
std::string ReadBook() {
    // The link leads to the running program itself, so the book is found from any working
    // directory. Two steps up from build/bin/program is build.
    const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    try {
        return ViravoZezuzadevBot::Bot::ReadResourceFile(buildFolder / "resources/text/Book.txt");
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("{}; playing without a book", error.what());
        return "";
    }
}

int RunUci() {
    // Output to a pipe would otherwise be held back in a full buffer, and a program waiting for a
    // reply might wait forever.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // Info lines go to standard output and the other levels to standard error, which keeps
    // warnings out of the replies. The listener is made before ReadBook runs, so it also prints
    // the warning about a lost book.
    const engine::Log::Listener printer([](engine::Log::Level level, const std::string& line) {
        fmt::print(level == engine::Log::Level::Info ? stdout : stderr, "{}\n", line);
    });
    ViravoZezuzadevBot::EngineUCI uci(ReadBook());
    for (std::string line; std::getline(std::cin, line);) {
        uci.ReceiveCommand(line);
        // The engine receives "quit" too, before the loop ends.
        if (chess::text::Trim(line) == "quit") break;
    }
    // Piped input ends long before the last search does.
    engine::PendingWork::WaitForAll(kLongestWaitSeconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 4 && arguments[0] == "perft")
            return RunPerft(arguments[1], arguments[2], arguments[3]);
        if (arguments.size() == 1 && arguments[0] == "uci") return RunUci();
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kBadInput;
    }
    return Usage();
}
