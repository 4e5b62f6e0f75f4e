// The JSON form of the Ludo backend's records.

#include <nlohmann/json.hpp>

#include "framework/text/json_text.h"
#include "ludo/rest/responses.h"

namespace qo::ludo::restapi {
namespace {

using Json = nlohmann::json;

/// Leaves `field` as it is when the key is absent or null. Throws for a value of another type.
template <class T>
void ReadField(const Json& json, const char* key, T& field) {
    // get_ref throws when the value is not an object, so an array or a string in place of a record
    // is an error and not an empty record.
    const auto& members = json.get_ref<const Json::object_t&>();
    const auto member = members.find(key);
    // A skipped member keeps its initial value, so a reply without "coin" leaves coin at 0. The
    // exception for a wrong type ends the reading of the whole record.
    if (member != members.end() && !member->second.is_null()) member->second.get_to(field);
}

}  // namespace

// The member's name is also the JSON key: READ_FIELD(coin) becomes ReadField(json, "coin",
// record.coin). Renaming a member therefore changes the key that is looked for.
#define READ_FIELD(field) ReadField(json, #field, record.field);
// Writes the member even when it holds its default, so an untouched coin goes out as 0 and is not
// left out.
#define WRITE_FIELD(field) json[#field] = record.field;
// The library's paste macro applies READ_FIELD to the listed members one after another. A member
// missing from the list compiles, but is never filled.
#define READ_RECORD(Record, ...)                                           \
    void from_json(const Json& json, Record& record) {                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__)) \
    }
// For records that are also sent. UserDetails contains UPIData and MatchData, so those two need a
// writer as well.
#define READ_AND_WRITE_RECORD(Record, ...)                                  \
    READ_RECORD(Record, __VA_ARGS__)                                        \
    void to_json(Json& json, const Record& record) {                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WRITE_FIELD, __VA_ARGS__)) \
    }

// Nested records come before the records that hold them, because the library looks for a member's
// reader when it compiles the reader of its owner. RewardList, for instance, has to precede
// EventList.
READ_AND_WRITE_RECORD(MatchData, total_match_played, total_event_count, match_win_count, event_win_count,
                      two_player_win_count, four_player_win_count, kill_count, rank_one_count, rank_two_count,
                      rank_three_count)
READ_AND_WRITE_RECORD(UPIData, account_type, account_id)
READ_AND_WRITE_RECORD(UserDetails, user_id, avatar_id, facebook_id, username, referral_code, coin, crystal,
                      xp, next_daily_reward_time, next_shop_freecoin_reward_time, available_avatar, upi_data,
                      match_data)
READ_RECORD(UserInfoResponse, user_id, avatar_id, facebook_id, profile_picture, username, coin, crystal, xp,
            match_data)

READ_RECORD(ResponseMessage, responseCode, responseMessage)
READ_RECORD(LoginResponseData, user_id, access_token)
READ_RECORD(LoginResponse, responseCode, responseMessage, responseData)
READ_RECORD(SignUpResponse, responseCode, responseMessage)
READ_RECORD(RoomUpdateResponse, user_id, coin, crystal, xp)
READ_RECORD(RewardList, reward_type, reward_count, reward_description, reward_description_hindi)
READ_RECORD(MatchCompleteResponse, reward_list)
READ_RECORD(ReferralRewardResponse, reward_list)
READ_RECORD(EventObjective, type, value, progress, max_players)
READ_RECORD(EventList, event_id, event_name, event_name_hindi, event_objective, entry_coin_count, min_level,
            is_participated, starts_in, ends_in, start_time, end_time, reward_list, can_claim, is_active,
            min_checkout_amount, cash_earned)
READ_RECORD(EventListResponse, event_list)
READ_RECORD(Value, points, match_win_count, kill_count, match_played_count)
READ_RECORD(LeaderBoard, event_id, rank, user_id, name, value)
READ_RECORD(LeaderBoardResponse, leaderboard_list)
READ_RECORD(AppConfigResponse, android_build_version, ios_build_version)

std::string ToJsonText(const UserDetails& record) {
    // Includes the nested upi_data and match_data, through the writers generated above.
    return framework::ToJsonText(record, framework::JsonLayout::Compact);
}

}  // namespace qo::ludo::restapi
