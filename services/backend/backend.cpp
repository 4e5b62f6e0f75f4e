/*
 * Runs the HTTP backend and lets other threads inspect and change its state while it serves. The
 * server's threads enter through Handle, which takes any fault ordered for the request, journals
 * the request and then serves, delays or drops it. Serve prefers a canned reply and otherwise
 * dispatches to the endpoints. The public methods of Backend reach the same platform data and
 * canned replies, so both sides hold one mutex while they touch them.
 */
#include "services/backend/backend.h"

#include <condition_variable>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "services/backend/endpoints.h"
#include "services/backend/http_server.h"
#include "services/common/clock.h"
#include "services/common/faults.h"
#include "services/common/journal.h"

namespace services {

using backend::HttpReply;
using backend::HttpRequest;

namespace {

/// A stepped clock tells nobody when it moves, so a delayed request looks at it this often.
constexpr auto kClockPollInterval = std::chrono::milliseconds(1);

/// The id of the account whose token the request carries, or the empty text.
std::string PlayerOf(const HttpRequest& request) {
    const auto account = LocalAccountByToken(backend::TokenOf(request));
    return account ? account->id : "";
}

// Describes a request for the journal, with the application key and the Authorization header
// masked.
nlohmann::json JournalData(const HttpRequest& request) {
    nlohmann::json data = {{"method", request.method}, {"fields", request.fields}};
    // The check comes first because operator[] would add the key to requests that never had it.
    if (request.fields.contains("applicationKey")) data["fields"]["applicationKey"] = "***";
    if (!request.contentType.empty()) data["contentType"] = request.contentType;
    if (!request.authorization.empty()) {
        data["authorization"] = "***";
        // Keeps the one fact about the masked header that is still of use: whether it had the
        // "Bearer " prefix.
        data["bearer"] = request.authorization.starts_with("Bearer ");
    }
    // Any other body is left out, since the secrets in it could not be found and masked.
    if (auto body = backend::JsonObjectOf(request)) data["body"] = std::move(*body);
    return data;
}

}  // namespace

class Backend::Implementation {
public:
    Implementation(const BackendSettings& settings, const Clock& clock, Journal& journal, Faults& faults)
        : platform(settings),
          clock(clock),
          journal(journal),
          faults(faults),
          server(settings.address, settings.port, settings.http,
                 [this](const HttpRequest& request) { return Handle(request); }),
          url(BackendUrl(settings.address, server.Port())) {}

    // Wakes the delayed requests so that their threads can leave Handle; on a clock that nobody
    // steps any more they would otherwise wait for ever. The lock is released at the end of this
    // body, before the members are destroyed, so those threads can take the mutex again and
    // finish.
    ~Implementation() {
        const std::lock_guard lock(mutex);
        stopping = true;
        stopAnnounced.notify_all();
    }

    int DelayedRequestCount() {
        const std::lock_guard lock(mutex);
        // Counts due times strictly later than now, which matches the loop in WaitUntil: a request
        // due at 150 counts at 149 but no longer at 150, even if its thread has not woken yet.
        return static_cast<int>(std::distance(dueTimes.upper_bound(clock.Now()), dueTimes.end()));
    }

    const std::string& Url() const { return url; }

    std::mutex mutex;  ///< Guards everything that changes.
    backend::Platform platform;
    std::map<std::string, HttpReply> cannedReplies;

private:
    // An empty result means that there is no reply to send.
    std::optional<HttpReply> Handle(const HttpRequest& request) {
        const std::string player = PlayerOf(request);
        // Under one lock, so that whoever sees a request in the journal also finds its effect.
        std::unique_lock lock(mutex);
        // Read before any waiting, so a delay counts from the arrival: a request that arrives at
        // 100 with a delay of 50 is due at 150.
        const Clock::Duration arrival = clock.Now();
        const std::optional<Fault> fault = faults.Take(Service::Backend, player, request.path);
        // Recorded before the fault is acted on, so requests that are cut or fail appear in the
        // journal too.
        if (journal.IsRecording())
            journal.Record(Service::Backend, player, request.path, JournalData(request));
        if (!fault) return Serve(request);

        switch (fault->kind) {
            case Fault::Kind::Fail: return backend::ErrorReply(backend::kServerError, "ordered to fail");
            case Fault::Kind::Delay:
                if (WaitUntil(lock, arrival + fault->delay)) return Serve(request);
                break;
            // The request takes its full effect and just the reply is lost, whereas Cut below
            // leaves the platform untouched.
            case Fault::Kind::CutReply: Serve(request); break;
            case Fault::Kind::Cut: break;
        }
        return std::nullopt;
    }

