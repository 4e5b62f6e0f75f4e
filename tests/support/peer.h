#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace support {

/// Another player: a headless movra-host process that runs one frame for each frame of a TestHost.
/// It fails the test if it ends with a failed command or a logged exception.
class Peer {
public:
    /// What it prints is kept in `folder`.
    Peer(std::vector<std::string> arguments, const std::filesystem::path& folder);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Gives it script lines, which it plays as the frames go by. TestHost::Run(peer, ...) also waits for
    /// them.
    void Queue(std::string_view script);
    /// Whether it has played all that was queued.
    bool IsIdle() const;
    /// False once its module has quit, a command has failed, or it has been killed.
    bool IsRunning() const { return process_ != 0; }
    bool HasFailed() const { return failed_; }
    /// Ends it as a phone's system would, with no goodbye to anyone.
    void Kill();

    /// What its `dump` and `echo` commands have printed.
    std::vector<std::string> Output() const;
    /// Its log and host calls.
    std::string Report() const;

    /// Lets it run one frame.
    void Step();

private:
    std::vector<std::string> PrintedLines() const;
    void AwaitFrameRequest();
    void Reap();

    const std::filesystem::path outputFile_;
    const std::filesystem::path reportFile_;
    int script_ = -1;
    int lockstep_ = -1;
    pid_t process_ = 0;
    int queuedScripts_ = 0;
    bool hasStarted_ = false;
    bool failed_ = false;
};

}  // namespace support
