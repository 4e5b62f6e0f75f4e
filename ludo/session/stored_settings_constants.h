#pragma once

/// The keys of Ludo's stored settings, all of them ints unless a comment says otherwise.
namespace qo::ludo::common::StoredSettingsConstants {

// Each is 1 once that tutorial step has been done.
inline constexpr char DICE_ROLL[] = "DiceRoll";
inline constexpr char MAIN_SCREEN[] = "MainScreen";
inline constexpr char GAME_MODE_TUTORIAL[] = "GamemodeTutorial";
inline constexpr char TOKEN_SELECTION[] = "TokenSelection";

inline constexpr char INITIAL_COINS[] = "InitialCoins";
/// Counts attempts at random matchmaking.
inline constexpr char TOTAL_MATCHES_PLAYED[] = "TotalMatchesPlayed";
inline constexpr char TOTAL_MATCHES_WON[] = "TotalWinCount";
/// Counts from 1, and goes up each time a match is left.
inline constexpr char GAMES_PLAYED[] = "GamesPlayed";

inline constexpr char GUEST_LOGIN[] = "GuestLogin";
inline constexpr char LOGIN_TYPE[] = "LoginType";
inline constexpr char USER_ID[] = "UserID";
/// A string.
inline constexpr char USER_NAME[] = "UserName";
/// Among the credentials, not the settings.
inline constexpr char ACCESS_TOKEN[] = "AccessToken";

inline constexpr int INITIAL_COIN_AMOUNT = 2000;

}  // namespace qo::ludo::common::StoredSettingsConstants
