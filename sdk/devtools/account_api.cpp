#include "sdk/devtools/account_api.h"

#include "engine/core/log.h"
#include "sdk/data/json_view.h"
#include "sdk/data/text.h"
#include "sdk/devtools/test_setup.h"
#include "sdk/session/web_call.h"

namespace KUVSDK::AccountApi {
namespace {

constexpr const char* LoginAPI = "/api/auths/users/login";

LoginData Parse(const std::string& text) {
    const JsonView reply = JsonView::Parse(text);
    const JsonView user = reply["data"]["user"];
    return {reply["status"].Flag(),
            reply["message"].Text(),
            {reply["data"]["status"].Flag(),
             {user["password"].Text(), user["updatedAt"].Text(), user["createdAt"].Text(),
              user["group"].Text(), user["id"].Text(), user["email"].Text(), user["phone"].Text(),
              user["name"].Text(), user["token"].Text()}},
            reply["code"].Long()};
}

}  // namespace

void Login(const engine::Tracked& owner, const std::string& email, const std::string& password,
           std::function<void(const User&)> onSuccess, std::function<void()> onFailure) {
    const auto onReply = [onSuccess = std::move(onSuccess), onFailure](const std::string& text) {
        const User user = Parse(text).Data.User;
        engine::Log::HideSecret(user.Token);
        engine::Log::Info("Response : {}", WithMemberMasked(WithMemberMasked(text, "token"), "password"));
        if (!user.Token.empty()) {
            onSuccess(user);
        } else if (onFailure) {
            onFailure();
        }
    };
    WebPost(owner, test_setup::BackendUrl() + LoginAPI, {}, {{"email", email}, {"password", password}},
            onReply, onFailure);
}

}  // namespace KUVSDK::AccountApi
