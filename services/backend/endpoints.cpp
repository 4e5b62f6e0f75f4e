#include "services/backend/endpoints.h"

#include <nlohmann/json.hpp>

#include "services/backend/public_files.h"

namespace services::backend {
namespace {

HttpReply JsonReply(int status, const nlohmann::json& body) {
    // Replies repeat what clients sent, which need not be UTF-8.
    return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

HttpReply Answer(Platform& platform, const Endpoint& endpoint, const Call& call) {
    try {
        return JsonReply(200, endpoint.answer(platform, call));
    } catch (const HttpError& error) {
        return ErrorReply(error.status, error.what());
    } catch (const nlohmann::json::exception& error) {
        return ErrorReply(kBadRequest, error.what());
    } catch (const std::exception& error) {
        return ErrorReply(kServerError, error.what());
    }
}

}  // namespace

HttpReply Dispatch(Platform& platform, const HttpRequest& request) {
    for (const auto group :
         {ContestEndpoints(), WalletEndpoints(), PlayerEndpoints(), VoiceEndpoints(), DeveloperEndpoints()}) {
        for (const Endpoint& endpoint : group) {
            if (endpoint.method != request.method) continue;
            if (const auto call = Call::Match(request, endpoint.pattern))
                return Answer(platform, endpoint, *call);
        }
    }
    if (const auto file = PublicFile(request.path); file && request.method == "GET") {
        return {200, std::string(*file),
                request.path.ends_with(".png") ? "image/png" : "text/html; charset=utf-8"};
    }
    return ErrorReply(kNotFound, "no such address");
}

HttpReply ErrorReply(int status, std::string_view message) {
    return JsonReply(status, Refusal(message));
}

}  // namespace services::backend
