/*
 * Turns each backend operation into one HTTP request and hands it to the connector. A method
 * collects its fields, with AsUser or AsPlayer where the call needs an identity, builds the
 * request with Get or Post, and passes it with both callbacks to Send. Send goes through
 * RestApiConnector::instance, so the connector must be in place before the first call. Nothing
 * about a request is kept here between calls; the identity comes from the arguments or from the
 * current session.
 */
#include "ludo/rest/rest_api_methods.h"

#include "ludo/rest/rest_api_connector.h"
#include "ludo/rest/rest_api_constants.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::restapi {
namespace {

using namespace RestApiConstants;
using engine::HttpFields;
using engine::HttpRequest;

// The cast to int lets scoped enums through as well, which std::to_string does not take. An
// enumerator of value 2 becomes the text 2.
template <class Number>
std::string Decimal(Number number) {
    return std::to_string(static_cast<int>(number));
}

// The key, id and token come first and the caller's fields follow in their given order. A name
// that is repeated in more is not replaced but sent twice.
HttpFields AsUser(int userId, const std::string& accessToken, const HttpFields& more) {
    HttpFields fields{
        {APPLICATION_KEY, APPLICATION_KEY_VALUE()}, {USER_ID, Decimal(userId)}, {ACCESS_TOKEN, accessToken}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// Reads the session at the moment of the call, so a request already built keeps the old id and
// token if the session changes.
HttpFields AsPlayer(const HttpFields& more) {
    const game::GameManager& session = *game::GameManager::Instance();
    return AsUser(session.userID, session.accessToken, more);
}

HttpRequest Get(const char* path, const HttpFields& query) {
    return {.url = BASE_URL() + path + RestApiMethods::ConstructParams(query)};
}

HttpRequest Post(const char* path, HttpFields form) {
    return {.url = BASE_URL() + path, .method = HttpRequest::Method::Post, .form = std::move(form)};
}

// T is deduced from onSuccess, which works because the methods pass a std::function; a bare lambda
// would give nothing to deduce from.
template <class T>
void Send(HttpRequest request, const RestApiMethods::OnError& onError,
          const RestApiMethods::OnSuccess<T>& onSuccess) {
    RestApiConnector::instance->SendRequest<T>(std::move(request), onError, onSuccess);
}

}  // namespace

// Built on the first call and shared from then on.
RestApiMethods& RestApiMethods::Instance() {
    static RestApiMethods instance;
    return instance;
}

void RestApiMethods::UserUpdate(UpdateType updateType, const std::string& updateDataType,
                                const std::string& updateData, OnError errorResponse,
                                OnSuccess<restapi::UserDetails> successResponse) {
    // updateDataType is itself the name of a field: with avatar_id and 7 the form ends in
    // avatar_id=7.
    const HttpRequest request =
        Post(USER_UPDATE, AsPlayer({{UPDATE_TYPE, Decimal(updateType)}, {updateDataType, updateData}}));
    // The id and token are not part of this address, because Post puts them in the form.
    engine::Log::Info("Request URL{}", request.url);
    Send(request, errorResponse, successResponse);
}

void RestApiMethods::UserDetails(OnError errorResponse, OnSuccess<restapi::UserDetails> successResponse) {
    Send(Get(USER_DETAIL, AsPlayer({})), errorResponse, successResponse);
}

void RestApiMethods::UserDetails(int userId, const std::string& accessToken, const std::string& matchData,
                                 OnError errorResponse, OnSuccess<restapi::UserDetails> successResponse) {
    Send(Post(MATCH_DATA, AsUser(userId, accessToken, {{MATCH_DATA, matchData}})), errorResponse,
         successResponse);
}

void RestApiMethods::UserInfo(int opponetUserId, OnError errorResponse,
                              OnSuccess<UserInfoResponse> successResponse) {
    Send(Get(USER_INFO, AsPlayer({{OPPONENT_USER_ID, Decimal(opponetUserId)}})), errorResponse,
         successResponse);
}

void RestApiMethods::GameLeaderboard(LeaderBoardType leaderBoardType, int eventId, int /*limit*/,
                                     int /*rank*/, OnError errorResponse,
                                     OnSuccess<LeaderBoardResponse> successResponse) {
    const HttpFields query =
        AsPlayer({{LEADERBOARD_TYPE, Decimal(leaderBoardType)}, {EVENT_ID, Decimal(eventId)}});
    Send(Get(GAME_LEADERBOARD, query), errorResponse, successResponse);
}

void RestApiMethods::ReferralReward(int userId, const std::string& accessToken, OnError errorResponse,
                                    OnSuccess<ReferralRewardResponse> successResponse) {
    Send(Post(REFERRAL_REWARD, AsUser(userId, accessToken, {})), errorResponse, successResponse);
}

void RestApiMethods::ForgotPassword(const std::string& emailId, OnError errorResponse,
                                    OnSuccess<BaseResponse> successResponse) {
    // Needs no session: the email address alone names the account.
    const HttpFields form{{APPLICATION_KEY, APPLICATION_KEY_VALUE()}, {EMAIL_ID, emailId}};
    Send(Post(FORGOT_PASSWORD, form), errorResponse, successResponse);
}

void RestApiMethods::LeaveEvent(int userId, const std::string& accessToken, int eventId,
                                OnError errorResponse, OnSuccess<BaseResponse> successResponse) {
    Send(Post(EVENT_LEAVE, AsUser(userId, accessToken, {{EVENT_ID, Decimal(eventId)}})), errorResponse,
         successResponse);
}

void RestApiMethods::AppConfig(OnError errorResponse, OnSuccess<AppConfigResponse> successResponse) {
    // Sends no fields at all, so it does not depend on a session.
    Send(Get(CONFIG_GET, {}), errorResponse, successResponse);
}

std::string RestApiMethods::ConstructParams(const HttpFields& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        // Each pair adds at least an equals sign, so an empty query means the first pair. A
        // user_id of 7 and an event_id of 3 give user_id=7&event_id=3, and no parameters give an
        // empty text.
        if (!query.empty()) query += '&';
        query += engine::Http::Escape(name) + '=' + engine::Http::Escape(value);
    }
    return query;
}

}  // namespace qo::ludo::restapi
