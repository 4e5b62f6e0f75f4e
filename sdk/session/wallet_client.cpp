/*
 * Sends the wallet's requests and turns each outcome into an Answer. WalletReplies reads a reply
 * that came, while a failure yields a default Answer, so the caller hears of both. Transfers are
 * sent by RequestBalance as well, but pass through a queue first; balance reads and tournament
 * reports go out at once.
 */
#include "sdk/session/wallet_client.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/web/authorized_request.h"
#include "sdk/session/wallet_replies.h"

namespace KUVSDK {
namespace {

int RegisteredFlag(bool isGuest) {
    return isGuest ? 0 : 1;
}

}  // namespace

std::string WalletClient::BalanceUrl(const std::string& userUrl, int userId, bool isGuest) {
    return fmt::format("{}/api/wallet/lives/{}?type={}", userUrl, userId, RegisteredFlag(isGuest));
}

void WalletClient::RequestBalance(std::string url, std::string token, Done done) {
    framework::AuthorizedGet(owner_, std::move(url), std::move(token))
        .SetOnSuccessDelegate([done](Web&, const Web::Response& response) {
            const std::string& text = response.GetText();
            // A refusal counts as answered too; it is told from a failure by this flag alone, as
            // both lack acceptance and a balance.
            done({.answered = true,
                  .accepted = WalletReplies::IsAccepted(text),
                  .balance = WalletReplies::Balance(text)});
        })
        .SetOnFailureDelegate([done](Web&, const Web::Response&) { done({}); })
        .Connect();
}

void WalletClient::TransferInTurn(std::string url, std::string token, Done done) {
    // The transfer may start long after this call has returned, so the queued step owns its url
    // and token.
    transfers_.Add(
        [this, url = std::move(url), token = std::move(token), done](const std::function<void()>& answered) {
            RequestBalance(url, token, [answered, done](const Answer& answer) {
                // Runs after a failure as well, so a failed transfer does not hold up the queue.
                // It comes before done, so the turn is released whatever the caller does with the
                // answer.
                answered();
                done(answer);
            });
        });
}

void WalletClient::ReportTournament(const std::string& consoleUrl, int userId, const std::string& contestId,
                                    int rank, bool isGuest, std::string token, Done done) {
    const std::string url = fmt::format("{}/api/contests/tournament/{}/{}/{}/{}", consoleUrl, userId,
                                        engine::Http::Escape(contestId), rank, RegisteredFlag(isGuest));
    // The contest's id is escaped in the url, since a slash in it would otherwise add a path
    // segment.
    framework::AuthorizedJsonPost(owner_, url, std::move(token))
        .SetOnSuccessDelegate([done](Web&, const Web::Response& response) {
            done({.answered = true, .accepted = WalletReplies::IsAccepted(response.GetText())});
        })
        .SetOnFailureDelegate([done](Web&, const Web::Response& response) {
            engine::Log::Error("res{}", response.GetError());
            done({});
        })
        .Connect();
}

}  // namespace KUVSDK
