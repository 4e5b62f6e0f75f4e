#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/backend/backend_settings.h"
#include "services/backend/reply_fault.h"

namespace services {

class Journal;

/// The stand-in for every REST service of the platform (docs/protocols/rest.md). It serves from its own
/// threads for as long as it exists, and any thread may call it. Accounts are given by their number.
class Backend {
public:
    /// Throws std::runtime_error when the address is taken or the database cannot be opened.
    Backend(const BackendSettings& settings, Journal& journal);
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

    /// A request meets the oldest fault that matches it, and is journalled all the same.
    void AddFault(ReplyFault fault);
    void ClearFaults();
    int HeldReplyCount() const;
    void ReleaseHeldReplies();

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation;
};

}  // namespace services
