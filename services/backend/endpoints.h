#pragma once

#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/backend/call.h"
#include "services/backend/platform.h"

namespace services::backend {

/// An address that answers with JSON.
struct Endpoint {
    std::string_view method;
    std::string_view pattern;
    nlohmann::json (*answer)(Platform&, const Call&);
};

std::span<const Endpoint> ContestEndpoints();
std::span<const Endpoint> WalletEndpoints();
std::span<const Endpoint> PlayerEndpoints();
std::span<const Endpoint> VoiceEndpoints();
std::span<const Endpoint> DeveloperEndpoints();

/// The reply of the endpoint or public file that the request names, or an error reply.
HttpReply Dispatch(Platform& platform, const HttpRequest& request);

HttpReply ErrorReply(int status, std::string_view message);

}  // namespace services::backend
