// The user service and the Ludo backend: bot profiles, avatars and user records.

#include <nlohmann/json.hpp>

#include "services/backend/endpoints.h"

namespace services::backend {
namespace {

using nlohmann::json;

constexpr int kFirstBotId = 900001;
constexpr int kFirstBotAvatar = 4;  // Past the pictures of the first few local accounts.
constexpr int kMaxBotsPerCall = 100;
constexpr std::array<std::string_view, 13> kBotNames = {"Yusuf", "Priya", "Diego", "Hana",  "Tariq",
                                                        "Elena", "Kenji", "Amira", "Felix", "Layla",
                                                        "Marco", "Aisha", "Jonas"};

// The Ludo backend's result codes and update types.
constexpr int kSuccess = 200;
constexpr int kUserDoesNotExist = 201;
constexpr int kUserNameMandatory = 203;
constexpr int kInvalidEvent = 224;
constexpr int kEmailNotLinked = 263;
constexpr int kUpdatePicture = 1;
constexpr int kUpdateName = 5;
constexpr std::size_t kMaxNameBytes = 128;

json BotProfiles(Platform& platform, const Call& call) {
    call.Caller();
    const int count = call.Integer("n");
    if (count < 0 || count > kMaxBotsPerCall) throw HttpError(kBadRequest, "n is out of range");

    json bots = json::array();
    for (int i = 0; i < count; ++i) {
        // Counting on from call to call gives each rematch a new opponent.
        const int serial = platform.botsHandedOut++;
        bots.push_back(
            {{"name", kBotNames[serial % kBotNames.size()]},
             {"id", std::to_string(kFirstBotId + serial)},
             {"image", AvatarUrl(call.Request().baseUrl, (kFirstBotAvatar + serial) % kAvatarCount)}});
    }
    return Success(bots);
}

json Avatar(Platform& platform, const Call& call) {
    call.Caller();
    // Bots in rooms have negative ids, and get a picture like anyone else.
    const int avatarId = platform.players.ProfileOf(call.Integer("player")).avatarId;
    return Success({{"image", AvatarUrl(call.Request().baseUrl, avatarId)}});
}

json Envelope(int code, std::string_view message, json data = json::object()) {
    return {{"responseCode", code}, {"responseMessage", message}, {"responseData", std::move(data)}};
}

/// The fields that a user's own record and the one shown to opponents share.
json UserRecord(Platform& platform, int account) {
    // The stand-in hears of no matches; the game keeps its statistics on the device.
    json matchData;
    for (const char* count : {"total_match_played", "total_event_count", "match_win_count", "event_win_count",
                              "two_player_win_count", "four_player_win_count", "kill_count", "rank_one_count",
                              "rank_two_count", "rank_three_count"}) {
        matchData[count] = 0;
    }
    const Profile profile = platform.players.ProfileOf(account);
    return {
        {"user_id", account},
        {"avatar_id", profile.avatarId},
        {"facebook_id", ""},
        {"username", profile.name},
        {"coin", platform.wallets.Balance(account)},
        {"crystal", 0},
        {"xp", 0},
        {"match_data", matchData},
    };
}

json UserDetails(Platform& platform, const Call& call) {
    const int account = call.CallerAs(call.Text("user_id"));
    json record = UserRecord(platform, account);
    record["referral_code"] = fmt::format("MOVRA{}", account);
    record["next_daily_reward_time"] = 0;
    record["next_shop_freecoin_reward_time"] = 0;
    record["upi_data"] = json::array();
    for (int avatarId = 0; avatarId < kAvatarCount; ++avatarId)
        record["available_avatar"].push_back(avatarId);
    return Envelope(kSuccess, "Success", record);
}

json UserInfo(Platform& platform, const Call& call) {
    call.CallerAs(call.Text("user_id"));
    const int opponent = call.Integer("opponent_user_id");
    if (opponent < 1) return Envelope(kUserDoesNotExist, "no such user");
    json record = UserRecord(platform, opponent);
    record["profile_picture"] = AvatarUrl(call.Request().baseUrl, record["avatar_id"].get<int>());
    return Envelope(kSuccess, "Success", record);
}

json UpdateUser(Platform& platform, const Call& call) {
    const int account = call.CallerAs(call.Text("user_id"));
    Profile profile = platform.players.ProfileOf(account);
    switch (call.Integer("update_type")) {
        case kUpdatePicture:
            profile.avatarId = call.Integer("avatar_id");
            if (profile.avatarId < 0 || profile.avatarId >= kAvatarCount)
                throw HttpError(kBadRequest, "no such avatar");
            break;
        case kUpdateName:
            profile.name = call.TextOr("username", "");
            if (profile.name.empty()) return Envelope(kUserNameMandatory, "a user name is needed");
            if (profile.name.size() > kMaxNameBytes)
                throw HttpError(kBadRequest, "the user name is too long");
            break;
        default: throw HttpError(kBadRequest, "only the avatar and the name can be updated");
    }
    platform.players.SaveProfile(account, profile);
    return UserDetails(platform, call);
}

// The stand-in runs no events or referrals and sends no mail, and these four say so.

json Leaderboard(Platform&, const Call& call) {
    call.CallerAs(call.Text("user_id"));
    return Envelope(kSuccess, "Success", {{"leaderboard_list", json::array()}});
}

json ReferralReward(Platform&, const Call& call) {
    call.CallerAs(call.Text("user_id"));
    return Envelope(kSuccess, "Success", {{"reward_list", json::array()}});
}

json LeaveEvent(Platform&, const Call& call) {
    call.CallerAs(call.Text("user_id"));
    return Envelope(kInvalidEvent, "no such event");
}

json ForgotPassword(Platform&, const Call&) {
    return Envelope(kEmailNotLinked, "no mailbox is linked");
}

json AppConfig(Platform&, const Call&) {
    return Envelope(kSuccess, "Success",
                    {{"android_build_version", "01.00.01"}, {"ios_build_version", "01.00.01"}});
}

constexpr Endpoint kEndpoints[] = {
    {"GET", "/api/players/bot", BotProfiles},
    {"GET", "/api/players/get-avatar/{player}", Avatar},
    {"POST", "/user/update", UpdateUser},
    {"GET", "/user/detail", UserDetails},
    {"GET", "/user/info", UserInfo},
    {"GET", "/game/leaderboard", Leaderboard},
    {"POST", "/referral/reward", ReferralReward},
    {"POST", "/event/leave", LeaveEvent},
    {"POST", "/user/forgotPassword", ForgotPassword},
    {"GET", "/config/get", AppConfig},
};

}  // namespace

std::span<const Endpoint> PlayerEndpoints() {
    return kEndpoints;
}

}  // namespace services::backend
