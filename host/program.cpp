/*
 * Takes a run from its arguments to its exit status. RunProgram parses the options and hands them
 * to Play, which opens the files, brings up the services and the session, and runs frames freely
 * or as a script asks. The session calls back through its hooks for logging, host calls and clock
 * steps. A StartError becomes kNotStarted, and a ScriptError becomes kFailed with the statistics
 * still written.
 */
#include "host/program.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <ostream>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "host/errors.h"
#include "host/line_reader.h"
#include "host/lockstep.h"
#include "host/script_player.h"
#include "host/service_link.h"
#include "host/session.h"

namespace host {
namespace {

/// Writes whole lines, from any thread.
class Reporter {
public:
    explicit Reporter(std::ostream& stream) : stream_(stream) {}

    void Line(std::string_view kind, std::string text) {
        // A message of several lines becomes one, so that a reader can take each line as one
        // report.
        std::ranges::replace(text, '\n', ' ');
        const std::lock_guard lock(mutex_);
        stream_ << kind << ": " << text << std::endl;
    }

private:
    std::ostream& stream_;
    std::mutex mutex_;
};

// The hooks keep references to all three arguments, which must outlive the session. Play declares
// the services ahead of the session for this reason, as locals are destroyed in reverse order.
SessionHooks HooksFor(const Options& options, ServiceLink& services, Reporter& reporter) {
    return {
        .onLog =
            [&](MovraLogLevel level, const std::string& line) {
                // Indexed by the level's value, so the names must keep the order of MovraLogLevel.
                constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};
                if (level != kMovraInfo || options.verbose) reporter.Line(kLevelNames[level], line);
            },
        .onHostCall =
            [&](const HostCall& call) {
                reporter.Line("host", call.argument.empty() ? call.name : call.name + " " + call.argument);
            },
        .onClockStep =
            [&] {
                services.Step();
                return !options.lockstep ||
                       (lockstep::Send(lockstep::kDescriptor) && lockstep::Receive(lockstep::kDescriptor));
            },
        .startUtc = services.UtcNow(),
    };
}

/// Only a clock that nobody else goes by can stand still until the next line comes.
void PlayScript(LineReader& script, const Options& options, Session& session, std::ostream& output) {
    const bool waitForLines = options.headless && !options.lockstep;
    ScriptPlayer player(session, output);
    while (!session.IsOver()) {
        // Lines that are already there are played one after another; the loop itself runs a frame
        // only when none is ready and it may not wait.
        if (const auto line = script.Next(waitForLines)) {
            player.Feed(*line);
        } else if (script.IsAtEnd()) {
            return player.Finish();
        } else if (!waitForLines) {
            session.RunFrame();
        }
    }
}

std::ofstream OpenStats(const std::filesystem::path& file) {
    if (file.empty()) return {};
    // Play opens this before the session starts, so that a bad path is reported at once and not
    // after a whole run.
    std::ofstream stream(file);
    if (!stream)
        throw StartError(fmt::format("Give --stats a file that can be written, not '{}'", file.string()));
    return stream;
}

ExitStatus Play(const Options& options, std::ostream& output, Reporter& reporter) {
    std::optional<LineReader> script;
    if (!options.scriptFile.empty()) script.emplace(options.scriptFile);
    std::ofstream stats = OpenStats(options.statsFile);

    ServiceLink services(options);
    Session session(options, HooksFor(options, services, reporter));
    ExitStatus status = kFinished;
    try {
        if (script) PlayScript(*script, options, session, output);
        while (!script && !session.IsOver()) session.RunFrame();
    } catch (const ScriptError& error) {
        // Caught here and not in RunProgram, so that a failed script still leaves its statistics.
        reporter.Line("movra-host", error.what());
        status = kFailed;
    }
    if (stats.is_open()) stats << session.Stats().Json() << '\n';
    return status;
}

}  // namespace

ExitStatus RunProgram(std::vector<std::string> arguments, std::ostream& output, std::ostream& report) {
    Reporter reporter(report);
    const int exceptionsBefore = engine::Log::ExceptionCount();
    try {
        const std::optional<Options> options = ParseOptions(std::move(arguments), output);
        const ExitStatus status = options ? Play(*options, output, reporter) : kFinished;
        // Compares with the count from before, so exceptions of an earlier run in this process
        // don't matter. Play has returned by now, so those logged while its session was torn down
        // do count.
        return engine::Log::ExceptionCount() == exceptionsBefore ? status : kFailed;
    } catch (const StartError& error) {
        reporter.Line("movra-host", error.what());
        return kNotStarted;
    }
}

}  // namespace host
