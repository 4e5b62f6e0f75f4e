/*
 * Runs HTTP requests on one background thread that drives a libcurl multi handle. Callers and the
 * thread meet in the map of orders, under one mutex: starting or cancelling edits the map and
 * wakes the thread, which brings its own transfers in line with it, lets libcurl move them on, and
 * files each finished reply for the caller to fetch. The transfers stay on the worker's thread and
 * so need no lock.
 */
#include "engine/net/internal/http_worker.h"

#include "engine/net/internal/curl_library.h"

namespace engine {
namespace {

/// A new order or a ready socket ends the wait early.
constexpr int kIdleMilliseconds = 10'000;

}  // namespace

// The thread is the last member declared, so the mutex, the maps and the flags exist before Work
// touches them.
HttpWorker::HttpWorker() : thread_(&HttpWorker::Work, this) {}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        // With no orders left, the worker's last FollowOrders detaches and destroys every
        // transfer, so nothing hangs on the multi handle when it is cleaned up after the join.
        orders_.clear();
        stopping_ = true;
        if (multi_) Curl()->multi_wakeup(multi_);
    }
    thread_.join();
    if (multi_) {
        Curl()->multi_cleanup(multi_);
        Curl()->global_cleanup();
    }
}

void HttpWorker::Start(int id, HttpRequest request) {
    const std::lock_guard lock(mutex_);
    Order& order = orders_[id];
    order.request = std::move(request);
    // Once the worker has given up, its thread has ended and nobody else would answer.
    if (refusal_) order.reply = HttpReply{.error = *refusal_};
    if (multi_) Curl()->multi_wakeup(multi_);
}

void HttpWorker::Cancel(int id) {
    const std::lock_guard lock(mutex_);
    orders_.erase(id);
    if (multi_) Curl()->multi_wakeup(multi_);
}

bool HttpWorker::WaitFor(int id, Deadline deadline) {
    std::unique_lock lock(mutex_);
    // Also true for an id that has no order, so true does not promise a reply. The check comes
    // first because indexing would create the order.
    return replied_.wait_until(lock, deadline, [&] { return !orders_.contains(id) || orders_[id].reply; });
}

std::optional<HttpReply> HttpWorker::TakeReply(int id) {
    const std::lock_guard lock(mutex_);
    const auto order = orders_.find(id);
    if (order == orders_.end() || !order->second.reply) return std::nullopt;
    return std::move(orders_.extract(order).mapped().reply);
}

void HttpWorker::Work() {
    if (!StartCurl()) return RefuseOrders();
    while (FollowOrders()) {
        int running = 0;
        Curl()->multi_perform(multi_, &running);
        CollectFinished();
        // libcurl remembers a wakeup sent before the poll begins, so an order placed since
        // FollowOrders is not left waiting.
        Curl()->multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
}

bool HttpWorker::StartCurl() {
    const CurlLibrary* curl = Curl();
    if (!curl || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
    CURLM* const multi = curl->multi_init();
    if (!multi) {
        curl->global_cleanup();
        return false;
    }
    // Callers read the handle under this lock to decide whether to wake the worker. Orders placed
    // earlier need no wakeup, since the first FollowOrders finds them.
    const std::lock_guard lock(mutex_);
    multi_ = multi;
    return true;
}

/// Without libcurl every request fails, each with the reason.
void HttpWorker::RefuseOrders() {
    const std::lock_guard lock(mutex_);
    refusal_ = *CurlProblem() ? CurlProblem() : "libcurl cannot be started";
    for (auto& [id, order] : orders_) {
        if (!order.reply) order.reply = HttpReply{.error = *refusal_};
    }
    replied_.notify_all();
}

/// Starts what is new and breaks off what was cancelled. False when the worker is to stop.
bool HttpWorker::FollowOrders() {
    const std::lock_guard lock(mutex_);
    std::erase_if(transfers_, [this](const auto& entry) {
        const bool cancelled = !orders_.contains(entry.first);
        // An easy handle has to leave the multi handle before its transfer is destroyed.
        if (cancelled) Curl()->multi_remove_handle(multi_, entry.second.Easy());
        return cancelled;
    });
    for (const auto& [id, order] : orders_) {
        // The transfer of an answered order is already gone, so without this the request would be
        // sent again until its reply is taken.
        if (order.reply) continue;
        const auto [transfer, isNew] = transfers_.try_emplace(id, order.request);
        if (isNew) Curl()->multi_add_handle(multi_, transfer->second.Easy());
    }
    return !stopping_;
}

void HttpWorker::CollectFinished() {
    int waiting = 0;
    while (const CURLMsg* message = Curl()->multi_info_read(multi_, &waiting)) {
        const auto finished = std::ranges::find(transfers_, message->easy_handle,
                                                [](const auto& entry) { return entry.second.Easy(); });
        const int id = finished->first;
        // Removing the handle invalidates the message, so its result is read first.
        HttpReply reply = finished->second.TakeReply(message->data.result);
        Curl()->multi_remove_handle(multi_, finished->second.Easy());
        transfers_.erase(finished);

        const std::lock_guard lock(mutex_);
        // An order cancelled in the meantime must not come back to life through the index
        // operator.
        if (orders_.contains(id)) orders_[id].reply = std::move(reply);
        replied_.notify_all();
    }
}

}  // namespace engine
