/*
 * Sends an authorised POST whose address is built from path segments, and passes the body of a
 * successful reply to the caller's callback.
 */
#include "sdk/session/console_call.h"

#include "engine/core/log.h"
#include "engine/net/http.h"

namespace KUVSDK {

void PostToConsole(const engine::Tracked& owner, const KUVGameConfig& config,
                   const std::vector<std::string>& path,
                   std::function<void(const std::string& body)> onSuccess) {
    engine::HttpRequest request{
        .url = config.DeveloperConsoleURL,
        .method = engine::HttpRequest::Method::Post,
        .headers = {{"Content-Type", "application/json"}, {"authorization", config.AuthToken}}};
    // The slashes are added outside the escaping, so one inside an id cannot be taken for a
    // separator.
    for (const std::string& segment : path) request.url += "/" + engine::Http::Escape(segment);

    engine::Http::Send(owner, std::move(request),
                       [onSuccess = std::move(onSuccess)](const engine::HttpReply& reply) {
                           if (!reply.Succeeded()) return;
                           engine::Log::Info("Success {}", reply.body);
                           // SendAsyncBattleScore passes no callback, and calling an empty
                           // std::function would throw.
                           if (onSuccess) onSuccess(reply.body);
                       });
}

}  // namespace KUVSDK
