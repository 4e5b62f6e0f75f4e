/*
 * Declares the backend's operations as methods of one shared object, each taking an error and a
 * success callback. Those with a userId and an accessToken send exactly these, while UserUpdate,
 * the short UserDetails, UserInfo and GameLeaderboard take them from the session. ForgotPassword
 * and AppConfig send neither.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/net/http.h"
#include "ludo/rest/api_types.h"
#include "ludo/rest/responses.h"

namespace qo::ludo::restapi {

/// The operations of the Ludo backend. A callback may be empty, and may come after its caller is gone.
class RestApiMethods {
public:
    using OnError = std::function<void(RequestType)>;
    template <class T>
    using OnSuccess = std::function<void(const T&)>;

    static RestApiMethods& Instance();

    // updateData is sent under the name given by updateDataType, which must therefore be one of
    // the backend's field names.
    void UserUpdate(UpdateType updateType, const std::string& updateDataType, const std::string& updateData,
                    OnError errorResponse, OnSuccess<restapi::UserDetails> successResponse);
    void UserDetails(OnError errorResponse, OnSuccess<restapi::UserDetails> successResponse);
    /// Uploads statistics.
    void UserDetails(int userId, const std::string& accessToken, const std::string& matchData,
                     OnError errorResponse, OnSuccess<restapi::UserDetails> successResponse);
    void UserInfo(int opponetUserId, OnError errorResponse, OnSuccess<UserInfoResponse> successResponse);
    /// The backend takes no limit or rank.
    void GameLeaderboard(LeaderBoardType leaderBoardType, int eventId, int limit, int rank,
                         OnError errorResponse, OnSuccess<LeaderBoardResponse> successResponse);
    void ReferralReward(int userId, const std::string& accessToken, OnError errorResponse,
                        OnSuccess<ReferralRewardResponse> successResponse);
    // BaseResponse has no fields, so success tells the caller only that the reply was accepted.
    void ForgotPassword(const std::string& emailId, OnError errorResponse,
                        OnSuccess<BaseResponse> successResponse);
    void LeaveEvent(int userId, const std::string& accessToken, int eventId, OnError errorResponse,
                    OnSuccess<BaseResponse> successResponse);
    void AppConfig(OnError errorResponse, OnSuccess<AppConfigResponse> successResponse);

    /// A query string, percent-encoded.
    static std::string ConstructParams(const engine::HttpFields& parameters);
};

}  // namespace qo::ludo::restapi
