#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/net/http.h"
#include "ludo/rest/api_types.h"
#include "ludo/rest/responses.h"

namespace qo::ludo::restapi {

/// Sends requests to the Ludo backend and opens the envelope of their replies. The first one outlives
/// scenes. Any callback may be empty.
class RestApiConnector : public engine::Component {
public:
    using OnError = std::function<void(RequestType)>;
    using OnSignInError = std::function<void(int code, const std::string& message)>;

    static inline engine::Ref<RestApiConnector> instance;

    static bool IsNetworkAvailable();

    /// `T` is the record in the reply's `responseData`.
    template <class T>
    void SendRequest(engine::HttpRequest request, OnError errorResponse,
                     std::function<void(const T&)> successResponse) {
        const auto decode = [=](const engine::HttpReply& reply) {
            _GetResponse<T>(reply, errorResponse, successResponse);
        };
        Request(std::move(request), decode, errorResponse);
    }
    /// `response` gets only a reply that came whole, with a good status and a text.
    void Request(engine::HttpRequest request, std::function<void(const engine::HttpReply&)> response,
                 OnError OnFailure);

    void Login(engine::HttpRequest request, OnSignInError errorResponse,
               std::function<void(const LoginResponse&)> successResponse);
    void SignUp(engine::HttpRequest request, OnSignInError errorResponse,
                std::function<void(const SignUpResponse&)> successResponse);

private:
    /// Gets null for a reply without data.
    using DataReader = std::function<void(const nlohmann::json*)>;

    void OnCreate() override;
    engine::Routine _WaitForRequest(engine::HttpRequest request,
                                    std::function<void(const engine::HttpReply&)> response,
                                    OnError OnFailure);

    template <class T>
    static void _GetResponse(const engine::HttpReply& reply, const OnError& OnFailure,
                             const std::function<void(const T&)>& OnSuccess) {
        OpenEnvelope(reply, OnFailure, [&OnSuccess](const nlohmann::json* data) {
            T record;
            if (data) from_json(*data, record);
            if (OnSuccess) OnSuccess(record);
        });
    }
    static void OpenEnvelope(const engine::HttpReply& reply, const OnError& OnFailure,
                             const DataReader& read);
    static void _InvokeFailure(const OnError& OnFailure, RequestType reason);
    /// What signing in and signing up share. `onText` gets a reply that is not empty.
    void PostCredentials(engine::HttpRequest request, std::string networkErrorText,
                         OnSignInError errorResponse, std::function<void(const std::string&)> onText);
};

}  // namespace qo::ludo::restapi
