#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// A field's name is its JSON key. One that is absent or null reads as zero or empty.
namespace qo::ludo::restapi {

/// Base of what a reply can carry.
struct BaseResponse {};

/// A player's statistics.
struct MatchData {
    int total_match_played = 0;
    int total_event_count = 0;
    int match_win_count = 0;
    int event_win_count = 0;
    int two_player_win_count = 0;
    int four_player_win_count = 0;
    int kill_count = 0;
    int rank_one_count = 0;
    int rank_two_count = 0;
    int rank_three_count = 0;

    void CopyTo(MatchData& target) const { target = *this; }
    void ResetMatchData() { *this = {}; }
    void AddTo(MatchData& target) const;
    bool operator==(const MatchData&) const = default;
};

/// An account that prizes can be paid to.
struct UPIData {
    int account_type = 0;
    std::string account_id;

    void CopyTo(UPIData& target) const { target = *this; }
};

/// The player's own record.
struct UserDetails : BaseResponse {
    /// Of the session's player, with the coins that a guest starts with.
    UserDetails();
    UserDetails(int userID, int avatarID, int coins, std::string userName)
        : user_id(userID), avatar_id(avatarID), username(std::move(userName)), coin(coins) {}

    int user_id = 0;
    int avatar_id = 0;
    std::string facebook_id;
    std::string username;
    std::string referral_code;
    int coin = 0;
    int crystal = 0;
    int xp = 0;
    int next_daily_reward_time = 0;
    int next_shop_freecoin_reward_time = 0;
    std::vector<int> available_avatar;
    std::vector<UPIData> upi_data;
    MatchData match_data;

    void CopyTo(UserDetails& target) const { target = *this; }
};

/// What anyone may know of another player.
struct UserInfoResponse : BaseResponse {
    int user_id = 0;
    int avatar_id = 0;
    std::string facebook_id;
    std::string profile_picture;
    std::string username;
    int coin = 0;
    int crystal = 0;
    int xp = 0;
    MatchData match_data;
};

void to_json(nlohmann::json& json, const UserDetails& record);
void from_json(const nlohmann::json& json, UserDetails& record);
void from_json(const nlohmann::json& json, UserInfoResponse& record);
/// On one line.
std::string ToJsonText(const UserDetails& record);

}  // namespace qo::ludo::restapi
