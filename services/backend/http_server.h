#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/backend/backend_settings.h"
#include "services/backend/http_message.h"

namespace services::backend {

/// Serves one request a connection, each on a thread of its own, within the limits, and stops at once when
/// destroyed.
class HttpServer {
public:
    /// Returning nothing closes the connection without a reply.
    using Handler = std::function<std::optional<HttpReply>(const HttpRequest&)>;

    /// Port 0 takes any free one. Throws std::runtime_error if the address cannot be bound.
    HttpServer(const std::string& address, int port, const HttpLimits& limits, Handler handler);
    ~HttpServer();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace services::backend