    HttpReply Serve(const HttpRequest& request) {
        // The whole path must be equal; patterns such as "{user}" mean nothing here.
        const auto canned = cannedReplies.find(request.path);
        return canned != cannedReplies.end() ? canned->second : backend::Dispatch(platform, request);
    }

    /// False if the backend stops first.
    bool WaitUntil(std::unique_lock<std::mutex>& lock, Clock::Duration due) {
        // The wait releases the mutex, so other requests may add and remove entries meanwhile. The
        // iterator stays valid through that, and erasing by it removes this entry alone even when
        // several requests are due at the same moment.
        const auto entry = dueTimes.insert(due);
        while (!stopping && clock.Now() < due) stopAnnounced.wait_for(lock, kClockPollInterval);
        dueTimes.erase(entry);
        return !stopping;
    }

    const Clock& clock;
    Journal& journal;
    Faults& faults;
    std::multiset<Clock::Duration> dueTimes;
    bool stopping = false;
    std::condition_variable stopAnnounced;
    backend::HttpServer server;  ///< After all that its threads use.
    // Declared after the server because it needs the port actually taken, which differs from the
    // setting when that is 0.
    const std::string url;
};

Backend::Backend(const BackendSettings& settings, const Clock& clock, Journal& journal, Faults& faults)
    : implementation(std::make_unique<Implementation>(settings, clock, journal, faults)) {}

// Defined here, where Implementation is a complete type, as the unique_ptr needs to delete it.
Backend::~Backend() = default;

const std::string& Backend::Url() const {
    return implementation->Url();
}

int Backend::DelayedRequestCount() const {
    return implementation->DelayedRequestCount();
}

std::int64_t Backend::Balance(int account) {
    const std::lock_guard lock(implementation->mutex);
    return implementation->platform.wallets.Balance(account);
}

void Backend::SetBalance(int account, std::int64_t coins) {
    const std::lock_guard lock(implementation->mutex);
    implementation->platform.wallets.SetBalance(account, coins);
}

int Backend::BestScore(int account, const std::string& contestId) {
    const std::lock_guard lock(implementation->mutex);
    return implementation->platform.players.BestScore(account, contestId);
}

void Backend::SetBestScore(int account, const std::string& contestId, int score) {
    const std::lock_guard lock(implementation->mutex);
    implementation->platform.players.SetBestScore(account, contestId, score);
}

void Backend::SetLives(int account, int lives) {
    const std::lock_guard lock(implementation->mutex);
    implementation->platform.admissions[account].lives = lives;
}

// Allowing an account again clears the refusal and ignores `reason`. It does not give lives, so an
// account with none is still turned down.
void Backend::SetCanJoin(int account, bool canJoin, const std::string& reason) {
    const std::lock_guard lock(implementation->mutex);
    implementation->platform.admissions[account].refusalReason =
        canJoin ? std::nullopt : std::optional(reason);
}

void Backend::SetBotConfiguration(const BotConfiguration& configuration) {
    const std::lock_guard lock(implementation->mutex);
    implementation->platform.botConfiguration = configuration;
}

// A second reply for the same path replaces the first.
void Backend::SetCannedReply(const std::string& path, int status, const std::string& body) {
    const std::lock_guard lock(implementation->mutex);
    implementation->cannedReplies[path] = {status, body};
}

void Backend::ClearCannedReplies() {
    const std::lock_guard lock(implementation->mutex);
    implementation->cannedReplies.clear();
}

}  // namespace services
