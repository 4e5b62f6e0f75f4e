/*
 * Sends one fixed room request when the component starts and logs the reply's body or its error.
 * There is no retry. The service's address falls back to the backend's when it has no option of
 * its own.
 */
#include "sdk/devtools/test_post_req.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "sdk/devtools/test_setup.h"

namespace KUVSDK {

engine::Routine testPostReq::Post() {
    engine::HttpRequest request;
    request.url =
        engine::Device::Option("voiceServiceBaseUrl", test_setup::BackendUrl()) + "/Room/CreateGameRoom";
    request.method = engine::HttpRequest::Method::Post;
    request.headers = {{"Content-Type", "application/json"},
                       {"Authorization", "Bearer " + engine::Device::Option("DeveloperVoiceToken")}};
    request.body = R"({"createdBy":5466,"roomRecord":{"userID":1234,"roomType":5,"roomName":"firstRoom"}})";

    engine::HttpReply reply;
    // Fetch fills in reply, which lives in the coroutine's frame and so outlasts the wait.
    co_await engine::Http::Fetch(request, reply);
    if (!reply.Succeeded()) {
        engine::Log::Error("{}", reply.error);
        co_return;
    }
    engine::Log::Info("Post request sent successfully");
    engine::Log::Info("{}", reply.body);
}

}  // namespace KUVSDK
