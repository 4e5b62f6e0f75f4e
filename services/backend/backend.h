#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/backend/backend_settings.h"

namespace services {

class Clock;
class Faults;
class Journal;

/// The stand-in for every REST service of the platform (docs/protocols/rest.md). It serves from its own
/// threads for as long as it exists, and any thread may call it. Accounts are given by their number.
class Backend {
public:
    /// Throws std::runtime_error when the address is taken or the database cannot be opened.
    Backend(const BackendSettings& settings, const Clock& clock, Journal& journal, Faults& faults);
    ~Backend();

    /// The base address, without a closing slash.
    const std::string& Url() const;

    std::int64_t Balance(int account);
    void SetBalance(int account, std::int64_t coins);
    int BestScore(int account, const std::string& contestId);
    void SetBestScore(int account, const std::string& contestId, int score);
    /// An account without lives may not join another battle.
    void SetLives(int account, int lives);
    /// `reason` goes out with a refusal, "MAXIMUM_ATTEMPT" for one.
    void SetCanJoin(int account, bool canJoin, const std::string& reason = "NOT_ALLOWED");
    void SetBotConfiguration(const BotConfiguration& configuration);

    /// From now on answers `path` with this text and does nothing else, as a faulty server might.
    void SetCannedReply(const std::string& path, int status, const std::string& body);
    void ClearCannedReplies();

    /// How many requests wait for the clock to move because of a `Fault::Kind::Delay`.
    int DelayedRequestCount() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

}  // namespace services
