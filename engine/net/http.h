#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Only http and https are spoken, also after a redirect. A header with a line break fails the request.
struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    HttpFields headers;
    /// A POST sends `body` if there is one, and else `form`, URL-encoded.
    std::string body;
    HttpFields form;
    /// Real seconds; 0 waits for ever.
    double timeoutSeconds = 0;
    size_t maxReplyBytes = 8 << 20;
};

struct HttpReply {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    HttpFields headers;
    /// Empty exactly when a whole reply came with a status below 400.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// Makes Http work for as long as it lives.
class HttpSystem : public Tracked {
public:
    HttpSystem();
    ~HttpSystem() override;
};

namespace Http {

/// Starts the request and returns at once. `done` is called once, at the start of a later frame, unless
/// `owner` has been destroyed by then; the request itself goes out in any case.
void Send(const Tracked& owner, HttpRequest request, std::function<void(const HttpReply&)> done);

/// For routines: `HttpReply reply; co_await Http::Fetch(request, reply);`
Routine Fetch(HttpRequest request, HttpReply& reply);

/// `text` percent-encoded, so that it is one path segment or query value whatever it holds.
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace engine
