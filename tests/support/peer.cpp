/*
 * Runs movra-host as a child process and keeps it in step with the test. One socket pair carries
 * script lines to its standard input, another carries the turns for frames, and its output and
 * report go to files that are read back on demand. `Step` grants a frame and then waits until the
 * child asks for the next, so the child does not run ahead. When no request comes, `Reap` collects
 * the exit status, and `process_` becomes 0, which marks the peer as ended.
 */
#include "tests/support/peer.h"

#include <algorithm>
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/files.h"
#include "host/lockstep.h"

namespace support {
namespace {

/// What a peer is told to print after each script.
constexpr std::string_view kScriptDone = "script-done";

/// A connection whose far end is for the child.
struct SocketPair {
    SocketPair() {
        int ends[2];
        // Close-on-exec keeps the original descriptors out of the child. The copies that `adddup2`
        // makes at their new numbers lack the flag and so survive.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("Out of sockets");
        near = ends[0];
        far = ends[1];
    }
    // Closes this process's copy once the child has its own. If it stayed open, the near end would
    // not see the connection end when the child dies, and waiting for a frame request could block
    // for good. The near end belongs to the `Peer`.
    ~SocketPair() { close(far); }

    int near;
    int far;
};

}  // namespace

Peer::Peer(std::vector<std::string> arguments, const std::filesystem::path& folder)
    : outputFile_(folder / "output.txt"), reportFile_(folder / "report.txt") {
    std::filesystem::create_directories(folder);
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename("movra-host"));
    arguments.insert(arguments.end(), {"--headless", "--lockstep", "--verbose", "--script", "-"});
#ifdef MOVRA_EMULATOR
    // A program of a cross build runs under the emulator that runs this test.
    arguments.insert(arguments.begin(), {MOVRA_EMULATOR});
#endif
    // These pointers lead into the strings of `arguments`, which must not change from here until
    // the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const SocketPair script;
    const SocketPair lockstep;
    script_ = script.near;
    lockstep_ = lockstep.near;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, script.far, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, lockstep.far, host::lockstep::kDescriptor);
    constexpr int kAnew = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile_.c_str(), kAnew, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, reportFile_.c_str(), kAnew, S_IRUSR | S_IWUSR);
    // Not what this process serves on: a listening socket that the child kept would hold its address after
    // the services here had been stopped, and take their clients' connections.
    posix_spawn_file_actions_addclosefrom_np(&files, host::lockstep::kDescriptor + 1);
    const int error = posix_spawnp(&process_, argv.front(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("Cannot start " + arguments.front());
}

Peer::~Peer() {
    // It takes this as the end of its session.
    close(lockstep_);
    close(script_);
    // This wait has no time limit, so it comes after the closing of the sockets that tells the
    // child to end.
    if (IsRunning()) Reap();
}

void Peer::Queue(std::string_view script) {
    ++queuedScripts_;
    // The marker is echoed after the script's own lines, so its appearance in the output shows
    // that the script has been played.
    const std::string lines = fmt::format("{}\necho {}\n", script, kScriptDone);
    // Without `MSG_NOSIGNAL`, writing to a peer that has ended would raise SIGPIPE and end the
    // test program.
    send(script_, lines.data(), lines.size(), MSG_NOSIGNAL);
}

bool Peer::IsIdle() const {
    // After two calls of `Queue`, the peer is idle once two marker lines have been printed.
    return std::ranges::count(PrintedLines(), kScriptDone) == queuedScripts_;
}

void Peer::Kill() {
    if (!IsRunning()) return;
    kill(process_, SIGKILL);
    // The status is dropped because a deliberate kill is no failure. Setting `process_` to 0 keeps
    // the destructor from waiting for the same process again.
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

std::vector<std::string> Peer::PrintedLines() const {
    std::vector<std::string> lines;
    std::ifstream file(outputFile_);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Peer::Output() const {
    std::vector<std::string> lines = PrintedLines();
    std::erase(lines, kScriptDone);
    return lines;
}

std::string Peer::Report() const {
    return engine::Files::Read(reportFile_).value_or("");
}

void Peer::Step() {
    // The first call has to take in the child's opening request. Later calls find theirs already
    // taken in by the wait at the end of the previous step.
    if (!std::exchange(hasStarted_, true)) AwaitFrameRequest();
    if (!IsRunning()) return;
    host::lockstep::Send(lockstep_);
    AwaitFrameRequest();
}

void Peer::AwaitFrameRequest() {
    if (IsRunning() && !host::lockstep::Receive(lockstep_)) Reap();
}

void Peer::Reap() {
    constexpr size_t kShownBytes = 2000;
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    // A status of 0 means a normal exit with code 0; death by a signal also counts as a failure.
    if (status == 0) return;
    failed_ = true;
    const std::string report = Report();
    // `min` keeps the subtraction from wrapping: a report of 5,000 bytes is shown from byte 3,000,
    // one of 500 bytes from its start.
    ADD_FAILURE() << "A peer failed. Its report ends:\n"
                  << report.substr(report.size() - std::min(report.size(), kShownBytes));
}

}  // namespace support
