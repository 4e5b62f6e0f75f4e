#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/internal/http_transfer.h"

namespace engine {

/// Runs all transfers on a thread of its own, so that they cost a frame nothing and go on while the app is
/// away. That thread also loads libcurl. The caller names each by a number of its choice.
class HttpWorker {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    HttpWorker();
    /// Breaks off whatever is still under way.
    ~HttpWorker();

    void Start(int id, HttpRequest request);
    void Cancel(int id);
    /// Returns when the reply has come, or at the deadline.
    /// False if the deadline came first.
    bool WaitFor(int id, Deadline deadline);
    std::optional<HttpReply> TakeReply(int id);

private:
    /// A request and, once it has come, its reply.
    struct Order {
        HttpRequest request;
        std::optional<HttpReply> reply;
    };

    void Work();
    bool StartCurl();
    void RefuseOrders();
    bool FollowOrders();
    void CollectFinished();

    /// Set by the worker's thread once libcurl is ready; null until then, and for good if it is not.
    CURLM* multi_ = nullptr;
    /// The worker's thread only.
    std::map<int, HttpTransfer> transfers_;

    std::mutex mutex_;
    std::condition_variable replied_;
    std::map<int, Order> orders_;
    /// Why no request can go out, once that is known.
    std::optional<std::string> refusal_;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace engine
