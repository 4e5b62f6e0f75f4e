/*
 * Describes the backend's replies as plain records with defaults, and declares the readers that
 * fill them from JSON. Members are named after their JSON keys, and a key that is absent or null
 * leaves the default standing. Sign-in replies combine envelope and payload in one ResponseData,
 * while the BaseResponse records describe a payload alone.
 */
#pragma once

#include <cstdint>

#include "ludo/rest/user_details.h"

// What the Ludo backend answers with, apart from user records.
namespace qo::ludo::restapi {

/// The envelope of every reply.
struct ResponseMessage {
    // Stays 0 when the reply has no code, which is RequestType::None and so does not pass for
    // success.
    int responseCode = 0;
    std::string responseMessage;
};

// Adds the payload to the envelope's own fields, so one read of the reply's JSON yields the code,
// the message and the data.
template <class T>
struct ResponseData : ResponseMessage {
    T responseData;
};

struct RestApiResponse {};

struct Param {
    std::string fields;
};

struct LoginResponseData {
    int user_id = 0;
    std::string access_token;
};

// Empty, and the reader of SignUpResponse does not look at responseData, so whatever a sign-up
// reply puts there is ignored.
struct SignUpResponseData {};

using LoginResponse = ResponseData<LoginResponseData>;
using SignUpResponse = ResponseData<SignUpResponseData>;

struct RoomUpdateResponse : BaseResponse {
    int user_id = 0;
    int coin = 0;
    int crystal = 0;
    int xp = 0;
};

/// One reward.
struct RewardList {
    // A plain int, so a number without a RewardType enumerator is still kept.
    int reward_type = 0;
    int reward_count = 0;
    std::string reward_description;
    std::string reward_description_hindi;
};

struct MatchCompleteResponse : BaseResponse {
    std::vector<RewardList> reward_list;
};

struct ReferralRewardResponse : BaseResponse {
    std::vector<RewardList> reward_list;
};

struct EventObjective {
    int type = 0;
    int value = 0;
    int progress = 0;
    int max_players = 0;
};

/// One event.
struct EventList {
    int event_id = 0;
    std::string event_name;
    std::string event_name_hindi;
    std::vector<EventObjective> event_objective;
    int entry_coin_count = 0;
    int min_level = 0;
    bool is_participated = false;
    std::int64_t starts_in = 0;
    std::int64_t ends_in = 0;
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    std::vector<RewardList> reward_list;
    bool can_claim = false;
    bool is_active = false;
    int min_checkout_amount = 0;
    int cash_earned = 0;
};

struct EventListResponse : BaseResponse {
    std::vector<EventList> event_list;
};

/// What a place on a leader board was earned with.
struct Value {
    int points = 0;
    int match_win_count = 0;
    int kill_count = 0;
    int match_played_count = 0;
};

/// One place on a leader board.
struct LeaderBoard {
    int event_id = 0;
    int rank = 0;
    int user_id = 0;
    std::string name;
    Value value;
};

struct LeaderBoardResponse : BaseResponse {
    std::vector<LeaderBoard> leaderboard_list;
};

struct AppConfigResponse : BaseResponse {
    // Both versions keep this text when the backend names none, so they are never empty merely
    // because a key is absent.
    std::string android_build_version = "01.00.01";
    std::string ios_build_version = "01.00.01";
};

// Reads nothing, so a bare BaseResponse accepts whatever JSON it is given. A derived record
// without a visible reader of its own would also bind to this one and silently keep its defaults,
// so a new record needs its declaration below.
inline void from_json(const nlohmann::json&, BaseResponse&) {}
void from_json(const nlohmann::json& json, ResponseMessage& record);
// Needed next to the ResponseMessage reader, which would otherwise accept a LoginResponse as its
// base and leave responseData unread.
void from_json(const nlohmann::json& json, LoginResponse& record);
void from_json(const nlohmann::json& json, SignUpResponse& record);
void from_json(const nlohmann::json& json, RoomUpdateResponse& record);
void from_json(const nlohmann::json& json, MatchCompleteResponse& record);
void from_json(const nlohmann::json& json, ReferralRewardResponse& record);
void from_json(const nlohmann::json& json, EventListResponse& record);
void from_json(const nlohmann::json& json, LeaderBoardResponse& record);
void from_json(const nlohmann::json& json, AppConfigResponse& record);

}  // namespace qo::ludo::restapi
