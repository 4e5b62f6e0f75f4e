/*
 * Turns the words of the command line into one Options value. Declare binds each option to a field
 * of that value or to a callback that converts its text; the library then fills them in during the
 * parse. ParseOptions fills the data root in afterwards, when it is known whether one was given.
 * Errors of the library leave as StartError, so that callers need not know CLI11.
 */
#include "host/options.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "host/errors.h"
#include "host/games.h"

namespace host {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 4096;

// The number that ends the text must run into its end for eof to hold, so 540x960 passes while
// 540x960px and 540x are refused. Both sides then have to lie within 64 to 4096, whichever is the
// longer.
glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char times = 0;
    const bool parsed = stream >> size.x >> times >> size.y && times == 'x' && stream.eof();
    if (!parsed || std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide) {
        throw StartError(fmt::format("--size takes WxH with sides from {} to {}, such as 540x960",
                                     kShortestSide, kLongestSide));
    }
    return size;
}

// A variable that is set but empty counts as not set, so an empty XDG_DATA_HOME falls through to
// HOME.
std::filesystem::path DefaultDataRoot() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "movra";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/movra";
    throw StartError("There is no home folder to keep data in; give one with --data");
}

// The callbacks hold `options` by reference and run inside parse(), so it has to outlive the
// parse.
void Declare(CLI::App& app, Options& options) {
    using Texts = std::vector<std::string>;
    app.add_option("game", options.game, "One of " + GameNames())->required();
    // An option that fills a vector would otherwise go on taking words. With extra arguments off,
    // each --set takes one, and in `--set Language=ar chess` the last word is still the game.
    // Repeated options gather into one list before the callback runs.
    auto* set = app.add_option_function<Texts>(
                       "--set", [&](const Texts& texts) { options.fields = ParseAssignments(texts); },
                       "Change one field of the configuration: Language=ar, Profile.name=Sam")
                    ->option_text("KEY=VALUE")
                    ->allow_extra_args(false);
    app.add_option("--config", options.configFile, "Send this file's text as the configuration")
        ->check(CLI::ExistingFile)
        ->excludes(set)
        ->option_text("FILE");
    app.add_option_function<Texts>(
           "--option", [&](const Texts& texts) { options.moduleOptions = ParseAssignments(texts); },
           "Give the module a setting of the installation")
        ->option_text("KEY=VALUE")
        ->allow_extra_args(false);
    app.add_option("--player", options.player, "Play as local account N (default 1)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    app.add_option("--data", options.dataRoot, "The root of the data folders")->option_text("DIR");
    app.add_option("--services", options.servicesAddress,
                   "Use the services at this IP address, or run them there (default 127.0.0.1)")
        ->check(CLI::ValidIPV4)
        ->option_text("ADDRESS");
    app.add_option("--journal", options.journalFile, "Have the built-in services record what they are sent")
        ->option_text("FILE");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "Window or picture size (default 540x960, turned for landscape)")
        ->option_text("WxH");
    app.add_option("--seed", options.seed, "Seed all chance")->option_text("N");
    auto* headless = app.add_flag("--headless", options.headless,
                                  "No window or sound; the clock is stepped as fast as can be");
    app.add_option("--script", options.scriptFile, "Play these commands (- is standard input), then exit")
        ->option_text("FILE");
    app.add_option("--stats", options.statsFile, "Write frame times and memory as JSON at exit")
        ->option_text("FILE");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    // Without --headless this is a parse error, so lockstep implies a stepped clock elsewhere.
    app.add_flag("--lockstep", options.lockstep,
                 "Ask on descriptor 3 before every frame, so that a test can set the pace")
        ->needs(headless);
}

}  // namespace

// Cuts at the first equals sign: `Url=a=b` gives the key Url and the value a=b, and `Name=` gives
// an empty value. Order and repeated keys are kept as they were written.
std::vector<Assignment> ParseAssignments(const std::vector<std::string>& texts) {
    std::vector<Assignment> assignments;
    for (const std::string& text : texts) {
        const size_t equals = text.find('=');
        if (equals == 0 || equals == std::string::npos)
            throw StartError(fmt::format("Write '{}' as KEY=VALUE", text));
        assignments.push_back({text.substr(0, equals), text.substr(equals + 1)});
    }
    return assignments;
}

std::optional<Options> ParseOptions(std::vector<std::string> arguments, std::ostream& help) {
    Options options;
    CLI::App app("Plays one game of the Movra module.", "movra-host");
    Declare(app, options);
    try {
        // The parser takes its arguments from the back.
        std::ranges::reverse(arguments);
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught ahead of that one, or asking
        // for help would end in a StartError.
        help << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(fmt::format("{}; --help lists the games and options", error.what()));
    }
    GameNamed(options.game);
    // Looked up only when needed, so that a run with --data works even where neither variable is
    // set.
    if (options.dataRoot.empty()) options.dataRoot = DefaultDataRoot();
    return options;
}

}  // namespace host
