/*
 * Builds GET and POST requests from one common preparation, which sets the address, the optional
 * header and the success handler; the callers add what is their own and then connect.
 */
#include "sdk/session/web_call.h"

#include "framework/web/web.h"

namespace KUVSDK {
namespace {

Web& Prepare(const engine::Tracked& owner, const std::string& url, Web::RequestType type,
             const std::string& authorization, ReplyHandler onSuccess) {
    Web& web = Web::Create(owner).SetUrl(url, type, Web::ResponseType::TEXT);
    if (!authorization.empty()) web.AddHeader("authorization", authorization);
    return web.SetOnSuccessDelegate([onSuccess = std::move(onSuccess)](Web&, const Web::Response& response) {
        // WebPost lets callers leave the handler out, and calling an empty std::function would
        // throw.
        if (onSuccess) onSuccess(response.GetText());
    });
}

}  // namespace

void WebGet(const engine::Tracked& owner, const std::string& url, const std::string& authorization,
            ReplyHandler onSuccess) {
    Prepare(owner, url, Web::RequestType::GET, authorization, std::move(onSuccess)).Connect();
}

void WebPost(const engine::Tracked& owner, const std::string& url, const std::string& authorization,
             const engine::HttpFields& form, ReplyHandler onSuccess, std::function<void()> onFailure) {
    Web& web = Prepare(owner, url, Web::RequestType::POST, authorization, std::move(onSuccess));
    for (const auto& [field, value] : form) web.AddField(field, value);
    if (onFailure) web.SetOnFailureDelegate([onFailure](Web&, const Web::Response&) { onFailure(); });
    // Connecting comes last, so that the request has its fields and both handlers before it
    // starts.
    web.Connect();
}

}  // namespace KUVSDK
