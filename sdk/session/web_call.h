#pragma once

#include <functional>
#include <string>

#include "engine/net/http.h"

// The SDK's requests through the Web wrapper. An empty `authorization` sends no such header.
// Neither callback is called once `owner` is gone.
namespace KUVSDK {

using ReplyHandler = std::function<void(const std::string& text)>;

void WebGet(const engine::Tracked& owner, const std::string& url, const std::string& authorization,
            ReplyHandler onSuccess);
void WebPost(const engine::Tracked& owner, const std::string& url, const std::string& authorization,
             const engine::HttpFields& form, ReplyHandler onSuccess = {},
             std::function<void()> onFailure = {});

}  // namespace KUVSDK
