#include "engine/net/internal/http_worker.h"

namespace engine {
namespace {

/// A new order or a ready socket ends the wait early.
constexpr int kIdleMilliseconds = 10'000;

}  // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread(&HttpWorker::Work, this);
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        orders_.clear();
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpWorker::Start(int id, HttpRequest request) {
    const std::lock_guard lock(mutex_);
    orders_[id].request = std::move(request);
    curl_multi_wakeup(multi_);
}

void HttpWorker::Cancel(int id) {
    const std::lock_guard lock(mutex_);
    orders_.erase(id);
    curl_multi_wakeup(multi_);
}

bool HttpWorker::WaitFor(int id, Deadline deadline) {
    std::unique_lock lock(mutex_);
    return replied_.wait_until(lock, deadline, [&] { return !orders_.contains(id) || orders_[id].reply; });
}

std::optional<HttpReply> HttpWorker::TakeReply(int id) {
    const std::lock_guard lock(mutex_);
    const auto order = orders_.find(id);
    if (order == orders_.end() || !order->second.reply) return std::nullopt;
    return std::move(orders_.extract(order).mapped().reply);
}

void HttpWorker::Work() {
    while (FollowOrders()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        CollectFinished();
        curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
}

/// Starts what is new and breaks off what was cancelled. False when the worker is to stop.
bool HttpWorker::FollowOrders() {
    const std::lock_guard lock(mutex_);
    std::erase_if(transfers_, [this](const auto& entry) {
        const bool cancelled = !orders_.contains(entry.first);
        if (cancelled) curl_multi_remove_handle(multi_, entry.second.Easy());
        return cancelled;
    });
    for (const auto& [id, order] : orders_) {
        if (order.reply) continue;
        const auto [transfer, isNew] = transfers_.try_emplace(id, order.request);
        if (isNew) curl_multi_add_handle(multi_, transfer->second.Easy());
    }
    return !stopping_;
}

void HttpWorker::CollectFinished() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
        const auto finished = std::ranges::find(transfers_, message->easy_handle,
                                                [](const auto& entry) { return entry.second.Easy(); });
        const int id = finished->first;
        HttpReply reply = finished->second.TakeReply(message->data.result);
        curl_multi_remove_handle(multi_, finished->second.Easy());
        transfers_.erase(finished);

        const std::lock_guard lock(mutex_);
        if (orders_.contains(id)) orders_[id].reply = std::move(reply);
        replied_.notify_all();
    }
}

}  // namespace engine
