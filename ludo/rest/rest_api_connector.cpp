/*
 * Sends requests to the Ludo backend and sorts the outcomes into success and failure callbacks.
 * General requests run as a routine that hands over the raw reply, and OpenEnvelope then checks
 * the backend's own code and passes on the payload. Login and SignUp share PostCredentials for
 * transport and ReadSignInReply for the envelope, and report errors as a number with a text. The
 * HTTP status and the code inside the body are separate checks, and a reply has to pass both.
 */
#include "ludo/rest/rest_api_connector.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "framework/text/json_text.h"
#include "ludo/rest/rest_api_constants.h"
#include "ludo/shell/keep_first.h"

namespace qo::ludo::restapi {
namespace {

using engine::HttpReply;
using engine::HttpRequest;
namespace Log = engine::Log;

constexpr double kTimeoutSeconds = 10;

void Refuse(const RestApiConnector::OnSignInError& errorResponse, RequestType code,
            const std::string& message) {
    if (errorResponse) errorResponse(static_cast<int>(code), message);
}

/// The reply if its code is `wanted`. Any other outcome goes to `errorResponse`.
template <class Response>
std::optional<Response> ReadSignInReply(const std::string& text, RequestType wanted,
                                        const RestApiConnector::OnSignInError& errorResponse) {
    // Empty when the text is not valid JSON for the record, which is reported with the client's
    // own code and message.
    auto response = framework::FromJsonText<Response>(text);
    if (!response) {
        Refuse(errorResponse, RequestType::Unreadable, "Unreadable response");
        return std::nullopt;
    }
    Log::Info("Response code {}", response->responseCode);
    if constexpr (std::is_same_v<Response, SignUpResponse>)
        Log::Info("Response code {}", response->responseMessage);
    // The number is converted without a check, since the enum can hold any int. With Success
    // wanted, 200 returns the reply, while 214 is refused as UserBanned with the backend's
    // message.
    if (RequestType{response->responseCode} == wanted) return response;
    Refuse(errorResponse, RequestType{response->responseCode}, response->responseMessage);
    return std::nullopt;
}

}  // namespace

void RestApiConnector::OnCreate() {
    KeepFirst(*this, instance);
}

bool RestApiConnector::IsNetworkAvailable() {
    return engine::Device::IsReachable();
}

void RestApiConnector::Request(HttpRequest request, std::function<void(const HttpReply&)> response,
                               OnError OnFailure) {
    Run(_WaitForRequest(std::move(request), std::move(response), std::move(OnFailure)));
}

// The parameters are taken by value because the routine is suspended during the fetch and outlives
// the call to Request.
engine::Routine RestApiConnector::_WaitForRequest(HttpRequest request,
                                                  std::function<void(const HttpReply&)> response,
                                                  OnError OnFailure) {
    request.timeoutSeconds = kTimeoutSeconds;
    HttpReply reply;
    co_await engine::Http::Fetch(request, reply);
    Log::Info("{}", reply.body);

    // A successful status with an empty body does not count as success, as there would be no
    // envelope to open.
    if (reply.Succeeded() && !reply.body.empty()) {
        if (response) response(reply);
        co_return;
    }
    Log::Error("Error:{}", reply.error);
    // A status of 0 means that no HTTP answer came. A failed reply with status 500 gives
    // HttpError; status 0, or a success with an empty body, gives NetworkError.
    const bool hasErrorStatus = !reply.Succeeded() && reply.status != 0;
    _InvokeFailure(OnFailure, hasErrorStatus ? RequestType::HttpError : RequestType::NetworkError);
}

// Expects a reply whose transport is done, and calls `read` only when the envelope's code is
// Success.
void RestApiConnector::OpenEnvelope(const HttpReply& reply, const OnError& OnFailure,
                                    const DataReader& read) {
    if (reply.status == 0) return _InvokeFailure(OnFailure, RequestType::None);
    // The block also covers `read`, so a payload with a wrong type ends as Unreadable just like a
    // body that is not JSON.
    try {
        const auto json = nlohmann::json::parse(reply.body);
        const auto envelope = json.get<ResponseMessage>();
        Log::Info(" MESSAGE {}", envelope.responseMessage);
        const RequestType code{envelope.responseCode};
        if (code != RequestType::Success) return _InvokeFailure(OnFailure, code);

        const auto data = json.find("responseData");
        // An absent and a null payload both arrive as nullptr, which `read` has to handle.
        // Otherwise the pointer leads into the local document and is valid only during the call.
        read(data == json.end() || data->is_null() ? nullptr : &*data);
    } catch (const std::exception& error) {
        Log::Warning("The Ludo backend's reply could not be used: {}", error.what());
        _InvokeFailure(OnFailure, RequestType::Unreadable);
    }
}

void RestApiConnector::_InvokeFailure(const OnError& OnFailure, RequestType reason) {
    if (OnFailure) OnFailure(reason);
}

void RestApiConnector::Login(HttpRequest request, OnSignInError errorResponse,
                             std::function<void(const LoginResponse&)> successResponse) {
    // The reply holds the access token, so its text is not logged.
    PostCredentials(std::move(request), "Netwok Error", errorResponse, [=](const std::string& text) {
        // The refusal has already been reported when this is empty, so returning is enough.
        const auto response = ReadSignInReply<LoginResponse>(text, RequestType::Success, errorResponse);
        if (!response) return;
        Log::Info("Invoke Success");
        if (successResponse) successResponse(*response);
    });
}

void RestApiConnector::SignUp(HttpRequest request, OnSignInError errorResponse,
                              std::function<void(const SignUpResponse&)> successResponse) {
    PostCredentials(std::move(request), "Network Error", errorResponse, [=](const std::string& text) {
        Log::Info("{}", text);
        // A sign-up succeeds with VerificationMailSent, so even a plain 200 goes to errorResponse
        // here.
        const auto response =
            ReadSignInReply<SignUpResponse>(text, RequestType::VerificationMailSent, errorResponse);
        if (response && successResponse) successResponse(*response);
    });
}

// Completes the request as a form post and calls onText only with a body that is not empty.
// Reading the envelope is left to the caller.
void RestApiConnector::PostCredentials(HttpRequest request, std::string networkErrorText,
                                       OnSignInError errorResponse,
                                       std::function<void(const std::string&)> onText) {
    request.method = HttpRequest::Method::Post;
    request.timeoutSeconds = kTimeoutSeconds;
    request.headers.emplace_back(RestApiConstants::APPLICATION_KEY,
                                 RestApiConstants::APPLICATION_KEY_VALUE());
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    Log::Info("URL {}", request.url);

    // The callbacks are captured by copy, because the reply arrives after this method has
    // returned.
    engine::Http::Send(*this, std::move(request), [=](const HttpReply& reply) {
        // The order matters: status 0 is tested first, since a request without an answer would
        // otherwise be reported as an HTTP error.
        if (reply.status == 0) return Refuse(errorResponse, RequestType::NetworkError, networkErrorText);
        if (!reply.Succeeded()) return Refuse(errorResponse, RequestType::HttpError, "Http Error");
        if (reply.body.empty()) return Refuse(errorResponse, RequestType::NullResponse, "Null response");
        onText(reply.body);
    });
}

}  // namespace qo::ludo::restapi
