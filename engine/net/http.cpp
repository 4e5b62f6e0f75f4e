#include "engine/net/http.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/net/http_settling.h"
#include "engine/net/internal/http_worker.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

/// How long one request can hold a stepped clock. A server that cannot be asked may be waiting for that
/// clock.
constexpr auto kLongestBlindSettling = 3s;
constexpr auto kLongestSettling = 30s;
constexpr auto kHeldBackPollInterval = 1ms;
/// How long the end of the module waits for POSTs, such as a result sent just before quitting.
constexpr auto kLongestFarewell = 2s;
constexpr const char* kNoNetwork = "There is no network connection";

/// A request whose caller has not yet been answered.
struct Call {
    int id = 0;
    Handle owner;
    std::function<void(const HttpReply&)> done;
    bool isPost = false;
    /// These two are in real seconds of the engine's clock.
    double timeoutAt = 0;
    double answerAt = 0;
    HttpWorker::Deadline settleUntil;
    std::optional<HttpReply> reply;
};

struct Client {
    /// Made for the first request. Its thread loads libcurl and sets up TLS, out of the way of the frames.
    std::optional<HttpWorker> worker;
    std::vector<Call> calls;
    int lastId = 0;
};

std::unique_ptr<Client> client;

bool BreaksLine(std::string_view text) {
    return text.find_first_of("\r\n\0"sv) != text.npos;
}

/// Why the request cannot go out, or null.
const char* Obstacle(const HttpRequest& request) {
    if (BreaksLine(request.url)) return "The address contains a line break";
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return "A header contains a line break";
    }
    return Device::IsReachable() ? nullptr : kNoNetwork;
}

void Fail(Call& call, const char* error) {
    if (client->worker) client->worker->Cancel(call.id);
    call.reply = HttpReply{.error = error};
    call.answerAt = Time::Real();
}

/// Whether the call can be answered now.
bool Poll(Call& call) {
    if (!call.reply && (call.reply = client->worker->TakeReply(call.id))) {
        call.answerAt = Time::Real() + Device::AddedLatency();
    }
    const bool isDue = call.reply && Time::Real() >= call.answerAt;
    if (isDue || Time::Real() < call.timeoutAt) return isDue;
    Fail(call, "Request timeout");
    return true;
}

void AnswerCalls() {
    // Taken out first, because a callback may send the next request.
    std::vector<Call> due;
    for (Call& call : std::exchange(client->calls, {}))
        (Poll(call) ? due : client->calls).push_back(std::move(call));
    for (const Call& call : due) {
        if (call.owner.Resolve() && call.done) Log::Guard([&] { call.done(*call.reply); });
    }
}

HttpWorker::Deadline SettlingDeadline() {
    return std::chrono::steady_clock::now() +
           (Http::heldBackCount ? kLongestSettling : kLongestBlindSettling);
}

/// The calls that are unanswered and still worth waiting for.
std::vector<Call*> OwedCalls() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<Call*> owed;
    for (Call& call : client->calls) {
        if (!call.reply && now < call.settleUntil && !client->worker->WaitFor(call.id, now))
            owed.push_back(&call);
    }
    return owed;
}

void WaitForReplies() {
    for (auto owed = OwedCalls(); !owed.empty(); owed = OwedCalls()) {
        if (Http::heldBackCount && std::ssize(owed) <= Http::heldBackCount()) {
            for (Call* call : owed) call->settleUntil = SettlingDeadline();
            return;
        }
        client->worker->WaitFor(owed.back()->id, std::chrono::steady_clock::now() + kHeldBackPollInterval);
    }
}

void OnReachabilityChanged(bool reachable) {
    if (reachable) return;
    for (Call& call : client->calls) Fail(call, kNoNetwork);
}

}  // namespace

HttpSystem::HttpSystem() {
    client = std::make_unique<Client>();
    Loop::Network.Listen(*this, AnswerCalls);
    Loop::Settling.Listen(*this, WaitForReplies);
    Device::ReachabilityChanged.Listen(*this, OnReachabilityChanged);
}

HttpSystem::~HttpSystem() {
    const HttpWorker::Deadline deadline = std::chrono::steady_clock::now() + kLongestFarewell;
    for (const Call& call : client->calls) {
        if (call.isPost && !call.reply) client->worker->WaitFor(call.id, deadline);
    }
    client.reset();
}

void Http::Send(const Tracked& owner, HttpRequest request, std::function<void(const HttpReply&)> done) {
    if (!client) throw std::logic_error("An HTTP request needs an HttpSystem");
    const double timeoutSeconds = request.timeoutSeconds > 0 ? request.timeoutSeconds : HUGE_VAL;
    Call& call = client->calls.emplace_back(Call{
        .id = ++client->lastId,
        .owner = owner.GetHandle(),
        .done = std::move(done),
        .isPost = request.method == HttpRequest::Method::Post,
        .timeoutAt = Time::Real() + timeoutSeconds,
        .settleUntil = SettlingDeadline(),
    });
    if (const char* obstacle = Obstacle(request)) return Fail(call, obstacle);
    if (!client->worker) client->worker.emplace();
    client->worker->Start(call.id, std::move(request));
}

Routine Http::Fetch(HttpRequest request, HttpReply& reply) {
    // Ends with this routine, so that a stopped routine is never written to.
    const Tracked waiter;
    bool answered = false;
    Send(waiter, std::move(request), [&](const HttpReply& answer) {
        reply = answer;
        answered = true;
    });
    co_await Until([&answered] { return answered; });
}

}  // namespace engine
