#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "framework/web/call_queue.h"

namespace KUVSDK {

/// The board games' calls of the backend's wallet: the balance, the transfers that charge a fee or pay a
/// prize or a refund, and tournament results. It sends them and reads the answers; what an answer does to
/// a game's balance and to its callers is the game's own.
class WalletClient {
public:
    /// How a call ended. A failed request was neither answered nor accepted.
    struct Answer {
        /// A whole reply came, whatever it says.
        bool answered = false;
        bool accepted = false;
        /// What an accepted reply states.
        std::optional<std::int64_t> balance;
    };
    using Done = std::function<void(const Answer&)>;

    /// The requests belong to `owner`, so no answer reaches a game that has gone.
    explicit WalletClient(const engine::Tracked& owner) : owner_(owner) {}

    /// Where the user service at `userUrl` tells a player's balance.
    static std::string BalanceUrl(const std::string& userUrl, int userId, bool isGuest);

    /// A GET that reads the balance.
    void RequestBalance(std::string url, std::string token, Done done);
    /// A GET that moves coins. The backend pays a prize against the fee it charged before, so each of these
    /// starts only when the one before it has been answered, or has waited too long.
    void TransferInTurn(std::string url, std::string token, Done done);
    /// Reports a player's rank in a tournament to the console at `consoleUrl`: a POST of JSON without a body.
    /// A failed request is logged.
    void ReportTournament(const std::string& consoleUrl, int userId, const std::string& contestId, int rank,
                          bool isGuest, std::string token, Done done);
    /// No transfer waits or is on its way.
    bool IsIdle() const { return transfers_.IsIdle(); }

private:
    const engine::Tracked& owner_;
    CallQueue transfers_;
};

}  // namespace KUVSDK
