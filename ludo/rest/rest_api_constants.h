/*
 * Holds the words a request is built from: field names, login codes and paths relative to
 * BASE_URL(). Their spelling is the contract with the server, which mixes snake case with a few
 * camel case names such as applicationKey. The address and the key are functions instead, since
 * they are looked up when a request is built. A full address is the base followed directly by a
 * path, so no path here starts with a slash.
 */
#pragma once

#include <string>

/// The vocabulary of the Ludo backend.
namespace qo::ludo::restapi::RestApiConstants {

/// Ends in a slash.
std::string BASE_URL();
// Goes out as the APPLICATION_KEY field, ahead of the user's id and token.
std::string APPLICATION_KEY_VALUE();

inline constexpr int EMAIL_LOGIN = 1;
inline constexpr int GUEST_LOGIN = 3;

// Parameters.
inline constexpr char APPLICATION_KEY[] = "applicationKey";
// The player who makes the request; OPPONENT_USER_ID names the other one, as in a UserInfo query.
inline constexpr char USER_ID[] = "user_id";
inline constexpr char USER_NAME[] = "username";
inline constexpr char ACCESS_TOKEN[] = "access_token";
inline constexpr char EMAIL_ID[] = "email_id";
inline constexpr char PASSWORD[] = "password";
inline constexpr char DEVICE_ID[] = "device_id";
inline constexpr char REFERRAL_CODE[] = "referral_code";
inline constexpr char FB_ACCESS_TOKEN[] = "facebook_access_token";
inline constexpr char ANDROID_PUSH_TOKEN[] = "android_push_token";
inline constexpr char IOS_PUSH_TOKEN[] = "ios_push_token";
inline constexpr char APPLE_ID[] = "apple_id";
inline constexpr char FORCE_LINK[] = "force_link";
inline constexpr char LINK_TYPE[] = "link_type";
inline constexpr char LOGIN_TYPE[] = "login_type";
inline constexpr char FORCE_LOGIN[] = "is_force_login";
inline constexpr char GAME_MODE[] = "game_mode";
inline constexpr char GAME_TYPE[] = "game_type";
inline constexpr char MAX_PLAYERS[] = "max_players";
inline constexpr char ROOM_ID[] = "room_id";
inline constexpr char EVENT_ID[] = "event_id";
inline constexpr char BET_COIN_COUNT[] = "bet_coin_count";
inline constexpr char TOKEN_COLOR[] = "token_color";
inline constexpr char OPPONENT_USER_ID[] = "opponent_user_id";
inline constexpr char MATCH_DATA[] = "match_data";
inline constexpr char AVATAR_ID[] = "avatar_id";
inline constexpr char TOTAL_MATCH_PLAYED[] = "total_match_played";
inline constexpr char MATCH_WIN_COUNT[] = "match_win_count";
inline constexpr char TWO_PLAYER_WIN_COUNT[] = "two_player_win_count";
inline constexpr char FOUR_PLAYER_WIN_COUNT[] = "four_player_win_count";
inline constexpr char KILL_COUNT[] = "kill_count";
inline constexpr char RANK_ONE_COUNT[] = "rank_one_count";
inline constexpr char RANK_TWO_COUNT[] = "rank_two_count";
inline constexpr char RANK_THREE_COUNT[] = "rank_three_count";
inline constexpr char RANK[] = "rank";
inline constexpr char ACTIVITY_TYPE[] = "activity_type";
inline constexpr char DEVICE_TYPE[] = "device_type";
inline constexpr char LEADERBOARD_TYPE[] = "leaderboard_type";
inline constexpr char LIMIT[] = "limit";
// Says which kind of change a user/update form carries; the changed value follows under a field
// name of its own.
inline constexpr char UPDATE_TYPE[] = "update_type";
inline constexpr char UPI_DATA[] = "upi_data";
inline constexpr char ACCOUNT_TYPE[] = "account_type";
inline constexpr char ACCOUNT_ID[] = "account_id";
inline constexpr char METHOD_NAME[] = "methodName";

// Paths. One that ends in "?" takes a query, and the others a form.
inline constexpr char REFERRAL_REWARD[] = "referral/reward";
inline constexpr char USER_SIGNUP[] = "user/signUp";
inline constexpr char USER_LOGIN[] = "user/login";
// The closing mark lets the query be appended as it stands: with user_id=7 this becomes
// user/detail?user_id=7.
inline constexpr char USER_DETAIL[] = "user/detail?";
inline constexpr char ROOM_JOIN[] = "room/join";
inline constexpr char GAME_UPDATE[] = "game/update";
inline constexpr char MATCH_COMPLETE[] = "match/complete";
inline constexpr char EVENT_LIST[] = "event/list?";
inline constexpr char EVENT_REWARD[] = "event/reward?";
inline constexpr char EVENT_LEAVE[] = "event/leave";
inline constexpr char EVENT_JOIN[] = "event/join";
inline constexpr char USER_INFO[] = "user/info?";
inline constexpr char ROOM_UPDATE[] = "room/update";
inline constexpr char GAME_LEADERBOARD[] = "game/leaderboard?";
inline constexpr char USER_UPDATE[] = "user/update";
inline constexpr char FORGOT_PASSWORD[] = "user/forgotPassword";
// Has no closing mark although it is fetched with Get, because it is sent without parameters. A
// query added to it would run into the path, as in config/getlimit=5.
inline constexpr char CONFIG_GET[] = "config/get";

}  // namespace qo::ludo::restapi::RestApiConstants
